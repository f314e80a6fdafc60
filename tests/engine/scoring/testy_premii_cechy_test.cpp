// The features that gate element tests: each flag of the situation lands on its own bit,
// and no gated test reaches its element in a hand that lacks a feature it is gated by, on
// well-formed hands and on texts the game never writes alike.
#include "engine/scoring/AnalizaReki.h"
#include "engine/Kamien.h"
#include "engine/scoring/TestyPremii.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct KFlaga {
    bool KSytuacjaWygranej::*pole;
    std::uint64_t bit;
};
const KFlaga flagi[] = {
    {&KSytuacjaWygranej::czyOstatniZMuru, cecha::ostatniZMuru},
    {&KSytuacjaWygranej::czyPoWymianie, cecha::poWymianie},
    {&KSytuacjaWygranej::czyOstatniZTypu, cecha::ostatniZTypu},
    {&KSytuacjaWygranej::czyCzekanieBrzegowe, cecha::czekanieBrzegowe},
    {&KSytuacjaWygranej::czyCzekanieZamkniete, cecha::czekanieZamkniete},
    {&KSytuacjaWygranej::czyCzekaniePojedyncze, cecha::czekaniePojedyncze},
    {&KSytuacjaWygranej::czyWygranaZMuru, cecha::wygranaZMuru},
    {&KSytuacjaWygranej::czyWygranaPoKongu, cecha::wygranaPoKongu},
    {&KSytuacjaWygranej::czyBlogoslawienstwoNiebios, cecha::niebios},
    {&KSytuacjaWygranej::czyBlogoslawienstwoZiemii, cecha::ziemi},
    {&KSytuacjaWygranej::czyBlogoslawienstwoLudzi, cecha::ludzi},
    {&KSytuacjaWygranej::czyRiichi, cecha::riichi},
    {&KSytuacjaWygranej::czyOstatniOdrzucony, cecha::ostatniOdrzucony},
    {&KSytuacjaWygranej::czyKradziezKonga, cecha::kradziezKonga},
    {&KSytuacjaWygranej::czyNagashiMangan, cecha::nagashi},
    {&KSytuacjaWygranej::czyDwudrozneOczekiwanie, cecha::dwudrozne},
};

TEST(CechyPremii, KazdaFlagaSytuacjiNaSwoimBicie) {
    // A hand that is not five melds and holds no honour: only the flags can be set.
    const KSytuacjaWygranej zadna;
    EXPECT_EQ(CechyReki(PrzeanalizujReke("K1K1", "zakr", "", 'E', 'E', zadna)), 0u);
    std::uint64_t wszystkie = 0;
    for (const auto& [pole, bit] : flagi) {
        KSytuacjaWygranej s;
        s.*pole = true;
        EXPECT_EQ(CechyReki(PrzeanalizujReke("K1K1", "zakr", "", 'E', 'E', s)), bit);
        wszystkie |= bit;
    }
    EXPECT_EQ(wszystkie, 0xFFFFu);
}

// The kinds a hand draws from: all of them, or a few that make the patterns come up (a run
// of one suit, a number in every suit with the next two, the honours, the even numbers),
// or the terminals, honours and a knitted run as the special hands hold them.
std::vector<int> LosowaPula(std::mt19937& los) {
    std::vector<int> pula;
    const int p = static_cast<int>(los() % 3), n = static_cast<int>(1 + los() % 6);
    switch (los() % 6) {
        case 0:
            for (int k = 0; k < 34; ++k) pula.push_back(k);
            break;
        case 1:
            for (int i = 0; i < 4; ++i) pula.push_back(p * 9 + n - 1 + i);
            break;
        case 2:
            for (int q = 0; q < 3; ++q)
                for (int i = 0; i < 3; ++i) pula.push_back(q * 9 + n - 1 + i);
            break;
        case 3:
            for (int k = 27; k < 34; ++k) pula.push_back(k);
            break;
        case 4:
            for (int q = 0; q < 3; ++q)
                for (int m = 2; m <= 8; m += 2) pula.push_back(q * 9 + m - 1);
            break;
        default:
            for (int k = 27; k < 34; ++k) pula.push_back(k);
            for (int q = 0; q < 3; ++q) {
                pula.push_back(q * 9);
                pula.push_back(q * 9 + 8);
                pula.push_back(q * 9 + (q + p) % 3);
                pula.push_back(q * 9 + (q + p) % 3 + 3);
                pula.push_back(q * 9 + (q + p) % 3 + 6);
            }
            break;
    }
    return pula;
}

// A meld of kinds of the pool as the game writes it, or now and then a text it never
// writes: a tile that names no kind, an odd length, a letter alone.
std::string LosowePole(std::mt19937& los, const std::vector<int>& pula) {
    const auto rodzaj = [&] { return pula[los() % pula.size()]; };
    const auto nazwa = [](int k) { return std::string(nazwyKamieni[k]); };
    switch (los() % 8) {
        case 0:
        case 1:
        case 2: {
            const int k = rodzaj();
            if (k < 27 && k % 9 <= 6) return nazwa(k) + nazwa(k + 1) + nazwa(k + 2);
            return nazwa(k) + nazwa(k) + nazwa(k);
        }
        case 3:
        case 4: {
            const std::string k = nazwa(rodzaj());
            std::string t;
            for (int i = 0, n = static_cast<int>(2 + los() % 3); i < n; ++i) t += k;
            return t;
        }
        case 5: return nazwa(rodzaj()) + nazwa(rodzaj()) + nazwa(rodzaj());
        case 6: {
            constexpr std::string_view znaki = "KLBSWCPcbzesnw0123456789x";
            std::string t;
            for (int i = 0, n = static_cast<int>(1 + los() % 9); i < n; ++i) t += znaki[los() % znaki.size()];
            return t;
        }
        default: {
            const std::string k = std::string(1, "WSK"[los() % 3]) + "xq5"[los() % 3];
            return k + k + k;
        }
    }
}

// Fourteen tiles of the pool as one field, as a special hand is written.
std::string LosowaRekaSpecjalna(std::mt19937& los, const std::vector<int>& pula) {
    std::string t;
    for (int i = 0; i < 14; ++i) t += nazwyKamieni[pula[los() % pula.size()]];
    return t;
}

TEST(CechyPremii, TestBezCechyNieOsiagaElementu) {
    std::mt19937 los(20261215);
    std::map<int, int> pominiete;  // per gated element: hands where its test was left out
    for (int reka = 0; reka < 30000; ++reka) {
        const std::vector<int> pula = LosowaPula(los);
        const int pola = los() % 5 == 0 ? static_cast<int>(1 + los() % 7) : 5;
        std::string zestaw, slowa, premiowe;
        for (int i = 0; i < pola; ++i) {
            constexpr std::array<std::string_view, 4> wyrazy{"zakr", "odkr", "abcd", ""};
            if (i > 0) {
                zestaw += ' ';
                slowa += ' ';
            }
            zestaw += pola == 1 && los() % 2 ? LosowaRekaSpecjalna(los, pula) : LosowePole(los, pula);
            slowa += wyrazy[los() % 3 == 0 ? los() % 4 : los() % 2];
        }
        for (int i = 0, n = static_cast<int>(los() % 4); i < n; ++i) premiowe += nazwyKamieni[34 + los() % 8];
        KSytuacjaWygranej s;
        for (const auto& [pole, bit] : flagi) s.*pole = los() % 3 == 0;
        const KAnalizaReki a = PrzeanalizujReke(zestaw, slowa, premiowe, "ESWNx"[los() % 5], "ESWNx"[los() % 5], s);
        const std::uint64_t cechy = CechyReki(a);
        for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()}) {
            for (const KTestPremii& t : czesc) {
                const bool biegnie = t.zakres == KZakresTestu::DowolnaReka ||
                                     (t.zakres == KZakresTestu::PiecUkladow && a.PiecUkladow()) ||
                                     (t.zakres == KZakresTestu::UkrytaReka && a.UkrytaReka());
                if (!biegnie || (t.wymaga & ~cechy) == 0) continue;
                ++pominiete[t.numer];
                EXPECT_EQ(t.test(a), 0) << "element " << t.numer << " in \"" << zestaw << "\" / \"" << slowa << '"';
            }
        }
    }
    // Every gated test was left out of some hands, so each gate above was put to the check.
    for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()}) {
        for (const KTestPremii& t : czesc) {
            if (t.wymaga != 0) {
                EXPECT_GT(pominiete[t.numer], 0) << "element " << t.numer;
            }
        }
    }
}

}  // namespace
