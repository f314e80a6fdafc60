/*
 * Tests KGLGrafika, the GL scene built over a game state, settings, table look and selection that
 * the fixture owns and can change between calls. The first test shows the state the constructor
 * leaves. The others show what Inicjuj sets: textures picked from the look and the rules, tile
 * boxes moved back to their start, the camera, the button rectangles and a reset selection. Rysuj
 * and Nakladka are checked after it, and Nakladka keeps the frame Inicjuj chose even when the
 * rules change later.
 */
#include <gtest/gtest.h>

#include "render/GLGrafika.h"
#include "tests/render/StolTestowy.h"

namespace {

class Grafika : public ::testing::Test {
protected:
    KRozgrywka r = PustyStol();
    KUstawienia u;
    KWygladStolu w;
    // Starts away from -1, so the reset that Inicjuj does can be seen.
    KZaznaczenie z{5, 6};
    // Declared last because it is built from references to the four members above, and members are
    // initialised in declaration order.
    KGLGrafika g{r, u, w, z};
};

TEST_F(Grafika, StanPrzedPierwszymInicjuj) {
    EXPECT_EQ(z.glOdrzucany, 5);  // the selection is the engine's until Inicjuj
    EXPECT_DOUBLE_EQ(g.glKamienie[5].wY, DUZY_Y);
    EXPECT_EQ(g.glKamienie[5].texGora, 0);
    EXPECT_DOUBLE_EQ(g.glPlansza.wX, 7);
    EXPECT_DOUBLE_EQ(g.glPlansza.sX, -3.5);
    EXPECT_DOUBLE_EQ(g.glPodloga.sY, -0.1);
    EXPECT_DOUBLE_EQ(g.glStrzalka.wZ, 0.5);
    EXPECT_EQ(g.glPrzyciski[PRZYCISK_DALEJ], (KProstokat{}));
}

TEST_F(Grafika, InicjujUstawiaTeksturyIPudla) {
    w.setKolorStolu = "czerwony";
    w.setKolorKamieni = "szary";
    w.setStylKamieni = "wschodni";
    w.setPoleGry = "powiększone";
    u.setTypMahjonga = TypMahjonga::riichi;
    r.kamienie[7].nazwa = KRodzaj("Pz");
    // Moved on purpose, so the later checks show that Inicjuj puts the box back at its start.
    g.glKamienie[7].UstawPolozenie(1, 2, 3);
    // Three calls give the same result as one, so Inicjuj can be repeated.
    for (int i = 0; i < 3; ++i) g.Inicjuj();
    const KTeksturyStolu& t = g.tekstury;
    EXPECT_EQ(g.glPlansza.texGora, t.texPlanszaGora[2]);
    EXPECT_EQ(g.glRamka.texGora, t.texRamka[2]);
    EXPECT_EQ(g.glPodloga.texGora, t.texPodloga);
    EXPECT_EQ(g.glPodloga.goraRazy, 32);
    EXPECT_EQ(g.glStrzalka.goraRazy, 1);
    // The first index of texKamienie is the same for every tile under this look, and the second
    // comes from the tile's name: "Pz" is 41.
    EXPECT_EQ(g.glKamienie[7].texGora, t.texKamienie[1][41]);
    EXPECT_EQ(g.glKamienie[0].texGora, t.texKamienie[1][0]);  // tile 0 starts as K1
    EXPECT_EQ(g.glKamienie[7].texKrotkiBok, t.texKamienKrotkiBok[3]);
    EXPECT_EQ(g.glKamienie[7].texDlugiBok, t.texKamienDlugiBok[3]);
    EXPECT_EQ(g.glKamienie[7].texDol, t.texKamienDol[3]);
    EXPECT_DOUBLE_EQ(g.glKamienie[7].sX, 0);
    EXPECT_DOUBLE_EQ(g.glKamienie[7].wY, MALY_Y);
    EXPECT_EQ(g.glKamienie.size(), 144u);
    EXPECT_EQ(z.glOdrzucany, -1);
    EXPECT_EQ(z.glNajechany, -1);
    // These are the values KameraWidoku gives for "powiększone" with the default view.
    EXPECT_EQ(g.kamera.glKameraObrotX, 46);
    EXPECT_DOUBLE_EQ(g.kamera.glKameraPrzesuniecieZ, -10.7);
    EXPECT_EQ(g.glPrzyciski[PRZYCISK_RIICHI], (KProstokat{915, 728, 96, 44}));
}

TEST_F(Grafika, NieznaneZasadyIRodzajeNieWychodzaPozaTablice) {
    r.kamienie[3].nazwa = KRodzaj();
    g.Inicjuj();
    EXPECT_EQ(g.glRamka.texGora, g.tekstury.texRamka[0]);
    // An unknown tile name gets key 0 instead of an index out of range.
    EXPECT_EQ(g.glKamienie[3].texGora, 0);
    // Rules without a riichi button leave its rectangle empty.
    EXPECT_EQ(g.glPrzyciski[PRZYCISK_RIICHI], (KProstokat{}));
    EXPECT_EQ(IndeksNazwyKamienia("Pz"), 41);
    EXPECT_EQ(IndeksNazwyKamienia("Xx"), -1);
}

TEST_F(Grafika, RysujBezPaneluLiczyTylkoStanyPrzyciskow) {
    int wywolania = 0;
    g.aktywujPrzyciski = [&] { ++wywolania; };
    g.Rysuj();
    // With no panel, drawing only refreshes the button states, once per call.
    EXPECT_EQ(wywolania, 1);
}

TEST_F(Grafika, NakladkaUzywaRamkiZInicjuj) {
    u.setTypMahjonga = TypMahjonga::hongkong;
    g.Inicjuj();
    // Changed after Inicjuj: the overlay still uses the frame picked for hongkong.
    u.setTypMahjonga = TypMahjonga::japonski;
    EXPECT_EQ(g.Nakladka().front().tekstura, g.tekstury.texRamka[1]);
}

}  // namespace
