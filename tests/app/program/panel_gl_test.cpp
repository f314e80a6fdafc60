// The table's OpenGL panel in the main window on a real X server (Xvfb, 1280 x 1024, Mesa).
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Globalne.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "tests/app/program/Srodowisko.h"

namespace {

class PanelGL : public ::testing::Test {
protected:
    void SetUp() override {
        okno = new TFOknoGlowne(sesja, dane.Folder() / "program");
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->PrzygotujStol();
    }
    void TearDown() override { delete okno; }

    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne* okno = nullptr;
};

}  // namespace

TEST_F(PanelGL, TheContextIsReadyOnceTheTableIsPrepared) {
    EXPECT_EQ(okno->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(okno->panRozgrywkaGL->isVisible());
    EXPECT_EQ(okno->panRozgrywkaGL->pos(), QPoint(128, 128));
    ASSERT_NE(okno->panRozgrywkaGL->context(), nullptr);
    const QSurfaceFormat f = okno->panRozgrywkaGL->context()->format();
    EXPECT_EQ(f.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_GE(f.depthBufferSize(), 16);
    EXPECT_TRUE(okno->panRozgrywkaGL->BrakujaceTekstury().isEmpty())
        << okno->panRozgrywkaGL->BrakujaceTekstury().join(", ").toStdString();
}

// After a resize the table and the screen over it stay centred, as at start-up; every
// screen placed again as it places itself when shown. A window asked to be smaller than the
// table keeps the table's size, so the whole table stays inside it.
TEST_F(PanelGL, TheContentFollowsAResizeCentredAndIsNeverCutOff) {
    FOknoStartowe->show();
    struct Przypadek {
        QSize zadany, okno;
        QPoint panel;
    };
    for (const Przypadek& p :
         {Przypadek{{1280, 700}, {1280, 768}, {128, 0}}, Przypadek{{800, 600}, {1024, 768}, {0, 0}},
          Przypadek{{1280, 1024}, {1280, 1024}, {128, 128}}}) {
        okno->resize(p.zadany);
        QTRY_COMPARE_WITH_TIMEOUT(okno->size(), p.okno, 2000);
        EXPECT_EQ(okno->panRozgrywkaGL->pos(), p.panel) << p.zadany.width() << "x" << p.zadany.height();
        EXPECT_EQ(FOknoStartowe->pos(), p.panel) << p.zadany.width() << "x" << p.zadany.height();
        EXPECT_TRUE(okno->rect().contains(okno->panRozgrywkaGL->geometry()));
        EXPECT_EQ(okno->Image1->geometry(), okno->rect());
        // the background is kept at the window's size only
        EXPECT_EQ(okno->Image1->pixmap().size(), p.okno);
    }
    FOknoStartowe->hide();
    FOknoUstawieniaGry->show();
    okno->resize(1280, 800);
    QTRY_COMPARE_WITH_TIMEOUT(okno->size(), QSize(1280, 800), 2000);
    EXPECT_EQ(FOknoUstawieniaGry->pos(),
              QPoint((1280 - FOknoUstawieniaGry->width()) / 2, (800 - FOknoUstawieniaGry->height()) / 2));
    FOknoUstawieniaGry->hide();
}

TEST_F(PanelGL, TheShownPanelReachesTheScreen) {
    okno->panRozgrywkaGL->show();
    okno->grafika.Rysuj();
    QTest::qWait(300);
    const QImage ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage klatka = okno->panRozgrywkaGL->grabFramebuffer();
    ASSERT_EQ(klatka.size(), QSize(1024, 768));
    const QPoint srodek(512, 384);
    EXPECT_NE(klatka.pixel(srodek), qRgb(0, 0, 0));  // the table, not the clear colour
    for (const QPoint p : {srodek, QPoint(10, 10), QPoint(1013, 757), QPoint(300, 600)})
        EXPECT_EQ(ekran.pixel(p + QPoint(128, 128)), klatka.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(PanelGL, TheCaptureKeepsTheLatestFrame) {
    okno->grafika.Inicjuj();
    okno->ZapamietajObrazStolu();
    const QImage trzyD = FPictures->pScreen;
    ASSERT_EQ(trzyD.size(), QSize(1024, 768));

    okno->wyglad.setWidok = "2D";
    okno->grafika.Inicjuj();
    okno->ZapamietajObrazStolu();
    ASSERT_EQ(FPictures->pScreen.size(), QSize(1024, 768));
    EXPECT_NE(FPictures->pScreen, trzyD);
    EXPECT_EQ(FPictures->pScreen, okno->panRozgrywkaGL->grabFramebuffer());
}
