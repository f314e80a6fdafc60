// The whole way of a single game through the screens: start menu, setup, START, the table,
// the in-game menu with its save, and back to the game or on to a new one.
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

#include "app/Globalne.h"
#include "app/Info.h"
#include "app/MenuStartowe.h"
#include "app/NapisyGlifami.h"
#include "engine/Nazwy.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoHelp.h"
#include "app/siec/EkranLobby.h"
#include "net/lobby/Lobby.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "tests/app/program/ProfilTestowy.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"
#include "app/Wiadomosci.h"

namespace {

// A hand is running in the discard, claim and draw states; any other state counts as no hand.
bool CzyRozdanieTrwa(const KRozgrywka& r) {
    return r.stan == StanRozgrywki::odrzucanie || r.stan == StanRozgrywki::licytacja ||
           r.stan == StanRozgrywki::dobieranie;
}

void PokazMenu() {
    // The tests read the greeting, its position and the news label right after this pair of calls.
    FOknoStartowe->show();
    FOknoStartowe->FormShow();
}

// Start menu, single game, START: a hand is running on the table.
void ZacznijGre(TFOknoGlowne& okno) {
    PokazMenu();
    Klawisz(FOknoStartowe, Qt::Key_Return);  // the focus starts on the single game
    ASSERT_FALSE(FOknoUstawieniaGry->isHidden());
    // Return on the setup screen is START. The asserts then require the setup to be gone and a
    // hand to be running, and print the state if one is not.
    Klawisz(FOknoUstawieniaGry, Qt::Key_Return);
    ASSERT_TRUE(FOknoUstawieniaGry->isHidden());
    ASSERT_TRUE(CzyRozdanieTrwa(okno.rozgrywka)) << okno.rozgrywka.stan;
}

// What the table's Menu button does in a single game.
void MenuStolu(TFOknoGlowne& okno) {
    // Pauses the game first. The green 320 x 240 picture put in pScreen is what a save writes out
    // as its .jpg, which the first test checks by size.
    okno.WstrzymajGre();
    okno.menuTypOknaStartowego = "rozgrywkowe";
    QImage stol(320, 240, QImage::Format_RGB32);
    stol.fill(QColor(18, 90, 56));
    FPictures->pScreen = stol;
    okno.panRozgrywkaGL->hide();
    PokazMenu();
}

// Replaces both dialogs while it lives. The first records each message and answers from the list
// in order; the second records the question, its default text and its length limit, and returns
// nazwa. Its lambdas capture this, so the object is used in place and never copied. zastepcze is
// declared last so that the fields it writes exist first.
struct KOdpowiedzi {
    KOdpowiedzi(std::vector<int> komunikaty, QString nazwa)
        : zastepcze(
              [this, komunikaty](int, const QString& tekst, QWidget*) {
                  pokazane.push_back(tekst);
                  // After the push, size() is the message's 1-based number. With {1} the first box
                  // gets 1 and every later one gets 0; an empty list answers every box with 0.
                  return pokazane.size() <= komunikaty.size() ? komunikaty[pokazane.size() - 1] : 0;
              },
              [this, nazwa](int, const QString& pytanie, const QString& poczatkowa, int maks, int, QWidget*) {
                  pytania.push_back(pytanie);
                  domyslna = poczatkowa;
                  limit = maks;
                  return nazwa;
              }) {}
    std::vector<QString> pokazane;
    std::vector<QString> pytania;
    QString domyslna;
    int limit = 0;
    ZastepczeDialogi zastepcze;
};

}  // namespace

TEST(MenuWGrze, StartSetupTableMenuSaveAndBackToTheGame) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_EQ(okno.rozgrywka.gracze[2].nazwa, "Ala");
    EXPECT_EQ(okno.rozgrywka.gracze[0].nazwa, NazwaBota(0, PoziomBota::amator));
    EXPECT_EQ(okno.rozgrywka.gracze[1].nazwa, NazwaBota(1, PoziomBota::amator));
    EXPECT_EQ(okno.rozgrywka.gracze[3].nazwa, NazwaBota(2, PoziomBota::amator));

    MenuStolu(okno);
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmZapiszGre)->isHidden());
    EXPECT_TRUE(FOknoStartowe->powitanie.isEmpty());  // no greeting in the in-game menu
    const std::filesystem::path gry = sciezki.folderZapisanychGier;
    // Switched on after MenuStolu paused the game; the save must leave it on and the move clock
    // off.
    FOknoRozgrywka->tmOpoznijBota.Wlacz();  // a bot was about to move when the menu opened
    {
        KOdpowiedzi odpowiedzi({0}, "moja gra");
        FOknoStartowe->Uruchom(pmZapiszGre);
        ASSERT_EQ(odpowiedzi.pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.pytania[0], QString::fromUtf8("Wprowadź nazwę gry do zapisania:"));
        // The offered name starts with "chinski ", and the limit is 28 characters.
        EXPECT_TRUE(odpowiedzi.domyslna.startsWith("chinski ")) << odpowiedzi.domyslna.toStdString();
        EXPECT_EQ(odpowiedzi.limit, 28);
        ASSERT_EQ(odpowiedzi.pokazane.size(), 1u);
        // Exactly one message, the confirmation, appears; there is no overwrite question because
        // the name is new.
        EXPECT_EQ(odpowiedzi.pokazane[0], QString::fromUtf8("Zapisano grę moja gra"));
    }
    EXPECT_TRUE(okno.rozgrywka.czyGraZapisana);
    EXPECT_TRUE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());  // still in the menu
    ASSERT_TRUE(std::filesystem::exists(gry / "moja gra.ini"));
    const QImage obraz(QString::fromStdString((gry / "moja gra.jpg").string()), "JPG");
    // The picture's size matches the 320 x 240 screen image that MenuStolu put in pScreen.
    EXPECT_EQ(obraz.size(), QSize(320, 240));
    EXPECT_TRUE(okno.zapisaneGry.contains("moja gra.ini"));  // the menu was refreshed
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmWczytajGre)->isEnabled());
    EXPECT_TRUE(FOknoStartowe->isEnabled());

    // From the save button, Up moves the highlight to the return button, which Return then takes.
    Klawisz(FOknoStartowe, Qt::Key_Up);
    ASSERT_EQ(FOknoStartowe->zoom, pmPowrotDoGry);
    Klawisz(FOknoStartowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    // A hand is still running after the return, so neither the save nor the menu ended it.
    EXPECT_TRUE(CzyRozdanieTrwa(okno.rozgrywka));
}

TEST(MenuWGrze, ABotWaitingWhenTheMenuOpensMovesOnlyBackAtTheTable) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    FOknoRozgrywka->tmOpoznijBota.Wlacz();

    MenuStolu(okno);
    // Opening the menu stops both timers. Returning restores the bot's delay only if it was
    // running when the menu opened.
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    FOknoStartowe->Uruchom(pmPowrotDoGry);
    EXPECT_TRUE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());

    // With no bot waiting, coming back starts only the move clock.
    FOknoRozgrywka->tmOpoznijBota.Wylacz();
    MenuStolu(okno);
    FOknoStartowe->Uruchom(pmPowrotDoGry);
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
}

TEST(MenuWGrze, SavingUnderAnExistingNameAsksAndCancelKeepsTheOldSave) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    MenuStolu(okno);
    const std::filesystem::path gry = sciezki.folderZapisanychGier;
    // A save with the same name exists before FormShow refreshes the menu.
    ZapiszPlik(gry / "stara.ini", "[gra]\nstara=1\n");
    ZapiszPlik(gry / "stara.jpg", "stary obraz");
    FOknoStartowe->FormShow();

    // Answering 1 to the overwrite question declines it. No second message follows, both old files
    // keep their bytes, and the game stays unsaved.
    KOdpowiedzi anuluj({1}, "stara");
    FOknoStartowe->Uruchom(pmZapiszGre);
    ASSERT_EQ(anuluj.pokazane.size(), 1u);
    EXPECT_EQ(anuluj.pokazane[0], QString::fromUtf8("Gra o nazwie stara już istnieje. Czy chcesz ją zastąpić?"));
    EXPECT_EQ(CzytajPlik(gry / "stara.ini"), "[gra]\nstara=1\n");
    EXPECT_EQ(CzytajPlik(gry / "stara.jpg"), "stary obraz");
    EXPECT_FALSE(okno.rozgrywka.czyGraZapisana);
}

TEST(MenuWGrze, AFailedSaveWritesNoPictureAndKeepsTheGameUnsaved) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    MenuStolu(okno);
    okno.rozgrywka.gracze[0].licytuje = "zepsuty";  // a record that would not load again is not saved
    KOdpowiedzi odpowiedzi({0}, "nieudana");
    FOknoStartowe->Uruchom(pmZapiszGre);
    ASSERT_EQ(odpowiedzi.pokazane.size(), 1u);
    // The failure is reported with one message. Neither the .ini nor the .jpg is left behind, and
    // the menu stays enabled.
    EXPECT_EQ(odpowiedzi.pokazane[0], QString::fromUtf8("Nie udało się zapisać gry. Spróbuj ponownie."));
    EXPECT_FALSE(std::filesystem::exists(sciezki.folderZapisanychGier / "nieudana.ini"));
    EXPECT_FALSE(std::filesystem::exists(sciezki.folderZapisanychGier / "nieudana.jpg"));
    EXPECT_FALSE(okno.rozgrywka.czyGraZapisana);
    EXPECT_TRUE(FOknoStartowe->isEnabled());
}

TEST(MenuWGrze, ANewGameAfterASavedOneLeavesNoStaleGameToResume) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    MenuStolu(okno);
    {
        KOdpowiedzi odpowiedzi({0}, "zapisana");
        FOknoStartowe->Uruchom(pmZapiszGre);
    }
    ASSERT_TRUE(okno.rozgrywka.czyGraZapisana);
    // The bot timer is on when a new single game is chosen; both timers must be off once the setup
    // screen opens.
    FOknoRozgrywka->tmOpoznijBota.Wlacz();
    {
        KOdpowiedzi odpowiedzi({}, QString());
        FOknoStartowe->Uruchom(pmPojedyncza);
        EXPECT_TRUE(odpowiedzi.pokazane.empty());  // a saved game is left without a question
    }
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    // The menu type becomes "startowe". After Escape and FormShow, the return and save buttons are
    // hidden and the highlight rests on the single game.
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());

    // Back from the setup: the old game is no longer offered.
    Klawisz(FOknoUstawieniaGry, Qt::Key_Escape);
    ASSERT_FALSE(FOknoStartowe->isHidden());
    FOknoStartowe->FormShow();  // as its show event does in the program
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmPowrotDoGry)->isHidden());
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmZapiszGre)->isHidden());
    EXPECT_EQ(FOknoStartowe->zoom, pmPojedyncza);
}

TEST(MenuWGrze, NetworkGameAsksAboutTheUnsavedGameThenOpensTheLobby) {
    // the search looks at loopback only: a public own address searches nothing
    qputenv("QUORVANE_WLASNE_IP", "127.0.0.1");
    qputenv("QUORVANE_TYLKO_LOOPBACK", "1");
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    ZacznijGre(okno);
    MenuStolu(okno);
    {
        KOdpowiedzi odpowiedzi({1}, QString());  // "no": the game stays
        FOknoStartowe->Uruchom(pmSieciowa);
        ASSERT_EQ(odpowiedzi.pokazane.size(), 1u);
        EXPECT_FALSE(FOknoStartowe->isHidden());
        EXPECT_EQ(okno.menuTypOknaStartowego, "rozgrywkowe");
    }
    KOdpowiedzi odpowiedzi({0}, QString());
    // Answering 0 goes on: the lobby opens in the network stage with the network play mode.
    FOknoStartowe->Uruchom(pmSieciowa);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_FALSE(FOknoGraSieciowa->isHidden());
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::sieciowa);
    EXPECT_EQ(okno.ustawienia.menuTrybRozgrywki, TrybRozgrywki::sieciowa);
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
    FOknoGraSieciowa->lobby->Zatrzymaj();
}

TEST(MenuStartowe, GreetsTheChosenProfileCentredWithItsName) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    // Tries a short and a long name. Each greeting's left edge must equal LewaKrawedzPowitania for
    // the text's measured width, which must be positive.
    for (const std::string nazwa : {"Ala", "Bardzo dluga nazwa gracza"}) {
        WybierzProfil(nazwa);
        PokazMenu();
        EXPECT_EQ(FOknoStartowe->powitanie.toStdString(), nazwa);
        const int szer = SzerokoscTekstuNaObrazku(QString::fromStdString(nazwa));
        EXPECT_GT(szer, 0);
        EXPECT_EQ(FOknoStartowe->witajLeft, LewaKrawedzPowitania(457, 88, szer));
    }
    // With an empty profile name, no greeting is shown.
    WybierzProfil("");
    PokazMenu();
    EXPECT_TRUE(FOknoStartowe->powitanie.isEmpty());
}

TEST(MenuStartowe, NewsLinkTellsAWaitingMessage) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    for (const bool nowy : {false, true}) {
        // czyNowyKomunikat is a global flag. Both values are tried, and it is set back to false
        // after the loop so that later tests start with no new message.
        czyNowyKomunikat = nowy;
        PokazMenu();
        const QLabel* l = FOknoStartowe->EtykietaWiadomosci();
        EXPECT_EQ(l->text(), QString::fromUtf8(nowy ? "✉ Masz wiadomość!" : "✉ Wiadomości"));
        // A waiting message is drawn in white; otherwise the label uses
        // FPictures->kolorZlotyTekst.
        EXPECT_TRUE(l->styleSheet().contains(nowy ? QColor(Qt::white).name() : FPictures->kolorZlotyTekst.name()));
    }
    czyNowyKomunikat = false;
}

TEST(MenuStartowe, InformationAndHelpOpenBesideTheMenu) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    // The test creates both windows itself. It deletes them and nulls the pointers before okno and
    // sesja go out of scope.
    sesja.info = new TFInfo;
    sesja.oknoHelp = new TFOknoHelp;
    PokazMenu();
    Klawisz(FOknoStartowe, Qt::Key_I);
    EXPECT_TRUE(sesja.info->isVisible());
    Klawisz(FOknoStartowe, Qt::Key_F1);
    EXPECT_TRUE(sesja.oknoHelp->isVisible());
    EXPECT_FALSE(FOknoStartowe->isHidden());  // the menu stays
    delete sesja.info;
    sesja.info = nullptr;
    delete sesja.oknoHelp;
    sesja.oknoHelp = nullptr;
}

namespace {

// The lobby as the start menu opens it for "Ala", searching loopback only.
KEkranLobby& OtworzLobby() {
    // The environment is set before the start menu opens network mode. The returned screen belongs
    // to FOknoGraSieciowa.
    qputenv("QUORVANE_WLASNE_IP", "127.0.0.1");
    qputenv("QUORVANE_TYLKO_LOOPBACK", "1");
    WybierzProfil("Ala");
    FOknoStartowe->show();
    FOknoStartowe->FormShow();
    FOknoStartowe->Uruchom(pmSieciowa);
    return *FOknoGraSieciowa->ekran;
}

}  // namespace

TEST(MenuWGrze, TheLobbysKeysGoBackOrCreateATableAndAnEmptyGridJoinsNothing) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    KEkranLobby& lobby = OtworzLobby();
    ASSERT_FALSE(FOknoGraSieciowa->isHidden());
    EXPECT_EQ(lobby.edIpGracza->text(), "127.0.0.1");
    // With an empty grid, czyDolaczEnable is false and the button shows its disabled picture.
    // Clicking it leaves tmDolacz inactive.
    EXPECT_FALSE(lobby.czyDolaczEnable);
    EXPECT_EQ(lobby.pDolacz->NazwaObrazu(), "pDolaczDisable");
    lobby.pDolaczClick();
    EXPECT_FALSE(FOknoGraSieciowa->lobby->tmDolacz.isActive());
    // the add button follows the address box
    EXPECT_FALSE(lobby.czyZnajdzEnable);
    lobby.edIpHosta->setText("127.0.0.9");
    EXPECT_TRUE(lobby.czyZnajdzEnable);

    // Escape in the grid returns to the start menu and leaves tmPytajLAN inactive.
    Klawisz(lobby.sgGrySieciowe, Qt::Key_Escape);
    EXPECT_TRUE(FOknoGraSieciowa->isHidden());
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_FALSE(FOknoGraSieciowa->lobby->tmPytajLAN.isActive());

    FOknoStartowe->Uruchom(pmSieciowa);
    // Return in the reopened grid opens the setup in host mode with the publish button shown, and
    // the play mode stays network.
    Klawisz(lobby.sgGrySieciowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoGraSieciowa->isHidden());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(FOknoUstawieniaGry->trybGracza, "host");
    EXPECT_TRUE(FOknoUstawieniaGry->czyTrybHosta);
    EXPECT_FALSE(FOknoUstawieniaGry->pUpublicznij->isHidden());
    EXPECT_EQ(okno.ustawienia.menuTrybRozgrywki, TrybRozgrywki::sieciowa);
}

TEST(MenuWGrze, TheLobbyNamesItsColumnsAndBoxesAndShowsARuleSetByItsName) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    KEkranLobby& lobby = OtworzLobby();
    QStringList naglowki;
    for (int k = 0; k < lobby.sgGrySieciowe->columnCount(); ++k)
        naglowki << lobby.sgGrySieciowe->horizontalHeaderItem(k)->text();
    EXPECT_EQ(naglowki, (QStringList{"Stół", "Adres IP", "Zasady", "Partie", "Czas", "Gracze", "Rodzaj", "Hasło"}));
    EXPECT_FALSE(lobby.sgGrySieciowe->horizontalHeader()->isHidden());
    // The labels of both address boxes are found by object name and must carry text.
    for (const char* nazwa : {"lIpGracza", "lIpHosta"}) {
        const auto* opis = lobby.findChild<QLabel*>(nazwa);
        ASSERT_NE(opis, nullptr) << nazwa;
        EXPECT_FALSE(opis->text().isEmpty()) << nazwa;
    }
    // The lobby is stopped before its table list is filled by hand; ListaGierUpdate then draws the
    // grid from that list.
    FOknoGraSieciowa->lobby->Zatrzymaj();
    KStolWSieci stol;
    stol.nazwa = "Ola";
    stol.adres = "127.0.0.5";
    stol.reguly = TypMahjonga::chinski;
    stol.czasRuchu = 15;
    stol.ileLudzi = 1;
    FOknoGraSieciowa->lobby->stoly = {stol};
    lobby.ListaGierUpdate();
    // Column 2 names the rules, column 4 shows the move time and column 5 shows the people against
    // four seats, so ileLudzi 1 shows "1/4".
    EXPECT_EQ(lobby.sgGrySieciowe->item(0, 2)->text(), "Chiński Oficjalny");
    EXPECT_EQ(lobby.sgGrySieciowe->item(0, 4)->text(), "15");
    EXPECT_EQ(lobby.sgGrySieciowe->item(0, 5)->text(), "1/4");
}
