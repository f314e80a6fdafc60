// The table's keys in the whole program on Xvfb, reached as a player reaches them: the start
// menu and the setup screen clicked with the mouse, then keys typed into the main window as
// the window system delivers them (to whichever widget holds the keyboard focus).
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Globalne.h"
#include "ModalOknoKomunikat.h"
#include "OdpowiedziDialogow.h"
#include "OknoGlowne.h"
#include "OknoStartowe.h"
#include "OknoUstawieniaGry.h"
#include "PictureButton.h"
#include "ProfilTestowy.h"
#include "Srodowisko.h"

namespace {

constexpr int LOKALNY = 2;

class KlawiszeStolu : public ::testing::Test {
protected:
    void SetUp() override {
        okno = new TFOknoGlowne(dane.Folder() / "program");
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
        ASSERT_EQ(okno->ustawienia.menuEtap, "rozgrywka");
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
    ZastepczeDialogi dialogi{[this](int, const QString& tekst, QWidget*) {
                                 komunikaty.push_back(tekst);
                                 return 0;
                             },
                             [](int, const QString&, const QString&, int, int, QWidget*) { return QString("zapis"); }};
    TFOknoGlowne* okno = nullptr;
};

TEST_F(KlawiszeStolu, LewoIEnterOdrzucajaAEscOtwieraMenu) {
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
TEST_F(KlawiszeStolu, PoZapisieIPowrocieEnterZostajePrzyStole) {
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
        EXPECT_EQ(okno->ustawienia.menuEtap, "rozgrywka");
    }
    EXPECT_GE(Odrzucone(), przed);
    EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
}

// The program's own message box holds a single game while it is open: a refused claim's
// message neither lets the move clock run down nor the bots play on behind it.
TEST_F(KlawiszeStolu, OknoKomunikatuWstrzymujeZegarIBota) {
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
TEST_F(KlawiszeStolu, UstawieniaWTrakcieRuchuWstrzymujaZegar) {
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
TEST_F(KlawiszeStolu, OknoWMenuNieWznawiaGry) {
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

}  // namespace
