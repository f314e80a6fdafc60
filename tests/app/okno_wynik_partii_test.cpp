// The hand-result dialog as a window: its controls, the pictures it paints, the list that
// scrolls, and the way out of its modal loop by keys and buttons.
#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/ModalOknoWynikPartii.h"
#include "app/Pictures.h"

namespace {

// Builds the winning hand that every test here shows; the tests below expect its mahjong string to
// yield three tile groups and its seven premie entries to yield seven description labels.
KWynikPartii Wygrana() {
    KWynikPartii w;
    w.gracz = "Celina";
    w.gracze = {"Ala", "Bolek", "Celina", "Darek"};
    w.punkty = 24;
    w.mahjong = "K1K2K3 ScScSc WnWn";
    w.wyniki = {-999, 0, -32, 0, -32, 0, -999, -32, 0, -32, 32, 32, -999, 32, 96, 0, 0, -32, -999, -32};
    // one long description among short ones, and more elements than the list holds
    w.premie = {"43", "70", "69", "70", "69", "70", "69"};
    return w;
}

KPokazWyniku Pokaz(const KWynikPartii& w, int nr, int ostatnia) {
    KPokazWyniku p;
    // Only the address is stored, so the KWynikPartii must outlive the returned value; each test
    // keeps it as a local const for its whole body.
    p.wynik = &w;
    p.nrPartii = nr;
    p.ostatniaPartia = ostatnia;
    // The tests vary only nr and ostatnia: (0, 0) leaves both paging buttons disabled, and (1, 2)
    // enables both.
    p.liczbaPartii = 4;
    return p;
}

TEST(TFModalOknoWynikPartii, ControlsWhereTheDialogKeepsThem) {
    const KWynikPartii w = Wygrana();
    TFModalOknoWynikPartii okno;
    okno.Inicjuj(Pokaz(w, 1, 2), TypMahjonga::chinski, 1);
    // The dialog has a fixed size, and every geometry below is an absolute pixel position inside
    // it.
    EXPECT_EQ(okno.size(), QSize(927, 667));
    EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(okno.pZamknij->geometry(), QRect(809, 624, 91, 15));
    EXPECT_EQ(okno.pPoprzednia->geometry(), QRect(23, 624, 116, 15));
    EXPECT_EQ(okno.pNastepna->geometry(), QRect(207, 624, 104, 15));
    EXPECT_EQ(okno.pScrollUp->geometry(), QRect(884, 573, 20, 10));
    EXPECT_EQ(okno.pScrollDown->geometry(), QRect(884, 589, 20, 10));
    EXPECT_EQ(okno.panPremie->geometry(), QRect(23, 413, 854, 186));
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijUp");
    EXPECT_EQ(okno.pPoprzednia->NazwaObrazu(), "pPoprzedniaUp");
    EXPECT_EQ(okno.pNastepna->NazwaObrazu(), "pNastepnaUp");
    EXPECT_EQ(okno.pScrollDown->NazwaObrazu(), "pScrollDownUp");

    // The space-separated groups of the mahjong string become rows of tile labels: "K1K2K3" gives
    // 3 labels and "WnWn" gives 2.
    ASSERT_EQ(okno.winUklady.size(), 3u);
    EXPECT_EQ(okno.winUklady[0].size(), 3u);
    EXPECT_EQ(okno.winUklady[2].size(), 2u);
    EXPECT_EQ(okno.winUklady[1][0]->geometry(), QRect(130, 47, 30, 40));
    // Comparing cacheKey checks that the label shows the store's own pixmap for "Sc_1", not just a
    // copy with equal pixels.
    EXPECT_EQ(okno.winUklady[1][0]->pixmap().cacheKey(), FPictures->Obraz("Sc_1").cacheKey());

    // Each premie entry gets one label, parented to panPremie so that it scrolls and clips with
    // the panel.
    ASSERT_EQ(okno.lOpisy.size(), 7u);
    const QLabel* pierwszy = okno.lOpisy[0];
    EXPECT_EQ(pierwszy->parentWidget(), okno.panPremie);
    EXPECT_EQ(pierwszy->x(), 502);
    EXPECT_EQ(pierwszy->width(), 350);
    // The label's top comes from the row layout that WierszePremii computes, so the widget and the
    // layout must agree.
    EXPECT_EQ(pierwszy->y(), okno.WierszePremii()[0].goraOpisu);
    EXPECT_EQ(pierwszy->palette().color(QPalette::WindowText), QColor(196, 164, 148));
    EXPECT_TRUE(pierwszy->wordWrap());
    // the long description wraps: its row is taller than the short ones
    EXPECT_GT(pierwszy->height(), 28);
    EXPECT_EQ(pierwszy->y(), 6);
    const int jednaLinia = QFontMetrics(okno.panPremie->font()).height();
    // A description that fits on one line of the panel font sits 7 pixels lower. If the first
    // label is 40 high, the second starts at 40 + 6 + 6 = 52, or at 59 when it is a single line.
    const int nizej = okno.lOpisy[1]->height() <= jednaLinia ? 7 : 0;
    EXPECT_EQ(okno.lOpisy[1]->y(), pierwszy->height() + 6 + 6 + nizej);
}

TEST(TFModalOknoWynikPartii, ScrollingMovesTheListAndStopsAtBothEnds) {
    const KWynikPartii w = Wygrana();
    TFModalOknoWynikPartii okno;
    okno.Inicjuj(Pokaz(w, 0, 0), TypMahjonga::chinski, 0);
    okno.show();
    // Taken before the dialog scrolls, so the test can show that the row moved up rather than was
    // only hidden.
    const int goraDrugiego = okno.lOpisy[1]->y();
    QTest::mouseClick(okno.pScrollDown, Qt::LeftButton);
    // indexPremii is the first description shown; one click down moves it from 0 to 1.
    EXPECT_EQ(okno.indexPremii, 1);
    EXPECT_FALSE(okno.lOpisy[0]->isVisible());
    EXPECT_TRUE(okno.lOpisy[1]->isVisible());
    EXPECT_LT(okno.lOpisy[1]->y(), goraDrugiego);
    // The layout covers only the rows from indexPremii on: 7 entries minus 1 gives 6 rows.
    EXPECT_EQ(okno.WierszePremii().size(), 6u);
    // Ten more steps go past the end, and the index stops at 6, the last entry, leaving one row.
    for (int i = 0; i < 10; ++i) okno.pScrollDownClick();
    EXPECT_EQ(okno.indexPremii, 6);
    EXPECT_EQ(okno.WierszePremii().size(), 1u);
    EXPECT_EQ(okno.lOpisy[6]->y(), okno.WierszePremii()[0].goraOpisu);
    // The last row is placed at the top: 6, or 13 when it is a one-liner (6 + 7).
    EXPECT_TRUE(okno.lOpisy[6]->y() == 6 || okno.lOpisy[6]->y() == 13);
    // Ten clicks up from 6 stop at 0 instead of going negative.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(okno.pScrollUp, Qt::LeftButton);
    EXPECT_EQ(okno.indexPremii, 0);
    EXPECT_TRUE(okno.lOpisy[0]->isVisible());
}

void Najedz(QWidget* w) {
    // The event goes straight to the widget, so hover handling runs without moving the real
    // pointer; the local, scene and global positions are all (1, 1).
    QEnterEvent wejscie(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &wejscie);
}

TEST(TFModalOknoWynikPartii, DisabledPagingButtonsIgnoreHoverAndClicks) {
    const KWynikPartii w = Wygrana();
    TFModalOknoWynikPartii okno;
    okno.Inicjuj(Pokaz(w, 0, 0), TypMahjonga::chinski, 0);
    okno.show();
    for (PictureButton* p : {okno.pPoprzednia, okno.pNastepna}) {
        // A disabled button shows its objectName picture with "Disable" appended, and neither
        // hover nor a click changes it.
        EXPECT_EQ(p->NazwaObrazu(), p->objectName() + "Disable");
        EXPECT_EQ(p->cursor().shape(), Qt::ArrowCursor);
        Najedz(p);
        EXPECT_EQ(p->NazwaObrazu(), p->objectName() + "Disable");
        QTest::mouseClick(p, Qt::LeftButton);
    }
    // Calling the slots directly must also do nothing: the dialog stays visible and wynik keeps 0.
    okno.pPoprzedniaClick();
    okno.pNastepnaClick();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.wynik, 0);

    // Calling Inicjuj again on the same dialog, now with hand 1 of 2, enables the buttons: a hand
    // cursor, and the "Down" picture while the pointer is over them.
    okno.Inicjuj(Pokaz(w, 1, 2), TypMahjonga::chinski, 0);
    EXPECT_EQ(okno.pNastepna->cursor().shape(), Qt::PointingHandCursor);
    Najedz(okno.pNastepna);
    EXPECT_EQ(okno.pNastepna->NazwaObrazu(), "pNastepnaDown");
    Najedz(okno.pZamknij);
    EXPECT_EQ(okno.pZamknij->NazwaObrazu(), "pZamknijDown");
}

TEST(TFModalOknoWynikPartii, TextIsDrawnOnceOntoTheBackground) {
    const KWynikPartii w = Wygrana();
    KWynikPartii remis = w;
    remis.mahjong.clear();
    TFModalOknoWynikPartii czyste;
    // A dialog that was never initialised gives the bare background, used as the reference.
    const QImage tlo = czyste.Image1->pixmap().toImage();
    TFModalOknoWynikPartii okno;
    okno.Inicjuj(Pokaz(w, 0, 0), TypMahjonga::chinski, 0);
    const QImage wygrana = okno.Image1->pixmap().toImage();
    // Both bands must differ from the bare background because text was painted into them.
    EXPECT_NE(wygrana.copy(28, 24, 300, 14), tlo.copy(28, 24, 300, 14));
    EXPECT_NE(wygrana.copy(169, 200, 600, 12), tlo.copy(169, 200, 600, 12));
    // This band stays exactly as it was on the bare background.
    EXPECT_EQ(wygrana.copy(0, 350, 927, 50), tlo.copy(0, 350, 927, 50));

    // a second use paints on a clean background, not over the first hand's text
    okno.Inicjuj(Pokaz(remis, 0, 0), TypMahjonga::chinski, 0);
    TFModalOknoWynikPartii nowe;
    nowe.Inicjuj(Pokaz(remis, 0, 0), TypMahjonga::chinski, 0);
    // Identical pixels to a fresh dialog show that the first hand's text did not survive the
    // second Inicjuj.
    EXPECT_EQ(okno.Image1->pixmap().toImage(), nowe.Image1->pixmap().toImage());
    // A hand with no mahjong string leaves no tile groups.
    EXPECT_TRUE(okno.winUklady.empty());
    // Equal label counts show that the first use's labels were removed, not left alongside the new
    // ones.
    EXPECT_EQ(okno.findChildren<QLabel*>().size(), nowe.findChildren<QLabel*>().size());
}

// Runs `akcja` on the dialog once its modal loop has started.
void GdyWynik(std::function<void(TFModalOknoWynikPartii*)> akcja) {
    // A zero-delay timer fires only once an event loop runs, which is the modal loop started by
    // PokazWynikPartii; by then activeModalWidget returns the dialog. ASSERT_NE only leaves the
    // lambda.
    QTimer::singleShot(0, [akcja] {
        auto* okno = qobject_cast<TFModalOknoWynikPartii*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        akcja(okno);
    });
}

// Each case ends the modal loop in one way and names the value PokazWynikPartii must return. With
// hand 1 shown, previous gives 1 and next gives 2; the other exits give 0.
TEST(PokazWynikPartii, KeysAndButtonsSayWhereToGo) {
    const KWynikPartii w = Wygrana();
    const struct {
        const char* opis;
        std::function<void(TFModalOknoWynikPartii*)> akcja;
        int wynik;
    } przypadki[] = {
        {"Enter", [](TFModalOknoWynikPartii* o) { QTest::keyClick(o, Qt::Key_Return); }, 0},
        {"keypad Enter", [](TFModalOknoWynikPartii* o) { QTest::keyClick(o, Qt::Key_Enter); }, 0},
        {"Esc", [](TFModalOknoWynikPartii* o) { QTest::keyClick(o, Qt::Key_Escape); }, 0},
        {"close", [](TFModalOknoWynikPartii* o) { QTest::mouseClick(o->pZamknij, Qt::LeftButton); }, 0},
        {"previous", [](TFModalOknoWynikPartii* o) { QTest::mouseClick(o->pPoprzednia, Qt::LeftButton); }, 1},
        {"next", [](TFModalOknoWynikPartii* o) { QTest::mouseClick(o->pNastepna, Qt::LeftButton); }, 2},
        {"window closed", [](TFModalOknoWynikPartii* o) { o->close(); }, 0},
        {"scroll, then next",
         [](TFModalOknoWynikPartii* o) {
             // Neither Space nor the scroll click may end the loop; only the click on next does.
             QTest::keyClick(o, Qt::Key_Space);
             QTest::mouseClick(o->pScrollDown, Qt::LeftButton);
             QTest::mouseClick(o->pNastepna, Qt::LeftButton);
         },
         2},
    };
    for (const auto& p : przypadki) {
        GdyWynik(p.akcja);
        EXPECT_EQ(PokazWynikPartii(Pokaz(w, 1, 2), TypMahjonga::chinski, 0, nullptr), p.wynik) << p.opis;
        // No modal widget may remain, so the next case's timer finds the new dialog and not a
        // leftover one.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Hand 2 is also the last one, so next leaves the dialog open; previous then ends it with 1.
TEST(PokazWynikPartii, OnTheLastHandNextDoesNothingUntilClosed) {
    const KWynikPartii w = Wygrana();
    GdyWynik([](TFModalOknoWynikPartii* o) {
        QTest::mouseClick(o->pNastepna, Qt::LeftButton);
        EXPECT_TRUE(o->isVisible());
        QTest::mouseClick(o->pPoprzednia, Qt::LeftButton);
    });
    EXPECT_EQ(PokazWynikPartii(Pokaz(w, 2, 2), TypMahjonga::chinski, 0, nullptr), 1);
}

TEST(ZastepczyWynikPartii, AnswersInsteadOfTheDialogWhileItLives) {
    const KWynikPartii w = Wygrana();
    std::vector<int> strony;
    {
        // While this object lives, PokazWynikPartii calls the given function with its KPokazWyniku
        // instead of opening the dialog, and returns the function's result.
        ZastepczyWynikPartii zastepczy([&](const KPokazWyniku& p) {
            strony.push_back(p.nrPartii);
            return 2;
        });
        EXPECT_EQ(PokazWynikPartii(Pokaz(w, 1, 2), TypMahjonga::chinski, 0, nullptr), 2);
    }
    // The replacement ran exactly once and saw hand 1.
    EXPECT_EQ(strony, std::vector<int>{1});
    // The replacement was destroyed at the end of the block, so the real dialog opens again and
    // Esc gives 0.
    GdyWynik([](TFModalOknoWynikPartii* o) { QTest::keyClick(o, Qt::Key_Escape); });
    EXPECT_EQ(PokazWynikPartii(Pokaz(w, 1, 2), TypMahjonga::chinski, 0, nullptr), 0);
}

}  // namespace
