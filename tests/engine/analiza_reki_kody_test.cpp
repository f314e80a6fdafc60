// The hand analysis reads the free tiles of a raw hand from their codes; it must derive
// exactly what reading the same hand's text gives, on every kind of hand.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AnalizaReki.h"
#include "Kamien.h"
#include "LosoweRece.h"

using namespace losowe_rece;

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

// The counted part alone: the same tiles, letters, melds and words as the whole analysis
// derives, read from the codes or from the text.
// What a raw hand's count gives: the tiles and the numbers of melds and "zakr" words.
void PorownajSurowe(const KAnalizaReki& a, const KAnalizaReki& b) {
    EXPECT_EQ(a.kamienie.ile, b.kamienie.ile);
    EXPECT_EQ(a.kamienie.len, b.kamienie.len);
    EXPECT_EQ(a.kamienie.obecne, b.kamienie.obecne);
    EXPECT_EQ(a.liczbaUkladow, b.liczbaUkladow);
    EXPECT_EQ(a.liczbaZakr, b.liczbaZakr);
}

void PorownajPoliczone(const KAnalizaReki& a, const KAnalizaReki& b) {
    PorownajSurowe(a, b);
    EXPECT_EQ(a.litery, b.litery);
    EXPECT_EQ(a.drugieZnakiPozaH7, b.drugieZnakiPozaH7);
}

TEST(AnalizaRekiZKodow, CountedPartAsInTheWholeAnalysis) {
    std::mt19937 los(1412);
    const KSytuacjaWygranej sytuacja;
    for (int n = 0; n < 5000; ++n) {
        const KLosowaReka r = n % 2 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        SCOPED_TRACE(r.zestaw + " | " + r.slowa);
        const KAnalizaReki cala = PrzeanalizujReke(r.zestaw, r.slowa, r.premiowe, 'E', 'S', sytuacja);
        PorownajPoliczone(PoliczKamienieReki(r.zestaw, r.slowa, r.wolne), cala);
        PorownajPoliczone(PoliczKamienieReki(r.zestaw, r.slowa), cala);
        if (HasFailure()) break;
    }
    for (const char* zestaw : {"", " ", "K", "K1K1K B2B3", "K1K2K3  L1L1L1 ", "X9X9 \xC5\x81\xC5\x81 K1K1K1"}) {
        SCOPED_TRACE(zestaw);
        PorownajPoliczone(PoliczKamienieReki(zestaw, " odkr zakr  zakr x"),
                          PrzeanalizujReke(zestaw, " odkr zakr  zakr x", "", 'E', 'S', sytuacja));
    }
}

// A raw hand read from its melds and codes counts as its texts do; declared melds that are
// not runs of tile names are read as text.
TEST(AnalizaRekiZKodow, RawHandAsItsTexts) {
    std::mt19937 los(1214);
    KAnalizaReki policzone;
    const std::vector<std::string> dziwne = {"K1K2K", "", "X9X9X9", "K1 K1", " K1K1", "\tK1K1K", "ScSc\n"};
    for (int n = 0; n < 5000; ++n) {
        KLosowaReka r = n % 2 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        if (n % 10 == 0) r.zadeklarowane.insert(r.zadeklarowane.begin() + static_cast<long>(los() % (r.zadeklarowane.size() + 1)),
                                                dziwne[los() % dziwne.size()]);
        if (n % 7 == 0) r.wolne.clear();
        const KLosowaReka teksty = SurowaReka(r.zadeklarowane, r.wolne);
        SCOPED_TRACE(teksty.zestaw + " | " + teksty.slowa);
        const std::vector<std::string_view> uklady(r.zadeklarowane.begin(), r.zadeklarowane.end());
        PoliczSurowaReke(uklady, r.wolne, policzone);  // refilled, whatever the hand before
        PorownajSurowe(policzone, PoliczKamienieReki(teksty.zestaw, teksty.slowa, teksty.wolne));
        if (HasFailure()) break;
    }
    PoliczSurowaReke({}, {}, policzone);
    PorownajSurowe(policzone, PoliczKamienieReki("", ""));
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
        PorownajPoliczone(PoliczKamienieReki(p.zestaw, "odkr zakr", p.kody),
                          PrzeanalizujReke(p.zestaw, "odkr zakr", "", 'E', 'S', sytuacja));
    }
}

}  // namespace
