/*
 * Tests the field-by-field validation of a saved game record and of the settings, and how a loaded
 * record is taken into the live game. Rozdana builds a sound mid-hand record whose optional lists
 * and texts are filled, so each case can break exactly one of them. SprawdzRozgrywke and
 * SprawdzUstawienia return an empty string for a sound input and otherwise a message naming the
 * field and its bad value. PrzyjmijRozgrywke throws KBladDanych and leaves the live record
 * untouched when either the range check or the whole-game check fails, and takes every loaded
 * value when both pass. The last tests cover the parsers underneath: CzytajLiczbe, CzytajSlowo and
 * CzyTekstUkladu.
 */
#include "tests/engine/StolRozdania.h"

#include <functional>

#include "engine/save/Walidacja.h"

namespace {

// A sound record in the middle of a hand: dealt, one tile drawn, seats filled.
KRozgrywka Rozdana() {
    auto s = NowyStolRozdania();
    // Seat 2 is the person and the other three are bots, all at level adept; the table cases then
    // break the level of a bot seat.
    for (int g = 0; g < 4; ++g) {
        s->r.gracze[g].typ = g == 2 ? RodzajGracza::czlowiek : RodzajGracza::bot;
        s->r.gracze[g].poziom = PoziomBota::adept;
    }
    s->Start(1, 1);
    s->Rozdaj(2, 3);
    // Two bids, so licytacja[1] exists for its case to break, and a list of four is clearly over
    // the count.
    s->r.licytacja = {"pas", "K1K2K3"};
    // The table shows 106 accepted here and 107 refused, so these entries sit on the accepted
    // edge.
    s->r.gracze[1].mozliwePremie = {"0", "106"};
    s->r.wynikiPartii[0].premie = {"12"};
    // Meld and win texts are filled so their cases can break them with a bad length or a doubled
    // space.
    s->r.gracze[3].ukladyOdkryte[0].kamienie = "ScScSc";
    s->r.gracze[3].mahjong = "K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn";
    return s->r;
}

}  // namespace

// Both a dealt record and default-built settings must come back with no message at all.
TEST(Walidacja, ASoundRecordPasses) {
    EXPECT_EQ(SprawdzRozgrywke(Rozdana()), "");
    EXPECT_EQ(SprawdzUstawienia(KUstawienia{}), "");
}

// Each case breaks one field and expects the message to contain its label and value, for example
// "nrPartii = 4".
TEST(Walidacja, EveryIndexLikeFieldAndWordIsChecked) {
    const struct {
        const char* pole;
        std::function<void(KRozgrywka&)> psuj;
    } przypadki[] = {
        {"nrPartii = 4", [](KRozgrywka& r) { r.nrPartii = 4; }},
        {"nrPartii = -1", [](KRozgrywka& r) { r.nrPartii = -1; }},
        {"aktywnyGracz = 4", [](KRozgrywka& r) { r.aktywnyGracz = 4; }},
        {"graczOdrzucajacy = -2", [](KRozgrywka& r) { r.graczOdrzucajacy = -2; }},
        {"wyrwaLewa = 144", [](KRozgrywka& r) { r.wyrwaLewa = 144; }},
        {"wyrwaPrawa = -1", [](KRozgrywka& r) { r.wyrwaPrawa = -1; }},
        {"odrzucony = 144", [](KRozgrywka& r) { r.odrzucony = 144; }},
        {"otrzymany = -5", [](KRozgrywka& r) { r.otrzymany = -5; }},
        {"licytacja.size = 4",
         [](KRozgrywka& r) {
             // Rozdana has two bids; four are refused.
             r.licytacja = {"pas", "pas", "pas", "pas"};
         }},
        {"licytacja[1] = \"K1K\"", [](KRozgrywka& r) { r.licytacja[1] = "K1K"; }},
        {"kamienie[7].stan", [](KRozgrywka& r) { r.kamienie[7].stan = KStan("zly"); }},
        {"kamienie[8].nazwa", [](KRozgrywka& r) { r.kamienie[8].nazwa = KRodzaj{}; }},
        {"kamienie[9].gracz = 4", [](KRozgrywka& r) { r.kamienie[9].gracz = 4; }},
        {"kamienie[10].nrUkladu = 5", [](KRozgrywka& r) { r.kamienie[10].nrUkladu = 5; }},
        {"martwe[3] = 144", [](KRozgrywka& r) { r.martwe[3] = 144; }},
        {"gracze[0].numer = 4", [](KRozgrywka& r) { r.gracze[0].numer = 4; }},
        {"gracze[1].strona = \"EE\"", [](KRozgrywka& r) { r.gracze[1].strona = "EE"; }},
        // a seat kind that is no kind is refused where it is read (wczytanie_gry_test, dane_gry_test)
        {"gracze[1].poziom = \"\"", [](KRozgrywka& r) { r.gracze[1].poziom = PoziomBota::brak; }},
        {"gracze[0].poziom = \"losowy\"", [](KRozgrywka& r) { r.gracze[0].poziom = PoziomBota::losowy; }},
        {"gracze[2].licytuje = \"tak\"", [](KRozgrywka& r) { r.gracze[2].licytuje = "tak"; }},
        {"gracze[3].mahjong = \"K1K2K3  WnWn\"", [](KRozgrywka& r) { r.gracze[3].mahjong = "K1K2K3  WnWn"; }},
        {"gracze[2].reka[17] = 144", [](KRozgrywka& r) { r.gracze[2].reka[17] = 144; }},
        {"gracze[3].reka[0] = -2", [](KRozgrywka& r) { r.gracze[3].reka[0] = -2; }},
        {"gracze[0].premiowe[7] = 200", [](KRozgrywka& r) { r.gracze[0].premiowe[7] = 200; }},
        {"gracze[3].ukladyOdkryte[4].kamienie = \"K1K2X3\"",
         [](KRozgrywka& r) { r.gracze[3].ukladyOdkryte[4].kamienie = "K1K2X3"; }},
        {"gracze[3].ukladyOdkryte[0].kamienie = \"ScScS\"",
         [](KRozgrywka& r) { r.gracze[3].ukladyOdkryte[0].kamienie = "ScScS"; }},
        {"gracze[3].ukladyOdkryte[1].typ = \"mur\"",
         [](KRozgrywka& r) { r.gracze[3].ukladyOdkryte[1].typ = Stan::mur; }},
        {"gracze[1].mozliwePremie[1] = 107", [](KRozgrywka& r) { r.gracze[1].mozliwePremie[1] = "107"; }},
        {"gracze[1].mozliwePremie[0] = \"x\"",
         [](KRozgrywka& r) {
             r.gracze[1].mozliwePremie = {"x", "106"};
         }},
        {"wynikiPartii[0].premie[0] = -1", [](KRozgrywka& r) { r.wynikiPartii[0].premie[0] = "-1"; }},
    };
    // A fresh record for every case, so a field broken in one case cannot hide or cause the
    // message of the next.
    for (const auto& p : przypadki) {
        KRozgrywka r = Rozdana();
        p.psuj(r);
        const std::string blad = SprawdzRozgrywke(r);
        EXPECT_NE(blad.find(p.pole), std::string::npos) << p.pole << " -> " << blad;
    }
}

// Both 0 and 5 hands are refused, as is a negative move time.
TEST(Walidacja, SettingsTheEngineReads) {
    const struct {
        const char* pole;
        std::function<void(KUstawienia&)> psuj;
    } przypadki[] = {
        {"setIlePartii = 0", [](KUstawienia& u) { u.setIlePartii = 0; }},
        {"setIlePartii = 5", [](KUstawienia& u) { u.setIlePartii = 5; }},
        {"setCzasRuchu = -1", [](KUstawienia& u) { u.setCzasRuchu = -1; }},
    };
    for (const auto& p : przypadki) {
        KUstawienia u;
        p.psuj(u);
        EXPECT_NE(SprawdzUstawienia(u).find(p.pole), std::string::npos) << p.pole;
    }
    // the rule set is a value in the settings: a word that is none is refused where it is read
    const auto czytaj = [](std::string_view slowo) {
        // Words match exactly: "Chinski" with a capital is refused. The message is the key, the
        // word in quotes and the list of allowed words in brackets.
        return CzytajSlowo<TypMahjonga>(slowo, slowaTypuMahjonga, "typMahjonga",
                                        "chinski, hongkong, riichi lub japonski");
    };
    EXPECT_EQ(czytaj("riichi"), TypMahjonga::riichi);
    for (const char* slowo : {"mahjong", "", "Chinski"}) {
        try {
            czytaj(slowo);
            ADD_FAILURE() << "accepted the rule set \"" << slowo << "\"";
        } catch (const KBladDanych& e) {
            EXPECT_EQ(std::string(e.what()),
                      "typMahjonga = \"" + std::string(slowo) + "\" (chinski, hongkong, riichi lub japonski)");
        }
    }
}

// Loading is all or nothing: many good changes and one bad field leave the live record exactly as
// it was.
TEST(Walidacja, ABadRecordIsRefusedWholeAndTheLiveOneStays) {
    KRozgrywka zywa = Rozdana();
    const KKamienie przed = zywa.kamienie;
    KRozgrywka wczytana = zywa;
    // The good changes come first, so any value copied before the bad field is found would show in
    // zywa.
    for (auto& g : wczytana.gracze) g.punkty += 100;  // many changes, then one bad field
    wczytana.czasGry = 77;
    wczytana.gracze[1].reka[3] = 999;
    try {
        PrzyjmijRozgrywke(zywa, wczytana);
        FAIL() << "accepted a bad record";
    } catch (const KBladDanych& e) {
        EXPECT_EQ(std::string(e.what()), "Błędne dane gry: gracze[1].reka[3] = 999 (dozwolone -1..143)");
    }
    // The tile states and the game time are checked because they differ between the two records
    // only if something was copied.
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) EXPECT_EQ(zywa.kamienie[nr].stan, przed[nr].stan);
    EXPECT_EQ(zywa.czasGry, 0);

    // every field in range, but no possible game: the tile is held twice
    wczytana.gracze[1].reka[3] = wczytana.gracze[2].reka[0];
    // Every field is in range here, so only the whole-game check can refuse this; the time still
    // stays 0.
    EXPECT_THROW(PrzyjmijRozgrywke(zywa, wczytana), KBladDanych);
    EXPECT_EQ(zywa.czasGry, 0);

    // The original tile back in its slot makes the record sound, and then every change, time and
    // points alike, is taken.
    wczytana.gracze[1].reka[3] = zywa.gracze[1].reka[3];
    PrzyjmijRozgrywke(zywa, wczytana);
    EXPECT_EQ(zywa.czasGry, 77);
    EXPECT_EQ(zywa.gracze[0].punkty, wczytana.gracze[0].punkty);
}

// Both bounds are inclusive (-1 and 143 are accepted). The text must be plain decimal with no
// spaces, no plus sign, no hex or decimal point, and no value past the integer range.
TEST(Walidacja, CzytajLiczbe) {
    EXPECT_EQ(CzytajLiczbe("143", -1, 143, "nr"), 143);
    EXPECT_EQ(CzytajLiczbe("-1", -1, 143, "nr"), -1);
    EXPECT_EQ(CzytajLiczbe("0", 0, 3, "nP"), 0);
    for (std::string_view zly : {"", " 1", "1 ", "+1", "1a", "0x10", "1.0", "99999999999999999999"})
        EXPECT_THROW(CzytajLiczbe(zly, -1000, 1000, "nr"), KBladDanych) << zly;
    try {
        // 4 is one over the upper bound 3; the message gives the name, the value and the allowed
        // range.
        CzytajLiczbe("4", 0, 3, "nP");
        FAIL();
    } catch (const KBladDanych& e) {
        EXPECT_EQ(std::string(e.what()), "nP = 4 (dozwolone 0..3)");
    }
}

// Groups are separated by exactly one space, with none leading or trailing; a group with a
// dangling character ("K1K") or an unknown tile ("X1") is refused.
TEST(Walidacja, CzyTekstUkladu) {
    for (std::string_view dobry : {"K1", "K1K2K3", "WnWn", "K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn"})
        EXPECT_TRUE(CzyTekstUkladu(dobry)) << dobry;
    for (std::string_view zly : {"", "pas", "K1K", " K1K2K3", "K1K2K3 ", "K1K2K3  WnWn", "K1K2K3 X1"})
        EXPECT_FALSE(CzyTekstUkladu(zly)) << zly;
}
