// The meld chooser: the placement of its rows as a table, then the window driven by the
// mouse and the keyboard as a player would.
#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/MiejscaWyboruUkladu.h"
#include "app/ModalOknoWybierzUklad.h"

namespace {

// Rows lie 43 pixels apart as a block centred on y = 100, seven below the 186-pixel window's
// middle of 93, and each tile steps 31 to the right: three tiles span 93, so (207 - 93) / 2 puts
// the left edge at 57, and two rows start at 100 - 43 = 57 and at 100; half pixels round down,
// giving 78 for one row and 41 for four tiles.
TEST(MiejsceKamieniaUkladu, RowsCentredSevenPixelsBelowTheMiddle) {
    // R rows of n tiles at rest in the 207 x 186 window: the first tile's corner, the last
    // row's top.
    const struct {
        int R, n, lewy, goraPierwszego, goraOstatniego;
    } przypadki[] = {
        {1, 3, 57, 78, 78},  {1, 4, 41, 78, 78},  {2, 3, 57, 57, 100}, {2, 4, 41, 57, 100}, {3, 3, 57, 35, 121},
        {3, 4, 41, 35, 121}, {4, 3, 57, 14, 143}, {4, 4, 41, 14, 143}, {5, 3, 57, -8, 164}, {6, 4, 41, -29, 186},
    };
    // Five and six rows start above the top of a 186-pixel window; the next test passes each row
    // count's own height instead.
    for (const auto& p : przypadki) {
        const QRect pierwszy = MiejsceKamieniaUkladu(0, 0, p.n, p.R, kKamienW, kKamienH);
        EXPECT_EQ(pierwszy, QRect(p.lewy, p.goraPierwszego, 30, 40)) << p.R << " rows of " << p.n;
        EXPECT_EQ(MiejsceKamieniaUkladu(p.R - 1, 0, p.n, p.R, kKamienW, kKamienH).top(), p.goraOstatniego) << p.R;
        EXPECT_EQ(MiejsceKamieniaUkladu(0, p.n - 1, p.n, p.R, kKamienW, kKamienH).left(), p.lewy + (p.n - 1) * 31);
    }
}

// Hovered tiles are 33 x 44 with pitches of 34 and 47, so three of them span 102 and start at (207
// - 102) / 2 = 52, and two rows start at 100 - 47 = 53 and at 100.
TEST(MiejsceKamieniaUkladu, HoveredRowIsLargerAndRecentred) {
    EXPECT_EQ(MiejsceKamieniaUkladu(0, 0, 3, 2, kKamienWNad, kKamienHNad), QRect(52, 53, 33, 44));
    EXPECT_EQ(MiejsceKamieniaUkladu(1, 0, 3, 2, kKamienWNad, kKamienHNad), QRect(52, 100, 33, 44));
    EXPECT_EQ(MiejsceKamieniaUkladu(1, 2, 3, 2, kKamienWNad, kKamienHNad), QRect(120, 100, 33, 44));
}

// Up to three rows keep the 186-pixel window, and from four rows to five it grows by one 43-pixel
// pitch; the loop checks the last tile of every row against the area under the caption for one to
// nine rows.
TEST(WysokoscOknaWyboru, EveryRowAtRestLiesInsideTheWindowBelowTheCaption) {
    EXPECT_EQ(WysokoscOknaWyboru(1), 186);
    EXPECT_EQ(WysokoscOknaWyboru(3), 186);
    EXPECT_EQ(WysokoscOknaWyboru(4), 214);
    EXPECT_EQ(WysokoscOknaWyboru(5), 257);
    for (int R = 1; R <= 9; ++R) {
        const int h = WysokoscOknaWyboru(R);
        const QRect okno(0, kDolTytulu, kSzerokoscWyboru, h - kDolTytulu);
        for (int i = 0; i < R; ++i)
            EXPECT_TRUE(okno.contains(MiejsceKamieniaUkladu(i, 3, 4, R, kKamienW, kKamienH, kSzerokoscWyboru, h)))
                << "row " << i << " of " << R;
    }
}

// Equal meld strings collapse to their first index only when the rows are too many: two equal rows
// stay two, five or six rows with repeats keep each meld's first position, and five distinct kongs
// have nothing to collapse.
TEST(WierszeWyboru, RepeatsCollapseOnlyWhenTheRowsDoNotFit) {
    const struct {
        std::vector<std::string> uklady;
        std::vector<int> wiersze;
    } przypadki[] = {
        {{"K3K4K5"}, {0}},
        {{"K3K4K5", "K3K4K5"}, {0, 1}},
        {{"K1K1K1K1", "L2L2L2L2", "ScScScSc", "WnWnWnWn"}, {0, 1, 2, 3}},
        // K3 K3 K4 K4 K6 K6 K7 K7 offered a K5: each chow twice
        {{"K3K4K5", "K3K4K5", "K4K5K6", "K4K5K6", "K5K6K7", "K5K6K7"}, {0, 2, 4}},
        {{"K3K4K5", "K4K5K6", "K3K4K5", "K5K6K7", "K4K5K6"}, {0, 1, 3}},
        {{"K1K1K1K1", "L2L2L2L2", "ScScScSc", "WnWnWnWn", "B9B9B9B9"}, {0, 1, 2, 3, 4}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(WierszeWyboru(p.uklady), p.wiersze) << p.uklady.size();
}

// The enter event is sent straight to the tile and handled at once, so the hover layout can be
// checked on the next line without a real pointer.
void Najedz(QWidget* w) {
    QEnterEvent wejscie(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &wejscie);
}

void Opusc(QWidget* w) {
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(w, &wyjscie);
}

TEST(TFModalOknoWybierzUklad, RowsOfTilePicturesInTheProfileStyle) {
    TFModalOknoWybierzUklad okno;
    okno.Inicjuj({"K3K4K5", "ScScScSc"}, 1);
    EXPECT_EQ(okno.size(), QSize(207, 186));
    EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(okno.nrUkladu, -1);
    ASSERT_EQ(okno.licUklady.size(), 2u);
    ASSERT_EQ(okno.licUklady[0].size(), 3u);
    ASSERT_EQ(okno.licUklady[1].size(), 4u);
    // The second argument of Inicjuj turns up as the suffix of every picture name: K4_1 here, and
    // L1_0 after the call with 0.
    EXPECT_EQ(okno.licUklady[0][1]->NazwaObrazu(), "K4_1");
    EXPECT_EQ(okno.licUklady[1][3]->NazwaObrazu(), "Sc_1");
    EXPECT_FALSE(okno.licUklady[1][3]->pixmap().isNull());
    // Each row is centred on its own length: three tiles start at 57 and four tiles at 41.
    EXPECT_EQ(okno.licUklady[0][0]->geometry(), QRect(57, 57, 30, 40));
    EXPECT_EQ(okno.licUklady[1][0]->geometry(), QRect(41, 100, 30, 40));
    EXPECT_EQ(okno.licUklady[1][2]->cursor().shape(), Qt::PointingHandCursor);
    // Every tile of a row carries that row's index as its Tag property.
    EXPECT_EQ(okno.licUklady[1][2]->property("Tag").toInt(), 1);

    // a second use starts afresh
    okno.Inicjuj({"L1L2L3"}, 0);
    ASSERT_EQ(okno.licUklady.size(), 1u);
    EXPECT_EQ(okno.licUklady[0][0]->NazwaObrazu(), "L1_0");
    EXPECT_EQ(okno.licUklady[0][0]->geometry(), QRect(57, 78, 30, 40));
    // Only the three buttons of the new row are still children of the window; the seven from the
    // first call are gone, not merely hidden.
    EXPECT_EQ(okno.findChildren<PictureButton*>().size(), 3);
}

TEST(TFModalOknoWybierzUklad, HoverEnlargesOnlyThatRowAndLeavingRestoresIt) {
    TFModalOknoWybierzUklad okno;
    okno.Inicjuj({"K3K4K5", "K4K5K6"}, 0);
    // Hovering one tile enlarges its whole row, while row 1 stays at its rest size.
    Najedz(okno.licUklady[0][2]);
    EXPECT_EQ(okno.licUklady[0][0]->geometry(), QRect(52, 53, 33, 44));
    EXPECT_EQ(okno.licUklady[0][2]->geometry(), QRect(120, 53, 33, 44));
    EXPECT_EQ(okno.licUklady[1][0]->geometry(), QRect(57, 100, 30, 40));
    Opusc(okno.licUklady[0][2]);
    EXPECT_EQ(okno.licUklady[0][0]->geometry(), QRect(57, 57, 30, 40));

    Najedz(okno.licUklady[1][0]);
    EXPECT_EQ(okno.licUklady[1][1]->geometry(), QRect(86, 100, 33, 44));
    // With row 1 hovered, row 0 is back in its rest place, so only one row is enlarged at a time.
    EXPECT_EQ(okno.licUklady[0][1]->geometry(), QRect(88, 57, 30, 40));
    Opusc(okno.licUklady[1][0]);
    EXPECT_EQ(okno.licUklady[1][1]->geometry(), QRect(88, 100, 30, 40));
}

// Runs `akcja` on the chooser once its modal loop has started.
void GdyWybor(std::function<void(TFModalOknoWybierzUklad*)> akcja) {
    // A zero-delay timer fires only once an event loop runs, here the modal loop that WybierzUklad
    // enters, so activeModalWidget is the chooser by then; every action passed in ends the dialog
    // so that the call can return.
    QTimer::singleShot(0, [akcja] {
        auto* okno = qobject_cast<TFModalOknoWybierzUklad*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        akcja(okno);
    });
}

// Any tile answers for its row, whichever tile of it is clicked and whatever the second argument
// is.
TEST(WybierzUklad, AClickOnAnyTileOfARowChoosesIt) {
    GdyWybor([](TFModalOknoWybierzUklad* okno) { QTest::mouseClick(okno->licUklady[1][1], Qt::LeftButton); });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), 1);
    GdyWybor([](TFModalOknoWybierzUklad* okno) { QTest::mouseClick(okno->licUklady[0][2], Qt::LeftButton); });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6", "K5K6K7"}, 2, nullptr), 0);
}

TEST(WybierzUklad, ClosedWithoutAClickChoosesNothing) {
    GdyWybor([](TFModalOknoWybierzUklad* okno) { QTest::keyClick(okno, Qt::Key_Escape); });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), -1);
    GdyWybor([](TFModalOknoWybierzUklad* okno) { okno->close(); });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), -1);
    GdyWybor([](TFModalOknoWybierzUklad* okno) {
        // A right click chooses nothing and leaves the dialog open, so Escape still has to close
        // it.
        QTest::mouseClick(okno->licUklady[0][0], Qt::RightButton);
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), -1);
}

// A keyboard player chooses too: the first row is pointed at when the chooser opens, the
// arrows move round the rows, Enter takes the row pointed at, Esc takes nothing.
TEST(WybierzUklad, ArrowsAndEnterChooseARowAndEscChoosesNothing) {
    // With three rows the pointer wraps: Up from row 0 goes to row 2, and three Downs come back to
    // 0; Right moves like Down and Left like Up, and Return, Enter and Space all take the row
    // pointed at.
    const struct {
        std::vector<Qt::Key> klawisze;
        int wynik;
    } przypadki[] = {
        {{Qt::Key_Return}, 0},
        {{Qt::Key_Down, Qt::Key_Return}, 1},
        {{Qt::Key_Right, Qt::Key_Enter}, 1},
        {{Qt::Key_Up, Qt::Key_Return}, 2},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 0},
        {{Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}, 0},
        {{Qt::Key_Down, Qt::Key_Escape}, -1},
    };
    for (const auto& p : przypadki) {
        std::vector<int> wskazane;
        GdyWybor([&](TFModalOknoWybierzUklad* okno) {
            for (Qt::Key k : p.klawisze) {
                // The row is recorded before each key, so the first entry shows where the chooser
                // starts.
                wskazane.push_back(okno->WybranyWiersz());
                QTest::keyClick(okno, k);
            }
        });
        EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6", "K5K6K7"}, 0, nullptr), p.wynik) << p.klawisze.size();
        ASSERT_FALSE(wskazane.empty());
        EXPECT_EQ(wskazane[0], 0);
    }
}

// The row the keys point at is shown as the mouse shows it: enlarged, and only that one.
TEST(TFModalOknoWybierzUklad, TheCaptionStandsAboveTheRowsAndTheKeysEnlargeTheirRow) {
    TFModalOknoWybierzUklad okno;
    okno.Inicjuj({"K3K4K5", "K4K5K6"}, 0);
    EXPECT_EQ(okno.lTytul->text(), QString::fromUtf8("Wybierz układ"));
    EXPECT_LT(okno.lTytul->geometry().bottom(), okno.licUklady[0][0]->geometry().top());
    okno.show();
    EXPECT_TRUE(okno.lTytul->isVisible());
    EXPECT_EQ(okno.WybranyWiersz(), 0);
    // Once shown, row 0 is enlarged as the row pointed at, with no mouse over it, and Down returns
    // it to rest while row 1 grows.
    EXPECT_EQ(okno.licUklady[0][0]->size(), QSize(33, 44));
    QTest::keyClick(&okno, Qt::Key_Down);
    EXPECT_EQ(okno.WybranyWiersz(), 1);
    EXPECT_EQ(okno.licUklady[0][0]->geometry(), QRect(57, 57, 30, 40));
    EXPECT_EQ(okno.licUklady[1][1]->geometry(), QRect(86, 100, 33, 44));
    okno.reject();
}

TEST(WybierzUklad, CollapsedRowsAnswerWithTheCallersIndex) {
    const std::vector<std::string> chowy = {"K3K4K5", "K3K4K5", "K4K5K6", "K4K5K6", "K5K6K7", "K5K6K7"};
    GdyWybor([](TFModalOknoWybierzUklad* okno) {
        // Six chows, each twice, collapse to three rows, which keeps the three-row height; the
        // third row answers 4, the caller's index of the first K5K6K7.
        EXPECT_EQ(okno->licUklady.size(), 3u);
        EXPECT_EQ(okno->height(), 186);
        QTest::mouseClick(okno->licUklady[2][0], Qt::LeftButton);
    });
    EXPECT_EQ(WybierzUklad(chowy, 0, nullptr), 4);

    // five different kongs cannot collapse: the window grows to hold them
    GdyWybor([](TFModalOknoWybierzUklad* okno) {
        // Five distinct kongs need five rows, so the window is 257 tall and still holds the last
        // tile of the last row.
        EXPECT_EQ(okno->height(), 257);
        EXPECT_TRUE(okno->rect().contains(okno->licUklady[4][3]->geometry()));
        QTest::mouseClick(okno->licUklady[4][3], Qt::LeftButton);
    });
    EXPECT_EQ(WybierzUklad({"K1K1K1K1", "L2L2L2L2", "ScScScSc", "WnWnWnWn", "B9B9B9B9"}, 0, nullptr), 4);
}

TEST(ZastepczyWyborUkladu, AnswersInsteadOfTheWindowWhileItLives) {
    std::vector<std::string> zapytane;
    {
        // While this object lives, WybierzUklad returns the callback's answer and passes it the
        // meld list, with no window to drive.
        ZastepczyWyborUkladu zastepczy([&](const std::vector<std::string>& uklady) {
            zapytane = uklady;
            return 1;
        });
        EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), 1);
    }
    EXPECT_EQ(zapytane, (std::vector<std::string>{"K3K4K5", "K4K5K6"}));
    // Once the object has left its scope, the window answers again.
    GdyWybor([](TFModalOknoWybierzUklad* okno) { okno->reject(); });
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, nullptr), -1);
}

}  // namespace
