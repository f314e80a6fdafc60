#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Nazwy.h"
#include "tests/engine/Stol.h"
#include "engine/play/SytuacjeWygranej.h"

namespace {

// The number of the first tile of the kind (the record's tiles keep their starting kinds).
int Numer(std::string_view rodzaj) {
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
        if (RodzajNumeru(nr) == rodzaj) return nr;
    return -1;
}

// A record in state "mahjong" won by seat 1; its meld slots hold the given melds
// ("K1K2K3" concealed, "K1K2K3:odkr" exposed).
KRozgrywka Wygrana(const std::vector<std::string>& uklady, const char* odrzucony, const char* otrzymany) {
    KRozgrywka r = NowyStol();
    r.stan = StanRozgrywki::mahjong;
    r.aktywnyGracz = 1;
    for (int s = 0; s < 4; ++s) {
        r.gracze[s].numer = s;
        r.gracze[s].strona = std::string(strony[s]);
        for (auto& u : r.gracze[s].ukladyOdkryte) u.typ = Stan::zakr;
    }
    for (std::size_t i = 0; i < uklady.size(); ++i) {
        const auto dwukropek = uklady[i].find(':');
        r.gracze[1].ukladyOdkryte[i].kamienie = uklady[i].substr(0, dwukropek);
        if (dwukropek != std::string::npos) r.gracze[1].ukladyOdkryte[i].typ = Stan::odkr;
    }
    r.odrzucony = *odrzucony ? Numer(odrzucony) : -1;
    r.otrzymany = *otrzymany ? Numer(otrzymany) : -1;
    return r;
}

const KUstawienia chinski{};

}  // namespace

TEST(SytuacjeWygranej, Waits) {
    const struct {
        std::vector<std::string> uklady;
        const char* odrzucony;
        const char* otrzymany;
        bool brzegowe, zamkniete, pojedyncze;
    } przypadki[] = {
        {{"K1K2K3"}, "K3", "", true, false, false},
        {{"K1K2K3"}, "K2", "", false, true, false},
        {{"K1K2K3"}, "K1", "", true, false, false},
        {{"K1K2K3"}, "", "K3", true, false, false},
        {{"ScSc", "K1K2K3"}, "", "Sc", false, false, true},
        {{"ScSc", "K1K2K3"}, "Sc", "", false, false, true},
        // An honour is never an edge or closed wait.
        {{"ScScSc", "K1K2K3"}, "Sc", "", false, false, false},
        // The last concealed chow decides; an exposed one takes no part.
        {{"K3K4K5", "WnWnWn", "L1L2L3"}, "K3", "", false, false, false},
        {{"L1L2L3", "WnWnWn", "K3K4K5"}, "K3", "", true, false, false},
        {{"K3K4K5", "K1K2K3:odkr"}, "K3", "", true, false, false},
        {{"K1K2K3:odkr"}, "K2", "", false, false, false},
        // No winning tile on one side: its empty kind occurs nowhere.
        {{"K5K5", "K1K2K3"}, "", "K9", false, false, false},
        {{"K5K5:odkr", "K1K2K3"}, "", "K5", false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.odrzucony) + "/" + p.otrzymany + " " + p.uklady[0]);
        KRozgrywka r = Wygrana(p.uklady, p.odrzucony, p.otrzymany);
        UstawSytuacjeWygranej(r, chinski);
        EXPECT_EQ(r.czyCzekanieBrzegowe, p.brzegowe);
        EXPECT_EQ(r.czyCzekanieZamkniete, p.zamkniete);
        EXPECT_EQ(r.czyCzekaniePojedyncze, p.pojedyncze);
    }
}

TEST(SytuacjeWygranej, OutsideAWinTheWaitsKeepTheirValues) {
    KRozgrywka r = Wygrana({"K1K2K3"}, "K2", "");
    r.stan = StanRozgrywki::licytacja;
    r.czyCzekanieBrzegowe = true;
    r.czyOstatniZTypu = true;
    r.czyWygranaZMuru = true;
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_TRUE(r.czyCzekanieBrzegowe);
    EXPECT_FALSE(r.czyCzekanieZamkniete);
    EXPECT_TRUE(r.czyOstatniZTypu);
    EXPECT_FALSE(r.czyWygranaZMuru);
}

TEST(SytuacjeWygranej, LastTileOfItsKind) {
    // Three dead K5 with their discarders, and the winner's meld holding the fourth.
    KRozgrywka r = Wygrana({"K5K6K7", "ScSc"}, "", "K5");
    for (int i = 0; i < 3; ++i) {
        r.martwe[i] = Numer("K5") + 1 + i;
        r.kamienie[r.martwe[i]].gracz = 2;
    }
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_TRUE(r.czyOstatniZTypu);

    // A dead tile nobody discarded does not count.
    r.kamienie[r.martwe[2]].gracz = -1;
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_FALSE(r.czyOstatniZTypu);

    // A meld counts once however many tiles of the kind it holds.
    KRozgrywka s = Wygrana({"K5K6K7", "ScSc"}, "", "K5");
    s.gracze[3].ukladyOdkryte[0].kamienie = "K5K5K5";
    UstawSytuacjeWygranej(s, chinski);
    EXPECT_FALSE(s.czyOstatniZTypu);
}

TEST(SytuacjeWygranej, LastTileOfItsKindCountsTheDiscardAndTheDrawnTileApart) {
    // Dead tiles by kind (each discarded by seat 2) and the winner's melds; the discard's
    // kind and the drawn tile's kind are counted each on its own.
    const struct {
        const char* odrzucony;
        const char* otrzymany;
        std::vector<std::string> martwe;
        bool ostatni;
    } przypadki[] = {
        {"K5", "", {"K5", "K5", "K5"}, true},          {"K5", "K7", {"K7", "K7", "K7"}, true},
        {"K5", "K7", {"K5", "K5", "K7"}, false},  // three K5 and two K7 seen: neither is the last
        {"K5", "K7", {"K5", "K7", "K5", "K7"}, false}, {"K6", "K6", {"K6", "K6", "K6"}, true},
        {"Sc", "K5", {"Sc", "Sc", "Sc", "K5"}, false},  // no meld holds a Sc
    };
    for (const auto& p : przypadki) {
        KRozgrywka r = Wygrana({"K5K6K7", "ScSc"}, p.odrzucony, p.otrzymany);
        r.gracze[1].ukladyOdkryte[1].kamienie.clear();
        std::vector<int> uzyte(LICZBA_RODZAJOW, 0);
        for (std::size_t i = 0; i < p.martwe.size(); ++i) {
            const int kod = KodKamienia(p.martwe[i]);
            r.martwe[i] = 4 * kod + 1 + uzyte[kod]++;
            r.kamienie[r.martwe[i]].gracz = 2;
        }
        UstawSytuacjeWygranej(r, chinski);
        EXPECT_EQ(r.czyOstatniZTypu, p.ostatni) << p.odrzucony << " " << p.otrzymany;
    }
}

TEST(SytuacjeWygranej, ADeadEntryPastTheTilesIsRefused) {
    KRozgrywka r = Wygrana({"K5K6K7"}, "", "K5");
    r.martwe[0] = LICZBA_KAMIENI;
    EXPECT_THROW(UstawSytuacjeWygranej(r, chinski), std::out_of_range);
}

TEST(SytuacjeWygranej, LastOfTheWallSelfDrawnRiichiAndKong) {
    KRozgrywka r = Wygrana({"K5K5K5K5:odkr", "K1K2K3"}, "", "K3");
    for (int nr = 14; nr < LICZBA_KAMIENI; ++nr) r.kamienie[nr].stan = Stan::mar;
    r.czyWygranaZMuru = true;
    r.gracze[1].riichi = true;
    r.gracze[1].mozliweKongi = {"K5K5K5K5"};
    r.gracze[1].mahjong = "ScSc K1K2K3 L1L1L1 B2B3B4 K5K5K5K5";
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_TRUE(r.czyOstatniZMuru);  // 14 wall tiles left: the chinski wall has ended
    EXPECT_TRUE(r.czyWygranaZMuru);
    EXPECT_TRUE(r.czyRiichi);
    EXPECT_TRUE(r.czyWygranaPoKongu);

    r.kamienie[14].stan = Stan::mur;
    r.gracze[1].mozliweKongi = {"K7K7K7K7"};
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_FALSE(r.czyOstatniZMuru);
    EXPECT_FALSE(r.czyWygranaPoKongu);

    // riichi follows the active seat, at every step
    r.stan = StanRozgrywki::odrzucanie;
    r.aktywnyGracz = 2;
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_FALSE(r.czyRiichi);
    EXPECT_FALSE(r.czyOstatniZMuru);
    EXPECT_FALSE(r.czyWygranaZMuru);
}

TEST(SytuacjeWygranej, ReplacementTileLastsUntilTheDiscard) {
    KRozgrywka r = Wygrana({}, "", "");
    r.czyPoWymianie = true;
    for (StanRozgrywki stan : {StanRozgrywki::dobieranie, StanRozgrywki::odrzucanie, StanRozgrywki::mahjong}) {
        r.stan = stan;
        UstawSytuacjeWygranej(r, chinski);
        EXPECT_TRUE(r.czyPoWymianie) << stan;
    }
    r.stan = StanRozgrywki::licytacja;
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_FALSE(r.czyPoWymianie);
}

TEST(SytuacjeWygranej, Blessings) {
    const std::vector<std::string> reka = {"ScSc", "K1K2K3", "L1L1L1", "B2B3B4", "WnWnWn"};
    const struct {
        const char* opis;
        const char* strona;     // the winner's wind
        const char* odrzucony;  // "" for a self-drawn win
        bool martwy, ukladInnego, odkrytyWlasny, kongWlasny;
        bool niebios, ziemii, ludzi;
    } przypadki[] = {
        {"dealer on the deal", "E", "", false, false, false, false, true, false, false},
        {"non-dealer self-drawn", "S", "", false, false, false, false, false, true, false},
        {"on the first discard", "S", "K3", false, false, false, false, false, false, true},
        {"a dead tile", "E", "", true, false, false, false, false, false, false},
        {"another seat's meld", "S", "K3", false, true, false, false, false, false, false},
        {"the winner's claimed meld", "E", "", false, false, true, false, false, false, false},
        {"the winner's concealed kong", "E", "", false, false, false, true, false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KRozgrywka r = Wygrana(reka, p.odrzucony, *p.odrzucony ? "" : "K3");
        r.gracze[1].strona = std::string(p.strona);
        if (p.martwy) {
            r.martwe[0] = 100;
            r.kamienie[100].gracz = 0;
        }
        if (p.ukladInnego) r.gracze[2].ukladyOdkryte[0].kamienie = "B7B8B9";
        if (p.odkrytyWlasny) r.gracze[1].ukladyOdkryte[2].typ = Stan::odkr;
        if (p.kongWlasny) r.gracze[1].ukladyOdkryte[2].kamienie = "L1L1L1L1";
        UstawSytuacjeWygranej(r, chinski);
        EXPECT_EQ(r.czyBlogoslawienstwoNiebios, p.niebios);
        EXPECT_EQ(r.czyBlogoslawienstwoZiemii, p.ziemii);
        EXPECT_EQ(r.czyBlogoslawienstwoLudzi, p.ludzi);
    }
    KRozgrywka r = Wygrana(reka, "", "K3");
    r.gracze[1].strona = std::string("E");
    r.stan = StanRozgrywki::odrzucanie;
    UstawSytuacjeWygranej(r, chinski);
    EXPECT_FALSE(r.czyBlogoslawienstwoNiebios);  // only at a win
}
