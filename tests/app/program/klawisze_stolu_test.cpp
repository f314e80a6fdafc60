// The table's keys in the whole program on Xvfb, reached as a player reaches them: the start
// menu and the setup screen clicked with the mouse, then keys typed into the main window as
// the window system delivers them (to whichever widget holds the keyboard focus).
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/Globalne.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/ModalOknoWybierzUklad.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "tests/app/program/ProfilTestowy.h"
#include "render/WejscieStolu.h"
#include "tests/app/program/Srodowisko.h"

namespace {

constexpr int LOKALNY = 2;

class KlawiszeStolu : public ::testing::Test {
protected:
    void SetUp() override {
        okno = new TFOknoGlowne(sesja, dane.Folder() / "program");
        WybierzProfil("Ala");
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
        FOknoStartowe->show();
    }
    void TearDown() override { delete okno; }

    void Kliknij(PictureButton* p) {
        ASSERT_TRUE(p->isVisible()) << p->objectName().toStdString();
        QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
    }
    // A key as the window system sends it: to the window, which hands it to its focus.
    void Klawisz(Qt::Key klawisz) { QTest::keyClick(okno->windowHandle(), klawisz); }

    // From the start menu through the setup screen to a dealt table, with the mouse.
    void NowaGraMysza() {
        Kliknij(FOknoStartowe->Przycisk(pmPojedyncza));
        ASSERT_TRUE(FOknoUstawieniaGry->isVisible());
        Kliknij(FOknoUstawieniaGry->pStart);
        ASSERT_TRUE(okno->panRozgrywkaGL->isVisible());
        ASSERT_EQ(okno->ustawienia.menuEtap, EtapMenu::rozgrywka);
    }
    // Plays the bots on at once, passing every claim, until the local player is to discard.
    void DoRuchuGracza() {
        const KRozgrywka& r = okno->rozgrywka;
        for (int krok = 0; krok < 500 && !(r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie); ++krok) {
            if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja)
                FOknoRozgrywka->LicytujDalej();
            else if (FOknoRozgrywka->tmOpoznijBota.CzyWlaczony())
                FOknoRozgrywka->tmOpoznijBotaTimer();
            else
                QTest::qWait(5);
        }
        ASSERT_EQ(r.aktywnyGracz, LOKALNY);
        ASSERT_EQ(r.stan, StanRozgrywki::odrzucanie);
    }
    int Odrzucone() const {
        int ile = 0;
        for (const KKamien& k : okno->rozgrywka.kamienie) ile += k.stan == Stan::odrz;
        return ile;
    }

    KTymczasoweDane dane;
    std::vector<QString> komunikaty;
    int odpowiedz = 0;  // what every message box answers
    ZastepczeDialogi dialogi{[this](int, const QString& tekst, QWidget*) {
                                 komunikaty.push_back(tekst);
                                 return odpowiedz;
                             },
                             [](int, const QString&, const QString&, int, int, QWidget*) { return QString("zapis"); }};
    KSesjaGry sesja;
    TFOknoGlowne* okno = nullptr;
};

TEST_F(KlawiszeStolu, LeftAndEnterDiscardAndEscOpensTheMenu) {
    NowaGraMysza();
    DoRuchuGracza();
    const int przed = Odrzucone();
    Klawisz(Qt::Key_Left);
    const int wybrany = okno->zaznaczenie.glOdrzucany;
    ASSERT_GE(wybrany, 0);
    Klawisz(Qt::Key_Return);
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno->rozgrywka.kamienie[wybrany].stan, Stan::odrz);
    EXPECT_EQ(Odrzucone(), przed + 1);

    // Even a key that reaches the hidden setup screen is not its START any more.
    QTest::keyClick(FOknoUstawieniaGry, Qt::Key_Return);
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(Odrzucone(), przed + 1);

    Klawisz(Qt::Key_Escape);
    EXPECT_TRUE(FOknoStartowe->isVisible());
    EXPECT_FALSE(okno->panRozgrywkaGL->isVisible());
    EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
    EXPECT_TRUE(komunikaty.empty());
}

// Saved from the in-game menu and back at the table: Enter is the table's key, not the
// menu's, so it neither opens a new game's setup nor leaves the table.
TEST_F(KlawiszeStolu, AfterASaveAndBackEnterStaysAtTheTable) {
    NowaGraMysza();
    Klawisz(Qt::Key_Escape);
    ASSERT_TRUE(FOknoStartowe->isVisible());
    Kliknij(FOknoStartowe->Przycisk(pmZapiszGre));
    ASSERT_TRUE(okno->rozgrywka.czyGraZapisana);
    Kliknij(FOknoStartowe->Przycisk(pmPowrotDoGry));
    ASSERT_TRUE(okno->panRozgrywkaGL->isVisible());
    DoRuchuGracza();
    const int przed = Odrzucone();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Return}) {
        Klawisz(k);
        EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
        EXPECT_TRUE(FOknoStartowe->isHidden());
        EXPECT_EQ(okno->ustawienia.menuEtap, EtapMenu::rozgrywka);
    }
    EXPECT_GE(Odrzucone(), przed);
    EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
}

// The program's own message box holds a single game while it is open: a refused claim's
// message neither lets the move clock run down nor the bots play on behind it.
TEST_F(KlawiszeStolu, AMessageBoxHoldsTheClockAndTheBots) {
    ZastepczeDialogi prawdziwe{{}, {}};
    NowaGraMysza();
    ASSERT_EQ(okno->ustawienia.setCzasRuchu, 15);
    KRozgrywka& r = okno->rozgrywka;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;
    for (int krok = 0; krok < 500 && !(r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja); ++krok) {
        if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie)
            sterownik.OdrzucWybranyKamien(LOKALNY, 0);
        else if (sterownik.tmOpoznijBota.CzyWlaczony())
            sterownik.tmOpoznijBotaTimer();
        else
            QTest::qWait(5);
    }
    ASSERT_EQ(r.aktywnyGracz, LOKALNY);
    ASSERT_EQ(r.stan, StanRozgrywki::licytacja);
    ASSERT_TRUE(sterownik.tmRozgrywka.CzyWlaczony());
    r.gracze[LOKALNY].mozliwePungi.clear();
    const int czas = r.liczCzasRuchu;

    // While the box is up: both timers stand, and 1.5 s later nothing has moved.
    struct {
        QString tekst;
        bool zegar = true;
        int czas = -1;
        StanRozgrywki stan = StanRozgrywki::koniec;
    } wOknie;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        wOknie.tekst = box->lTresc->text();
        QTest::qWait(1500);
        wOknie.zegar = sterownik.tmRozgrywka.CzyWlaczony();
        wOknie.czas = r.liczCzasRuchu;
        wOknie.stan = r.stan;
        box->pOkClick();
    });
    Klawisz(Qt::Key_P);
    EXPECT_EQ(wOknie.tekst, QString::fromUtf8("Nie możesz zgłosić układu PUNG."));
    EXPECT_FALSE(wOknie.zegar);
    EXPECT_EQ(wOknie.czas, czas);
    EXPECT_EQ(wOknie.stan, StanRozgrywki::licytacja);
    // Closed: the clock runs on from where it stood and the claim chance is still there.
    EXPECT_TRUE(sterownik.tmRozgrywka.CzyWlaczony());
    EXPECT_EQ(r.liczCzasRuchu, czas);
    EXPECT_EQ(r.aktywnyGracz, LOKALNY);
    EXPECT_EQ(r.stan, StanRozgrywki::licytacja);

    // A bot waiting on its delay waits while a box is open, and goes on after it.
    sterownik.LicytujDalej();
    for (int krok = 0; krok < 200 && !sterownik.tmOpoznijBota.CzyWlaczony(); ++krok) QTest::qWait(5);
    ASSERT_TRUE(sterownik.tmOpoznijBota.CzyWlaczony());
    const std::size_t ruchy = r.licytacja.size();
    const int aktywny = r.aktywnyGracz;
    bool botWOknie = true;
    QTimer::singleShot(50, [&] {
        QTest::qWait(1500);
        botWOknie = sterownik.tmOpoznijBota.CzyWlaczony();
        if (auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget())) box->pOkClick();
    });
    PokazKomunikat(0, "Czytam", okno);
    EXPECT_FALSE(botWOknie);
    EXPECT_EQ(r.licytacja.size(), ruchy);
    EXPECT_EQ(r.aktywnyGracz, aktywny);
    EXPECT_TRUE(sterownik.tmOpoznijBota.CzyWlaczony());
}

// The setup screen opened with U during the player's move holds the game the same way; Esc
// brings the table back with the clock where it stood.
TEST_F(KlawiszeStolu, TheSetupDuringAMoveHoldsTheClock) {
    NowaGraMysza();
    DoRuchuGracza();
    const KRozgrywka& r = okno->rozgrywka;
    const int czas = r.liczCzasRuchu;
    Klawisz(Qt::Key_U);
    ASSERT_TRUE(FOknoUstawieniaGry->isVisible());
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    QTest::qWait(1200);
    EXPECT_EQ(r.liczCzasRuchu, czas);
    Klawisz(Qt::Key_Escape);
    ASSERT_TRUE(okno->panRozgrywkaGL->isVisible());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_EQ(r.liczCzasRuchu, czas);
    EXPECT_EQ(r.aktywnyGracz, LOKALNY);
    EXPECT_EQ(r.stan, StanRozgrywki::odrzucanie);
}

// In the in-game menu the game stands; a box opened there (the save's name) leaves it
// standing when it closes.
TEST_F(KlawiszeStolu, ABoxInTheMenuDoesNotResumeTheGame) {
    ZastepczeDialogi prawdziwe{{}, {}};
    NowaGraMysza();
    Klawisz(Qt::Key_Escape);
    ASSERT_TRUE(FOknoStartowe->isVisible());
    ASSERT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    // clang-format off
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget()))
            box->pOkClick();
    });
    // clang-format on
    PokazKomunikat(0, "Czytam", FOknoStartowe);
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    Kliknij(FOknoStartowe->Przycisk(pmPowrotDoGry));
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
}

// The keys a player presses out of habit at the table: Esc opens the in-game menu on the way
// back, Enter takes it, and Enter at the table is the table's own; Esc in the in-game menu
// returns to the table. Nothing asks about a new game or about quitting.
TEST_F(KlawiszeStolu, EscEnterEnterAtTheTableKeepsTheGame) {
    NowaGraMysza();
    for (int runda = 0; runda < 2; ++runda) {
        Klawisz(Qt::Key_Escape);
        ASSERT_TRUE(FOknoStartowe->isVisible());
        EXPECT_EQ(FOknoStartowe->zoom, pmPowrotDoGry);
        EXPECT_EQ(FOknoStartowe->Przycisk(pmPowrotDoGry)->NazwaObrazu(), "pPowrotDoGryDown");
        Klawisz(runda == 0 ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_TRUE(FOknoStartowe->isHidden());
        EXPECT_TRUE(okno->panRozgrywkaGL->isVisible());
        EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
        Klawisz(Qt::Key_Return);
        EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
        EXPECT_EQ(okno->ustawienia.menuEtap, EtapMenu::rozgrywka);
        EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
    }
    EXPECT_TRUE(komunikaty.empty());
}

// A question box closed by the window system (its close request, not a key or a button)
// gives the safe answer: the unsaved game is kept.
TEST_F(KlawiszeStolu, AQuestionClosedByTheWindowSystemKeepsTheGame) {
    ZastepczeDialogi prawdziwe{{}, {}};
    NowaGraMysza();
    Klawisz(Qt::Key_Escape);
    ASSERT_TRUE(FOknoStartowe->isVisible());
    QString pytanie;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        pytanie = box->lTresc->text();
        box->windowHandle()->close();
    });
    Kliknij(FOknoStartowe->Przycisk(pmPojedyncza));
    EXPECT_EQ(pytanie, QString::fromUtf8("Bieżąca gra nie została zapisana. Czy mimo tego chcesz rozpocząć nową?"));
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
    EXPECT_TRUE(FOknoStartowe->isVisible());
    EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
    Kliknij(FOknoStartowe->Przycisk(pmPowrotDoGry));
    EXPECT_TRUE(okno->panRozgrywkaGL->isVisible());
}

// The window's close control during a hand, at the table or in the setup opened from it,
// asks about the unsaved game; No keeps the window and the game.
TEST_F(KlawiszeStolu, ClosingTheWindowMidHandAsksAboutTheUnsavedGame) {
    NowaGraMysza();
    odpowiedz = 1;
    EXPECT_FALSE(okno->windowHandle()->close());
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], QString::fromUtf8(tekstPytanieNiezapisanaGra));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->panRozgrywkaGL->isVisible());
    Klawisz(Qt::Key_U);
    ASSERT_TRUE(FOknoUstawieniaGry->isVisible());
    EXPECT_FALSE(okno->windowHandle()->close());
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], QString::fromUtf8(tekstPytanieNiezapisanaGra));
    EXPECT_TRUE(okno->isVisible());
}

// A box about the table (a refused claim) stands in the table's top band, clear of the
// discards in its centre; away from the table boxes stay centred on the screen.
TEST_F(KlawiszeStolu, ABoxAtTheTableLeavesTheTablesCentreClear) {
    ZastepczeDialogi prawdziwe{{}, {}};
    NowaGraMysza();
    const QRect stol(okno->panRozgrywkaGL->mapToGlobal(QPoint(0, 0)), okno->panRozgrywkaGL->size());
    const QRect srodek(stol.center() - QPoint(200, 150), QSize(400, 300));
    const auto miejsceOkna = [this](QWidget* wlasciciel) {
        QRect miejsce;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            miejsce = box->geometry();
            box->pOkClick();
        });
        PokazKomunikat(0, QString::fromUtf8(tekstNiePung), wlasciciel);
        return miejsce;
    };
    const QRect przyStole = miejsceOkna(okno);
    EXPECT_TRUE(stol.contains(przyStole)) << przyStole.x() << "," << przyStole.y();
    EXPECT_FALSE(przyStole.intersects(srodek)) << przyStole.x() << "," << przyStole.y();
    EXPECT_EQ(przyStole.center().x(), stol.center().x());

    Klawisz(Qt::Key_Escape);
    ASSERT_FALSE(okno->panRozgrywkaGL->isVisible());
    const QRect wMenu = miejsceOkna(FOknoStartowe);
    EXPECT_EQ(wMenu.center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

// The window that has the keys now, as the window system would deliver a key.
void KlawiszDoAktywnego(QWidget* oczekiwane, Qt::Key klawisz) {
    for (int i = 0; i < 200 && QApplication::activeWindow() != oczekiwane; ++i) QTest::qWait(10);
    QWindow* aktywne = QGuiApplication::focusWindow();
    ASSERT_NE(aktywne, nullptr);
    QTest::keyClick(aktywne, klawisz);
}

// Closes a modal window that a test expected to close by itself, so that a failure ends
// the test instead of hanging it.
void ZamknijGdyWisi(int ms) {
    QTimer::singleShot(ms, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
}

// The meld chooser over the table takes the keys at once: the arrows lead to a row, Enter
// takes it.
TEST_F(KlawiszeStolu, TheMeldChooserTakesTheKeysAtOnce) {
    NowaGraMysza();
    QTimer::singleShot(0, [] {
        auto* wybor = qobject_cast<TFModalOknoWybierzUklad*>(QApplication::activeModalWidget());
        ASSERT_NE(wybor, nullptr);
        EXPECT_TRUE(wybor->lTytul->isVisible());
        KlawiszDoAktywnego(wybor, Qt::Key_Down);
        KlawiszDoAktywnego(wybor, Qt::Key_Return);
    });
    ZamknijGdyWisi(5000);
    EXPECT_EQ(WybierzUklad({"K3K4K5", "K4K5K6"}, 0, okno), 1);
}

// After the refusal of a name, the keys go back to the name's field: the player corrects it
// and goes on typing.
TEST_F(KlawiszeStolu, AfterARefusedNameTheKeysGoBackToTheField) {
    ZastepczeDialogi prawdziwe{{}, {}};
    QString odmowa, poOdmowie;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFModalOknoWprowadzWartosc*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        KlawiszDoAktywnego(dialog, Qt::Key_A);
        QTest::keyClick(QGuiApplication::focusWindow(), '_');
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TFModalOknoKomunikat*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            odmowa = box->lTresc->text();
            KlawiszDoAktywnego(box, Qt::Key_Return);
        });
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        KlawiszDoAktywnego(dialog, Qt::Key_Backspace);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_B);
        poOdmowie = dialog->edWartosc->text();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    });
    ZamknijGdyWisi(8000);
    const QString nazwa = PobierzWartosc(1, QString::fromUtf8("Wprowadź nazwę gry do zapisania:"), "", 28, 0, okno);
    EXPECT_EQ(odmowa, "Niedozwolone znaki w nazwie: _");
    EXPECT_EQ(poOdmowie, "ab");
    EXPECT_EQ(nazwa, "ab");
}

}  // namespace
