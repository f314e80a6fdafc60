/*
 * Checks the picking maths from the scene matrix alone, with no panel shown: matrix inversion,
 * un-projection through a viewport, the conversion of a panel row to a bottom-up window row, and
 * the tile box test. The parameterised fixture plays the demo game and calls Inicjuj then
 * UlozKamienie before any tile box or MacierzSceny is read. Tile tops are projected onto a 1024 x
 * 768 screen with NaEkran, whose y counts down from the top. They are then un-projected with
 * Odrzutuj, whose row counts up, so every call flips y as 768 - y.
 */
#include <gtest/gtest.h>

#include "render/GLGrafika.h"
#include "render/Pikowanie.h"
#include "render/StolPokazowy.h"

namespace {

void ExpectBlisko(const Punkt3& a, const Punkt3& b, double tolerancja) {
    EXPECT_NEAR(a.x, b.x, tolerancja);
    EXPECT_NEAR(a.y, b.y, tolerancja);
    EXPECT_NEAR(a.z, b.z, tolerancja);
}

TEST(Pikowanie, OdwrotnoscRazyMacierzToJednostkowa) {
    // A frustum times a translation and a 46 degree turn about x, so the product is a full
    // perspective matrix and not an easy case.
    const Macierz m =
        Pomnoz(Frustum(-0.5, 0.5, -0.375, 0.375, 1, 60), Pomnoz(Przesun(0.3, -0.6, -9), Obroc(46, 1, 0, 0)));
    const std::optional<Macierz> o = Odwroc(m);
    ASSERT_TRUE(o);
    // The product of the matrix and its inverse must match the identity in all 16 entries to
    // within 1e-9.
    const Macierz i = Pomnoz(m, *o);
    const Macierz j = Jednostkowa();
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(i[k], j[k], 1e-9) << k;
    // A default-constructed matrix counts as singular: it has no inverse and cannot be
    // un-projected.
    EXPECT_FALSE(Odwroc(Macierz{}));
    EXPECT_FALSE(Odrzutuj(Macierz{}, {0, 0, 1024, 768}, 10, 10, 0.5));
    // A viewport of zero size also yields no point, even with an invertible matrix.
    EXPECT_FALSE(Odrzutuj(Jednostkowa(), {0, 0, 0, 0}, 10, 10, 0.5));
}

TEST(Pikowanie, WierszOknaLiczonyOdDolu) {
    // WierszOkna gives 767 - y for a height of 768, clamped to the window: 0 maps to 767 and 384
    // to 383, while -3 clamps to 767 and 900 clamps to 0.
    const std::pair<int, int> przypadki[] = {{0, 767}, {1, 766}, {384, 383}, {767, 0}, {-3, 767}, {900, 0}};
    for (auto [y, wiersz] : przypadki) EXPECT_EQ(WierszOkna(y, 768), wiersz) << y;
}

// A box at (1, 0, 2) of size 0.3 x 0.14 x 0.4 covers x 1 to 1.3 and z 2 to 2.4 with both edges
// included. Height is ignored, so y = 5 and y = -5 both pass, while x = 1.31 and z = 1.99 miss.
TEST(Pikowanie, PudloKrawedzieWliczoneWysokoscPominieta) {
    KGLObiekt p;
    p.UstawPolozenie(1, 0, 2);
    p.UstawRozmiar(0.3, 0.14, 0.4);
    EXPECT_TRUE(CzyPunktWPudle(p, {1, 5, 2}));
    EXPECT_TRUE(CzyPunktWPudle(p, {1.3, -5, 2.4}));
    EXPECT_TRUE(CzyPunktWPudle(p, {1.15, 0.14, 2.2}));
    EXPECT_FALSE(CzyPunktWPudle(p, {1.31, 0, 2.2}));
    EXPECT_FALSE(CzyPunktWPudle(p, {1.1, 0, 1.99}));
}

class PikowanieStolu : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        RozegrajPokazowo(stol, 20261214, 14);
        wyglad.setPoleGry = GetParam().first;
        wyglad.setWidok = GetParam().second;
        grafika.Inicjuj();
        grafika.UlozKamienie();
    }
    // The local hand's tiles, concealed, in slot order.
    std::vector<int> RekaLokalna() const {
        std::vector<int> t;
        for (int nr : stol.rozgrywka.gracze[2].reka)
            if (nr >= 0 && stol.rozgrywka.kamienie[nr].stan == Stan::zakr) t.push_back(nr);
        return t;
    }

    KStolPokazowy stol;
    KWygladStolu wyglad;
    // stol and wyglad are declared first, so they are built before grafika is initialised from
    // them.
    KGLGrafika grafika{stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie};
};

// A point on screen with the depth the frame writes there comes back as the same point.
TEST_P(PikowanieStolu, RzutIOdrzutowanieWracajaDoPunktu) {
    const Macierz m = grafika.MacierzSceny();
    for (int nr : RekaLokalna()) {
        const KGLKamien& k = grafika.glKamienie[nr];
        const Punkt3 srodek{k.sX + k.wX / 2, k.sY + k.wY, k.sZ + k.wZ / 2};
        const Punkt3 e = NaEkran(m, srodek, 1024, 768);
        // The window row is 768 - e.y, and the depth NaEkran returned is passed back unchanged, so
        // the point must come back within 1e-6.
        const std::optional<Punkt3> w = Odrzutuj(m, {0, 0, 1024, 768}, e.x, 768 - e.y, e.z);
        ASSERT_TRUE(w);
        ExpectBlisko(*w, srodek, 1e-6);
        EXPECT_TRUE(CzyPunktWPudle(k, *w)) << nr;
    }
}

// The screen point of a tile's top, un-projected along its ray onto the plane of the top,
// falls in that tile's box and in no other local tile's box.
TEST_P(PikowanieStolu, PunktEkranuTrafiaSwojKamien) {
    const Macierz m = grafika.MacierzSceny();
    const std::vector<int> reka = RekaLokalna();
    for (int nr : reka) {
        const KGLKamien& k = grafika.glKamienie[nr];
        const double gora = k.sY + k.wY;
        const Punkt3 e = NaEkran(m, {k.sX + k.wX / 2, gora, k.sZ + k.wZ / 2}, 1024, 768);
        const int x = static_cast<int>(e.x), y = static_cast<int>(e.y);
        // x + 0.5 and 768 - y - 0.5 give the centre of the truncated pixel in window coordinates.
        // Depths 0 and 1 give the ray's points on the near and far planes.
        const Punkt3 blisko = *Odrzutuj(m, {0, 0, 1024, 768}, x + 0.5, 768 - y - 0.5, 0);
        const Punkt3 daleko = *Odrzutuj(m, {0, 0, 1024, 768}, x + 0.5, 768 - y - 0.5, 1);
        // This is the fraction of the way along the ray where y reaches the tile top. For example,
        // with blisko.y = 5, daleko.y = -55 and gora = 0.14, t = -4.86 / -60 = 0.081.
        const double t = (gora - blisko.y) / (daleko.y - blisko.y);
        const Punkt3 p{blisko.x + t * (daleko.x - blisko.x), gora, blisko.z + t * (daleko.z - blisko.z)};
        // For each pair of tiles the box test must be true only for the tile itself, so each point
        // lies in exactly one local tile's box.
        for (int inny : reka) EXPECT_EQ(CzyPunktWPudle(grafika.glKamienie[inny], p), inny == nr) << nr << " " << inny;
    }
}

INSTANTIATE_TEST_SUITE_P(Widoki, PikowanieStolu,
                         ::testing::Values(std::pair{"w ramce", "3D"}, std::pair{"powiększone", "3D"},
                                           std::pair{"w ramce", "2D"}, std::pair{"powiększone", "2D"}));

// The screen point (480, 622) of the framed 3D view lies over the local tile in slot 6.
TEST(Pikowanie, PunktWyznaczonyWidokuWRamce) {
    KStolPokazowy stol;
    RozegrajPokazowo(stol, 20261214, 14);
    KWygladStolu wyglad;
    // No setting is changed, so the view comes from KWygladStolu's defaults.
    KGLGrafika grafika{stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie};
    grafika.Inicjuj();
    grafika.UlozKamienie();
    const KGracz& g = stol.rozgrywka.gracze[2];
    // This guard makes sure the hand has at least seven concealed tiles before slot 6 is read.
    ASSERT_GE(g.LiczZakryte(stol.rozgrywka.kamienie), 7);
    const KGLKamien& k = grafika.glKamienie[g.reka[6]];
    const Macierz m = grafika.MacierzSceny();
    // Panel row 622 becomes window row 768 - 622 - 0.5 = 145.5, the centre of that pixel row
    // counted from the bottom.
    const Punkt3 blisko = *Odrzutuj(m, {0, 0, 1024, 768}, 480.5, 768 - 622 - 0.5, 0);
    const Punkt3 daleko = *Odrzutuj(m, {0, 0, 1024, 768}, 480.5, 768 - 622 - 0.5, 1);
    const double gora = k.sY + k.wY;
    const double t = (gora - blisko.y) / (daleko.y - blisko.y);
    EXPECT_TRUE(CzyPunktWPudle(k, {blisko.x + t * (daleko.x - blisko.x), gora, blisko.z + t * (daleko.z - blisko.z)}));
}

}  // namespace
