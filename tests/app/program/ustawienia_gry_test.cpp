/*
 * Drives the game settings window for the single game of a temporary profile "Ala" and checks that
 * its labels, images and buttons, the profile file on disk and the main window's ustawienia,
 * rozgrywka and wyglad stay in step. Each test builds its own temporary data, session and main
 * window, and only then reaches the windows it needs through the globals FOknoStartowe,
 * FOknoUstawieniaGry and FOknoRozgrywka. Keys go in through Klawisz and combo choices through
 * Wybierz. Message boxes are taken over by KNotowaneKomunikaty, which records every text and
 * answers with a fixed number.
 */
#include "app/OknoUstawieniaGry.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

#include "app/Globalne.h"
#include "app/MenuStartowe.h"
#include "engine/Nazwy.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/siec/OknoGraSieciowa.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/PictureButton.h"
#include "app/PlikProfili.h"
#include "tests/app/program/ProfilTestowy.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"
#include "app/UstawieniaProfilu.h"
#include "app/WidokGry.h"

namespace {

// Reads setting nr of profile "Ala" back from the profile file on disk, so a match shows the
// change was saved and not only kept in memory.
QString Ustawienie(int nr) {
    return XMLPobierzUstawienieGracza(QString::fromStdString(sciezki.plikProfili.string()), "Ala", nr);
}

// The single game's setup as the start menu opens it for the chosen profile "Ala".
void OtworzPojedyncza() {
    WybierzProfil("Ala");
    FOknoStartowe->show();
    FOknoStartowe->FormShow();
    // These are the start menu's steps for a single game; after them the tests expect
    // FOknoUstawieniaGry to be open and use it through that global.
    FOknoStartowe->Uruchom(pmPojedyncza);
}

void Wybierz(QComboBox* lista, const QString& tekst) {
    // findText gives -1 for a missing entry; ASSERT_GE then returns from this helper only, but the
    // failure still marks the test as failed.
    const int i = lista->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    lista->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's pick, so the
    // signal is sent by hand to run the window's handler as a click would.
    emit lista->activated(i);
}

// Messages shown meanwhile are noted and answered with `odpowiedz`.
struct KNotowaneKomunikaty {
    // The lambda captures this and writes into teksty of this very object. Members are built in
    // declaration order, so teksty exists before the replacement dialogs are set up and outlives
    // them. The tests scope the object to the calls whose messages they count.
    explicit KNotowaneKomunikaty(int odpowiedz = 0)
        : zastepcze([this, odpowiedz](int, const QString& tekst, QWidget*) {
              teksty.push_back(tekst);
              return odpowiedz;
          }) {}
    std::vector<QString> teksty;
    ZastepczeDialogi zastepcze;
};

}  // namespace

TEST(TFOknoUstawieniaGry, ANewProfileOpensTheSingleGameWithTheProfileDefaults) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    // A rule set left in memory must not survive: the new profile's default replaces it when the
    // menu opens.
    okno.ustawienia.setTypMahjonga = TypMahjonga::riichi;  // left from an earlier game
    OtworzPojedyncza();
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    ASSERT_FALSE(u.isHidden());
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::ustawienia);
    EXPECT_EQ(okno.ustawienia.setTypMahjonga, TypMahjonga::chinski);
    // The chosen rule set's button shows its Disable image and is marked not enabled, while the
    // three others stay clickable with their Up image.
    EXPECT_EQ(u.pChinski->NazwaObrazu(), "pChinskiDisable");
    EXPECT_FALSE(u.czyChinskiEnable);
    EXPECT_TRUE(u.czyHongkongEnable && u.czyRiichiEnable && u.czyJaponskiEnable);
    EXPECT_EQ(u.pRiichi->NazwaObrazu(), "pRiichiUp");
    EXPECT_TRUE(u.lOpis->text().startsWith(QString::fromUtf8("Chiński Oficjalny")));
    EXPECT_EQ(u.lCzas->text(), "15");
    EXPECT_EQ(okno.ustawienia.setCzasRuchu, 15);
    EXPECT_EQ(u.lPartie->text(), "4");
    EXPECT_EQ(okno.ustawienia.setIlePartii, 4);
    // The three bot lists cover seats 0, 1 and 3, leaving out the local player's seat 2 checked
    // below, so list i is not always seat i.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u.lUsers[std::size_t(i)]->text(), "amator");
        EXPECT_EQ(u.imgUsers[std::size_t(i)]->NazwaObrazu(), "pBotUp");
    }
    EXPECT_EQ(u.lHost->text(), "Ala");
    const std::vector<QString> wyglad = {
        QString::fromUtf8("domyślny"), "uproszczony", "zielony", "czerwony", "w ramce", "3D"};
    for (std::size_t i = 0; i < wyglad.size(); ++i) EXPECT_EQ(u.lWyglad[i]->text(), wyglad[i]) << i;
    EXPECT_EQ(okno.wyglad.setKolorKamieni, "czerwony");
    EXPECT_EQ(okno.rozgrywka.gracze[2].typ, RodzajGracza::czlowiek);
    for (int s : {0, 1, 3}) EXPECT_EQ(okno.rozgrywka.gracze[std::size_t(s)].typ, RodzajGracza::bot) << s;
    EXPECT_TRUE(u.czyStartEnable);
    EXPECT_FALSE(u.pStart->isHidden());
    EXPECT_FALSE(u.pPowrot->isHidden());
    EXPECT_TRUE(u.pPowrotDoGry->isHidden());
    EXPECT_TRUE(u.pUpublicznij->isHidden());
    // The table password can only be edited in a network game, so a single game opens with the
    // field read-only.
    EXPECT_TRUE(u.edHasloStolu->isReadOnly());
    EXPECT_EQ(u.pTowarzyska->NazwaObrazu(), "pRadioOn");
    EXPECT_EQ(u.lPodpowiedz->text(),
              QString::fromUtf8("Po ustawieniu parametrów gry wciśnij przycisk START, aby rozpocząć"));
}

TEST(TFOknoUstawieniaGry, EveryChangeIsWrittenToTheProfileAndTheGameSettings) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;

    // ∞ is kept in the profile as the symbol itself but in ustawienia as 0 seconds per move.
    Wybierz(u.cbCzas, QString::fromUtf8("∞"));
    EXPECT_EQ(Ustawienie(usCzasRuchu), QString::fromUtf8("∞"));
    EXPECT_EQ(okno.ustawienia.setCzasRuchu, 0);
    Wybierz(u.cbPartie, "2");
    EXPECT_EQ(Ustawienie(usIlePartii), "2");
    EXPECT_EQ(okno.ustawienia.setIlePartii, 2);
    // Bot list 2 drives seat 3, the third bot, so the choice lands in usBot3Poziom and gracze[3],
    // while its label is lUsers[2].
    Wybierz(u.cbBots[2], "mistrz");
    EXPECT_EQ(Ustawienie(usBot3Poziom), "mistrz");
    EXPECT_EQ(okno.rozgrywka.gracze[3].poziom, PoziomBota::mistrz);
    EXPECT_EQ(u.lUsers[2]->text(), "mistrz");
    // cbWyglad[5] is the view and cbWyglad[1] the tile style; each writes to wyglad at once.
    Wybierz(u.cbWyglad[5], "2D");
    EXPECT_EQ(Ustawienie(usWidok), "2D");
    EXPECT_EQ(okno.wyglad.setWidok, "2D");
    Wybierz(u.cbWyglad[1], "wschodni");
    EXPECT_EQ(okno.wyglad.setStylKamieni, "wschodni");
    // Picking another rule set swaps the images: the new choice turns Disable and the previous
    // one, Chinese, returns to Up.
    u.TypMahjongaClick(u.pRiichi);
    EXPECT_EQ(okno.ustawienia.setTypMahjonga, TypMahjonga::riichi);
    EXPECT_EQ(Ustawienie(usTypMahjonga), "riichi");
    EXPECT_EQ(u.pRiichi->NazwaObrazu(), "pRiichiDisable");
    EXPECT_EQ(u.pChinski->NazwaObrazu(), "pChinskiUp");
    u.TypMahjongaClick(u.pRiichi);  // the chosen set's button does nothing
    EXPECT_EQ(okno.ustawienia.setTypMahjonga, TypMahjonga::riichi);

    {
        KNotowaneKomunikaty komunikaty;
        // Asking for a ranked game in a single game gives exactly one message and leaves the
        // friendly radio on, stored in the profile as "0".
        u.pTowarzyskaClick(u.pRankingowa);
        ASSERT_EQ(komunikaty.teksty.size(), 1u);
        EXPECT_EQ(komunikaty.teksty[0], QString::fromUtf8("W grze pojedyńczej można rozegrać tylko grę towarzyską."));
    }
    EXPECT_FALSE(u.czyRankingowa);
    EXPECT_EQ(u.pTowarzyska->NazwaObrazu(), "pRadioOn");
    EXPECT_EQ(Ustawienie(usRodzajRozgrywki), "0");

    // Opening the screen again shows what was chosen.
    u.Inicjuj();
    // Inicjuj rebuilds the widgets from the saved choices, so both the combos and the labels that
    // mirror them show those choices again.
    EXPECT_EQ(u.cbCzas->currentText(), QString::fromUtf8("∞"));
    EXPECT_EQ(u.lCzas->text(), QString::fromUtf8("∞"));
    EXPECT_EQ(u.lPartie->text(), "2");
    EXPECT_EQ(u.lUsers[2]->text(), "mistrz");
    EXPECT_EQ(u.lWyglad[5]->text(), "2D");
    EXPECT_EQ(u.pRiichi->NazwaObrazu(), "pRiichiDisable");
}

TEST(TFOknoUstawieniaGry, AHandEditedProfileCannotStartAGameTheRulesDoNotKnow) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    WybierzProfil("Ala");
    // The profile file is edited after the profile is chosen and before the menu opens, which is
    // why OtworzPojedyncza is not used here; each value written is one the rules do not know.
    const QString plik = QString::fromStdString(sciezki.plikProfili.string());
    XMLZmienUstawienieGracza(plik, "Ala", usTypMahjonga, "mahjong");
    XMLZmienUstawienieGracza(plik, "Ala", usIlePartii, "9");
    XMLZmienUstawienieGracza(plik, "Ala", usBot1Poziom, "arcymistrz");
    XMLZmienUstawienieGracza(plik, "Ala", usCzasRuchu, "abc");
    FOknoStartowe->show();
    FOknoStartowe->FormShow();
    FOknoStartowe->Uruchom(pmPojedyncza);
    // Each unknown value falls back to its default: Chinese rules, 4 hands, 15 seconds per move
    // and the amator level.
    EXPECT_EQ(okno.ustawienia.setTypMahjonga, TypMahjonga::chinski);
    EXPECT_EQ(okno.ustawienia.setIlePartii, 4);
    EXPECT_EQ(okno.ustawienia.setCzasRuchu, 15);
    EXPECT_EQ(okno.rozgrywka.gracze[0].poziom, PoziomBota::amator);
    // Return acts as START; the game that begins names bot 0 by the fallback level, so the
    // hand-edited level never reaches the rules.
    Klawisz(FOknoUstawieniaGry, Qt::Key_Return);
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_EQ(okno.rozgrywka.gracze[0].nazwa, NazwaBota(0, PoziomBota::amator));
}

TEST(TFOknoUstawieniaGry, DuringAHandOnlyTheLookCanChange) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    Klawisz(FOknoUstawieniaGry, Qt::Key_Return);  // START
    // A running hand is needed for the settings screen to open in its in-game form.
    ASSERT_NE(okno.rozgrywka.stan, StanRozgrywki::koniec);
    // The table's settings button.
    okno.menuTypOknaUstawien = "rozgrywkowe";
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    // With the in-game screen type and czyTrybHosta false, Inicjuj locks everything but the look,
    // as the checks below show.
    u.czyTrybHosta = false;
    u.Inicjuj();
    u.show();
    // Showing the settings stops the game timer; going back to the table with Esc switches it on
    // again.
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(u.czyChinskiEnable || u.czyHongkongEnable || u.czyRiichiEnable || u.czyJaponskiEnable);
    EXPECT_EQ(u.pHongkong->NazwaObrazu(), "pHongkongDisable");
    EXPECT_FALSE(u.cbCzas->isEnabled());
    EXPECT_EQ(u.cbCzasImg->NazwaObrazu(), "pCzasDisable");
    EXPECT_FALSE(u.cbBots[0]->isEnabled());
    EXPECT_EQ(u.imgUsers[0]->NazwaObrazu(), "pBotDisable");
    EXPECT_TRUE(u.pStart->isHidden());
    EXPECT_TRUE(u.pPowrot->isHidden());
    EXPECT_FALSE(u.pPowrotDoGry->isHidden());
    EXPECT_EQ(u.lPodpowiedz->text(), QString::fromUtf8("Wciśnij POWRÓT DO GRY aby kontynuować partię"));

    // Rule-set clicks are ignored while a hand runs, even on a set that is not the chosen one.
    u.TypMahjongaClick(u.pHongkong);
    EXPECT_EQ(okno.ustawienia.setTypMahjonga, TypMahjonga::chinski);
    const int partia = okno.rozgrywka.nrPartii;
    Klawisz(&u, Qt::Key_Return);  // START is hidden: nothing happens
    EXPECT_FALSE(u.isHidden());
    EXPECT_EQ(okno.rozgrywka.nrPartii, partia);

    // The look can still be changed, and the change reaches wyglad at once.
    Wybierz(u.cbWyglad[2], "niebieski");
    EXPECT_EQ(okno.wyglad.setKolorStolu, "niebieski");
    Klawisz(&u, Qt::Key_Escape);  // back to the game
    EXPECT_TRUE(u.isHidden());
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
}

TEST(TFOknoUstawieniaGry, BetweenHandsStartDealsTheNextHand) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    Klawisz(FOknoUstawieniaGry, Qt::Key_Return);
    const std::string bot = okno.rozgrywka.gracze[0].nazwa;
    const int punkty = okno.rozgrywka.gracze[1].punkty;
    // Forcing the end state puts the game between hands without playing the hand out.
    okno.rozgrywka.stan = StanRozgrywki::koniec;
    KWidokGry widok(okno);
    // Shows the between-hands settings in place of the table, with both START and back visible.
    widok.PokazUstawieniaMiedzyPartiami();
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    ASSERT_FALSE(u.isHidden());
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_FALSE(u.pStart->isHidden());
    EXPECT_FALSE(u.pPowrot->isHidden());
    EXPECT_EQ(u.lPodpowiedz->text(), QString::fromUtf8("Wciśnij START aby rozpocząć następną partię"));

    Klawisz(&u, Qt::Key_Return);
    EXPECT_TRUE(u.isHidden());
    // Starting the game began hand 0, so START here deals hand 1 of the same game.
    EXPECT_EQ(okno.rozgrywka.nrPartii, 1);
    EXPECT_NE(okno.rozgrywka.stan, StanRozgrywki::koniec);
    EXPECT_EQ(okno.rozgrywka.gracze[0].nazwa, bot);  // the same game goes on
    EXPECT_EQ(okno.rozgrywka.gracze[1].punkty, punkty);
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
}

TEST(TFOknoUstawieniaGry, LeavingBetweenHandsAsksAboutTheHandsLeft) {
    struct P {
        int nrPartii;
        int odpowiedz;
        const char* pytanie;
    };
    // Each case sets the hand just finished; with the default 4 hands, hand p leaves 4 - 1 - p to
    // play, so 0 gives 3, 1 gives 2 and 2 gives 1, the last with the singular wording. Answer 0
    // leaves the game and 1 stays.
    const std::vector<P> przypadki = {
        {0, 1, "W tej rozgrywce zostały jeszcze 3 partie do rozegrania. Czy na pewno chcesz z nich zrezygnować?"},
        {1, 1, "W tej rozgrywce zostały jeszcze 2 partie do rozegrania. Czy na pewno chcesz z nich zrezygnować?"},
        {2, 0, "W tej rozgrywce została jeszcze 1 partia do rozegrania. Czy na pewno chcesz z niej zrezygnować?"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.nrPartii);
        KTymczasoweDane dane;
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, dane.Folder() / "program");
        OtworzPojedyncza();
        Klawisz(FOknoUstawieniaGry, Qt::Key_Return);
        // Set to the in-game start menu so the test can see leaving reset it to "startowe".
        okno.menuTypOknaStartowego = "rozgrywkowe";
        okno.rozgrywka.nrPartii = p.nrPartii;
        okno.rozgrywka.stan = StanRozgrywki::koniec;
        KWidokGry(okno).PokazUstawieniaMiedzyPartiami();
        // The bot delay timer is switched on so the test can see that leaving stops it and staying
        // keeps it running.
        FOknoRozgrywka->tmOpoznijBota.Wlacz();
        KNotowaneKomunikaty komunikaty(p.odpowiedz);
        FOknoUstawieniaGry->pPowrotClick();
        ASSERT_EQ(komunikaty.teksty.size(), 1u);
        EXPECT_EQ(komunikaty.teksty[0], QString::fromUtf8(p.pytanie));
        // Only answer 0 counts as leaving: the settings hide, the start window shows and the bot
        // delay stops.
        const bool wyszedl = p.odpowiedz == 0;
        EXPECT_EQ(FOknoUstawieniaGry->isHidden(), wyszedl);
        EXPECT_EQ(FOknoStartowe->isHidden(), !wyszedl);
        EXPECT_EQ(okno.menuTypOknaStartowego, wyszedl ? "startowe" : "rozgrywkowe");
        EXPECT_EQ(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony(), !wyszedl);
    }
}

// Between hands the back button is the way out, and Esc goes there too: it asks about the
// hands left instead of showing the finished hand's table, where nothing could be played.
TEST(TFOknoUstawieniaGry, EscBetweenHandsGoesWhereTheBackButtonGoes) {
    for (const int odpowiedz : {1, 0}) {
        SCOPED_TRACE(odpowiedz);
        KTymczasoweDane dane;
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, dane.Folder() / "program");
        OtworzPojedyncza();
        Klawisz(FOknoUstawieniaGry, Qt::Key_Return);
        okno.menuTypOknaStartowego = "rozgrywkowe";
        okno.rozgrywka.stan = StanRozgrywki::koniec;
        KWidokGry(okno).PokazUstawieniaMiedzyPartiami();
        ASSERT_TRUE(FOknoUstawieniaGry->pPowrotDoGry->isHidden());
        KNotowaneKomunikaty komunikaty(odpowiedz);
        Klawisz(FOknoUstawieniaGry, Qt::Key_Escape);
        ASSERT_EQ(komunikaty.teksty.size(), 1u);
        // Starting the game left it at hand 0, so 3 hands remain.
        EXPECT_TRUE(komunikaty.teksty[0].startsWith(QString::fromUtf8("W tej rozgrywce zostały jeszcze 3 partie")));
        // Whatever the answer, the finished hand's table stays hidden and its timer off.
        EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
        EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
        if (odpowiedz == 0) {
            EXPECT_FALSE(FOknoStartowe->isHidden());
            EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
            EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
        } else {
            EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
            // Staying keeps the menu at the settings stage, ready for START.
            EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::ustawienia);
        }
    }
}

TEST(TFOknoUstawieniaGry, BackBeforeAGameReturnsToTheStartMenu) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    // Before a game there is nothing to give up, so Esc goes straight back to the start menu.
    Klawisz(FOknoUstawieniaGry, Qt::Key_Escape);
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
}

TEST(TFOknoUstawieniaGry, TheTablePasswordOfASingleGameCannotBeTyped) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    KNotowaneKomunikaty komunikaty;
    // A typed letter in the read-only field gives the one message and leaves the field empty.
    Klawisz(u.edHasloStolu, Qt::Key_A);
    Klawisz(u.edHasloStolu, Qt::Key_Shift);  // a modifier alone is no attempt to type
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0],
              QString::fromUtf8("Zmiana hasła stołu możliwa jest tylko w grze sieciowej przed upublicznieniem gry."));
    EXPECT_TRUE(u.edHasloStolu->text().isEmpty());
}

TEST(TFOknoUstawieniaGry, NetworkStartOfAnUnpublishedTableStartsNothing) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    // The table was opened as a single game and never published, yet network mode is set; START
    // must then change nothing.
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    const StanRozgrywki stan = okno.rozgrywka.stan;
    KNotowaneKomunikaty komunikaty;
    FOknoUstawieniaGry->bStartClick();
    // No message appears, no server listens, and the screen, the game state and the menu stage all
    // stay as they were.
    EXPECT_TRUE(komunikaty.teksty.empty());
    EXPECT_FALSE(FOknoGraSieciowa->siecSerwer->isListening());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno.rozgrywka.stan, stan);
    EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::ustawienia);
}

TEST(TFOknoUstawieniaGry, HoverLightsOnlyTheButtonsThatMayBeUsed) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    struct P {
        PictureButton* przycisk;
        const char* poWejsciu;
        const char* poWyjsciu;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {u.pChinski, "pChinskiDisable", "pChinskiDisable"}, // the chosen rule set
        {u.pRiichi, "pRiichiDown", "pRiichiUp"},
        {u.pStart, "pStartDown", "pStartUp"},
        {u.pPowrot, "pPowrotDown", "pPowrotUp"},
        {u.pTowarzyska, "pRadioOn", "pRadioOn"},
    };
    // clang-format on
    for (const P& p : przypadki) {
        // A usable button shows Down while the pointer is over it and Up once it leaves; the
        // chosen rule set and the radio already on keep their image.
        SCOPED_TRACE(p.przycisk->objectName().toStdString());
        emit p.przycisk->entered();
        EXPECT_EQ(p.przycisk->NazwaObrazu(), p.poWejsciu);
        emit p.przycisk->left();
        EXPECT_EQ(p.przycisk->NazwaObrazu(), p.poWyjsciu);
    }
}

TEST(TFOknoUstawieniaGry, AJoinerIsToldToPressStartAndNamesFromTheNetworkShowAsTheyAre) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    OtworzPojedyncza();
    // as the lobby leaves a player who has just joined a table
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    okno.ustawienia.trybGracza = TrybGracza::klient;
    okno.menuTypOknaUstawien = "startowe";
    KNotowaneKomunikaty komunikaty;  // no box may wait for a click here
    TFOknoUstawieniaGry& u = *FOknoUstawieniaGry;
    // The settings window's own client state: not the host and not yet ready.
    u.trybGracza = "klient";
    u.czyTrybHosta = false;
    u.czyKlientGotowyDoGry = false;
    // Host and player names may carry markup; the labels are set to plain text so such names show
    // exactly as typed.
    u.nazwaHosta = "<font size=7 color=red>X</font>";
    okno.rozgrywka.gracze[0].typ = RodzajGracza::czlowiek;
    okno.rozgrywka.gracze[0].nazwa = "<b>Ola</b>";
    u.Inicjuj();
    // ListaChange refills the player labels from rozgrywka.gracze, which is how seat 0's name
    // reaches lUsers[0].
    u.ListaChange();
    EXPECT_EQ(u.lPodpowiedz->text(), "Wciśnij przycisk START aby dołączyć do gry");
    EXPECT_EQ(u.lUsers[0]->text(), "<b>Ola</b>");
    EXPECT_EQ(u.lHost->text(), "<font size=7 color=red>X</font>");
    for (const QLabel* l : std::initializer_list<const QLabel*>{u.lUsers[0], u.lHost, u.lPodpowiedz})
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    // once it has pressed START, it waits for the host
    u.czyKlientGotowyDoGry = true;
    // UstawPodpowiedz recomputes the hint from czyKlientGotowyDoGry; the host name goes in
    // verbatim, and the plain-text format keeps its markup visible as text.
    u.UstawPodpowiedz();
    EXPECT_EQ(u.lPodpowiedz->text(), "Zaczekaj, aż gracz <font size=7 color=red>X</font> wciśnie START");
}
