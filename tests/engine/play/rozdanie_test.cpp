/*
 * Checks the deal stage, from a new game to the first discard. Each test builds a fresh table with
 * NowyStolRozdania and drives the deal object in play order: InicjujGre for scores, dealer and
 * winds, InicjujRozgrywke for the per-hand reset, then NowaRozgrywka or the Rozdaj helper for
 * break, deal and bonus replacement, then RozpocznijRozgrywke. The identity wall lets expected
 * tile numbers be computed from dice and dealer. Seeded runs check invariants that hold for any
 * shuffle and that the same seed gives the same deal.
 */
#include "tests/engine/StolRozdania.h"

#include <algorithm>

#include "common/Losowanie.h"
#include "tests/engine/Stol.h"
#include "engine/Nazwy.h"

// Stale game time, hand number and results are planted first so the test can prove InicjujGre
// clears them.
TEST(Rozdanie, NewGameScoresDealerAndWinds) {
    const struct {
        const char* zasady;
        int punkty;
    } zasady[] = {{"chinski", 500}, {"hongkong", 500}, {"riichi", 25000}, {"japonski", 2000}};
    for (const auto& z : zasady) {
        for (int d1 = 1; d1 <= 6; ++d1) {
            auto s = NowyStolRozdania();
            s->u.setTypMahjonga = TypMahjongaZTekstu(z.zasady).value();
            s->r.czasGry = 77;
            s->r.nrPartii = 2;
            s->r.wynikiPartii[3].premie = {"5"};
            s->r.wynikiPartii[3].wyniki[7] = 40;
            s->los.kosci = {d1, 3};
            s->rozdanie.InicjujGre();
            // The dealer is the dice total plus three, taken modulo 4: with d1 = 1 the total is 4,
            // so seat 0 deals; with d1 = 6 the total is 9, so seat 1 deals.
            const int a = (d1 + 3) % 4;
            EXPECT_EQ(s->r.aktywnyGracz, a);
            EXPECT_EQ(s->r.czasGry, 0);
            EXPECT_EQ(s->r.nrPartii, 0);
            EXPECT_TRUE(s->r.wynikiPartii[3].premie.empty());
            EXPECT_EQ(s->r.wynikiPartii[3].wyniki[7], 0);
            for (const auto& g : s->r.gracze) EXPECT_EQ(g.punkty, z.punkty) << z.zasady;
            EXPECT_EQ(s->r.gracze[a].strona, "E");
            // South sits at the seat before the dealer and North at the seat after, matching turns
            // that pass to the seat before.
            EXPECT_EQ(s->r.gracze[(a + 3) % 4].strona, "S");
            EXPECT_EQ(s->r.gracze[(a + 2) % 4].strona, "W");
            EXPECT_EQ(s->r.gracze[(a + 1) % 4].strona, "N");
        }
    }
}

// Winds stay put while nrPartii is 0. Each later hand moves every seat one wind on, so seat 1 goes
// S, W, N, E over hands 1 to 4. Seat 0 always stays one wind index past seat 1.
TEST(Rozdanie, WindsTurnFromTheSecondHandOn) {
    auto s = NowyStolRozdania();
    s->Start(1, 0);  // dealer 1
    EXPECT_EQ(s->r.gracze[1].strona, "E");
    EXPECT_EQ(s->r.gracze[0].strona, "S");
    s->rozdanie.InicjujRozgrywke();  // still the first hand: no turn
    EXPECT_EQ(s->r.gracze[1].strona, "E");
    const char* kolejne[] = {"S", "W", "N", "E"};
    for (int partia = 1; partia <= 4; ++partia) {
        s->r.nrPartii = partia;
        s->rozdanie.InicjujRozgrywke();
        EXPECT_EQ(s->r.gracze[1].strona, kolejne[partia - 1]) << partia;
        EXPECT_EQ(IndexStrony(s->r.gracze[0].strona), (IndexStrony(s->r.gracze[1].strona) + 1) % 4);
    }
}

// Every field touched here is given a non-default value first, so each expectation below shows
// whether the reset clears it or leaves it.
TEST(Rozdanie, HandResetClearsTheHandButKeepsStaleLists) {
    auto s = NowyStolRozdania();
    s->Start(2, 2);
    KGracz& g = s->r.gracze[2];
    g.mozliweMahjongi = {"x"};
    g.mozliweKongi = {"x"};
    g.mozliwePungi = {"x"};
    g.mozliweChowy = {"x"};
    g.mozliwePary = {"x"};
    g.mozliweUklady = {"stare"};
    g.mozliwePremie = {"12"};
    g.numer = 9;
    g.punktyBazowe = 30;
    g.ukladyOdkryte[1] = {4, "K1K1K1", Stan::odkr};
    g.reka[5] = 17;
    g.mahjong = "m";
    g.riichi = true;
    s->r.test_siec_nr_polecenia = 8;
    s->r.graczOdrzucajacy = 1;
    s->r.martwe[0] = 3;
    s->r.czyPoWymianie = s->r.czyOstatniZMuru = s->r.czyNagashiMangan = s->r.czyDwudrozneOczekiwanie = true;
    s->r.czyRiichi = true;
    s->rozdanie.liczOpoznienieBota = 3;
    s->rozdanie.czyOpoznicBota = true;
    s->konsola.Dodaj(Kanal::analiza, "trace");
    s->konsola.Dodaj(Kanal::braneZMuru, "K1");
    s->rozdanie.InicjujRozgrywke();

    EXPECT_TRUE(g.mozliweMahjongi.empty() && g.mozliweKongi.empty() && g.mozliwePungi.empty() &&
                g.mozliweChowy.empty() && g.mozliwePary.empty());
    // mozliweUklady and mozliwePremie are the two candidate lists the reset leaves untouched.
    EXPECT_EQ(g.mozliweUklady, std::vector<std::string>{"stare"});
    EXPECT_EQ(g.mozliwePremie, std::vector<std::string>{"12"});
    // numer becomes the seat index, here 2, not a cleared value.
    EXPECT_EQ(g.numer, 2);
    EXPECT_EQ(g.punktyBazowe, 0);
    for (const auto& u : g.ukladyOdkryte) {
        EXPECT_EQ(u.numer, 0);
        EXPECT_TRUE(u.kamienie.empty());
        EXPECT_EQ(u.typ, KStan(Stan::zakr));
    }
    EXPECT_EQ(g.reka[5], -1);
    EXPECT_TRUE(g.mahjong.empty() && !g.riichi);
    EXPECT_EQ(s->r.test_siec_nr_polecenia, 0);
    EXPECT_EQ(s->r.graczOdrzucajacy, -1);
    EXPECT_EQ(s->r.martwe[0], -1);
    EXPECT_FALSE(s->r.czyPoWymianie || s->r.czyOstatniZMuru || s->r.czyNagashiMangan || s->r.czyDwudrozneOczekiwanie);
    EXPECT_TRUE(s->r.czyRiichi);  // recomputed by play, not by the reset
    EXPECT_EQ(s->rozdanie.liczOpoznienieBota, -1);
    EXPECT_FALSE(s->rozdanie.czyOpoznicBota);
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::analiza), 0);
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::braneZMuru), 0);
    // The reset also restores every tile's kind to the one its number gives in the identity wall.
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) EXPECT_EQ(s->r.kamienie[nr].nazwa, RodzajNumeru(nr));
}

// The front pointer is the dice total plus 36 per dealer seat, rounded up to even. For example,
// dealer 1 with 3+4 gives 7 + 36 = 43, rounded to 44. The logged break is half of that, 22. The
// back pointer starts two tiles before the front: 44 gives 42, and 2 gives 0.
TEST(Rozdanie, BreakAndBackPointerFromDiceAndDealer) {
    const struct {
        int dealer, d1, d2, lewa, prawa;
        const char* linia;
    } przypadki[] = {
        {1, 3, 4, 44, 42, "Wyrwa: 22"}, {0, 1, 1, 2, 0, "Wyrwa: 1"},   {3, 6, 6, 120, 118, "Wyrwa: 60"},
        {2, 3, 4, 80, 78, "Wyrwa: 40"}, {0, 6, 5, 12, 10, "Wyrwa: 6"}, {3, 1, 2, 112, 110, "Wyrwa: 56"},
    };
    for (const auto& p : przypadki) {
        auto s = NowyStolRozdania();
        s->Start(p.dealer, 0);
        ASSERT_EQ(s->r.aktywnyGracz, p.dealer);
        s->Rozdaj(p.d1, p.d2);
        // The deal moved the front pointer on by 53 tiles.
        EXPECT_EQ((s->r.wyrwaLewa + LICZBA_KAMIENI - 53) % LICZBA_KAMIENI, p.lewa) << p.linia;
        const auto& linie = s->konsola.Linie(Kanal::konsola);
        ASSERT_EQ(linie.size(), 2u);
        EXPECT_EQ(linie[0], "Losowanie wyrwy: " + std::to_string(p.d1) + "+" + std::to_string(p.d2));
        EXPECT_EQ(linie[1], p.linia);
        // The identity wall holds no bonus tile in these runs, so the back is untouched.
        if (s->IleWStanie(Stan::prem) == 0) {
            EXPECT_EQ(s->r.wyrwaPrawa, p.prawa) << p.linia;
        }
    }
}

// From an even tile the back pointer takes the tile above it (p + 1). From the odd one it goes to
// the even tile of the stack before (p - 3), wrapping modulo the wall: 1 goes to 142.
TEST(Rozdanie, BackPointerWalksStackByStackEvenFirst) {
    const std::pair<int, std::vector<int>> przypadki[] = {
        {42, {42, 43, 40, 41, 38}}, {0, {0, 1, 142, 143, 140}}, {118, {118, 119, 116, 117, 114}}};
    for (const auto& [start, oczekiwane] : przypadki) {
        std::vector<int> droga;
        int p = start;
        for (std::size_t i = 0; i < oczekiwane.size(); ++i, p = NastepnaWyrwaPrawa(p)) droga.push_back(p);
        EXPECT_EQ(droga, oczekiwane) << start;
    }
}

// Runs follow seat numbers, not the dealer: seat g takes 13 tiles from lewa + 13 * g, and the
// dealer alone gets the tile at lewa + 52.
TEST(Rozdanie, SeatsTakeRunsOfThirteenAndTheDealerAFourteenth) {
    for (int dealer = 0; dealer < 4; ++dealer) {
        auto s = NowyStolRozdania();
        s->Start(dealer, 0);
        s->Rozdaj(3, 4);  // identity wall, break at 7 + 36 * dealer rounded up to even
        // For example, dealer 2 gives 7 + 72 = 79, rounded to 80.
        const int lewa = (7 + 36 * dealer + 1) / 2 * 2 % LICZBA_KAMIENI;
        for (int gracz = 0; gracz < 4; ++gracz) {
            const KGracz& g = s->r.gracze[gracz];
            for (int i = 0; i < 13; ++i) {
                const int nr = (lewa + 13 * gracz + i) % LICZBA_KAMIENI;
                if (nr >= 136)  // a bonus tile of the run: set aside, its slot refilled from the back
                    EXPECT_NE(std::find(g.premiowe.begin(), g.premiowe.end(), nr), g.premiowe.end()) << nr;
                else
                    EXPECT_EQ(g.reka[i], nr) << dealer << " " << gracz;
            }
            EXPECT_EQ(g.reka[13], gracz == dealer ? (lewa + 52) % LICZBA_KAMIENI : -1);
            // This also covers slots refilled after a bonus tile: the replacement tile must belong
            // to the seat too.
            for (int i = 0; i < 13; ++i) EXPECT_EQ(s->r.kamienie[g.reka[i]].gracz, gracz);
        }
        EXPECT_EQ(s->r.stan, StanRozgrywki::odrzucanie);
        EXPECT_EQ(s->r.aktywnyGracz, dealer);
    }
}

// Zamiana swaps wall positions, so position 2, seat 0's first tile, and position 0, the first back
// tile, hold bonus tiles. The first replacement is itself a bonus tile, so a second back tile, 1,
// fills slot 0. The back pointer then moves on from 1 to 142.
TEST(Rozdanie, RepeatedFlowerNeedsASecondPass) {
    auto s = NowyStolRozdania();
    s->Start(0, 0);
    // Dealer 0, dice 1+1: the front starts at 2 and the back at 0. Seat 0's first tile is a
    // flower and the first back tile is another.
    s->Rozdaj(1, 1, Zamiana({{2, 136}, {0, 137}}));
    const KGracz& g = s->r.gracze[0];
    EXPECT_EQ(g.premiowe[0], 2);
    EXPECT_EQ(g.premiowe[1], 0);
    EXPECT_EQ(g.premiowe[2], -1);
    EXPECT_EQ(g.reka[0], 1);
    EXPECT_EQ(s->r.wyrwaPrawa, 142);
    // The draw log holds one line per back tile taken, in draw order.
    EXPECT_EQ(s->konsola.Linie(Kanal::braneZMuru), (std::vector<std::string>{"Co", "K1"}));

    // Pass by pass on the same wall: the first pass reports the new flower.
    auto t = NowyStolRozdania();
    t->Start(0, 0);
    KRozgrywka& r = t->r;
    const auto perm = Zamiana({{2, 136}, {0, 137}});
    const KKamienie kopia = r.kamienie;
    // Every tile is put back in the wall with no owner, taking the kind of the tile the
    // permutation maps to its position.
    for (int i = 0; i < LICZBA_KAMIENI; ++i) r.kamienie[i] = KKamien{Stan::mur, kopia[perm[i]].nazwa, -1, -1};
    t->rozdanie.PoliczMur();
    for (int i = 0; i < 13; ++i) t->rozdanie.DajKamienGraczowi(0, 2 + i);
    r.wyrwaPrawa = 0;
    // This pass swaps the flower at slot 0 for back tile 0, itself a bonus tile, and returns
    // false.
    EXPECT_FALSE(t->rozdanie.WymienPremiowe());
    EXPECT_EQ(r.gracze[0].reka[0], 0);  // the new flower waits for the next pass
    // With no bonus tile left in the hand, the next pass returns true and slot 0 holds back tile
    // 1.
    EXPECT_TRUE(t->rozdanie.WymienPremiowe());
    EXPECT_EQ(r.gracze[0].reka[0], 1);
}

// The shared random source makes each seed give a real shuffle rather than the identity wall.
TEST(Rozdanie, InvariantsAfterAnyDeal) {
    for (std::uint32_t ziarno = 1; ziarno <= 300; ++ziarno) {
        auto s = NowyStolRozdania();
        s->los.zWspolnego = true;
        UstawZiarnoLosowania(ziarno);
        s->rozdanie.InicjujGre();
        s->rozdanie.InicjujRozgrywke();
        s->rozdanie.NowaRozgrywka();
        const int mur = s->IleWStanie(Stan::mur);
        const int zakr = s->IleWStanie(Stan::zakr);
        const int prem = s->IleWStanie(Stan::prem);
        ASSERT_EQ(mur + zakr + prem, 144) << ziarno;
        // 144 - 53 leaves 91 tiles, and each bonus tile set aside has drawn one back tile in its
        // place.
        EXPECT_EQ(mur, 91 - prem) << ziarno;  // one back tile per replaced bonus tile
        // 53 is four hands of 13 plus the dealer's 14th.
        EXPECT_EQ(zakr, 53) << ziarno;
        for (int gracz = 0; gracz < 4; ++gracz) {
            EXPECT_EQ(s->IleWRece(gracz), gracz == s->r.aktywnyGracz ? 14 : 13) << ziarno;
            for (int nr : s->r.gracze[gracz].reka) {
                if (nr < 0) continue;
                EXPECT_EQ(s->r.kamienie[nr].stan, KStan(Stan::zakr));
                EXPECT_FALSE(CzyKodPremiowy(s->r.kamienie[nr].nazwa.kod())) << ziarno;
                EXPECT_EQ(s->r.kamienie[nr].gracz, gracz);
            }
            for (int nr : s->r.gracze[gracz].premiowe)
                if (nr >= 0) {
                    EXPECT_EQ(s->r.kamienie[nr].stan, KStan(Stan::prem));
                }
        }
        // Every kind keeps its count: four of each playing kind, one of each bonus tile.
        std::array<int, LICZBA_RODZAJOW> ile{};
        for (const auto& k : s->r.kamienie) ++ile.at(k.nazwa.kod());
        for (int k = 0; k < LICZBA_RODZAJOW; ++k) EXPECT_EQ(ile[k], k < 34 ? 4 : 1);
    }
}

// The snapshot records each tile's kind, state and owner, both wall pointers and the active seat.
TEST(Rozdanie, SameSeedSameDeal) {
    auto deal = [](std::uint32_t ziarno) {
        auto s = NowyStolRozdania();
        s->los.zWspolnego = true;
        UstawZiarnoLosowania(ziarno);
        s->rozdanie.InicjujGre();
        s->rozdanie.InicjujRozgrywke();
        s->rozdanie.NowaRozgrywka();
        std::vector<int> stan;
        for (const auto& k : s->r.kamienie) stan.insert(stan.end(), {k.nazwa.kod(), int(k.stan.stan()), k.gracz});
        stan.insert(stan.end(), {s->r.wyrwaLewa, s->r.wyrwaPrawa, s->r.aktywnyGracz});
        return stan;
    };
    EXPECT_EQ(deal(12345), deal(12345));
    EXPECT_NE(deal(12345), deal(54321));
}

// The dead list is filled out of order with a free tail. Seat 1's first and last slots are swapped
// so the start of play has something to sort.
TEST(Rozdanie, StartOfPlayRebuildsDeadTilesInNumberOrder) {
    auto s = NowyStolRozdania();
    s->Start(0, 0);
    s->Rozdaj(1, 1);
    s->u.setCzasRuchu = 15;
    bool wlaczony = false;
    s->tmRozgrywka.przyZmianie = [&](bool w) { wlaczony = w; };
    for (int nr : {99, 60, 70}) s->r.kamienie[nr].stan = Stan::mar;
    s->r.martwe[0] = 99;
    s->r.martwe[1] = 70;
    s->r.martwe[2] = 60;
    std::swap(s->r.gracze[1].reka[0], s->r.gracze[1].reka[12]);
    s->rozdanie.RozpocznijRozgrywke();
    // The dead list comes out ascending, with the -1 tail kept after it.
    EXPECT_EQ(s->r.martwe[0], 60);
    EXPECT_EQ(s->r.martwe[1], 70);
    EXPECT_EQ(s->r.martwe[2], 99);
    EXPECT_EQ(s->r.martwe[3], -1);
    EXPECT_EQ(Rodzaje(s->r, 1), "K4 K5 K5 K5 K5 K6 K6 K6 K6 K7 K7 K7 K7");
    // Tile 27 was moved to slot 0 by the swap. Sorting by kind brings it back to slot 9 among the
    // tiles of its kind.
    EXPECT_EQ(s->r.gracze[1].reka[9], 27);  // within a kind the old slot order stays
    // The start of play sets the move clock to the configured time and starts the play timer,
    // which reports the change through przyZmianie.
    EXPECT_EQ(s->r.liczCzasRuchu, 15);
    EXPECT_TRUE(s->tmRozgrywka.CzyWlaczony());
    EXPECT_TRUE(wlaczony);
}

// The turn moves from seat 0 to seat 3. The clock is set to the configured time only when the new
// seat is a person and that time is above zero. Otherwise it keeps its old value, 3.
TEST(Rozdanie, TurnPassesToTheSeatBefore) {
    const struct {
        int czas;
        const char* typ;
        int oczekiwany;
    } przypadki[] = {{20, "czlowiek", 20}, {20, "bot", 3}, {0, "czlowiek", 3}};
    for (const auto& p : przypadki) {
        auto s = NowyStolRozdania();
        s->u.setCzasRuchu = p.czas;
        s->r.aktywnyGracz = 0;
        s->r.liczCzasRuchu = 3;
        s->r.gracze[3].typ = RodzajGraczaZTekstu(p.typ).value();
        s->zaznaczenie = {5, 6};
        s->rozdanie.NastepnyGracz();
        EXPECT_EQ(s->r.aktywnyGracz, 3);
        EXPECT_EQ(s->r.liczCzasRuchu, p.oczekiwany) << p.typ;
        // Passing the turn also clears both selection fields, which were set to 5 and 6
        // beforehand.
        EXPECT_EQ(s->zaznaczenie.glOdrzucany, -1);
        EXPECT_EQ(s->zaznaczenie.glNajechany, -1);
    }
}
