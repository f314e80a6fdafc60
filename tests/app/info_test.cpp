// The information window: its two links, the close button and the closing keys.
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Info.h"
#include "app/PictureButton.h"

namespace {

// Each test gets a fresh TFInfo; its otworzAdres is swapped for a lambda that only records the
// address, so link clicks can be counted and compared without opening anything.
struct InfoTest : ::testing::Test {
    TFInfo okno;
    std::vector<QUrl> otwarte;

    InfoTest() {
        okno.otworzAdres = [this](const QUrl& adres) { otwarte.push_back(adres); };
    }
};

TEST_F(InfoTest, ALinkOpensItsCaptionOverHttp) {
    okno.Pokaz();
    // The right click on Label2 must open nothing, so only the two left clicks count and exactly
    // two addresses are expected, in click order.
    QTest::mouseClick(okno.Label1, Qt::LeftButton);
    QTest::mouseClick(okno.Label2, Qt::RightButton);
    QTest::mouseClick(okno.Label2, Qt::LeftButton);
    // ASSERT rather than EXPECT, so a wrong count stops the test before otwarte[1] is read.
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0], QUrl("http://" + okno.Label1->text()));
    EXPECT_EQ(otwarte[1], QUrl("http://" + okno.Label2->text()));
    EXPECT_EQ(okno.Label1->pos(), QPoint(389, 19));
    EXPECT_EQ(okno.Label2->pos(), QPoint(371, 657));
}

TEST_F(InfoTest, TheCloseButtonHoversAndCloses) {
    okno.Pokaz();
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijUp");
    // Local, window and global positions are all (5,5); sending the event straight to the button
    // makes it react as if the pointer entered, with no real cursor needed.
    QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(okno.pZamknij, &wejscie);
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijDown");

    QTest::mouseClick(okno.pZamknij, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    okno.Pokaz();  // a new showing starts with the Up picture
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijUp");
}

TEST_F(InfoTest, EnterAndEscCloseTheWindowOtherKeysDoNot) {
    // Key_I is included as a key that must leave the window open.
    const struct {
        Qt::Key klawisz;
        bool zamyka;
    } przypadki[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, true}, {Qt::Key_I, false}};
    for (const auto& p : przypadki) {
        // Every case shows the window again first, because a closing key from the case before has
        // hidden it.
        okno.Pokaz();
        QTest::keyClick(&okno, p.klawisz);
        EXPECT_EQ(okno.isVisible(), !p.zamyka) << p.klawisz;
    }
    // No key, closing or not, may reach the link handler.
    EXPECT_TRUE(otwarte.empty());
}

}  // namespace

namespace {

// Relative luminance as in the WCAG contrast formula: each channel is linearised (values up to
// 0.03928 are divided by 12.92, others raised to 2.4) and then weighted; white gives 1.0 and black
// 0.0.
double Luminancja(QColor k) {
    auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(k.redF()) + 0.7152 * kanal(k.greenF()) + 0.0722 * kanal(k.blueF());
}

// The mean colour of the background picture under a rectangle of the window.
QColor TloPod(const TFInfo& okno, QRect miejsce) {
    // The picture is scaled to the window's size so that a label's geometry, in window
    // coordinates, picks the pixels drawn behind it.
    const QImage tlo = okno.paMain->pixmap().toImage().scaled(okno.size());
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = miejsce.top(); y <= miejsce.bottom(); ++y)
        for (int x = miejsce.left(); x <= miejsce.right(); ++x) {
            const QColor k = tlo.pixelColor(x, y);
            r += k.redF(), g += k.greenF(), b += k.blueF(), ++n;
        }
    // Each channel is averaged over all n pixels of the rectangle.
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

}  // namespace

// Contrast is (lighter + 0.05) / (darker + 0.05) and must reach 4.5; white on black gives 1.05 /
// 0.05 = 21.
TEST_F(InfoTest, EveryTextReadsAgainstThePageBehindIt) {
    okno.Pokaz();
    int sprawdzone = 0;
    for (const QLabel* napis : okno.findChildren<QLabel*>()) {
        // The background label itself and labels with no text are not checked.
        if (napis == okno.paMain || napis->text().isEmpty()) continue;
        const QColor kolor = napis->palette().color(QPalette::WindowText);
        const double a = Luminancja(kolor), b = Luminancja(TloPod(okno, napis->geometry()));
        const double kontrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(kontrast, 4.5) << napis->text().toStdString();
        ++sprawdzone;
    }
    // At least eight labels must be checked, so the test cannot pass by finding none.
    EXPECT_GE(sprawdzone, 8);
}

TEST_F(InfoTest, TheNewsLineStandsOnOneLineBeforeItsLink) {
    okno.Pokaz();
    const auto* sprawdz = okno.findChild<QLabel*>("lSprawdz");
    ASSERT_NE(sprawdz, nullptr);
    // The text's full advance has to fit inside the label's contents, so it is neither wrapped nor
    // cut.
    const QFontMetrics miara(sprawdz->font());
    const int szerokosc = miara.horizontalAdvance(sprawdz->text());
    EXPECT_LE(szerokosc, sprawdz->contentsRect().width());
    EXPECT_LT(sprawdz->geometry().right() - 0, okno.Label1->geometry().left() + 1);
    // the link's line and the heading's line overlap in height: one line, side by side
    EXPECT_TRUE(sprawdz->geometry().top() < okno.Label1->geometry().bottom() &&
                okno.Label1->geometry().top() < sprawdz->geometry().bottom());
}
