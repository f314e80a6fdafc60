// The hand analysis reads the free tiles of a raw hand from their codes; it must derive
// exactly what reading the same hand's text gives, on every kind of hand.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AnalizaReki.h"
#include "Kamien.h"

namespace {

void PorownajUklad(const KUkladPremii& a, const KUkladPremii& b) {
    EXPECT_EQ(a.tekst, b.tekst);
    EXPECT_EQ(a.klucz, b.klucz);
    EXPECT_EQ(a.typ, b.typ);
    EXPECT_EQ(a.ileKamieni, b.ileKamieni);
    EXPECT_EQ(a.ileJakPierwszy, b.ileJakPierwszy);
    EXPECT_EQ(a.kodPierwszego, b.kodPierwszego);
    EXPECT_EQ(a.rodzaje, b.rodzaje);
    EXPECT_EQ(a.cyfry, b.cyfry);
    EXPECT_EQ(a.zPiatka, b.zPiatka);
    EXPECT_EQ(a.zakryty, b.zakryty);
    EXPECT_EQ(a.odkryty, b.odkryty);
}

void Porownaj(const KAnalizaReki& a, const KAnalizaReki& b) {
    EXPECT_EQ(a.kamienie.ile, b.kamienie.ile);
    EXPECT_EQ(a.kamienie.len, b.kamienie.len);
    EXPECT_EQ(a.kamienie.obecne, b.kamienie.obecne);
    EXPECT_EQ(a.litery, b.litery);
    EXPECT_EQ(a.drugieZnakiPozaH7, b.drugieZnakiPozaH7);
    EXPECT_EQ(a.liczbaUkladow, b.liczbaUkladow);
    EXPECT_EQ(a.liczbaZakr, b.liczbaZakr);
    for (int i = 0; i < 5; ++i) PorownajUklad(a.uklady[i], b.uklady[i]);
    EXPECT_EQ(a.chowy, b.chowy);
    EXPECT_EQ(a.pungi, b.pungi);
    EXPECT_EQ(a.kongi, b.kongi);
    EXPECT_EQ(a.kluczeChowow, b.kluczeChowow);
    EXPECT_EQ(a.chowyNaLiscie, b.chowyNaLiscie);
    EXPECT_EQ(a.pungiNaLiscie, b.pungiNaLiscie);
    EXPECT_EQ(a.ileChowow, b.ileChowow);
    EXPECT_EQ(a.ilePungow, b.ilePungow);
    EXPECT_EQ(a.ileKongow, b.ileKongow);
    EXPECT_EQ(a.ilePar, b.ilePar);
    EXPECT_EQ(a.naLiscieChowow, b.naLiscieChowow);
    EXPECT_EQ(a.naLisciePungow, b.naLisciePungow);
    EXPECT_EQ(a.naLiscieKongow, b.naLiscieKongow);
    EXPECT_EQ(a.ilePremiowych, b.ilePremiowych);
    EXPECT_EQ(a.rodzajePremiowych, b.rodzajePremiowych);
    EXPECT_EQ(a.wiatryPremiowych, b.wiatryPremiowych);
    EXPECT_EQ(a.wiatrRundy, b.wiatrRundy);
    EXPECT_EQ(a.wiatrGracza, b.wiatrGracza);
    EXPECT_EQ(a.fu, b.fu);
}

std::string Nazwy(const std::vector<std::int8_t>& kody) {
    std::string t;
    for (const int k : kody) t += nazwyKamieni[k];
    return t;
}

// A random meld as the game declares it: a chow, pung or kong of any kind it can have.
std::string LosowyUklad(std::mt19937& los) {
    const int rodzaj = static_cast<int>(los() % 34);
    const int ksztalt = static_cast<int>(los() % 3);
    std::string t;
    if (ksztalt == 0 && rodzaj < 27 && rodzaj % 9 <= 6) {
        for (int i = 0; i < 3; ++i) t += nazwyKamieni[rodzaj + i];
    } else {
        for (int i = 0; i < 3 + (ksztalt == 2); ++i) t += nazwyKamieni[rodzaj];
    }
    return t;
}

struct KLosowaReka {
    std::string zestaw, slowa, premiowe;
    std::vector<std::int8_t> wolne;
};

// Declared melds, then the free tiles as one field, with the words the analysis gives.
// The free tiles are often few and alike, so that they also form pairs, pungs, kongs and
// chows, and five-meld hands come up.
KLosowaReka LosowaReka(std::mt19937& los) {
    KLosowaReka r;
    const int zadeklarowane = static_cast<int>(los() % 5);
    for (int i = 0; i < zadeklarowane; ++i) {
        r.zestaw += LosowyUklad(los) + ' ';
        r.slowa += los() % 4 == 0 ? "zakr " : "odkr ";
    }
    const int ile = static_cast<int>(los() % 3 == 0 ? 2 + los() % 3 : los() % 15);
    const int od = static_cast<int>(los() % 42);
    const int rozrzut = static_cast<int>(1 + los() % 42);
    for (int i = 0; i < ile; ++i) {
        const int k = (od + static_cast<int>(los() % static_cast<unsigned>(rozrzut))) % 42;
        r.wolne.push_back(static_cast<std::int8_t>(k));
    }
    if (ile >= 3 && los() % 4 == 0 && r.wolne[0] < 27 && r.wolne[0] % 9 <= 6) {  // a chow
        r.wolne.resize(3);
        r.wolne[1] = static_cast<std::int8_t>(r.wolne[0] + 1);
        r.wolne[2] = static_cast<std::int8_t>(r.wolne[0] + 2);
    }
    r.zestaw += Nazwy(r.wolne);
    const std::size_t slow = r.wolne.size() / 3 + (r.wolne.empty() ? 0 : 1);
    for (std::size_t i = 0; i < slow; ++i) r.slowa += "zakr ";
    const int premiowych = static_cast<int>(los() % 5);
    for (int i = 0; i < premiowych; ++i) r.premiowe += nazwyKamieni[34 + los() % 8];
    return r;
}

TEST(AnalizaRekiZKodow, SameAsFromTextOnRandomHands) {
    std::mt19937 los(20261214);
    constexpr std::string_view wiatry = "ESWNX";
    int piecUkladow = 0;
    for (int n = 0; n < 20000; ++n) {
        const KLosowaReka r = LosowaReka(los);
        KSytuacjaWygranej sytuacja;
        sytuacja.czyWygranaZMuru = los() % 2 == 0;
        sytuacja.czyCzekaniePojedyncze = los() % 2 == 0;
        const char runda = wiatry[los() % 5], gracz = wiatry[los() % 5];
        const KAnalizaReki zTekstu = PrzeanalizujReke(r.zestaw, r.slowa, r.premiowe, runda, gracz, sytuacja);
        const KAnalizaReki zKodow =
            PrzeanalizujReke(r.zestaw, r.slowa, r.premiowe, runda, gracz, sytuacja, r.wolne);
        SCOPED_TRACE(r.zestaw + " | " + r.slowa + " | " + r.premiowe);
        Porownaj(zTekstu, zKodow);
        piecUkladow += zTekstu.PiecUkladow();
        if (HasFailure()) break;
    }
    EXPECT_GT(piecUkladow, 100);  // the five-meld lists were compared too
}

// Codes that do not fit the last field, or text that pairs across it, leave the text in charge.
TEST(AnalizaRekiZKodow, TextDecidesWhenTheCodesDoNotFit) {
    const KSytuacjaWygranej sytuacja;
    struct Przypadek {
        const char* zestaw;
        std::vector<std::int8_t> kody;
    };
    const std::vector<Przypadek> przypadki = {
        {"K1K1K1 B2B3", {18}},                 // shorter than the field
        {"K1K1K1 B2B3", {18, 19, 20}},         // longer than the field
        {"K1K1K B2B3", {19, 20}},              // an odd character before the field
        {"K1K1K1 ", {0, 0, 0}},                // trailing blank: the field is the meld itself
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zestaw);
        Porownaj(PrzeanalizujReke(p.zestaw, "odkr zakr", "", 'E', 'S', sytuacja),
                 PrzeanalizujReke(p.zestaw, "odkr zakr", "", 'E', 'S', sytuacja, p.kody));
    }
}

}  // namespace
