// The help window: its first page from the program's folder, links inside and outside,
// closing keys and the frame's layout.
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/OknoHelp.h"

namespace {

// Each test gets a fresh help window whose program folder is the source tree, so the real help
// pages are loaded; external addresses are recorded in otwarte instead of being opened.
struct OknoHelpTest : ::testing::Test {
    TFOknoHelp okno;
    std::vector<QUrl> otwarte;

    OknoHelpTest() {
        okno.folderProgramu = QUORVANE_SOURCE_DIR;
        okno.otworzAdres = [this](const QUrl& adres) { otwarte.push_back(adres); };
    }

    // Only the file name of the current source is returned, so pages are compared by name, not by
    // full path.
    QString Strona() const { return okno.WebBrowser->source().fileName(); }
    // Emitting anchorClicked directly stands for a click on a link, with no need to find the
    // link's place in the text.
    void Kliknij(const QString& adres) { emit okno.WebBrowser->anchorClicked(QUrl(adres)); }
};

TEST_F(OknoHelpTest, ShowingOpensTheFirstPageFromTheProgramFolder) {
    okno.Pokaz();
    EXPECT_TRUE(okno.isVisible());
    // The first page is help/index.html under folderProgramu, given as a local file URL.
    EXPECT_EQ(okno.WebBrowser->source(), QUrl::fromLocalFile(QString(QUORVANE_SOURCE_DIR) + "/help/index.html"));
    EXPECT_EQ(okno.WebBrowser->documentTitle(), "Quorvane - pomoc");
}

TEST_F(OknoHelpTest, LocalLinksStayInTheWindowAndEveryShowingStartsAgain) {
    okno.Pokaz();
    Kliknij("zasady.html");
    EXPECT_EQ(Strona(), "zasady.html");
    // A relative link resolves against the current page and loads inside the browser, with nothing
    // sent out.
    EXPECT_EQ(okno.WebBrowser->documentTitle(), "Zasady wspólne");
    EXPECT_TRUE(otwarte.empty());

    okno.Pokaz();  // already visible: back to the first page
    EXPECT_EQ(Strona(), "index.html");
    // The history is cleared as well, so Back has nothing to return to.
    EXPECT_FALSE(okno.WebBrowser->isBackwardAvailable());

    Kliknij("siec.html");
    // Hiding and showing again also brings back the first page, whichever page was open.
    okno.hide();
    okno.Pokaz();
    EXPECT_EQ(Strona(), "index.html");
}

TEST_F(OknoHelpTest, WebAddressesGoToTheSystemBrowser) {
    okno.Pokaz();
    // http, https and mailto addresses each go to otworzAdres exactly once, and the browser stays
    // on index.html.
    for (const char* adres : {"http://example.org/a", "https://example.org/b", "mailto:gracz@example.org"}) {
        // Cleared for every address, so the count of one is checked per address.
        otwarte.clear();
        Kliknij(adres);
        ASSERT_EQ(otwarte.size(), 1u) << adres;
        EXPECT_EQ(otwarte[0], QUrl(adres));
        EXPECT_EQ(Strona(), "index.html") << adres;
    }
}

TEST_F(OknoHelpTest, EnterAndEscCloseTheWindowOtherKeysDoNot) {
    const struct {
        Qt::Key klawisz;
        bool zamyka;
    } przypadki[] = {{Qt::Key_Return, true},
                     {Qt::Key_Enter, true},
                     {Qt::Key_Escape, true},
                     {Qt::Key_Space, false},
                     {Qt::Key_A, false}};
    for (const auto& p : przypadki) {
        // Shown again on each round, because a closing key from the round before has hidden it.
        okno.Pokaz();
        QTest::keyClick(&okno, p.klawisz);
        EXPECT_EQ(okno.isVisible(), !p.zamyka) << p.klawisz;
    }
}

TEST_F(OknoHelpTest, TheCornerClosesTheWindowOnlyWithTheLeftButton) {
    okno.Pokaz();
    // A right click on the corner leaves the window open.
    QTest::mouseClick(okno.imgRogGorny, Qt::RightButton);
    EXPECT_TRUE(okno.isVisible());
    QTest::mouseClick(okno.imgRogGorny, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
}

// At every width the right-hand pieces follow the right edge and the middle pieces stretch; at 957
// the corner sits at x 915, the top middle is 800 wide (957 - 115 - 42), and the browser is 937 by
// 601.
TEST_F(OknoHelpTest, TheFrameFollowsTheWindowsWidth) {
    okno.Pokaz();
    for (int szerokosc : {957, 700, 1200}) {
        okno.resize(szerokosc, 644);
        // activate applies the layout at once, so the geometries can be read without running the
        // event loop.
        okno.layout()->activate();
        EXPECT_EQ(okno.imgRogGorny->geometry(), QRect(szerokosc - 42, 0, 42, 33)) << szerokosc;
        EXPECT_EQ(okno.imgSrodekGora->geometry(), QRect(115, 0, szerokosc - 115 - 42, 33)) << szerokosc;
        EXPECT_EQ(okno.imgrogdolny->geometry(), QRect(szerokosc - 10, 0, 10, 10)) << szerokosc;
        EXPECT_EQ(okno.imgSrodekDol->geometry(), QRect(10, 0, szerokosc - 20, 10)) << szerokosc;
        EXPECT_EQ(okno.WebBrowser->geometry(), QRect(10, 33, szerokosc - 20, 644 - 43)) << szerokosc;
    }
}

// With an empty folder the page cannot be found, and the browser shows a message naming the full
// path that was tried.
TEST_F(OknoHelpTest, MissingPagesSayWhereTheyWereLookedFor) {
    QTemporaryDir pusty;
    okno.folderProgramu = pusty.path();
    okno.Pokaz();
    EXPECT_EQ(okno.WebBrowser->toPlainText(), "Nie znaleziono stron pomocy: " + pusty.path() + "/help/index.html");
}

}  // namespace
