// Saving and loading a game: the round trip, the exact file, the progress steps, bids,
// replaced files and the results of hands not yet played.
#include <gtest/gtest.h>

#include "tests/engine/StolZapisu.h"

namespace {

TEST(ZapisGry, ZapisanaIWczytanaGraZgadzaSieWKazdymPolu) {
    StolZapisu zrodlo;
    ASSERT_TRUE(zrodlo.zapis.ZapiszRozgrywke("Gra 1.ini", zrodlo.okno)) << zrodlo.zapis.Blad();

    StolZapisu cel;  // another game in memory, replaced by the loaded one
    cel.r.otrzymany = 5;
    cel.u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    // std::filesystem::copy_file throws if the destination already exists, so this copy needs
    // cel's folder to hold no "Gra 1.ini" yet. The load then reads the source's bytes from the
    // target's own folder.
    std::filesystem::copy_file(zrodlo.Plik("Gra 1.ini"), cel.Plik("Gra 1.ini"));
    // The name and game time are set after the copy and differ from the source. PorownajZapisane
    // can only pass if the load overwrites them from the file.
    cel.r.gracze[0].nazwa = "Ktoś Inny";
    cel.r.czasGry = 1;
    ASSERT_TRUE(cel.zapis.WczytajRozgrywke("Gra 1.ini", cel.okno)) << cel.zapis.Blad();

    PorownajZapisane(zrodlo.r, zrodlo.u, cel.r, cel.u);
    // Whatever the target held before (5, sieciowa), a loaded game comes back with otrzymany at -1
    // and the single-player mode.
    EXPECT_EQ(cel.r.otrzymany, -1);
    EXPECT_EQ(cel.u.menuTrybRozgrywki, TrybRozgrywki::pojedyncza);
    EXPECT_TRUE(cel.zapis.Blad().empty());
}

// Save, load and save again must give byte-identical files. That holds only if every value the
// writer emits is restored by the reader.
TEST(ZapisGry, ZapisPoWczytaniuDajeTenSamPlik) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("a.ini", s.okno));
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("a.ini", s.okno)) << s.zapis.Blad();
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("b.ini", s.okno));
    const std::string a = CzytajPlik(s.Plik("a.ini"));
    // Without this, two empty files would pass the equality check below.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, CzytajPlik(s.Plik("b.ini")));
}

// Hand 0 in progress: its result keys hold zeros and empty texts, in the file's order.
TEST(ZapisGry, PlikMaDokladnieTeKluczeWTejKolejnosci) {
    // Every field that shows in the expected prefix and suffix is fixed here, so the text is fully
    // determined. Seats 1 to 3 and tiles 0 to 142 keep the fixture's values and are checked only
    // by count.
    StolZapisu s;
    // With nrPartii 0 only the wynikiPartii0 block is written. An all-default KWynikPartii gives
    // empty texts and zeros.
    s.r.nrPartii = 0;
    s.r.wynikiPartii[0] = KWynikPartii{};
    // The bid keys go between odrz and aktywnyGracz (see the bid tests), so clearing the bids
    // makes aktywnyGracz follow odrz directly.
    s.r.licytacja.clear();
    s.u.setCzasRuchu = 15;
    s.u.setIlePartii = 1;
    s.u.setTypMahjonga = TypMahjonga::chinski;
    s.r.czasGry = 7;
    s.r.stan = StanRozgrywki::odrzucanie;
    s.r.odrzucony = -1;
    s.r.aktywnyGracz = 2;
    s.r.wyrwaLewa = 52;
    s.r.wyrwaPrawa = 27;
    s.r.graczOdrzucajacy = -1;
    KGracz& g = s.r.gracze[0];
    g.nazwa = "Ron Adept";
    g.punkty = 500;
    g.strona = "W";
    g.licytuje = "";
    // SLOTY_REKI slots, 18 going by the zakr0..zakr17 keys. Slots 0..12 hold 10..22 and the rest
    // -1, which are still written.
    for (int k = 0; k < SLOTY_REKI; ++k) g.reka[k] = k < 13 ? 10 + k : -1;
    g.premiowe = {136, -1, -1, -1, -1, -1, -1, -1};
    g.ukladyOdkryte[0] = KUklad{0, "B5B5B5", Stan::odkr};
    for (int m = 1; m < SLOTY_UKLADOW; ++m) g.ukladyOdkryte[m] = KUklad{0, "", Stan::zakr};
    // A false riichi is written as an empty value ("gracz0riichi="), while czyWygranaZMuru and
    // czyPoWymianie write 0.
    g.riichi = false;
    s.r.kamienie[143] = KKamien{Stan::mur, KRodzaj("Pz"), -1, -1};
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("wzor.ini", s.okno)) << s.zapis.Blad();

    // The prefix stops at "gracz1nazwa=" because seat 1's name comes from the fixture.
    const std::string oczekiwanyPoczatek = R"([gra]
czasGry=7
czasRuchu=15
ilePartii=1
nrPartii=0
typMahjonga=chinski
wynikiPartii0gracz=
wynikiPartii0gracze0=
wynikiPartii0gracze1=
wynikiPartii0gracze2=
wynikiPartii0gracze3=
wynikiPartii0punkty=0
wynikiPartii0mahjong=
wynikiPartii0wyniki0_0=0
wynikiPartii0wyniki0_1=0
wynikiPartii0wyniki0_2=0
wynikiPartii0wyniki0_3=0
wynikiPartii0wyniki0_4=0
wynikiPartii0wyniki1_0=0
wynikiPartii0wyniki1_1=0
wynikiPartii0wyniki1_2=0
wynikiPartii0wyniki1_3=0
wynikiPartii0wyniki1_4=0
wynikiPartii0wyniki2_0=0
wynikiPartii0wyniki2_1=0
wynikiPartii0wyniki2_2=0
wynikiPartii0wyniki2_3=0
wynikiPartii0wyniki2_4=0
wynikiPartii0wyniki3_0=0
wynikiPartii0wyniki3_1=0
wynikiPartii0wyniki3_2=0
wynikiPartii0wyniki3_3=0
wynikiPartii0wyniki3_4=0
wynikiPartii0ilePremii=0
wynikiPartii0punktyBazowe=0

[rozgrywka]
stan=odrzucanie
odrz=-1
aktywnyGracz=2
wyrwaLewa=52
wyrwaPrawa=27
graczOdrzucajacy=-1
otrzymany=-1
czyWygranaZMuru=0
czyPoWymianie=0
gracz0nazwa=Ron Adept
gracz0punkty=500
gracz0typ=bot
gracz0poziom=adept
gracz0strona=W
gracz0licytuje=
gracz0zakr0=10
gracz0zakr1=11
gracz0zakr2=12
gracz0zakr3=13
gracz0zakr4=14
gracz0zakr5=15
gracz0zakr6=16
gracz0zakr7=17
gracz0zakr8=18
gracz0zakr9=19
gracz0zakr10=20
gracz0zakr11=21
gracz0zakr12=22
gracz0zakr13=-1
gracz0zakr14=-1
gracz0zakr15=-1
gracz0zakr16=-1
gracz0zakr17=-1
gracz0premiowe0=136
gracz0premiowe1=-1
gracz0premiowe2=-1
gracz0premiowe3=-1
gracz0premiowe4=-1
gracz0premiowe5=-1
gracz0premiowe6=-1
gracz0premiowe7=-1
gracz0uklady0kamienie=B5B5B5
gracz0uklady0typ=odkr
gracz0uklady1kamienie=
gracz0uklady1typ=zakr
gracz0uklady2kamienie=
gracz0uklady2typ=zakr
gracz0uklady3kamienie=
gracz0uklady3typ=zakr
gracz0uklady4kamienie=
gracz0uklady4typ=zakr
gracz0riichi=
gracz1nazwa=)";
    // The leading newline ties the tail to a line start, and the trailing one requires the file to
    // end with a line break.
    const std::string oczekiwanyKoniec = R"(
kamien143nazwa=Pz
kamien143stan=mur
kamien143gracz=-1
kamien143nrUkladu=-1
)";
    const std::string plik = CzytajPlik(s.Plik("wzor.ini"));
    EXPECT_EQ(plik.substr(0, oczekiwanyPoczatek.size()), oczekiwanyPoczatek);
    ASSERT_GE(plik.size(), oczekiwanyKoniec.size());
    // Each seat has 43 lines: 6 single keys, 18 hand slots, 8 bonus slots, 5 melds with 2 keys
    // each, and riichi. "gra" has 35: the header, 5 settings and 29 result keys. Together that
    // gives 35 + 1 + 10 + 172 + 576 = 794.
    EXPECT_EQ(plik.substr(plik.size() - oczekiwanyKoniec.size()), oczekiwanyKoniec);
    // 35 lines of "gra", a blank line, 1 + 9 of "rozgrywka", 43 per seat, 4 per tile.
    EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), 35 + 1 + 10 + 4 * 43 + 144 * 4);
    // The tile keys between the checked head and tail must still be present, for example tile 57.
    EXPECT_NE(plik.find("\nkamien57stan="), std::string::npos);
}

// The writer and the reader produce the same 31 recorded calls. Positions rise 40, 52, 64, 76, 88,
// 100 in steps of 12. The 13 "E" entries match the 13 event-hook runs per operation that the timer
// test expects.
TEST(ZapisGry, KrokiPostepuZapisuIWczytania) {
    // clang-format off
    const std::vector<std::string> oczekiwane = {
        "P0",  "T:Dane rozgrywki...", "E", "P10", "T:Dane partii...", "E", "P20", "T:Dane graczy...", "E",
        "P40", "T:Dane kamieni...",   "E", "P40", "E", "P52", "E", "P64", "E", "P76", "E", "P88", "E",
        "P100", "E", "P100", "E", "P100", "E", "P100", "E"};
    // clang-format on
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("p.ini", s.okno));
    EXPECT_EQ(s.okno.wywolania, oczekiwane);
    // The list is cleared so the load's sequence is compared on its own.
    s.okno.wywolania.clear();
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("p.ini", s.okno));
    EXPECT_EQ(s.okno.wywolania, oczekiwane);
}

// UstawPozycje clamps to 0..100: -5 is recorded as P0 and 124 as P100.
TEST(ZapisGry, PozycjaPaskaJestPrzycinanaDoZakresu) {
    KOknoProgressNotowane okno;
    for (int p : {-5, 0, 57, 100, 124}) okno.UstawPozycje(p);
    EXPECT_EQ(okno.wywolania, (std::vector<std::string>{"P0", "P0", "P57", "P100", "P100"}));
}

// No timer may fire while the record is written or read; the caller restarts them.
TEST(ZapisGry, ZegaryStojaPodczasZapisuIWczytania) {
    StolZapisu s;
    int ileSprawdzen = 0;
    s.okno.przyZdarzeniach = [&] {
        ++ileSprawdzen;
        EXPECT_FALSE(s.zegary.tmRozgrywka.CzyWlaczony());
        EXPECT_FALSE(s.zegary.tmOpoznijBota.CzyWlaczony());
    };
    // The save runs first, then the load of the file it wrote. Both timers are re-armed before
    // each step, so each operation must stop them itself.
    for (bool zapis : {true, false}) {
        s.zegary.tmRozgrywka.Wlacz();
        s.zegary.tmOpoznijBota.Wlacz();
        ASSERT_TRUE(zapis ? s.zapis.ZapiszRozgrywke("z.ini", s.okno) : s.zapis.WczytajRozgrywke("z.ini", s.okno));
        EXPECT_FALSE(s.zegary.tmRozgrywka.CzyWlaczony());
        EXPECT_FALSE(s.zegary.tmOpoznijBota.CzyWlaczony());
    }
    // 13 hook runs per operation, twice.
    EXPECT_EQ(ileSprawdzen, 2 * 13);
}

TEST(ZapisGry, DwieLicytacjeDajaDwaKluczeIDwieOferty) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("l.ini", s.okno));
    const std::string plik = CzytajPlik(s.Plik("l.ini"));
    // Two bids give exactly licytacja0 and licytacja1, placed just before aktywnyGracz, and no
    // licytacja2 key.
    EXPECT_NE(plik.find("\nlicytacja0=pas\nlicytacja1=K3K4K5\naktywnyGracz="), std::string::npos);
    EXPECT_EQ(plik.find("licytacja2"), std::string::npos);
    // The bids are cleared before loading, so the two entries can only come from the file.
    s.r.licytacja.clear();
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("l.ini", s.okno));
    EXPECT_EQ(s.r.licytacja, (std::vector<std::string>{"pas", "K3K4K5"}));
}

// The reader stops at the first missing or empty bid value. In the third case licytacja2 follows
// an empty licytacja1 and is ignored.
TEST(ZapisGry, OfertyCzytaneDoPierwszejPustej) {
    struct Przypadek {
        std::string licytacje;
        std::vector<std::string> oczekiwane;
    };
    const std::vector<Przypadek> przypadki = {
        {"", {}},
        {"licytacja0=pas\n", {"pas"}},
        {"licytacja0=pas\nlicytacja1=\nlicytacja2=K1K2K3\n", {"pas"}},
        {"licytacja0=pas\nlicytacja1=pas\nlicytacja2=B5B5B5\nlicytacja3=pas\n", {"pas", "pas", "B5B5B5"}},
    };
    StolZapisu s;
    // With no bids, the template file has no licytacja keys to clash with the inserted ones.
    s.r.licytacja.clear();
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("bez.ini", s.okno));
    const std::string wzor = CzytajPlik(s.Plik("bez.ini"));
    for (const auto& p : przypadki) {
        // the seat to bid next is the one the bids have come to
        const int ile = static_cast<int>(p.oczekiwane.size());
        // Each bid moves the active seat 3 places, which is one back, modulo 4. If
        // graczOdrzucajacy were 0 and one bid were read, the seat would be (0 + 6) % 4 = 2.
        std::string tekst =
            ZmienKlucz(wzor, "aktywnyGracz", std::to_string((s.r.graczOdrzucajacy + 3 * (1 + ile)) % 4));
        // The bid keys are inserted where the writer puts them, just before "aktywnyGracz=".
        tekst.insert(tekst.find("aktywnyGracz="), p.licytacje);
        PiszPlik(s.Plik("l.ini"), tekst);
        ASSERT_TRUE(s.zapis.WczytajRozgrywke("l.ini", s.okno)) << p.licytacje << s.zapis.Blad();
        EXPECT_EQ(s.r.licytacja, p.oczekiwane) << p.licytacje;
    }
}

// An older file of the same name, from a longer game and with keys of its own, is replaced
// whole.
TEST(ZapisGry, ZapisPodIstniejacaNazwaNieZostawiaStarychKluczy) {
    StolZapisu s;
    // With nrPartii 3 the first file holds result keys of later hands (wynikiPartii1 and on). A
    // foreign [inne] section is then appended to it.
    s.r.nrPartii = 3;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("stara.ini", s.okno));
    PiszPlik(s.Plik("stara.ini"), CzytajPlik(s.Plik("stara.ini")) + "[inne]\nklucz=1\n");

    s.r.nrPartii = 0;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("stara.ini", s.okno));
    const std::string plik = CzytajPlik(s.Plik("stara.ini"));
    KOknoProgressNotowane okno;
    // The rewritten file must equal exactly what TekstZapisuGry renders for the current state.
    EXPECT_EQ(plik, TekstZapisuGry(s.r, s.u, okno));
    EXPECT_EQ(plik.find("wynikiPartii1"), std::string::npos);
    EXPECT_EQ(plik.find("[inne]"), std::string::npos);
    // Nothing but the saved game is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder.sciezka()), {}), 1);
}

// Loading twice must not append hand 0's bonus list again: it stays at the three entries the
// fixture saved.
TEST(ZapisGry, PonowneWczytanieNiePowielaPremii) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("g.ini", s.okno));
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("g.ini", s.okno));
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("g.ini", s.okno));
    EXPECT_EQ(s.r.wynikiPartii[0].premie, (std::vector<std::string>{"6", "32", "77"}));
    EXPECT_TRUE(s.r.wynikiPartii[1].premie.empty());
}

// The file holds no wynikiPartii2 key. The values set afterwards in hands 2 and 3 must survive the
// load untouched.
TEST(ZapisGry, WynikiPartiiPoBiezacejZostajaNietkniete) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("g.ini", s.okno));
    const std::string plik = CzytajPlik(s.Plik("g.ini"));
    EXPECT_EQ(plik.find("wynikiPartii2"), std::string::npos);
    s.r.wynikiPartii[2].gracz = "Ala Mistrz";
    s.r.wynikiPartii[2].premie = {"1"};
    s.r.wynikiPartii[3].punkty = 64;
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("g.ini", s.okno));
    EXPECT_EQ(s.r.wynikiPartii[2].gracz, "Ala Mistrz");
    EXPECT_EQ(s.r.wynikiPartii[2].premie, std::vector<std::string>{"1"});
    EXPECT_EQ(s.r.wynikiPartii[3].punkty, 64);
}

// Resuming as the saved-games list does: the hand is reset, the file read, play started.
TEST(ZapisGry, WznowionaPartiaMaMartweWKolejnosciNumerow) {
    StolZapisu s;
    // two more tiles from the wall's front died, listed in the order they died
    const int a = s.r.wyrwaLewa;
    const int b = (a + 1) % LICZBA_KAMIENI;
    s.r.wyrwaLewa = (b + 1) % LICZBA_KAMIENI;
    // Adding b before a fills the first free martwe slots out of number order, so the test can see
    // the list rebuilt.
    for (int t : {b, a}) {
        s.r.kamienie[t].stan = Stan::mar;
        s.r.kamienie[t].gracz = 1;
        *std::find(s.r.martwe.begin(), s.r.martwe.end(), -1) = t;
    }
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("m.ini", s.okno));

    // The hand is reset before loading, as the saved-games list does. Play is then started, which
    // rebuilds martwe from the tiles' stan.
    s.stol->rozdanie.InicjujRozgrywke();
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("m.ini", s.okno)) << s.zapis.Blad();
    s.stol->rozdanie.RozpocznijRozgrywke();
    std::vector<int> martwe;
    for (int nr : s.r.martwe)
        if (nr >= 0) martwe.push_back(nr);
    std::vector<int> oczekiwane;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
        if (s.r.kamienie[nr].stan == Stan::mar) oczekiwane.push_back(nr);
    EXPECT_EQ(martwe, oczekiwane);
    // 3 dead tiles are the two added here plus the one the fixture already had.
    EXPECT_EQ(martwe.size(), 3u);
    EXPECT_EQ(s.r.licytacja.size(), 2u);
    EXPECT_EQ(s.r.gracze[2].nazwa, "Żaneta Ślęzak");
    EXPECT_EQ(s.r.liczCzasRuchu, 20);
    EXPECT_TRUE(s.stol->tmRozgrywka.CzyWlaczony());
}

}  // namespace
