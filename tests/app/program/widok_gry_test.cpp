/*
 * Checks that KWidokGry shows messages, the between-hands settings, the start menu and hand
 * results through the main window, and that KZegarQt keeps a QTimer in step with the engine's
 * KZegar. Message boxes and result pages are caught by ZastepczeDialogi and ZastepczyWynikPartii,
 * which record what they are given. The one real result dialog is checked and closed from a queued
 * call while it runs modally.
 */
#include "app/WidokGry.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "app/Globalne.h"
#include "app/ModalOknoWynikPartii.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "tests/app/program/Srodowisko.h"
#include "app/ZegarQt.h"

TEST(KWidokGry, MessagesAndScreensGoThroughTheMainWindow) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    KWidokGry widok(okno);

    std::vector<std::pair<int, QString>> pokazane;
    QWidget* wlasciciel = nullptr;
    {
        // The replacement lasts for this one message only; tryb 0 and the main window as owner are
        // what PokazKomunikat passes to it.
        ZastepczeDialogi zastepcze([&](int tryb, const QString& tekst, QWidget* w) {
            pokazane.emplace_back(tryb, tekst);
            wlasciciel = w;
            return 0;
        });
        widok.PokazKomunikat("Gracz Ala wygrał partię.");
    }
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0], std::make_pair(0, QString::fromUtf8("Gracz Ala wygrał partię.")));
    EXPECT_EQ(wlasciciel, &okno);

    okno.panRozgrywkaGL->show();
    // Between hands the table is hidden, the settings shown and their screen type set to the
    // in-game one.
    widok.PokazUstawieniaMiedzyPartiami();
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno.menuTypOknaUstawien, "rozgrywkowe");

    okno.panRozgrywkaGL->show();
    okno.menuTypOknaStartowego = "rozgrywkowe";
    // Opening the start menu resets a type left at rozgrywkowe back to startowe.
    widok.PokazMenuStartowe();
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
}

namespace {

// A won hand with fixed players, points and bonus, enough for a result page to be drawn.
KWynikPartii WygranaAli() {
    KWynikPartii w;
    w.gracz = "Ala";
    w.gracze = {"Ala", "Bolek", "Celina", "Darek"};
    w.punkty = 3;
    w.mahjong = "K1K2K3 L5L5L5 B7B8B9 ScScSc WnWn";
    w.premie = {"43"};
    return w;
}

}  // namespace

TEST(KWidokGry, HandResultIsAModalDialogOfTheMainWindowUsedOnce) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    KWidokGry widok(okno);
    okno.ustawienia.setTypMahjonga = TypMahjonga::hongkong;
    okno.wyglad.setStylKamieni = "wschodni";
    const KWynikPartii wygrana = WygranaAli();
    KPokazWyniku pokaz;
    pokaz.wynik = &wygrana;
    pokaz.nrPartii = 0;
    pokaz.ostatniaPartia = 1;
    pokaz.liczbaPartii = 2;

    bool widziany = false;
    // The dialog runs modally, so PokazWynikJednejPartii does not return until it closes; this
    // queued call runs inside its event loop, checks it and clicks Next. ASSERT_NE returns from
    // the lambda only, which is why widziany is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFModalOknoWynikPartii*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        widziany = true;
        EXPECT_EQ(dialog->parentWidget(), &okno);
        // Under hongkong rules the header ends with the fan column.
        EXPECT_EQ(dialog->Widok().naglowek.back().tekst, "fan");
        ASSERT_FALSE(dialog->winUklady.empty());
        EXPECT_EQ(dialog->winUklady[0][0]->pixmap().cacheKey(), FPictures->Obraz("K1_1").cacheKey());
        QTest::mouseClick(dialog->pNastepna, Qt::LeftButton);
    });
    // Next closes the dialog with answer 2, which the call passes back.
    EXPECT_EQ(widok.PokazWynikJednejPartii(pokaz), 2);
    EXPECT_TRUE(widziany);
    // The dialog is destroyed after its one use.
    EXPECT_TRUE(okno.findChildren<TFModalOknoWynikPartii*>().isEmpty());
}

TEST(KWidokGry, ResultsPageThroughTheHandsOfTheGame) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    okno.ustawienia.setIlePartii = 3;
    okno.rozgrywka.nrPartii = 1;
    okno.rozgrywka.stan = StanRozgrywki::mahjong;
    okno.rozgrywka.wynikiPartii[0] = WygranaAli();

    std::vector<int> strony;
    // Each answer moves the page: starting at hand 1, answer 1 goes back to 0, 1 again stays at 0
    // as there is no earlier hand, 2 goes on to 1 and 0 closes, giving pages 1, 0, 0, 1.
    std::vector<int> odpowiedzi = {1, 1, 2, 0};
    ZastepczyWynikPartii zastepczy([&](const KPokazWyniku& p) {
        strony.push_back(p.nrPartii);
        EXPECT_EQ(p.wynik, &okno.rozgrywka.wynikiPartii[static_cast<size_t>(p.nrPartii)]);
        EXPECT_EQ(p.ostatniaPartia, 1);
        EXPECT_EQ(p.liczbaPartii, 3);
        // The mahjong state means the hand is over, so no page is shown as still being played.
        EXPECT_FALSE(p.czyPartiaTrwa);
        const int odpowiedz = odpowiedzi.front();
        odpowiedzi.erase(odpowiedzi.begin());
        return odpowiedz;
    });
    ASSERT_NE(FOknoRozgrywka, nullptr);
    FOknoRozgrywka->PokazWynikiPartii();
    EXPECT_EQ(strony, (std::vector<int>{1, 0, 0, 1}));
}

TEST(KZegarQt, FollowsTheEngineTimerAndTicksOnlyWhileItIsOn) {
    KZegar zegar(1000);
    int tiki = 0;
    {
        // The driver's QTimer runs only while zegar is on, with zegar's interval, and Tik calls
        // the callback only while zegar is on.
        KZegarQt qt(zegar, [&] { ++tiki; });
        EXPECT_FALSE(qt.Timer().isActive());
        EXPECT_EQ(qt.Timer().interval(), 1000);

        zegar.Wlacz();
        EXPECT_TRUE(qt.Timer().isActive());
        qt.Tik();
        qt.Tik();
        EXPECT_EQ(tiki, 2);

        zegar.Wylacz();
        EXPECT_FALSE(qt.Timer().isActive());
        qt.Tik();  // queued before the switch: ignored
        EXPECT_EQ(tiki, 2);
        zegar.Wlacz();
    }
    // Once the driver is gone the engine's timer can still be switched.
    zegar.Wylacz();
    EXPECT_FALSE(zegar.CzyWlaczony());

    // A driver built over a timer that is already on starts active at once.
    KZegar wlaczony(500);
    wlaczony.Wlacz();
    KZegarQt pozniej(wlaczony, [] {});
    EXPECT_TRUE(pozniej.Timer().isActive());
    EXPECT_EQ(pozniej.Timer().interval(), 500);
}
