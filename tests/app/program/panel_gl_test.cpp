// The table's OpenGL panel on a real X server (Xvfb, 1280 x 1024, Mesa).
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Globalne.h"
#include "OknoGlowne.h"
#include "Pictures.h"
#include "Srodowisko.h"

namespace {

class PanelGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno = new TFOknoGlowne(dane.Folder() / "program");
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    }
    void TearDown() override
    {
        delete okno;
    }

    KTymczasoweDane dane;
    TFOknoGlowne* okno = nullptr;
};

QRgb Szary()
{
    return qRgb(128, 128, 128);
}

} // namespace

TEST_F(PanelGL, TheContextIsReadyOnceTheWindowIsShown)
{
    EXPECT_EQ(okno->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(okno->panRozgrywkaGL->isVisible());
    EXPECT_EQ(okno->panRozgrywkaGL->pos(), QPoint(128, 128));
    ASSERT_TRUE(okno->panRozgrywkaGL->czyKontekstGotowy());
    const QSurfaceFormat f = okno->panRozgrywkaGL->context()->format();
    EXPECT_EQ(f.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_GE(f.depthBufferSize(), 16);
}

TEST_F(PanelGL, TheShownPanelReachesTheScreen)
{
    okno->panRozgrywkaGL->show();
    okno->panRozgrywkaGL->update();
    QTest::qWait(300);
    const QImage ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(ekran.pixel(128 + 512, 128 + 384), Szary());
    EXPECT_EQ(ekran.pixel(128 + 1023, 128 + 767), Szary());
    EXPECT_NE(ekran.pixel(127, 127), Szary());
}

TEST_F(PanelGL, TheCaptureTakesTheLatestFrameOfThePanel)
{
    FPictures->pScreen = QImage(5, 5, QImage::Format_RGB32);
    okno->ZapamietajObrazStolu();
    ASSERT_EQ(FPictures->pScreen.size(), QSize(1024, 768));
    EXPECT_EQ(FPictures->pScreen.pixel(0, 0), Szary());
    EXPECT_EQ(FPictures->pScreen.pixel(1023, 767), Szary());
}
