#include <gtest/gtest.h>

#include <cmath>

#include "render/Kamera.h"
#include "render/ObiektyGL.h"

namespace {

KWygladStolu Wyglad(const char* pole, const char* widok) {
    KWygladStolu w;
    w.setPoleGry = pole;
    w.setWidok = widok;
    return w;
}

struct PrzypadekKamery {
    const char* pole;
    const char* widok;
    int obrotX;
    double x, y, z;
};

TEST(Kamera, TabelaWidokow) {
    const PrzypadekKamery przypadki[] = {
        {"powiększone", "2D", 90, -0.7, 0, -14.1},
        {"powiększone", "3D", 46, 0, 0.6, -10.7},
        {"w ramce", "2D", 90, 0, 0, -15.3},
        {"w ramce", "3D", 46, 0, 0.2, -12.3},
        // Anything but "powiększone" gets the framed camera.
        {"coś innego", "2D", 90, 0, 0, -15.3},
        {"", "", 46, 0, 0.2, -12.3},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + "/" + p.widok);
        const KKamera k = KameraWidoku(Wyglad(p.pole, p.widok));
        EXPECT_EQ(k.glKameraObrotX, p.obrotX);
        EXPECT_EQ(k.glKameraObrotY, 0);
        EXPECT_EQ(k.glKameraObrotZ, 360);
        EXPECT_DOUBLE_EQ(k.glKameraPrzesuniecieX, p.x);
        EXPECT_DOUBLE_EQ(k.glKameraPrzesuniecieY, p.y);
        EXPECT_DOUBLE_EQ(k.glKameraPrzesuniecieZ, p.z);
    }
}

// Screen points worked out by hand from the frustum and cameras: the centre of the top
// face of the near player's tile in slot j (not lifted), and of the current discard.
struct Wyrocznia {
    const char* pole;
    const char* widok;
    double x0, dx, y;   // local tile: X = x0 + dx * j
    double odrX, odrY;  // the current discard
};

TEST(Kamera, PunktyNaEkranie) {
    const Wyrocznia przypadki[] = {
        {"w ramce", "3D", 174.2, 51.08, 622.6, 512, 346.6},
        {"powiększone", "3D", 112.5, 60.4, 596.0, 512, 283.0},
        {"w ramce", "2D", 281.2, 34.9, 652.5, 512, 384},
        {"powiększone", "2D", 175.8, 37.9, 675.6, 426.4, 384},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + "/" + p.widok);
        const Macierz m = MacierzRzutu(KameraWidoku(Wyglad(p.pole, p.widok)));
        for (int j : {0, 5, 13}) {
            const Punkt3 s = NaEkran(m, {-3.5 + 1.3 + 0.31 * j + 0.15, 0.14, -3.5 + 5.95 + 0.2}, 1024, 768);
            EXPECT_NEAR(s.x, p.x0 + p.dx * j, 0.6) << "slot " << j;
            EXPECT_NEAR(s.y, p.y, 0.6) << "slot " << j;
        }
        const Punkt3 o = NaEkran(m, {0, 0.14, 0}, 1024, 768);
        EXPECT_NEAR(o.x, p.odrX, 0.6);
        EXPECT_NEAR(o.y, p.odrY, 0.6);
    }
}

Punkt3 NormalnaGory(int rX, int rY, int rZ) {
    KGLObiekt o;
    o.UstawRozmiar(1, 1, 1);
    o.UstawObrot(rX, rY, rZ);
    return PrzeksztalcKierunek(o.MacierzModelu(), {0, 1, 0});
}

TEST(Kamera, KierunekGornejSciany) {
    struct P {
        int rX, rY, rZ;
        Punkt3 oczekiwana;
    };
    const P przypadki[] = {
        {0, 0, 0, {0, 1, 0}},       // local hand: face up
        {0, 0, 180, {0, -1, 0}},    // wall, concealed kong: face down
        {270, 0, 180, {0, 0, -1}},  // far hand standing, face away from the middle
        {270, 0, 90, {1, 0, 0}},    // right hand
        {270, 0, 270, {-1, 0, 0}},  // left hand
    };
    for (const auto& p : przypadki) {
        const Punkt3 n = NormalnaGory(p.rX, p.rY, p.rZ);
        EXPECT_NEAR(n.x, p.oczekiwana.x, 1e-9) << p.rX << " " << p.rZ;
        EXPECT_NEAR(n.y, p.oczekiwana.y, 1e-9) << p.rX << " " << p.rZ;
        EXPECT_NEAR(n.z, p.oczekiwana.z, 1e-9) << p.rX << " " << p.rZ;
    }
}

TEST(Kamera, PudloWokolSrodka) {
    // The box turns about its own centre: the centre stays where size and corner put it.
    KGLObiekt o;
    o.UstawRozmiar(0.3, 0.14, 0.4);
    o.UstawPolozenie(1, 0.15, -2);
    o.UstawObrot(270, 0, 90);
    const Punkt3 c = Przeksztalc(o.MacierzModelu(), {0, 0, 0});
    EXPECT_NEAR(c.x, 1.15, 1e-12);
    EXPECT_NEAR(c.y, 0.22, 1e-12);
    EXPECT_NEAR(c.z, -1.8, 1e-12);
}

}  // namespace
