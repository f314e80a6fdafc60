// The hand analysis with the real bonus detection: which special hands each rule set
// accepts as winning hands.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "tests/engine/LosoweRece.h"
#include "engine/analysis/MozliweUklady.h"
#include "tests/engine/StolAnalizy.h"
#include "engine/scoring/WykrywaniePremii.h"

using namespace analiza_test;
using namespace losowe_rece;

namespace {

// The first winning hand of seat 0 under the rule set, "" when there is none.
std::string PierwszyMahjong(const char* typ, std::string_view opis) {
    KRozgrywka r = NowyStol();
    const int odrzucony = Przygotuj(r, 0, opis);
    r.aktywnyGracz = 0;
    KUstawienia u;
    u.setTypMahjonga = TypMahjongaZTekstu(typ).value();
    ZnajdzMozliweUklady(r, u, 0, odrzucony, false, nullptr);
    const auto& m = r.gracze[0].mozliweMahjongi;
    return m.empty() ? std::string() : m.front();
}

}  // namespace

TEST(MozliweUkladyPremie, SpecialHandsPerRuleSet) {
    const struct {
        const char* opis;
        const char* wygrana;  // the special text
        bool chinski, hongkong, riichi, japonski;
    } przypadki[] = {
        {"K1 K1 K1 K2 K3 K4 K5 K5 K6 K7 K8 K9 K9 K9", "K1K1K1K2K3K4K5K5K6K7K8K9K9K9", true, true, true, true},
        {"K1 K9 L1 L9 B1 B9 Sc Sb Sz Wn Ws Ww We We", "K1K9L1L9B1B9ScSbSzWnWsWwWeWe", true, true, true, true},
        {"K1 K1 K3 K3 L5 L5 B7 B7 B9 B9 Sc Sc Wn Wn", "K1K1K3K3L5L5B7B7B9B9ScScWnWn", true, true, true, false},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sb Sz Wn Ws", "K1K4K7L2L5L8B3B6B9ScSbSzWnWs", true, false, false, false},
        {"K1 K4 K7 L2 L5 L8 B3 Sc Sb Sz Wn Ws Ww We", "K1K4K7L2L5L8B3ScSbSzWnWsWwWe", true, false, false, false},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sc Sc Wn Wn", "K1K4K7L2L5L8B3B6B9ScScScWnWn", true, false, false, false},
        // All green pays as a bonus of a standard hand, never as a hand of its own.
        {"B2 B2 B3 B3 B4 B4 B6 B6 B6 B8 B8 B8 Sz Sb", "", false, false, false, false},
    };
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    for (const auto& p : przypadki) {
        const bool oczekiwane[] = {p.chinski, p.hongkong, p.riichi, p.japonski};
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(std::string(typy[t]) + " " + p.opis);
            EXPECT_EQ(PierwszyMahjong(typy[t], p.opis), oczekiwane[t] ? p.wygrana : "");
        }
    }
}

TEST(MozliweUkladyPremie, AllGreenStandardHandIsFoundByTheSearch) {
    EXPECT_EQ(PierwszyMahjong("chinski", "B2 B2 B3 B3 B4 B4 B6 B6 B6 B8 B8 B8 Sz Sz"),
              "SzSz B6B6B6 B8B8B8 B2B3B4 B2B3B4");
}

namespace {

// The seat line of a random raw hand ("free | declared | discard"), or "" when its tiles do
// not fit a hand of the starting set: no bonus tile, at most four of a kind, a free slot
// for the discard.
std::string OpisReki(const KLosowaReka& r, bool zOdrzuconym) {
    std::array<int, LICZBA_RODZAJOW> ile{};
    std::string wolne, zadeklarowane, odrzucony;
    for (std::size_t i = 0; i < r.wolne.size(); ++i) {
        const int k = r.wolne[i];
        if (k >= 34 || ++ile[k] > 4) return {};
        std::string& cel = zOdrzuconym && i + 1 == r.wolne.size() ? odrzucony : wolne;
        cel += std::string(nazwyKamieni[k]) + ' ';
    }
    const std::string_view tekst(r.zestaw);
    std::size_t poczatek = 0;
    for (std::size_t spacja; (spacja = tekst.find(' ', poczatek)) != std::string_view::npos; poczatek = spacja + 1) {
        const std::string_view uklad = tekst.substr(poczatek, spacja - poczatek);
        for (std::size_t i = 0; i < uklad.size(); i += 2)
            if (++ile[KodKamienia(uklad.substr(i, 2))] > 4) return {};
        zadeklarowane += std::string(uklad) + ' ';
    }
    int kamieni = 0;
    for (const int n : ile) kamieni += n;
    if (kamieni > SLOTY_REKI - 1) return {};
    return wolne + "| " + zadeklarowane + "| " + odrzucony;
}

}  // namespace

// The analysis asks the detection only about the special elements; its lists must be those
// it builds when the full detection answers.
TEST(MozliweUkladyPremie, SameListsAsWithTheFullDetection) {
    std::mt19937 los(7);
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    int specjalnych = 0, porownanych = 0;
    for (int n = 0; n < 6000; ++n) {
        const KLosowaReka reka = n % 3 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        const bool czyChow = los() % 2 == 0;
        const std::string opis = OpisReki(reka, los() % 4 == 0);
        if (opis.empty()) continue;
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(std::string(typy[t]) + " " + opis);
            KUstawienia u;
            u.setTypMahjonga = TypMahjongaZTekstu(typy[t]).value();
            KRozgrywka szybka = NowyStol(), pelna = NowyStol();
            const int odrzucony = Przygotuj(szybka, 0, opis);
            ASSERT_EQ(Przygotuj(pelna, 0, opis), odrzucony);
            ZnajdzMozliweUklady(szybka, u, 0, odrzucony, czyChow, nullptr);
            // the whole detection on the raw hand's texts
            const auto pelnaDetekcja = [typ = u.setTypMahjonga](std::span<const std::string_view> uklady,
                                                                std::span<const std::int8_t> kody,
                                                                std::uint64_t ktore) {
                const KLosowaReka surowa = SurowaReka({uklady.begin(), uklady.end()}, {kody.begin(), kody.end()});
                const KOcenianaReka r{surowa.zestaw, surowa.slowa, "", typ, 0, 'E'};
                std::uint64_t b = 0;
                for (const int e : ZnajdzPremie(r, KSytuacjaWygranej{}).premie)
                    if (e < 64) b |= std::uint64_t{1} << e;
                return b & ktore;
            };
            ZnajdzMozliweUklady(pelna.gracze[0], pelna.kamienie, odrzucony, czyChow, pelnaDetekcja, nullptr);
            const KGracz& a = szybka.gracze[0];
            const KGracz& b = pelna.gracze[0];
            EXPECT_EQ(a.mozliweUklady, b.mozliweUklady);
            EXPECT_EQ(a.mozliwePary, b.mozliwePary);
            EXPECT_EQ(a.mozliweChowy, b.mozliweChowy);
            EXPECT_EQ(a.mozliwePungi, b.mozliwePungi);
            EXPECT_EQ(a.mozliweKongi, b.mozliweKongi);
            EXPECT_EQ(a.mozliweMahjongi, b.mozliweMahjongi);
            ++porownanych;
            // a special hand is the one entry written as a single field
            for (const auto& m : a.mozliweMahjongi) specjalnych += m.size() >= 28 && m.find(' ') == std::string::npos;
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(porownanych, 10000);
    EXPECT_GT(specjalnych, 200);
}
