// The information window: its two links, the close button and the closing keys.
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "Info.h"
#include "PictureButton.h"

namespace {

// Each test gets a fresh window whose link opener records the URLs instead of opening them.
struct InfoTest : ::testing::Test {
    TFInfo okno;
    std::vector<QUrl> otwarte;

    InfoTest()
    {
        okno.otworzAdres = [this](const QUrl& adres) { otwarte.push_back(adres); };
    }
};

TEST_F(InfoTest, ALinkOpensItsCaptionOverHttp)
{
    okno.Pokaz();
    QTest::mouseClick(okno.Label1, Qt::LeftButton);
    // The right click must open nothing, so exactly two URLs are expected.
    QTest::mouseClick(okno.Label2, Qt::RightButton);
    QTest::mouseClick(okno.Label2, Qt::LeftButton);
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0], QUrl("http://" + okno.Label1->text()));
    EXPECT_EQ(otwarte[1], QUrl("http://" + okno.Label2->text()));
    // The two links sit at fixed positions in the window.
    EXPECT_EQ(okno.Label1->pos(), QPoint(389, 19));
    EXPECT_EQ(okno.Label2->pos(), QPoint(371, 657));
}

TEST_F(InfoTest, TheCloseButtonHoversAndCloses)
{
    okno.Pokaz();
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijUp");
    // An enter event at (5, 5) makes the button show its Down picture.
    QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(okno.pZamknij, &wejscie);
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijDown");

    QTest::mouseClick(okno.pZamknij, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    // Shows the window again after the close button has hidden it.
    okno.Pokaz();  // a new showing starts with the Up picture
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijUp");
}

TEST_F(InfoTest, EnterAndEscCloseTheWindowOtherKeysDoNot)
{
    const struct {
        Qt::Key klawisz;
        bool zamyka;
    } przypadki[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, true}, {Qt::Key_I, false}};
    for (const auto& p : przypadki) {
        okno.Pokaz();
        QTest::keyClick(&okno, p.klawisz);
        EXPECT_EQ(okno.isVisible(), !p.zamyka) << p.klawisz;
    }
    // No key may open a link.
    EXPECT_TRUE(otwarte.empty());
}

}  // namespace
