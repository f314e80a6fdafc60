/*
 * Tests for TFOknoStartowe, the start menu, driven through a full TFOknoGlowne on temporary data.
 * They check which entries are shown, enabled and drawn with which image for each profile state,
 * how keys move the focus, what Enter or Uruchom opens, how hover affects the images, and how a
 * remembered profile with a password is chosen. Pokaz stands in for the show event. Each test or
 * table row builds its own KTymczasoweDane and window, so no menu state carries over.
 */
#include "app/OknoStartowe.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <vector>

#include "app/Globalne.h"
#include "common/IniFile.h"
#include "common/MD5.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoNowyGracz.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "common/Sciezki.h"
#include "tests/app/program/ProfilTestowy.h"
#include "tests/app/program/Srodowisko.h"
#include "app/UstawieniaProfilu.h"
#include "app/UstawieniaProgramu.h"

namespace {

// The main window itself is not shown here (its OpenGL panel needs a display), so the
// menu's show event does not come: refresh it as the show event would.
void Pokaz() {
    FOknoStartowe->show();
    // FormShow runs after show(), the same order the show event would give.
    FOknoStartowe->FormShow();
}

}  // namespace

TEST(TFOknoStartowe, WithoutAProfileOnlyChoosingAPlayerAndTheAlwaysUsableButtonsWork) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("");
    Pokaz();
    // Showing the menu moves the menu stage to startowe.
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::startowe);
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden());
    // Without a chosen profile, single game is disabled and drawn with its Disable image, and no
    // entry has the focus (zoom 0).
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmPojedyncza)->isEnabled());
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDisable");
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWybierzGracza)->NazwaObrazu(), "pWybierzGraczaDown");
    EXPECT_EQ(FOknoStartowe->zoom, 0);

    // Uruchom on a disabled entry leaves the menu up and opens nothing.
    FOknoStartowe->Uruchom(pmPojedyncza);  // disabled: nothing happens
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());

    // From no focus, Down lands on pmInfo; two Up presses from there reach pmWyjscie, and only the
    // focused entry is drawn Down.
    Klawisz(FOknoStartowe, Qt::Key_Down);
    EXPECT_EQ(FOknoStartowe->zoom, pmInfo);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmInfo)->NazwaObrazu(), "pInfoDown");
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWybierzGracza)->NazwaObrazu(), "pWybierzGraczaUp");
    Klawisz(FOknoStartowe, Qt::Key_Up);
    Klawisz(FOknoStartowe, Qt::Key_Up);
    EXPECT_EQ(FOknoStartowe->zoom, pmWyjscie);
}

TEST(TFOknoStartowe, EnterOnSingleGameOpensTheSetupAsHost) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    // Network mode and a client role are set first, so the test can see Enter reset them to a
    // single game played as host.
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    FOknoUstawieniaGry->trybGracza = "klient";
    FOknoUstawieniaGry->czyTrybHosta = false;
    Pokaz();
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden());
    // With a profile chosen, the focus starts on single game and the choose-player entry is
    // hidden.
    EXPECT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDown");
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmWczytajGre)->isEnabled());  // no saved games

    Klawisz(FOknoStartowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno.ustawienia.menuTrybRozgrywki, TrybRozgrywki::pojedyncza);
    EXPECT_EQ(okno.menuTypOknaUstawien, "startowe");
    EXPECT_EQ(FOknoUstawieniaGry->trybGracza, "host");
    EXPECT_TRUE(FOknoUstawieniaGry->czyTrybHosta);
}

TEST(TFOknoStartowe, ANewGameFromTheInGameMenuEndsTheOldGamesResumability) {
    // Each row gives the saved flag, the answer, how many questions are expected, whether the
    // setup opens, and the menu type after. For example, unsaved with Cancel asks once, keeps the
    // setup closed, keeps the "rozgrywkowe" menu and leaves both timers running; a saved game asks
    // nothing, opens the setup and stops them.
    struct P {
        bool zapisana;
        int odpowiedz;  // 0 OK, 1 Cancel
        std::size_t pytania;
        bool otwarteUstawienia;
        const char* menuPotem;
    };
    const std::vector<P> przypadki = {
        {false, 1, 1, false, "rozgrywkowe"},
        {false, 0, 1, true, "startowe"},
        {true, 1, 0, true, "startowe"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.zapisana << p.odpowiedz);
        KTymczasoweDane dane;
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, dane.Folder() / "program");
        WybierzProfil("Ala");
        okno.menuTypOknaStartowego = "rozgrywkowe";
        okno.rozgrywka.czyGraZapisana = p.zapisana;
        ASSERT_NE(FOknoRozgrywka, nullptr);
        // Both game timers are switched on so the test can see whether starting a new game stops
        // them.
        FOknoRozgrywka->tmRozgrywka.Wlacz();
        FOknoRozgrywka->tmOpoznijBota.Wlacz();
        Pokaz();
        EXPECT_FALSE(FOknoStartowe->Przycisk(pmPowrotDoGry)->isHidden());
        EXPECT_FALSE(FOknoStartowe->Przycisk(pmZapiszGre)->isHidden());
        EXPECT_TRUE(FOknoStartowe->Przycisk(pmGracze)->isHidden());
        EXPECT_EQ(FOknoStartowe->zoom, pmPowrotDoGry);

        std::vector<QString> pytania;
        {
            // The replacement dialogs live only around the Uruchom call; p and pytania are
            // captured by reference from the loop body.
            ZastepczeDialogi zastepcze([&](int, const QString& tekst, QWidget*) {
                pytania.push_back(tekst);
                return p.odpowiedz;
            });
            FOknoStartowe->Uruchom(pmPojedyncza);
        }
        ASSERT_EQ(pytania.size(), p.pytania);
        if (!pytania.empty()) {
            EXPECT_EQ(pytania[0],
                      QString::fromUtf8("Bieżąca gra nie została zapisana. Czy mimo tego chcesz rozpocząć nową?"));
        }
        EXPECT_EQ(!FOknoUstawieniaGry->isHidden(), p.otwarteUstawienia);
        EXPECT_EQ(okno.menuTypOknaStartowego, p.menuPotem);
        // An abandoned game must not go on playing behind the setup screen.
        EXPECT_EQ(FOknoRozgrywka->tmRozgrywka.CzyWlaczony(), !p.otwarteUstawienia);
        EXPECT_EQ(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony(), !p.otwarteUstawienia);
    }
}

TEST(TFOknoStartowe, BackToTheGameShowsTheTable) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    okno.menuTypOknaStartowego = "rozgrywkowe";
    Pokaz();
    Klawisz(FOknoStartowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
    ASSERT_NE(FOknoRozgrywka, nullptr);
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
}

TEST(TFOknoStartowe, HoverNeverMovesTheFocusAndLeavesTheFocusedEntryDown) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    Pokaz();
    ASSERT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    // The hover signals are emitted directly instead of sending mouse events.
    const auto wejdz = [](int nr) { emit FOknoStartowe->Przycisk(nr)->entered(); };
    const auto wyjdz = [](int nr) { emit FOknoStartowe->Przycisk(nr)->left(); };
    // Leaving the focused entry keeps its Down image.
    wyjdz(pmPojedyncza);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDown");
    wejdz(pmSieciowa);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmSieciowa)->NazwaObrazu(), "pSieciowaDown");
    // Hovering another entry draws it Down but does not move zoom.
    EXPECT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    wyjdz(pmSieciowa);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmSieciowa)->NazwaObrazu(), "pSieciowaUp");
    // A disabled entry keeps its Disable image under hover.
    wejdz(pmWczytajGre);  // disabled: no saved games
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWczytajGre)->NazwaObrazu(), "pWczytajGreDisable");
    // The help entry's image name is built from "pPomocMenu", not from the entry's own name.
    wejdz(pmPomoc);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPomoc)->NazwaObrazu(), "pPomocMenuDown");
}

namespace {

// Gives the MD5 digest text of the string, the form in which these tests store a profile password.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

}  // namespace

// A restart forgets which passwords were given: the remembered profile is chosen at once
// only when it has no password; otherwise the menu opens with no profile chosen until the
// password passes on the profiles screen.
TEST(TFOknoStartowe, ARememberedProfileWithAPasswordIsNotChosenWithoutIt) {
    // Both a digest of an empty password and an empty setting count as no password, so in both
    // cases the profile is chosen at once.
    const struct {
        const char* opis;
        QString hasloProfilu;
        bool wybrany;
    } tabela[] = {
        {"a password", Skrot("tajne"), false},
        {"no password", Skrot(""), true},
        {"an empty setting", "", true},
    };
    for (const auto& w : tabela) {
        KTymczasoweDane dane;
        // Resets the global profile settings, so passwords given earlier in the process are
        // forgotten.
        ustawieniaProfilu = KUstawieniaProfilu{};  // a new run of the program
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, dane.Folder() / "program");
        const QString plik = QString::fromStdString(sciezki.plikProfili.string());
        ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ala", "", "", w.hasloProfilu)), WynikZmiany::Zapisano);
        WybierzProfil("");
        // The remembered name is written into the settings file after WybierzProfil(""), so the
        // file holds "Ala" while nothing is chosen in the running session.
        IniFile ini(sciezki.plikUstawien);
        ini.WriteString("menus", "wybranyProfil", "Ala");
        ini.UpdateFile();
        Pokaz();
        EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->isEnabled(), w.wybrany) << w.opis;
        EXPECT_EQ(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden(), w.wybrany) << w.opis;
        EXPECT_EQ(FOknoStartowe->powitanie, w.wybrany ? "Ala" : "") << w.opis;
        // The choice stays remembered for the next start.
        EXPECT_EQ(WczytajWybranyProfil(QString::fromStdString(sciezki.plikUstawien.string())), "Ala");
    }
}

// The password given on the profiles screen opens the profile for the rest of the run.
TEST(TFOknoStartowe, APasswordGivenOnTheProfilesScreenOpensTheProfile) {
    KTymczasoweDane dane;
    ustawieniaProfilu = KUstawieniaProfilu{};
    int pytania = 0;
    // The first callback answers message boxes with 0; the second answers the text prompt with
    // "tajne" and counts how often it is asked.
    ZastepczeDialogi dialogi{[](int, const QString&, QWidget*) { return 0; },
                             [&pytania](int, const QString&, const QString&, int, int, QWidget*) {
                                 ++pytania;
                                 return QString("tajne");
                             }};
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    const QString plik = QString::fromStdString(sciezki.plikProfili.string());
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Bob", "", "", "")), WynikZmiany::Zapisano);
    // Ala is the second profile added, and the test expects the profiles screen to offer her at
    // row 1.
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ala", "", "", Skrot("tajne"))), WynikZmiany::Zapisano);
    WybierzProfil("");
    IniFile ini(sciezki.plikUstawien);
    ini.WriteString("menus", "wybranyProfil", "Ala");
    ini.UpdateFile();
    Pokaz();
    ASSERT_FALSE(FOknoStartowe->Przycisk(pmPojedyncza)->isEnabled());
    FOknoStartowe->Uruchom(pmWybierzGracza);
    ASSERT_FALSE(FOknoNowyGracz->isHidden());
    FOknoNowyGracz->FormShow();                            // as its show event would
    EXPECT_EQ(FOknoNowyGracz->sgGracze->currentRow(), 1);  // the remembered one is offered
    // Choosing the profile asks for the password once, and the prompt's answer matches the stored
    // digest.
    FOknoNowyGracz->pWybierzClick();
    EXPECT_EQ(pytania, 1);
    FOknoStartowe->FormShow();
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmPojedyncza)->isEnabled());
    EXPECT_EQ(FOknoStartowe->powitanie, "Ala");
    // A second refresh asks nothing, because the accepted password stays valid for the rest of the
    // run.
    FOknoStartowe->FormShow();
    EXPECT_EQ(pytania, 1);
}
