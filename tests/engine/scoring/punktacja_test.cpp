/*
 * Tests how a finished hand is settled: PoliczGulasz for a drawn hand and PoliczMahjonga for a win
 * under each rule set. Stol builds a four-seat table where seat and wind order differ, Wygrywa
 * writes a declared hand into the winner's slots, and Punkty reads the four scores. Each test
 * checks the record wynikiPartii[1], whose 4 x 5 table wyniki has a row per wind: what that wind
 * takes from each other wind, -999 on the diagonal and the row total in the fifth column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Konsola.h"
#include "engine/Nazwy.h"
#include "engine/scoring/Platnosci.h"
#include "engine/scoring/Punktacja.h"
#include "tests/engine/Stol.h"

namespace {

// Seats 0..3 sit at winds N, E, S, W, so that seat and wind order differ.
KRozgrywka Stol() {
    KRozgrywka r = NowyStol();
    const char* wiatry[] = {"N", "E", "S", "W"};
    const char* nazwy[] = {"Ala", "Bob", "Ela", "Tom"};
    for (int s = 0; s < 4; ++s) {
        r.gracze[s].numer = s;
        r.gracze[s].strona = std::string(wiatry[s]);
        r.gracze[s].nazwa = std::string(nazwy[s]);
        r.gracze[s].punkty = 1000;
        // Every slot starts concealed, so Wygrywa only has to mark the claimed melds as exposed.
        for (auto& u : r.gracze[s].ukladyOdkryte) u.typ = Stan::zakr;
    }
    r.stan = StanRozgrywki::mahjong;
    r.nrPartii = 1;
    return r;
}

// Seat s has declared the winning hand: its melds stand in the slots, the ones listed in
// odkryte exposed (claimed before the win).
void Wygrywa(KRozgrywka& r, int s, const std::string& mahjong, const std::vector<std::string>& odkryte = {}) {
    KGracz& g = r.gracze[s];
    g.mahjong = mahjong;
    int slot = 0;
    for (const auto& u : odkryte) {
        g.ukladyOdkryte[slot].kamienie = u;
        g.ukladyOdkryte[slot++].typ = Stan::odkr;
    }
    std::string::size_type od = 0;
    // The rest of the hand is split at spaces. With odkryte {"B7B8B9"} and hand "ScSc K1K2K3
    // L4L5L6 K5K6K7 B7B8B9", slot 0 holds the exposed B7B8B9 and slots 1 to 4 hold ScSc, K1K2K3,
    // L4L5L6 and K5K6K7; filling stops at SLOTY_UKLADOW.
    while (od < mahjong.size() && slot < SLOTY_UKLADOW) {
        const auto spacja = mahjong.find(' ', od);
        const std::string u = mahjong.substr(od, spacja == std::string::npos ? std::string::npos : spacja - od);
        bool zadeklarowany = false;
        // A meld already placed as exposed is skipped so it does not take a second slot.
        for (const auto& o : odkryte) zadeklarowany = zadeklarowany || o == u;
        if (!zadeklarowany) g.ukladyOdkryte[slot++].kamienie = u;
        if (spacja == std::string::npos) break;
        od = spacja + 1;
    }
    r.aktywnyGracz = s;
}

std::array<int, 4> Punkty(const KRozgrywka& r) {
    return {r.gracze[0].punkty, r.gracze[1].punkty, r.gracze[2].punkty, r.gracze[3].punkty};
}

KUstawienia Zasady(const char* typ) {
    KUstawienia u;
    u.setTypMahjonga = TypMahjongaZTekstu(typ).value();
    return u;
}

}  // namespace

TEST(Punktacja, DrawnHand) {
    KRozgrywka r = Stol();
    // The record is filled with old values first, so the test shows which fields a drawn hand
    // clears (gracz, mahjong, premie, punktyBazowe) and which it keeps (punkty).
    r.stan = StanRozgrywki::gulasz;
    r.gracze[3].riichi = true;  // wind W
    KWynikPartii& w = r.wynikiPartii[1];
    w.punkty = 7;
    w.gracz = std::string("stary");
    w.mahjong = std::string("stary");
    w.premie = {"56"};
    w.punktyBazowe = 30;
    PoliczGulasz(r);
    EXPECT_EQ(w.gracze, (std::array<std::string, 4>{"Bob", "Ela", "Tom", "Ala"}));
    // Every row total is 0 except that of the riichi wind W (third row), which holds -1000, yet no
    // score moves.
    const tabWynikPartii oczekiwane = {-999, 0, 0, 0, 0, 0, -999, 0, 0, 0, 0, 0, -999, 0, -1000, 0, 0, 0, -999, 0};
    EXPECT_EQ(w.wyniki, oczekiwane);
    EXPECT_EQ(w.gracz, "");
    EXPECT_EQ(w.mahjong, "");
    EXPECT_TRUE(w.premie.empty());
    EXPECT_EQ(w.punktyBazowe, 0);
    EXPECT_EQ(w.punkty, 7);
    EXPECT_EQ(Punkty(r), (std::array<int, 4>{1000, 1000, 1000, 1000}));
}

TEST(Punktacja, SelfDrawnRiichiWithADeclarer) {
    KRozgrywka r = Stol();
    Wygrywa(r, 2, "ScSc K1K2K3 L4L5L6 B7B8B9 K5K6K7");  // seat 2, wind S
    r.czyWygranaZMuru = true;
    r.gracze[0].riichi = true;  // wind N
    KKonsolaWPamieci konsola;
    konsola.Dodaj(Kanal::wyniki, "1. gulasz - mur: 0");
    PoliczMahjonga(r, Zasady("riichi"), &konsola);

    const KWynikPartii& w = r.wynikiPartii[1];
    EXPECT_EQ(w.premie, std::vector<std::string>{"56"});  // concealed hand, 1 han
    EXPECT_EQ(w.punktyBazowe, 24);
    EXPECT_EQ(w.punkty, 1);
    // B(1) = 2 x 24 = 48, B(2) = 96 from East.
    const tabWynikPartii oczekiwane = {-999, -96, 0,    0, -96, 96, -999, 48, 48,   192,
                                       0,    -48, -999, 0, -48, 0,  -48,  0,  -999, -1048};
    // East pays 96 and W and N pay 48 each to S, whose total is 192; N's total is its -48 less the
    // riichi 1000.
    EXPECT_EQ(w.wyniki, oczekiwane);
    EXPECT_EQ(w.gracz, "Ela");
    EXPECT_EQ(w.mahjong, "ScSc K1K2K3 L4L5L6 B7B8B9 K5K6K7");
    // Scores move by the row sums; the riichi stake shows only in the total.
    EXPECT_EQ(Punkty(r), (std::array<int, 4>{952, 904, 1192, 952}));
    // The summary line is appended to the wyniki channel after the line placed there beforehand.
    EXPECT_EQ(konsola.Linie(Kanal::wyniki).back(), "2. mahjong - Ela (S): 1");
}

TEST(Punktacja, WinOnADiscardAfterAClaimIsPaidByTheDiscarder) {
    KRozgrywka r = Stol();
    // Seat 1 (E) claimed B7B8B9 and then declared; the claimed tile was seat 3's (W) discard.
    Wygrywa(r, 1, "ScSc K1K2K3 L4L5L6 K5K6K7 B7B8B9", {"B7B8B9"});
    r.czyWygranaZMuru = false;
    r.graczOdrzucajacy = 3;
    r.gracze[1].premiowe[0] = 136;  // Cs
    r.gracze[1].premiowe[5] = 141;  // Pl
    PoliczMahjonga(r, Zasady("chinski"), nullptr);
    const KWynikPartii& w = r.wynikiPartii[1];
    EXPECT_EQ(w.premie, std::vector<std::string>{"39"});  // mixed straight, 8 points
    EXPECT_EQ(w.punkty, 8);
    // The discarder (wind W) pays P + 8 + F = 8 + 8 + 2, the others 8 each.
    EXPECT_EQ(w.wyniki[0 * 5 + 1], 8);
    // Row 0 is wind E, the winner; its columns are S, W, N and the total, and row 2 (W) mirrors
    // the 18.
    EXPECT_EQ(w.wyniki[0 * 5 + 2], 18);
    EXPECT_EQ(w.wyniki[2 * 5 + 0], -18);
    EXPECT_EQ(w.wyniki[0 * 5 + 3], 8);
    EXPECT_EQ(w.wyniki[0 * 5 + 4], 34);
    EXPECT_EQ(Punkty(r), (std::array<int, 4>{992, 1034, 992, 982}));
}

TEST(Punktacja, ScoresMoveByTheRowSumsUnderEveryRuleSet) {
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    const char* rece[] = {"ScSc K1K2K3 L4L5L6 B7B8B9 K5K6K7", "WnWn K1K1K1 K9K9K9 L1L1L1 B9B9B9",
                          "K2K2 K3K4K5 K6K7K8 L3L4L5 B5B6B7", "SzSz ScScSc SbSbSb K1K2K3 K7K8K9"};
    for (const char* typ : typy)
        for (const char* reka : rece)
            for (int odrzucajacy = -1; odrzucajacy < 4; ++odrzucajacy) {
                // Seat 2 is the winner and cannot be the discarder; -1 means a win from the wall.
                if (odrzucajacy == 2) continue;
                SCOPED_TRACE(std::string(typ) + " " + reka + " " + std::to_string(odrzucajacy));
                KRozgrywka r = Stol();
                Wygrywa(r, 2, reka);
                r.czyWygranaZMuru = odrzucajacy < 0;
                r.graczOdrzucajacy = odrzucajacy;
                r.gracze[1].riichi = true;
                PoliczMahjonga(r, Zasady(typ), nullptr);
                const KWynikPartii& w = r.wynikiPartii[1];
                EXPECT_EQ(w.premie, r.gracze[2].mozliwePremie);
                EXPECT_FALSE(w.premie.empty());
                int suma = 0;
                for (int s = 0; s < 4; ++s) {
                    const int wiatr = IndexStrony(r.gracze[s].strona);
                    // Each seat's change from 1000 must equal the row sum for its wind rather than
                    // the stored total, and the four changes must cancel out.
                    EXPECT_EQ(r.gracze[s].punkty - 1000, SumaWiersza(w.wyniki, wiatr));
                    suma += r.gracze[s].punkty - 1000;
                }
                EXPECT_EQ(suma, 0);
                EXPECT_NE(r.gracze[2].punkty, 1000);
            }
}
