// Loading a saved game to play it on: the live game is replaced only by a file that loads
// whole; any failure leaves it, its timers and its trace exactly as they were.
#include <gtest/gtest.h>

#include "tests/engine/StolKontrolera.h"
#include "tests/engine/StolZapisu.h"
#include "engine/save/WznowienieGry.h"

namespace {

// A single game in its first hand, in play: timers on, the bot delay armed, some trace,
// a win flag and a candidate list that a hand reset would clear.
struct GraWToku {
    StolKontrolera s;
    GraWToku() {
        s.Gracze("bbcb");
        s.Rozdaj(1);
        s.okno.tmOpoznijBota.Wlacz();
        s.okno.liczOpoznienieBota = 0;
        s.okno.czyOpoznicBota = true;
        s.konsola.Dodaj(Kanal::analiza, "Gracz: E");
        s.konsola.Dodaj(Kanal::braneZMuru, "K1");
        s.r.czyPoWymianie = true;
        s.r.gracze[0].mozliwePungi = {"K1K1K1"};
        s.r.martwe[0] = 5;
        s.u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    }
};

// The game saved by the saved-games fixture, in a folder of its own.
struct ZapisanaGra {
    StolZapisu zapis;
    ZapisanaGra() { EXPECT_TRUE(zapis.zapis.ZapiszRozgrywke("gra.ini", zapis.okno)); }
    std::filesystem::path Folder() const { return zapis.folder.sciezka(); }
};

}  // namespace

TEST(WczytajDoWznowienia, ALoadedGameReplacesTheLiveOneWithAFreshHandStateAndTimersOff) {
    ZapisanaGra zapisana;
    GraWToku gra;
    KOknoProgressNotowane postep;
    std::string blad = "stary";
    ASSERT_TRUE(WczytajDoWznowienia(gra.s.okno, gra.s.r, gra.s.u, zapisana.Folder(), "gra.ini", postep, blad));
    EXPECT_EQ(blad, "");

    PorownajZapisane(zapisana.zapis.r, zapisana.zapis.u, gra.s.r, gra.s.u);
    EXPECT_EQ(gra.s.u.menuTrybRozgrywki, TrybRozgrywki::pojedyncza);
    EXPECT_EQ(gra.s.r.otrzymany, -1);
    EXPECT_FALSE(gra.s.okno.tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(gra.s.okno.tmOpoznijBota.CzyWlaczony());
    // What the file does not hold comes from the hand reset, not from the old game.
    EXPECT_EQ(gra.s.okno.liczOpoznienieBota, -1);
    EXPECT_FALSE(gra.s.okno.czyOpoznicBota);
    EXPECT_FALSE(gra.s.r.czyPoWymianie);
    EXPECT_TRUE(gra.s.r.gracze[0].mozliwePungi.empty());
    // the dead list, which the file does not keep, is the file's dead tiles in number order
    EXPECT_EQ(gra.s.r.martwe[0], zapisana.zapis.martwy);
    EXPECT_EQ(gra.s.r.martwe[1], -1);
    EXPECT_TRUE(gra.s.konsola.Linie(Kanal::analiza).empty());
    EXPECT_TRUE(gra.s.konsola.Linie(Kanal::braneZMuru).empty());
    EXPECT_EQ(postep.wywolania.front(), "P0");
    EXPECT_EQ(postep.wywolania.back(), "E");

    // Play goes on from the loaded state: the dead tile is listed again.
    gra.s.okno.RozpocznijRozgrywke();
    EXPECT_EQ(gra.s.r.martwe[0], zapisana.zapis.martwy);
    EXPECT_TRUE(gra.s.okno.tmRozgrywka.CzyWlaczony());
}

TEST(WczytajDoWznowienia, AFailedLoadChangesNothingOfTheLiveGame) {
    struct Przypadek {
        const char* opis;
        const char* plik;                               // the name asked for
        std::function<std::string(std::string)> tresc;  // what gra.ini holds then
        const char* wBledzie;
    };
    const auto bez = [](std::string t) { return t; };
    const std::vector<Przypadek> przypadki = {
        {"missing file", "brak.ini", bez, "Brak pliku"},
        {"longer extension, as listed", "gra.ini.ini", bez, "Brak pliku"},
        {"cut short", "gra.ini", [](std::string t) { return t.substr(0, t.find("kamien70nazwa")); }, "kamienie[70]"},
        {"hand slot out of range", "gra.ini",
         [](std::string t) { return ZmienKlucz(std::move(t), "gracz1zakr3", "999"); }, "reka[3] = 999"},
        {"active seat out of range", "gra.ini",
         [](std::string t) { return ZmienKlucz(std::move(t), "aktywnyGracz", "4"); }, "aktywnyGracz = 4"},
        {"not a number", "gra.ini", [](std::string t) { return ZmienKlucz(std::move(t), "odrz", "x1"); }, "odrz"},
        {"empty file", "gra.ini", [](std::string) { return std::string(); }, "[gra]"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapisanaGra zapisana;
        const auto plik = zapisana.Folder() / "gra.ini";
        PiszPlik(plik, p.tresc(CzytajPlik(plik)));

        GraWToku gra;
        const GraWToku przed;
        KOknoProgressNotowane postep;
        std::string blad;
        EXPECT_FALSE(WczytajDoWznowienia(gra.s.okno, gra.s.r, gra.s.u, zapisana.Folder(), p.plik, postep, blad));
        EXPECT_NE(blad.find(p.wBledzie), std::string::npos) << blad;

        PorownajZapisane(przed.s.r, przed.s.u, gra.s.r, gra.s.u);
        EXPECT_EQ(gra.s.r.martwe, przed.s.r.martwe);
        EXPECT_EQ(gra.s.r.otrzymany, przed.s.r.otrzymany);
        EXPECT_TRUE(gra.s.r.czyPoWymianie);
        EXPECT_EQ(gra.s.r.gracze[0].mozliwePungi, std::vector<std::string>{"K1K1K1"});
        EXPECT_EQ(gra.s.u.menuTrybRozgrywki, TrybRozgrywki::sieciowa);
        EXPECT_TRUE(gra.s.okno.tmRozgrywka.CzyWlaczony());
        EXPECT_TRUE(gra.s.okno.tmOpoznijBota.CzyWlaczony());
        EXPECT_EQ(gra.s.okno.liczOpoznienieBota, 0);
        EXPECT_TRUE(gra.s.okno.czyOpoznicBota);
        for (Kanal k : {Kanal::konsola, Kanal::kamienie, Kanal::braneZMuru, Kanal::analiza})
            EXPECT_EQ(gra.s.konsola.Linie(k), przed.s.konsola.Linie(k));
        EXPECT_EQ(gra.s.konsola.Linie(Kanal::analiza), std::vector<std::string>{"Gracz: E"});
    }
}
