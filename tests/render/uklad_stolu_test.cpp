/*
 * Checks the table layout that UlozKlatke builds from a game record: where each tile's box lands
 * and how it is turned, which tiles enter the frame's draw list and how often, and where the turn
 * arrow sits. The fixture owns the record, settings and look, and each test fills them through the
 * StolTestowy helpers. Uloz writes every box into kamienie and the arrow into strzalka as well as
 * returning the frame, so tests read those members after calling it. Expected positions are table
 * coordinates: Polozenie adds ROG_STOLU to both floor axes, while heights are compared as they
 * stand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/render/StolTestowy.h"
#include "render/UkladStolu.h"

namespace {

class UkladStolu : public ::testing::Test {
protected:
    // The defaults of -1 mean no tile is being discarded or hovered.
    KKlatkaStolu Uloz(int glOdrzucany = -1, int glNajechany = -1) {
        return UlozKlatke(r, u, w, glOdrzucany, glNajechany, kamienie, strzalka);
    }
    // True only for exactly one entry: zero means the tile was skipped, two that two groups drew
    // it.
    bool Rysowany(const KKlatkaStolu& k, int nr) const { return Ile(k, nr) == 1; }
    static int Ile(const KKlatkaStolu& k, int nr) {
        return static_cast<int>(
            std::count_if(k.kamienie.begin(), k.kamienie.end(), [nr](const auto& x) { return x.nr == nr; }));
    }
    // Table position (u, y, v) of the box's corner, as the layout tables give it.
    void Polozenie(int nr, double pu, double py, double pv) const {
        const KGLKamien& k = kamienie[nr];
        // Only the floor axes carry the ROG_STOLU offset, so table position 0 is the table's
        // corner.
        EXPECT_NEAR(k.sX, ROG_STOLU + pu, 1e-9) << "tile " << nr;
        EXPECT_NEAR(k.sY, py, 1e-9) << "tile " << nr;
        EXPECT_NEAR(k.sZ, ROG_STOLU + pv, 1e-9) << "tile " << nr;
    }
    void Obrot(int nr, int x, int y, int z) const {
        EXPECT_EQ(kamienie[nr].rX, x) << "tile " << nr;
        EXPECT_EQ(kamienie[nr].rY, y) << "tile " << nr;
        EXPECT_EQ(kamienie[nr].rZ, z) << "tile " << nr;
    }
    // The client number decides which seat is local and how far the sides are turned.
    void Sieciowa(int numerKlienta) {
        u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        u.siecNumerKlienta = numerKlienta;
    }

    KRozgrywka r = PustyStol();
    KUstawienia u;
    KWygladStolu w;
    KKamienieGL kamienie;
    KGLObiekt strzalka;
};

TEST_F(UkladStolu, MurWPojedynczejGrze) {
    const auto k = Uloz();
    // The frame lists all 144 tiles here.
    EXPECT_EQ(k.kamienie.size(), 144u);
    // Tiles 0..35 on side 0 (far), 36..71 side 1, 72..107 side 2, 108..143 side 3.
    Polozenie(0, 1.205, 0.105, 1.4);
    Obrot(0, 0, 180, 180);
    // Tile 37 is the lower tile of stack 0 on side 1, directly under tile 36.
    Polozenie(37, 5.3825, 0, 1.205);
    Obrot(37, 0, 270, 180);
    Polozenie(36, 5.3825, 0.105, 1.205);
    // Tile 107 is the lower tile of stack 17 on side 2. Stacks step 0.23 along the side, so 5.5775
    // - 0.23 * 17 = 1.6675.
    Polozenie(72 + 35, 5.5775 - 0.23 * 17, 0, 5.3825);
    Obrot(72, 0, 0, 180);
    // Tile 112 is the upper tile of stack 2 on side 3, running the other way along v.
    Polozenie(108 + 4, 1.4, 0.105, 5.5775 - 0.23 * 2);
    Obrot(108, 0, 90, 180);
    // Wall tiles use the small size.
    EXPECT_DOUBLE_EQ(kamienie[0].wX, MALY_X);
    EXPECT_DOUBLE_EQ(kamienie[0].wY, MALY_Y);
}

TEST_F(UkladStolu, PrzesuniecieWGrzeSieciowej) {
    Sieciowa(1);  // local seat 0, shift 2
    // Seat 0 gets two tiles so that its slot 1 (tile 81) can be checked.
    DoReki(r, 0, {80, 81});
    DoReki(r, 1, {82});
    DoReki(r, 2, {83});
    DoReki(r, 3, {84});
    Uloz();
    Polozenie(2, 5.5775 - 0.23, 0.105, 5.3825);  // wall tiles 0..35 near
    Polozenie(37, 1.4, 0, 5.5775);               // side (1 + 2) mod 4 = 3, stack 0, lower
    Polozenie(81, 1.3 + 0.31, 0, 5.95);          // seat 0 face up near
    Obrot(81, 0, 0, 0);
    Polozenie(82, 0.86, 0.15, 1.3);  // seat 1 on side 3
    Obrot(82, 270, 0, 270);
    Polozenie(83, 5.39, 0.15, 0.9);  // seat 2 on side 0
    Obrot(83, 270, 0, 180);
    Polozenie(84, 5.85, 0.15, 5.39);  // seat 3 on side 1
    Obrot(84, 270, 0, 90);
}

TEST_F(UkladStolu, KongPoDziesieciuZakrytych) {
    // Ten concealed tiles fill slots 0..9, so the kong lands in slots 10..13.
    DoReki(r, 2, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36});
    DoReki(r, 2, {40, 41, 42, 43});
    Wyloz(r, 2, 0, {40, 41, 42, 43});
    const auto k = Uloz();
    // The third kong tile shares the second one's floor spot at height 0.14, so it lies on top of
    // it. The whole meld is face up and in the large size.
    const double u[4] = {4.5, 4.81, 4.81, 5.12};
    const double y[4] = {0, 0, 0.14, 0};
    for (int m = 0; m < 4; ++m) {
        Polozenie(40 + m, u[m], y[m], 5.95);
        Obrot(40 + m, 0, 0, 0);
        EXPECT_TRUE(Rysowany(k, 40 + m));
        EXPECT_DOUBLE_EQ(kamienie[40 + m].wZ, DUZY_Z);
    }
    // The tenth concealed tile stays in slot 9, at 1.3 + 0.31 * 9 = 4.09, before the meld that
    // starts at 4.5.
    Polozenie(36, 1.3 + 0.31 * 9, 0, 5.95);
}

TEST_F(UkladStolu, ZakrytyKongLezyTwarzaWDol) {
    DoReki(r, 1, {40, 41, 42, 43, 50, 51, 52});
    Wyloz(r, 1, 0, {40, 41, 42, 43}, Stan::zakr);
    Wyloz(r, 1, 1, {50, 51, 52}, Stan::zakr);
    Uloz();
    // Side 1 (right): melds run on from p = 0.
    for (int nr : {40, 41, 42, 43}) EXPECT_EQ(kamienie[nr].rZ, 180);
    Polozenie(40, 5.85, 0, 5.29);
    Obrot(40, 0, 270, 180);
    for (int nr : {50, 51, 52}) EXPECT_EQ(kamienie[nr].rZ, 0);
    // The second meld starts 0.31 * 3 = 0.93 further along v, at 4.36.
    Polozenie(50, 5.85, 0, 5.29 - 0.31 * 3);
}

TEST_F(UkladStolu, ParaZwyciezcyJestRysowana) {
    DoReki(r, 0, {100, 101});
    Wyloz(r, 0, 0, {100, 101});
    const auto k = Uloz();
    EXPECT_TRUE(Rysowany(k, 100));
    EXPECT_TRUE(Rysowany(k, 101));
    // The winner's exposed pair on side 0 lies on the far edge, turned 180 about y.
    Polozenie(100, 5.29, 0, 0.9);
    Obrot(100, 0, 180, 0);
}

TEST_F(UkladStolu, RekaLokalnaOtrzymanyIWybrany) {
    DoReki(r, 2, {0, 4, 8});
    r.otrzymany = 8;
    // Tile 4 (slot 1) is the chosen discard and tile 8 (slot 2) the tile just received.
    const auto k = Uloz(4);
    // The received tile is lifted to 0.14 in its own slot, at 1.3 + 0.62 = 1.92.
    Polozenie(8, 1.3 + 0.62, 0.14, 5.95);
    // The chosen tile keeps its hand position, lifted, and is drawn once (last).
    Polozenie(4, 1.61, 0.14, 5.95);
    EXPECT_TRUE(Rysowany(k, 4));
    EXPECT_EQ(k.kamienie.back().nr, 4);
    // The local seat's hand tiles use the large size.
    EXPECT_DOUBLE_EQ(kamienie[4].wY, DUZY_Y);
}

TEST_F(UkladStolu, OtrzymanyInnegoGraczaStoi) {
    DoReki(r, 1, {0, 4});
    r.otrzymany = 4;
    Uloz();
    // Another seat's received tile sits at 0.15, the height the other seats' hand tiles have in
    // the network test.
    EXPECT_DOUBLE_EQ(kamienie[4].sY, 0.15);
}

TEST_F(UkladStolu, WybranyRownyOdrzuconemuRysowanyRaz) {
    DoReki(r, 2, {0, 4});
    r.kamienie[4].stan = Stan::odrz;
    r.odrzucony = 4;
    // The tile is both the discard and the chosen one, yet appears once, at the middle spot.
    // Middle coordinates carry no ROG_STOLU offset.
    const auto k = Uloz(4);
    EXPECT_TRUE(Rysowany(k, 4));
    EXPECT_NEAR(kamienie[4].sX, -0.15, 1e-12);
    EXPECT_NEAR(kamienie[4].sY, 0, 1e-12);
    EXPECT_NEAR(kamienie[4].sZ, -0.2, 1e-12);
    Obrot(4, 0, 0, 0);
}

TEST_F(UkladStolu, OdrzucanyWciazWRekuRysowanyDwaRazy) {
    // During the bidding the discard is still in its seat's hand slot: the hand group draws
    // it there and the middle group again, each with its own box.
    DoReki(r, 1, {0, 4});
    r.kamienie[4].stan = Stan::odrz;
    r.odrzucony = 4;
    const auto k = Uloz();
    ASSERT_EQ(Ile(k, 4), 2);
    std::vector<double> x;
    for (const auto& e : k.kamienie)
        if (e.nr == 4) x.push_back(e.pudlo.sX);
    // The hand copy comes first, on side 1 at ROG_STOLU + 5.85. The middle copy follows at -0.15
    // with no offset.
    EXPECT_NEAR(x[0], ROG_STOLU + 5.85, 1e-9);
    EXPECT_NEAR(x[1], -0.15, 1e-9);
}

TEST_F(UkladStolu, JedenascieOdrzuconych) {
    // Seat 3 discards tiles 0..10. A row holds ten, stepping 0.23 along v from 1.965. The eleventh
    // starts a second row 0.305 lower along u.
    for (int i = 0; i < 11; ++i) Odrzuc(r, 3, i);
    const auto k = Uloz();
    Polozenie(0, 2.31, 0, 1.965);
    Polozenie(9, 2.31, 0, 1.965 + 0.23 * 9);
    Polozenie(10, 2.31 - 0.305, 0, 1.965);
    Obrot(10, 0, 90, 0);
    EXPECT_DOUBLE_EQ(kamienie[10].wX, MALY_X);
    EXPECT_TRUE(Rysowany(k, 10));
}

TEST_F(UkladStolu, OdrzuconeKazdejStrony) {
    Odrzuc(r, 0, 0);
    Odrzuc(r, 1, 1);
    Odrzuc(r, 2, 2);
    Odrzuc(r, 2, 3);
    Uloz();
    // These are the first discards of sides 0, 1 and 2. Seat 2's second discard is 0.23 further
    // along u.
    Polozenie(0, 4.8875, 0, 2.42);
    Polozenie(1, 4.4275, 0, 4.9175);
    Polozenie(2, 1.93, 0, 4.4625);
    Polozenie(3, 1.93 + 0.23, 0, 4.4625);
}

TEST_F(UkladStolu, NajechanyPomijanyAleLiczony) {
    Odrzuc(r, 2, 0);
    Odrzuc(r, 2, 1);
    // Hovered tile 0 is left out of the frame, yet tile 1 still takes the second place, so the
    // hovered tile keeps its place.
    const auto k = Uloz(-1, 0);
    EXPECT_FALSE(Rysowany(k, 0));
    Polozenie(1, 1.93 + 0.23, 0, 4.4625);
}

TEST_F(UkladStolu, PremioweZalezneOdZasadIWidoku) {
    // Tile 136 is in seat 2's bonus slot 1 and tile 137 in seat 0's bonus slot 0.
    r.gracze[2].premiowe[1] = 136;
    r.gracze[0].premiowe[0] = 137;
    r.kamienie[136].stan = r.kamienie[137].stan = Stan::prem;
    // Bonus tiles are drawn only under the chinski and hongkong rules.
    for (const char* zasady : {"chinski", "hongkong", "riichi", "japonski"}) {
        u.setTypMahjonga = TypMahjongaZTekstu(zasady).value();
        const bool rysowane = std::string(zasady) == "chinski" || std::string(zasady) == "hongkong";
        const auto k = Uloz();
        EXPECT_EQ(Rysowany(k, 136), rysowane) << zasady;
    }
    u.setTypMahjonga = TypMahjonga::chinski;
    Uloz();
    // Seat 2's bonus tile sits on the near edge. Seat 0's sits on the far edge, turned 180.
    Polozenie(136, 1.3 + 0.235, 0, 6.4);
    Polozenie(137, 5.465, 0, 0.2);
    Obrot(137, 0, 180, 0);
    w.setWidok = "2D";
    Uloz();
    // The 2D view moves seat 0's bonus tile from z 0.2 to 0.55.
    Polozenie(137, 5.465, 0, 0.55);
}

TEST_F(UkladStolu, StrzalkaPrzyKazdejStronie) {
    struct P {
        int gracz;
        double x, z;
        int rY;
    };
    // For each active seat: the arrow's floor position (no ROG_STOLU offset) and its turn about y.
    // Its height is 0.01 in every case.
    const P przypadki[] = {{0, -0.25, -0.72, 270}, {1, 0.17, -0.25, 0}, {2, -0.25, 0.22, 90}, {3, -0.67, -0.25, 180}};
    for (const auto& p : przypadki) {
        r.aktywnyGracz = p.gracz;
        EXPECT_TRUE(Uloz().strzalka);
        EXPECT_DOUBLE_EQ(strzalka.sX, p.x);
        EXPECT_DOUBLE_EQ(strzalka.sY, 0.01);
        EXPECT_DOUBLE_EQ(strzalka.sZ, p.z);
        EXPECT_EQ(strzalka.rY, p.rY);
    }
    // With no active seat the frame has no arrow.
    r.aktywnyGracz = -1;
    EXPECT_FALSE(Uloz().strzalka);
}

TEST_F(UkladStolu, ZlePozycjeZRekorduSaPomijane) {
    DoReki(r, 2, {0});
    DoReki(r, 1, {1});
    r.gracze[1].reka[1] = 500;  // ends seat 1's hand, not the frame
    // The dead-wall entry 999 is out of range. Entry 5 is in range, but its tile's owner 9 is no
    // seat.
    r.martwe[0] = 999;
    r.martwe[1] = 5;
    r.kamienie[5].stan = Stan::mar;
    r.kamienie[5].gracz = 9;  // an owner that is no seat
    r.gracze[1].premiowe[0] = -7;
    r.gracze[1].premiowe[1] = 144;
    r.odrzucony = 144;
    // Seat 4, discard 144, bonus numbers -7 and 144, and chosen tile 300 are all outside their
    // ranges.
    r.aktywnyGracz = 4;
    r.gracze[3].ukladyOdkryte[0].kamienie = "K1K1K1";  // text with no exposed tiles
    // Every drawn number must stay in 0..143. Tile 1 is cut off by the end marker and tile 5 by
    // its bad owner.
    const auto k = Uloz(300, -1);
    EXPECT_FALSE(k.strzalka);
    for (const auto& x : k.kamienie) {
        EXPECT_GE(x.nr, 0);
        EXPECT_LT(x.nr, 144);
    }
    EXPECT_FALSE(Rysowany(k, 5));
    EXPECT_FALSE(Rysowany(k, 1));
    EXPECT_TRUE(Rysowany(k, 0));
    EXPECT_TRUE(Rysowany(k, 143));  // the wall is still drawn
}

}  // namespace
