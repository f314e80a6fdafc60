// Picking through the real depth buffer: after a frame, the panel point over each local
// hand tile comes back as a table point inside that tile's box, in all four views.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "render/GLGrafika.h"
#include "render/PanelRozgrywkiGL.h"
#include "render/Pikowanie.h"
#include "render/StolPokazowy.h"

namespace {

// Each run plays the demo game, builds the graphics and the GL panel, shows the panel, turns the
// event loop once and then draws a frame. The tests read the depth buffer that this frame leaves.
class PikowanieGL : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        RozegrajPokazowo(stol, 20261214, 14);
        wyglad.setPoleGry = GetParam().first;
        wyglad.setWidok = GetParam().second;
        grafika = std::make_unique<KGLGrafika>(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
        panel = std::make_unique<KPanelRozgrywkiGL>(*grafika);
        grafika->Inicjuj();
        panel->show();
        QApplication::processEvents();
        grafika->Rysuj();
    }

    KStolPokazowy stol;
    KWygladStolu wyglad;
    std::unique_ptr<KGLGrafika> grafika;
    // The panel is built from *grafika and is declared after it, so the panel is destroyed first.
    std::unique_ptr<KPanelRozgrywkiGL> panel;
};

TEST_P(PikowanieGL, PunktNadKamieniemLokalnymWpadaWJegoPudlo) {
    // Run once more with QT_SCALE_FACTOR=2: the pointer's pixels are then half the GL ones.
    const double skala =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    // With QT_SCALE_FACTOR=2 the ratio must be 2.0, and PunktEkranuNaSwiat then takes panel pixels
    // that cover two GL pixels each.
    EXPECT_DOUBLE_EQ(panel->devicePixelRatioF(), skala);
    const KRozgrywka& r = stol.rozgrywka;
    int sprawdzone = 0;
    for (int nr : r.gracze[2].reka) {
        // Empty slots (-1) and tiles that are not concealed are skipped.
        if (nr < 0 || r.kamienie[nr].stan != Stan::zakr) continue;
        const KGLKamien& k = grafika->glKamienie[nr];
        // This is the centre of the tile's top face, projected onto the 1024 x 768 screen with y
        // counted from the top.
        const Punkt3 e = NaEkran(grafika->MacierzSceny(), {k.sX + k.wX / 2, k.sY + k.wY, k.sZ + k.wZ / 2}, 1024, 768);
        const std::optional<Punkt3> p = panel->PunktEkranuNaSwiat(static_cast<int>(e.x), static_cast<int>(e.y));
        ASSERT_TRUE(p) << nr;
        EXPECT_TRUE(CzyPunktWPudle(k, *p)) << "tile " << nr << " picked " << p->x << "," << p->y << "," << p->z;
        EXPECT_NEAR(p->y, k.sY + k.wY, 0.02) << nr;  // on the tile's top face
        ++sprawdzone;
    }
    // At least ten tiles must be checked, so a hand that yields no tiles cannot pass.
    EXPECT_GE(sprawdzone, 10);
}

TEST_P(PikowanieGL, PunktNaSuknieNieTrafiaZadnegoKamieniaReki) {
    // A point on the cloth at y = 0: the pick must land at height 0 and outside every box of the
    // local hand, whatever the tile's state.
    const Punkt3 e = NaEkran(grafika->MacierzSceny(), {1.2, 0, 0.6}, 1024, 768);
    const std::optional<Punkt3> p = panel->PunktEkranuNaSwiat(static_cast<int>(e.x), static_cast<int>(e.y));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, 0, 0.02);
    for (int nr : stol.rozgrywka.gracze[2].reka)
        if (nr >= 0) {
            EXPECT_FALSE(CzyPunktWPudle(grafika->glKamienie[nr], *p)) << nr;
        }
}

INSTANTIATE_TEST_SUITE_P(Widoki, PikowanieGL,
                         ::testing::Values(std::pair{"w ramce", "3D"}, std::pair{"powiększone", "3D"},
                                           std::pair{"w ramce", "2D"}, std::pair{"powiększone", "2D"}));

// No Inicjuj, show or frame: with nothing drawn, picking returns no point.
TEST(PikowanieGLBezKlatki, PrzedPierwszaKlatkaNicNieCzyta) {
    KStolPokazowy stol;
    KWygladStolu wyglad;
    KGLGrafika grafika(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
    KPanelRozgrywkiGL panel(grafika);
    EXPECT_FALSE(panel.PunktEkranuNaSwiat(500, 500));
}

}  // namespace
