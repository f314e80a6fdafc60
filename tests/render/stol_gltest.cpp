// The table drawn for real: a GL context on Xvfb, solid-colour test pictures, a dealt hand
// in each of the four views, and pixels read back where the layout puts things.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "render/GLGrafika.h"
#include "render/GLInit.h"
#include "render/PanelRozgrywkiGL.h"
#include "tests/render/Pliki.h"
#include "render/StolPokazowy.h"

namespace {

const QColor TWARZ(230, 20, 20);     // every tile face
const QColor BOK(20, 200, 20);       // tile sides
const QColor SPOD(20, 20, 230);      // tile backs
const QColor SUKNO(0, 110, 110);     // table cloths
const QColor PODLOGA(90, 90, 90);    // the floor
const QColor PRZYCISK(250, 250, 0);  // buttons
const QColor INNE(250, 130, 0);      // every other picture

QColor KolorObrazka(const QString& nazwa) {
    if (nazwa.startsWith("bok")) return BOK;
    if (nazwa.startsWith("spod")) return SPOD;
    if (nazwa.startsWith("stol")) return SUKNO;
    if (nazwa.endsWith(".jpg")) return TWARZ;
    if (nazwa.contains(QRegularExpression("^(pas|chow|pung|kong|selfKong|mahjong|riichi|selfMahjong)[01]_")))
        return PRZYCISK;
    return INNE;
}

// Every picture of the table as a small solid file; the frames are see-through.
void ZapiszObrazki(const QString& folder, const QStringList& pomin = {}) {
    for (const std::string& n : ZbudujTeksturyStolu().nazwy) {
        const QString nazwa = QString::fromStdString(n);
        if (pomin.contains(nazwa)) continue;
        const QString sciezka = folder + u'/' + nazwa;
        const QColor k = KolorObrazka(nazwa);
        if (nazwa.endsWith(".jpg")) {
            QImage obraz(8, 8, QImage::Format_RGB888);
            obraz.fill(k);
            ASSERT_TRUE(obraz.save(sciezka, "JPG", 100));
            continue;
        }
        Bajty plik;
        if (nazwa == "podloga.tga") {
            Bajty p;
            for (int i = 0; i < 16; ++i)
                p.insert(p.end(),
                         {std::uint8_t(PODLOGA.blue()), std::uint8_t(PODLOGA.green()), std::uint8_t(PODLOGA.red())});
            plik = Tga(2, 0, 4, 4, 24, p);
        } else {
            const std::uint8_t alfa = nazwa.startsWith("ramka") ? 0 : 255;
            plik = TgaJednolita(4, 4, k.red(), k.green(), k.blue(), alfa);
        }
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(plik.data()), static_cast<qint64>(plik.size()));
    }
}

class Zbierz : public KOdbiorcaKomunikatow {
public:
    void Pokaz(const QString& tekst, const QString&) override { lista << tekst; }
    QStringList lista;
};

bool Blisko(QColor a, QColor b, int tolerancja = 24) {
    return std::abs(a.red() - b.red()) <= tolerancja && std::abs(a.green() - b.green()) <= tolerancja &&
           std::abs(a.blue() - b.blue()) <= tolerancja;
}

std::string Opis(QColor c) {
    return "(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) + ")";
}

class StolGL : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<QTemporaryDir>();
        ZapiszObrazki(folder->path());
    }
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override {
        RozegrajPokazowo(stol, 20261214, 14);
        grafika = std::make_unique<KGLGrafika>(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
        panel = std::make_unique<KPanelRozgrywkiGL>(*grafika, nullptr, folder->path());
        panel->UstawKomunikaty(&komunikaty);
    }
    QImage Klatka(const char* pole, const char* widok) {
        wyglad.setPoleGry = pole;
        wyglad.setWidok = widok;
        grafika->Inicjuj();
        if (!panel->isVisible()) {
            panel->show();
            QApplication::processEvents();
        }
        return panel->grabFramebuffer();
    }
    // The centre of the top face of the local tile in hand slot j, on screen.
    QPoint KamienLokalny(int j) const {
        const Punkt3 p =
            NaEkran(grafika->MacierzSceny(), {-3.5 + 1.3 + 0.31 * j + 0.15, 0.14, -3.5 + 5.95 + 0.2}, 1024, 768);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    KStolPokazowy stol;
    KWygladStolu wyglad;
    Zbierz komunikaty;
    std::unique_ptr<KGLGrafika> grafika;
    std::unique_ptr<KPanelRozgrywkiGL> panel;
};

TEST_F(StolGL, TheContextAndTheFirstStateAreThere) {
    const QImage obraz = Klatka("w ramce", "3D");
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), QSize(1024, 768));
    EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join("\n").toStdString();
    EXPECT_TRUE(panel->BrakujaceTekstury().isEmpty());

    panel->makeCurrent();
    const QSurfaceFormat f = panel->context()->format();
    EXPECT_GE(f.depthBufferSize(), 16);
    EXPECT_LE(f.samples(), 0);
    GLint wartosc = 0;
    glGetIntegerv(GL_FRONT_FACE, &wartosc);
    EXPECT_EQ(wartosc, GL_CW);
    glGetIntegerv(GL_CULL_FACE_MODE, &wartosc);
    EXPECT_EQ(wartosc, GL_BACK);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    glGetIntegerv(GL_BLEND_SRC, &wartosc);
    EXPECT_EQ(wartosc, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &wartosc);
    EXPECT_EQ(wartosc, GL_ONE_MINUS_SRC_ALPHA);
    GLfloat tlo[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, tlo);
    for (float c : tlo) EXPECT_EQ(c, 0.0f);

    // Every slot of the load list has a texture, but those of the looks not chosen.
    const auto& nazwy = grafika->nazwyGL.Wszystkie();
    ASSERT_EQ(nazwy.size(), 390u);
    int innegoWygladu = 0;
    for (std::size_t k = 1; k < nazwy.size(); ++k) {
        if (grafika->CzyTeksturaInnegoWygladu(static_cast<KluczTekstury>(k))) {
            ++innegoWygladu;
            EXPECT_EQ(nazwy[k], 0u) << k;
        } else {
            EXPECT_TRUE(glIsTexture(nazwy[k])) << k;
        }
    }
    // three other frames and cloths, two other tile styles, three other tile colours
    EXPECT_EQ(innegoWygladu, 3 + 3 + 2 * 42 + 3 * 3);

    // After the frame: projection = frustum x camera, model matrix identity, for picking.
    GLdouble rzut[16], model[16];
    glGetDoublev(GL_PROJECTION_MATRIX, rzut);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    const Macierz oczekiwany = grafika->MacierzSceny();
    const Macierz jednostkowa = Jednostkowa();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(rzut[i], oczekiwany[i], 1e-5) << i;  // GL keeps single precision
        EXPECT_NEAR(model[i], jednostkowa[i], 1e-12) << i;
    }
    panel->doneCurrent();
}

TEST_F(StolGL, EveryViewShowsTheLocalHand) {
    const std::pair<const char*, const char*> widoki[] = {
        {"w ramce", "3D"}, {"powiększone", "3D"}, {"w ramce", "2D"}, {"powiększone", "2D"}};
    const int n = stol.rozgrywka.gracze[2].LiczZakryte(stol.rozgrywka.kamienie);
    ASSERT_GE(n, 10);
    for (const auto& [pole, widok] : widoki) {
        SCOPED_TRACE(std::string(pole) + " " + widok);
        const QImage obraz = Klatka(pole, widok);
        for (int j : {0, 4, n - 1}) {
            const QPoint p = KamienLokalny(j);
            EXPECT_TRUE(Blisko(obraz.pixelColor(p), TWARZ))
                << "slot " << j << " at " << p.x() << "," << p.y() << " " << Opis(obraz.pixelColor(p));
        }
        // The middle of the table, away from the wall, the discards and the current discard.
        const Punkt3 sukno = NaEkran(grafika->MacierzSceny(), {1.2, 0, 0.6}, 1024, 768);
        EXPECT_TRUE(Blisko(obraz.pixelColor(int(sukno.x), int(sukno.y)), SUKNO))
            << Opis(obraz.pixelColor(int(sukno.x), int(sukno.y)));
        // The current discard lies face up in the middle.
        const Punkt3 srodek = NaEkran(grafika->MacierzSceny(), {0, 0.14, 0}, 1024, 768);
        EXPECT_TRUE(Blisko(obraz.pixelColor(int(srodek.x), int(srodek.y)), TWARZ));
    }
}

TEST_F(StolGL, TheWallAndTheOppositeHandShowTheirBacks) {
    Klatka("w ramce", "3D");
    const KRozgrywka& r = stol.rozgrywka;
    // An upper wall tile on the near side: lying face down, its back is up.
    int nr = -1;
    for (int i = 72; i < 108; i += 2)
        if (r.kamienie[i].stan == Stan::mur) nr = i;
    ASSERT_GE(nr, 0);
    const QImage obraz = panel->grabFramebuffer();
    const KGLKamien& k = grafika->glKamienie[nr];
    const Punkt3 gora = NaEkran(grafika->MacierzSceny(), {k.sX + k.wX / 2, k.sY + k.wY, k.sZ + k.wZ / 2}, 1024, 768);
    EXPECT_TRUE(Blisko(obraz.pixelColor(int(gora.x), int(gora.y)), SPOD))
        << Opis(obraz.pixelColor(int(gora.x), int(gora.y)));
    // The far hand stands with its faces away from the middle: the viewer sees backs.
    const int daleki = r.gracze[0].reka[3];
    ASSERT_GE(daleki, 0);
    const KGLKamien& d = grafika->glKamienie[daleki];
    // Standing, the box spans 0.4 upwards and 0.14 across about its unmoved centre; a point
    // high on its face towards the viewer.
    const Punkt3 przod =
        NaEkran(grafika->MacierzSceny(), {d.sX + 0.15, d.sY + 0.07 + 0.15, d.sZ + 0.2 + 0.07}, 1024, 768);
    EXPECT_TRUE(Blisko(obraz.pixelColor(int(przod.x), int(przod.y)), SPOD))
        << Opis(obraz.pixelColor(int(przod.x), int(przod.y)));
}

TEST_F(StolGL, TheOverlayStandsAndTheButtonsAreInTheirPlaces) {
    const QImage obraz = Klatka("w ramce", "3D");
    const KProstokat dalej = grafika->glPrzyciski[PRZYCISK_DALEJ];
    EXPECT_TRUE(Blisko(obraz.pixelColor(dalej.x + dalej.w / 2, dalej.y + dalej.h / 2), PRZYCISK));
    const KProstokat menu = grafika->glPrzyciski[PRZYCISK_MENU];
    EXPECT_TRUE(Blisko(obraz.pixelColor(menu.x + 5, menu.y + 5), INNE));
    // The ball of the active seat, 9 x 16 in its row.
    const int a = stol.rozgrywka.aktywnyGracz;
    EXPECT_TRUE(Blisko(obraz.pixelColor(33 + 4, 24 + 22 * a + 8), INNE));
}

TEST_F(StolGL, ARectangleStandsUpright) {
    Klatka("w ramce", "3D");
    panel->makeCurrent();
    // Two rows of pixels, bottom row first as GL takes them: blue below, red on top.
    const std::uint8_t piksele[16] = {0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, piksele);
    grafika->nazwyGL.Ustaw(1, tex);  // the first slot now holds it
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0, 1024, 768, 0, -1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    grafika->RysujProstokat(100, 100, 40, 40, 1, 1);  // culling on: drawn only if clockwise
    std::uint8_t gora[4] = {}, dol[4] = {};
    // Window y runs upwards in glReadPixels: panel row 110 is window row 768 - 1 - 110.
    glReadPixels(120, 768 - 1 - 110, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, gora);
    glReadPixels(120, 768 - 1 - 130, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, dol);
    EXPECT_EQ(gora[0], 255);
    EXPECT_EQ(gora[2], 0);
    EXPECT_EQ(dol[0], 0);
    EXPECT_EQ(dol[2], 255);
    glDeleteTextures(1, &tex);
    panel->doneCurrent();
}

TEST(StolGLBraki, MissingPicturesGetAStandInAndAMessage) {
    QTemporaryDir folder;
    ZapiszObrazki(folder.path(), {"K1_0.jpg", "zegar.tga"});
    KStolPokazowy stol;
    RozegrajPokazowo(stol, 1, 4);
    KWygladStolu wyglad;
    KGLGrafika grafika(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
    KPanelRozgrywkiGL panel(grafika, nullptr, folder.path());
    Zbierz komunikaty;
    panel.UstawKomunikaty(&komunikaty);
    grafika.Inicjuj();
    panel.show();
    QApplication::processEvents();
    ASSERT_FALSE(panel.grabFramebuffer().isNull());
    EXPECT_EQ(panel.BrakujaceTekstury(), (QStringList{"K1_0.jpg", "zegar.tga"}));
    EXPECT_EQ(komunikaty.lista,
              (QStringList{"File not found in resource - K1_0.jpg", "File not found in resource - zegar.tga"}));
    panel.makeCurrent();
    EXPECT_TRUE(glIsTexture(grafika.nazwyGL[grafika.tekstury.texZegar]));
    EXPECT_EQ(grafika.nazwyGL[grafika.tekstury.texZegar], grafika.nazwyGL[grafika.tekstury.texKamienie[0][0]]);
    panel.doneCurrent();
}

// Choosing another look loads its cloth, tiles and frame with the next frame.
TEST_F(StolGL, AnotherLookGetsItsTexturesWithTheNextFrame) {
    Klatka("w ramce", "3D");
    const KluczTekstury sukno = grafika->tekstury.texPlanszaGora[2];
    const KluczTekstury kamien = grafika->tekstury.texKamienie[1][0];
    panel->makeCurrent();
    EXPECT_EQ(grafika->nazwyGL[sukno], 0u);
    EXPECT_EQ(grafika->nazwyGL[kamien], 0u);
    panel->doneCurrent();
    wyglad.setKolorStolu = "czerwony";
    wyglad.setStylKamieni = "wschodni";
    const QImage obraz = Klatka("w ramce", "3D");
    EXPECT_TRUE(Blisko(obraz.pixel(512, 300), SUKNO)) << Opis(obraz.pixel(512, 300));
    panel->makeCurrent();
    EXPECT_TRUE(glIsTexture(grafika->nazwyGL[sukno]));
    EXPECT_TRUE(glIsTexture(grafika->nazwyGL[kamien]));
    panel->doneCurrent();
    EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join("\n").toStdString();
}

// A hand in progress on a shown panel, for the tests of a tick's partial frame.
class StolGLCzesciowo : public ::testing::Test {
protected:
    StolGLCzesciowo() {
        RozegrajPokazowo(stol, 20261214, 14);
        grafika.Inicjuj();
        panel.show();
        // Shown once the X server has mapped the window and its first paint has made the
        // context: one turn of the event loop is not enough on a busy machine. The limit
        // only ends a real hang.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return panel.windowHandle() != nullptr && panel.windowHandle()->isExposed() && panel.isValid(); },
            120'000));
    }
    KStolPokazowy stol;
    KWygladStolu wyglad;
    KGLGrafika grafika{stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie};
    KPanelRozgrywkiGL panel{grafika};
};

// A clock's tick changes only overlay pictures: the frame draws just their rectangles again,
// over the 3D pass kept from the last whole frame, and the picture is the one a whole frame
// gives. The table's own pictures, the clock's glyphs among them.
TEST_F(StolGLCzesciowo, AClockTickDrawsOnlyTheClockAndTheSamePicture) {
    const QImage przed = panel.grabFramebuffer();
    ASSERT_FALSE(przed.isNull());

    for (int tykniecie = 0; tykniecie < 3; ++tykniecie) {
        stol.rozgrywka.czasGry += 59;  // every digit of the minutes and seconds changes
        panel.RysujTeraz();
        const std::vector<KProstokat> rysowane = grafika.OstatnioRysowane();
        const QImage czesciowo = panel.grabFramebuffer();
        ASSERT_FALSE(rysowane.empty());
        int pole = 0;
        for (const KProstokat& p : rysowane) pole += p.w * p.h;
        EXPECT_LT(pole, 1024 * 768 / 50) << "tick " << tykniecie;

        grafika.ZapomnijKlatke();
        panel.RysujTeraz();
        ASSERT_EQ(grafika.OstatnioRysowane().size(), 1u);
        const QImage calosc = panel.grabFramebuffer();
        EXPECT_TRUE(czesciowo == calosc) << "tick " << tykniecie;
        EXPECT_FALSE(calosc == przed);
    }
}

// The panel paints the picture its frames leave: after a tick only the rectangles the frame
// drew again are repainted (the window sends no more to the screen), and the widget shows
// the same pixels as the framebuffer.
TEST_F(StolGLCzesciowo, ATickRepaintsOnlyTheChangedRectangles) {
    ASSERT_TRUE(panel.isValid());

    struct Malowania : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } malowania;
    panel.installEventFilter(&malowania);
    stol.rozgrywka.czasGry += 59;
    panel.RysujTeraz();
    QApplication::processEvents();
    QRegion rysowane;
    for (const KProstokat& p : grafika.OstatnioRysowane()) rysowane += QRect(p.x, p.y, p.w, p.h);
    ASSERT_FALSE(malowania.region.isEmpty());
    EXPECT_EQ(malowania.region, rysowane);
    EXPECT_LT(malowania.region.boundingRect().width() * malowania.region.boundingRect().height(), 1024 * 768 / 20);
    panel.removeEventFilter(&malowania);

    const QImage pokazany = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    grafika.ZapomnijKlatke();
    panel.RysujTeraz();
    EXPECT_TRUE(pokazany == panel.grabFramebuffer());
}

// A picture whose sides are not powers of two is scaled by GLU as before, pixel for pixel,
// but only the full-size level is kept.
TEST(StolGLTekstury, APictureOfOtherThanPowerOfTwoSidesKeepsOnlyTheFullLevel) {
    KStolPokazowy stol;
    KWygladStolu wyglad;
    KGLGrafika grafika(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
    KPanelRozgrywkiGL panel(grafika);
    ASSERT_TRUE(panel.makeCurrent());
    for (const bool rgba : {false, true}) {
        const int w = 75, h = 41, k = rgba ? 4 : 3;
        std::vector<std::uint8_t> piksele(static_cast<std::size_t>(w * h * k));
        for (std::size_t i = 0; i < piksele.size(); ++i) piksele[i] = static_cast<std::uint8_t>(i * 37 % 251);
        const GLenum format = rgba ? GL_RGBA : GL_RGB;
        auto poziom0 = [&](GLuint t) {
            glBindTexture(GL_TEXTURE_2D, t);
            GLint sw = 0, sh = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sw);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &sh);
            std::vector<std::uint8_t> wynik(static_cast<std::size_t>(sw * sh * k));
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, wynik.data());
            return std::pair{QSize(sw, sh), wynik};
        };
        GLuint wzor = 0;
        glGenTextures(1, &wzor);
        glBindTexture(GL_TEXTURE_2D, wzor);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluBuild2DMipmaps(GL_TEXTURE_2D, rgba ? GL_RGBA : 3, w, h, format, GL_UNSIGNED_BYTE, piksele.data());

        const GLuint t = BuildTextureFromPixels(w, h, rgba, piksele.data());
        const auto [rozmiar, obraz] = poziom0(t);
        EXPECT_EQ(rozmiar, QSize(64, 32)) << rgba;
        EXPECT_TRUE(obraz == poziom0(wzor).second) << rgba;
        GLint w1 = -1;
        glBindTexture(GL_TEXTURE_2D, t);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
        EXPECT_EQ(w1, 0) << rgba;
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &wzor);
        glDeleteTextures(1, &t);
    }
    panel.doneCurrent();
}

}  // namespace
