// The saved-games list driven as a player would: games saved by the engine into a fresh
// data folder, the message boxes answered by the test.
#include "app/OknoWczytajGre.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "app/Globalne.h"
#include "app/ModalOknoProgress.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/siec/OknoGraSieciowa.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "tests/app/program/ProfilTestowy.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"
#include "render/StolPokazowy.h"
#include "engine/save/ZapisGry.h"

namespace fs = std::filesystem;

namespace {

// Reads the global sciezki at every call rather than caching a path, so it follows whatever folder
// the current Ekran's fresh data set up.
fs::path Folder() { return sciezki.folderZapisanychGier; }

// A hand in progress saved by the engine under nazwa + ".ini"; the seat names tell games apart.
KRozgrywka ZapiszGre(const std::string& nazwa, std::uint32_t ziarno = 5, const std::string& gracz = "Gracz") {
    KStolPokazowy stol;
    // Plays the demo table from seed ziarno, so different seeds give the two saved games in the
    // load test different hands.
    RozegrajPokazowo(stol, ziarno, 10);
    // The seat name is set after play and before saving, so a loaded game can be told apart by
    // gracze[2].nazwa alone.
    stol.rozgrywka.gracze[2].nazwa = gracz;
    KZegaryRozgrywki zegary;
    // Fresh clocks are enough here; the tests check the table's state, not its times.
    KZapisGry zapis(stol.rozgrywka, stol.ustawienia, zegary, Folder());
    TFModalOknoProgress postep;
    // EXPECT rather than ASSERT, so the hand is still returned and the test goes on; on failure
    // the engine's own error text is printed.
    EXPECT_TRUE(zapis.ZapiszRozgrywke(nazwa + ".ini", postep)) << zapis.Blad();
    // The returned copy is what the load test compares the loaded game against.
    return stol.rozgrywka;
}

void ZapiszObraz(const std::string& plik, QColor kolor) {
    // A solid colour means every pixel of the scaled preview should carry it, and the centre pixel
    // can be compared with a tolerance for JPG loss.
    QImage obraz(80, 60, QImage::Format_RGB32);
    obraz.fill(kolor);
    // ASSERT inside a void helper ends only the helper, not the calling test.
    ASSERT_TRUE(obraz.save(QString::fromStdString((Folder() / plik).string()), "JPG"));
}

QStringList Wiersze() {
    QStringList wiersze;
    // Column 0 holds the name shown to the player; an empty folder still yields one row with empty
    // text.
    for (int r = 0; r < FOknoWczytajGre->sgGry->rowCount(); ++r) wiersze << FOknoWczytajGre->sgGry->item(r, 0)->text();
    return wiersze;
}

QColor KolorPodgladu() {
    const QImage obraz = FOknoWczytajGre->pScreen->pixmap().toImage();
    // The centre pixel is sampled, so it stays inside the picture however it is scaled.
    return obraz.pixelColor(obraz.width() / 2, obraz.height() / 2);
}

bool PodgladDomyslny() {
    // Whole-image equality with the stored default picture, so a missing or broken picture is told
    // apart from any loaded one.
    return FOknoWczytajGre->pScreen->pixmap().toImage() == FPictures->Obraz("pScreenDefault").toImage();
}

// The main window is not shown here (its OpenGL panel needs a display), so the list's show
// event does not come: refresh it as the show event would.
void Pokaz() {
    // show() comes first so the widget is visible before FormShow fills the list and sets the
    // buttons.
    FOknoWczytajGre->show();
    FOknoWczytajGre->FormShow();
}

// The main window over a fresh data folder, with the message boxes noted and answered.
struct Ekran {
    // Members are built in declaration order: the data folder, then the session, then the window
    // that uses both, so this order must stay.
    KTymczasoweDane dane;
    KSesjaGry sesja;
    // The window gets its program folder inside the temporary data, so nothing outside it is read.
    TFOknoGlowne okno{sesja, dane.Folder() / "program"};
    std::vector<QString> komunikaty;
    std::vector<int> odpowiedzi;  // in order; OK once none is left
    // Declared after komunikaty and odpowiedzi because the lambda captures this and uses both of
    // them.
    ZastepczeDialogi zastepcze{[this](int, const QString& tekst, QWidget*) {
        komunikaty.push_back(tekst);
        if (odpowiedzi.empty()) return 0;
        const int o = odpowiedzi.front();
        // The front answer is removed, so a queue like {1, 0} answers the first box with 1 and the
        // second with 0.
        odpowiedzi.erase(odpowiedzi.begin());
        return o;
    }};
    // As the menu leaves it: the table hidden while the screens are shown.
    Ekran() { okno.panRozgrywkaGL->hide(); }
};

}  // namespace

TEST(TFOknoWczytajGre, ListsEverySavedGameByNameWithoutItsExtensionInNameOrder) {
    Ekran e;
    // Hidden, accented, upper-case, doubled and foreign extensions are mixed so that filtering,
    // extension cutting and ordering are all checked at once.
    for (const char* plik :
         {"b gra.ini", "A gra.ini", "c.v2.ini", "x.ini.bak", "Wielka.INI", "ąę gra.ini", "notatki.txt", "obraz.jpg"})
        ZapiszPlik(Folder() / plik, "");
    Pokaz();
    // Showing the list sets the menu stage to the load screen.
    EXPECT_EQ(e.okno.ustawienia.menuEtap, EtapMenu::wczytaj);
    // Only the last suffix is cut, so "x.ini.bak" shows as "x.ini" and "Wielka.INI" as "Wielka";
    // the order is case-insensitive (A, b, c, W, x), with the accented name last.
    EXPECT_EQ(Wiersze(), QStringList({"A gra", "b gra", "c.v2", "Wielka", "x.ini", "ąę gra"}));
    // zapisaneGry keeps the full file names in the same order as the rows, which is how a row
    // finds its file.
    EXPECT_EQ(e.okno.zapisaneGry,
              QStringList({"A gra.ini", "b gra.ini", "c.v2.ini", "Wielka.INI", "x.ini.bak", "ąę gra.ini"}));
    EXPECT_TRUE(FOknoWczytajGre->czyWczytajEnable);
    EXPECT_TRUE(FOknoWczytajGre->czyUsunEnable);
    EXPECT_EQ(FOknoWczytajGre->pWczytaj->NazwaObrazu(), "pWczytajUp");
    EXPECT_EQ(FOknoWczytajGre->pUsun->NazwaObrazu(), "pUsunUp");
    // The first row is selected as soon as the list is shown.
    EXPECT_EQ(FOknoWczytajGre->sgGry->currentRow(), 0);
    // Pointing at an enabled button swaps its Up picture for Down, and leaving swaps it back.
    emit FOknoWczytajGre->pUsun->entered();
    EXPECT_EQ(FOknoWczytajGre->pUsun->NazwaObrazu(), "pUsunDown");
    emit FOknoWczytajGre->pUsun->left();
    EXPECT_EQ(FOknoWczytajGre->pUsun->NazwaObrazu(), "pUsunUp");
}

TEST(TFOknoWczytajGre, AHiddenFileNamedOnlyIniIsAnEmptyRowThatCanStillBeDeleted) {
    Ekran e;
    ZapiszPlik(Folder() / ".ini", "");
    Pokaz();
    // The row text is the same as for an empty folder; only the enable flags tell the two apart.
    ASSERT_EQ(Wiersze(), QStringList({""}));
    EXPECT_TRUE(FOknoWczytajGre->czyUsunEnable);
    FOknoWczytajGre->pUsunClick();
    // With an empty name the question ends in "grę ?", with a space before the mark.
    EXPECT_EQ(e.komunikaty, std::vector<QString>({QString::fromUtf8("Czy na pewno usunąć grę ?")}));
    EXPECT_FALSE(fs::exists(Folder() / ".ini"));
    // Once the last file is gone the list is empty and delete turns off.
    EXPECT_FALSE(FOknoWczytajGre->czyUsunEnable);
}

TEST(TFOknoWczytajGre, AnEmptyFolderDisablesLoadAndDelete) {
    Ekran e;
    Pokaz();
    EXPECT_EQ(Wiersze(), QStringList({""}));
    EXPECT_FALSE(FOknoWczytajGre->czyWczytajEnable);
    EXPECT_FALSE(FOknoWczytajGre->czyUsunEnable);
    EXPECT_EQ(FOknoWczytajGre->pWczytaj->NazwaObrazu(), "pWczytajDisable");
    EXPECT_EQ(FOknoWczytajGre->pUsun->NazwaObrazu(), "pUsunDisable");
    // Pointing at a disabled button leaves its picture.
    emit FOknoWczytajGre->pWczytaj->entered();
    EXPECT_EQ(FOknoWczytajGre->pWczytaj->NazwaObrazu(), "pWczytajDisable");
    // The back button stays live with an empty list, unlike load and delete.
    emit FOknoWczytajGre->pPowrot->entered();
    EXPECT_EQ(FOknoWczytajGre->pPowrot->NazwaObrazu(), "pPowrotDown");
    // Enter and Delete do nothing on an empty list.
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Return);
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Delete);
    // No message box at all, and the screen stays on the load stage.
    EXPECT_TRUE(e.komunikaty.empty());
    EXPECT_EQ(e.okno.ustawienia.menuEtap, EtapMenu::wczytaj);
}

TEST(TFOknoWczytajGre, ThePreviewIsTheSavedPictureAndTheDefaultWhenItIsMissingOrDamaged) {
    Ekran e;
    // Four games cover a good picture, no picture, a file that is not an image and a second good
    // picture.
    for (const char* nazwa : {"a czerwona", "b brak", "c uszkodzona", "d niebieska"})
        ZapiszPlik(Folder() / (std::string(nazwa) + ".ini"), "");
    ZapiszObraz("a czerwona.jpg", Qt::red);
    // Text saved under a .jpg name, so the picture fails to load rather than being missing.
    ZapiszPlik(Folder() / "c uszkodzona.jpg", "to nie jest obraz");
    ZapiszObraz("d niebieska.jpg", Qt::blue);
    Pokaz();

    struct P {
        int wiersz;
        bool domyslny;
        QColor kolor;
    };
    // Rows in name order: 0 red, 1 without a picture, 2 damaged, 3 blue; each of the last two must
    // fall back to the default.
    for (const P& p : std::vector<P>{{0, false, Qt::red}, {1, true, {}}, {2, true, {}}, {3, false, Qt::blue}}) {
        SCOPED_TRACE(p.wiersz);
        // The arrow key moves the selection; the preview follows it.
        if (p.wiersz > 0) Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Down);
        ASSERT_EQ(FOknoWczytajGre->sgGry->currentRow(), p.wiersz);
        EXPECT_EQ(PodgladDomyslny(), p.domyslny);
        if (!p.domyslny) {
            const QColor k = KolorPodgladu();
            // Tolerance of 12 per channel absorbs JPG compression of the solid colour.
            EXPECT_NEAR(k.red(), p.kolor.red(), 12);
            EXPECT_NEAR(k.green(), p.kolor.green(), 12);
            EXPECT_NEAR(k.blue(), p.kolor.blue(), 12);
        }
    }
    // An arrow the screen itself gets (passed on by the main window) moves the list too.
    Klawisz(FOknoWczytajGre, Qt::Key_Up);
    EXPECT_EQ(FOknoWczytajGre->sgGry->currentRow(), 2);
    EXPECT_TRUE(PodgladDomyslny());
}

TEST(TFOknoWczytajGre, LoadingAGameShowsTheTableAndPlaysItOnAsASingleGameHostedHere) {
    Ekran e;
    // Saved first with another seat name; "a inna" sorts first, so one Down arrow reaches "b
    // moja".
    ZapiszGre("a inna", 3, "Ktoś Inny");
    const KRozgrywka zapisana = ZapiszGre("b moja", 5, "Żaneta");
    // Network, client and observer settings are set before loading, so the test can show that a
    // load resets them to a single game hosted here.
    e.okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    e.okno.menuTypOknaStartowego = "rozgrywkowe";
    FOknoUstawieniaGry->trybGracza = "klient";
    FOknoUstawieniaGry->czyTrybHosta = false;
    FOknoGraSieciowa->czyObserwator = true;  // watched a network game before
    Pokaz();
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Down);
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Return);

    // gtest streams the message only when the check fails, so front() is reached only when the
    // vector is not empty.
    EXPECT_TRUE(e.komunikaty.empty()) << e.komunikaty.front().toStdString();
    EXPECT_TRUE(FOknoWczytajGre->isHidden());
    EXPECT_EQ(e.okno.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_FALSE(e.okno.panRozgrywkaGL->isHidden());
    EXPECT_EQ(e.okno.ustawienia.menuTrybRozgrywki, TrybRozgrywki::pojedyncza);
    EXPECT_EQ(FOknoUstawieniaGry->trybGracza, "host");
    EXPECT_TRUE(FOknoUstawieniaGry->czyTrybHosta);
    EXPECT_EQ(e.okno.menuTypOknaStartowego, "startowe");
    EXPECT_FALSE(FOknoGraSieciowa->czyObserwator);
    ASSERT_NE(FOknoRozgrywka, nullptr);
    // The game timer runs, so play goes on from the loaded state.
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_EQ(e.okno.rozgrywka.gracze[2].nazwa, "Żaneta");
    EXPECT_EQ(e.okno.rozgrywka.odrzucony, zapisana.odrzucony);
    EXPECT_EQ(e.okno.rozgrywka.stan, zapisana.stan);
    // Every tile's name is compared, so the wall order matches the saved one, not just its size.
    for (int t = 0; t < LICZBA_KAMIENI; ++t)
        ASSERT_EQ(e.okno.rozgrywka.kamienie[t].nazwa, zapisana.kamienie[t].nazwa) << t;
}

TEST(TFOknoWczytajGre, AFailedLoadSaysSoAndLeavesTheListAndTheGameInMemoryAsTheyWere) {
    struct P {
        const char* opis;
        std::function<void()> popsuj;  // after the list was read
    };
    // The path is rebuilt at each call because Folder() reads sciezki, which belongs to the Ekran
    // made inside the loop.
    const auto plik = [] { return Folder() / "gra.ini"; };
    // Replaces the first "key=" with new text; the new text ends in "\nx=", so the old value moves
    // onto a new line, e.g. "aktywnyGracz=2" becomes "aktywnyGracz=7\nx=2".
    const auto zmien = [plik](const std::string& z, const std::string& na) {
        std::string t = CzytajPlik(plik());
        const auto i = t.find(z);
        // This ASSERT leaves only the lambda; the load that follows still runs and its check
        // reports the case.
        ASSERT_NE(i, std::string::npos) << z;
        ZapiszPlik(plik(), t.replace(i, z.size(), na));
    };
    // Every case must give the same single "damaged file" message and leave everything as it was.
    const std::vector<P> przypadki = {
        {"missing", [plik] { fs::remove(plik()); }},
        {"damaged", [plik] { ZapiszPlik(plik(), CzytajPlik(plik()).substr(0, 2000)); }},
        {"hand slot out of range", [zmien] { zmien("gracz1zakr3=", "gracz1zakr3=999\nx="); }},
        {"active seat out of range", [zmien] { zmien("aktywnyGracz=", "aktywnyGracz=7\nx="); }},
        {"unknown rule set", [zmien] { zmien("typMahjonga=", "typMahjonga=europejski\nx="); }},
        {"longer extension", [plik] { fs::rename(plik(), Folder() / "gra.ini.bak"); }},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Ekran e;
        ZapiszGre("gra");
        // The rename has to happen before the list is read, so the row shows "gra.ini" for
        // "gra.ini.bak"; the other cases break the file after the row already exists.
        if (std::string(p.opis) == "longer extension") p.popsuj();
        e.okno.menuTypOknaStartowego = "rozgrywkowe";
        e.okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        // Marker values in the game held in memory; a load that fails part way must not overwrite
        // them.
        e.okno.rozgrywka.gracze[0].nazwa = "Stary Gracz";
        e.okno.rozgrywka.czasGry = 4321;
        e.okno.rozgrywka.gracze[1].reka[0] = 17;
        FOknoGraSieciowa->czyObserwator = true;
        Pokaz();
        if (std::string(p.opis) != "longer extension") p.popsuj();
        Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Return);

        // Exactly one box: the error, with no second message after it.
        ASSERT_EQ(e.komunikaty.size(), 1u);
        EXPECT_EQ(e.komunikaty[0], QString::fromUtf8("Nie udało się wczytać gry. Plik zapisanej gry jest uszkodzony."));
        // The list stays open and the table stays hidden, so the player can pick another game.
        EXPECT_FALSE(FOknoWczytajGre->isHidden());
        EXPECT_TRUE(e.okno.panRozgrywkaGL->isHidden());
        EXPECT_EQ(e.okno.ustawienia.menuEtap, EtapMenu::wczytaj);
        EXPECT_EQ(e.okno.menuTypOknaStartowego, "rozgrywkowe");
        EXPECT_EQ(e.okno.ustawienia.menuTrybRozgrywki, TrybRozgrywki::sieciowa);
        EXPECT_EQ(e.okno.rozgrywka.gracze[0].nazwa, "Stary Gracz");
        EXPECT_EQ(e.okno.rozgrywka.czasGry, 4321);
        EXPECT_EQ(e.okno.rozgrywka.gracze[1].reka[0], 17);
        EXPECT_TRUE(FOknoGraSieciowa->czyObserwator);
    }
}

TEST(TFOknoWczytajGre, DeleteAsksFirstAndOnOkRemovesTheGameAndItsPicture) {
    Ekran e;
    for (const char* nazwa : {"a", "b z obrazem", "c"}) ZapiszPlik(Folder() / (std::string(nazwa) + ".ini"), "");
    ZapiszObraz("b z obrazem.jpg", Qt::red);
    Pokaz();
    // Selects the middle row, the one with a picture.
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Down);

    // Answering 1 to the question cancels, so both files and the row must stay.
    e.odpowiedzi = {1};
    Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Delete);
    ASSERT_EQ(e.komunikaty.size(), 1u);
    // The question names the game without its extension.
    EXPECT_EQ(e.komunikaty[0], QString::fromUtf8("Czy na pewno usunąć grę b z obrazem?"));
    EXPECT_TRUE(fs::exists(Folder() / "b z obrazem.ini"));
    EXPECT_TRUE(fs::exists(Folder() / "b z obrazem.jpg"));
    EXPECT_EQ(Wiersze(), QStringList({"a", "b z obrazem", "c"}));

    // Answering 0 confirms, this time through the button rather than the key.
    e.odpowiedzi = {0};
    FOknoWczytajGre->pUsunClick();
    ASSERT_EQ(e.komunikaty.size(), 2u);
    EXPECT_FALSE(fs::exists(Folder() / "b z obrazem.ini"));
    // The picture of the same name is removed along with the save.
    EXPECT_FALSE(fs::exists(Folder() / "b z obrazem.jpg"));
    EXPECT_EQ(Wiersze(), QStringList({"a", "c"}));
    // The selection stays at index 1, which is now "c", the row after the deleted one.
    EXPECT_EQ(FOknoWczytajGre->sgGry->currentRow(), 1);
    EXPECT_TRUE(fs::exists(Folder() / "a.ini"));
    EXPECT_TRUE(fs::exists(Folder() / "c.ini"));
}

TEST(TFOknoWczytajGre, ARowWithALongerExtensionOrWithoutAPictureCanBeDeleted) {
    Ekran e;
    ZapiszPlik(Folder() / "x.ini.bak", "");
    Pokaz();
    ASSERT_EQ(Wiersze(), QStringList({"x.ini"}));
    // The file is removed by its full name even though the row shows "x.ini", and no picture is
    // needed.
    FOknoWczytajGre->pUsunClick();
    EXPECT_EQ(e.komunikaty, std::vector<QString>({QString::fromUtf8("Czy na pewno usunąć grę x.ini?")}));
    EXPECT_FALSE(fs::exists(Folder() / "x.ini.bak"));
    EXPECT_EQ(Wiersze(), QStringList({""}));
}

TEST(TFOknoWczytajGre, DeletingTheLastGameDisablesTheButtonsAndKeepsTheLastPreview) {
    Ekran e;
    ZapiszPlik(Folder() / "ostatnia.ini", "");
    ZapiszObraz("ostatnia.jpg", Qt::blue);
    Pokaz();
    ASSERT_FALSE(PodgladDomyslny());
    FOknoWczytajGre->pUsunClick();
    // Save and picture both gone, so the folder is left completely empty.
    EXPECT_TRUE(fs::is_empty(Folder()));
    EXPECT_FALSE(FOknoWczytajGre->czyWczytajEnable);
    EXPECT_FALSE(FOknoWczytajGre->czyUsunEnable);
    EXPECT_EQ(FOknoWczytajGre->pUsun->NazwaObrazu(), "pUsunDisable");
    // The preview is not reset to the default after the last delete; it still shows the blue
    // picture.
    EXPECT_NEAR(KolorPodgladu().blue(), 255, 12);
}

TEST(TFOknoWczytajGre, TheScrollButtonsMoveByOneRowOnlyWhenMoreThanThirteenRowsAreListed) {
    struct P {
        int gier;
        int poDwochWDol;
        int potemWGore;
    };
    // Thirteen rows fit: with 14 the top row can go down by at most 1, with 16 two Down clicks
    // reach 2 and one Up returns to 1.
    for (const P& p : std::vector<P>{{13, 0, 0}, {14, 1, 0}, {16, 2, 1}}) {
        SCOPED_TRACE(p.gier);
        Ekran e;
        // Numbers 10 upward keep two digits, so name order matches number order.
        for (int i = 0; i < p.gier; ++i) ZapiszPlik(Folder() / ("gra " + std::to_string(10 + i) + ".ini"), "");
        // The list's rows are laid out only while it is shown: a list of its own over a
        // shown stand-in for the main window.
        QWidget rodzic;
        rodzic.resize(1024, 768);
        // A separate list is used here, not the global FOknoWczytajGre, so its layout depends only
        // on this shown parent.
        TFOknoWczytajGre lista(e.sesja, &rodzic);
        rodzic.show();
        lista.show();
        ASSERT_EQ(lista.sgGry->rowCount(), p.gier);
        // Up at the top does nothing; the top row stays 0.
        lista.pScrollUpClick();
        EXPECT_EQ(lista.GornyWiersz(), 0);
        lista.pScrollDownClick();
        lista.pScrollDownClick();
        EXPECT_EQ(lista.GornyWiersz(), p.poDwochWDol);
        lista.pScrollUpClick();
        EXPECT_EQ(lista.GornyWiersz(), p.potemWGore);
    }
}

TEST(TFOknoWczytajGre, TheStartMenuOpensItAskingFirstAboutAnUnsavedGameAndEscGoesBack) {
    struct P {
        const char* menu;
        bool zapisana;
        int odpowiedz;
        std::size_t pytania;
        bool otwarta;
    };
    // The question comes only from the in-game menu with an unsaved game; answering 1 keeps the
    // old game and the list closed, answering 0 opens it.
    const std::vector<P> przypadki = {
        {"startowe", false, 1, 0, true},
        {"rozgrywkowe", true, 1, 0, true},
        {"rozgrywkowe", false, 1, 1, false},
        {"rozgrywkowe", false, 0, 1, true},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.menu << p.zapisana << p.odpowiedz);
        Ekran e;
        WybierzProfil("Ala");
        ZapiszPlik(Folder() / "gra.ini", "");
        e.okno.menuTypOknaStartowego = p.menu;
        e.okno.rozgrywka.czyGraZapisana = p.zapisana;
        FOknoStartowe->show();
        FOknoStartowe->FormShow();
        // Guards the case: the load button must be enabled for Uruchom to reach the question at
        // all.
        ASSERT_TRUE(FOknoStartowe->Przycisk(pmWczytajGre)->isEnabled());
        e.odpowiedzi = {p.odpowiedz};
        FOknoStartowe->Uruchom(pmWczytajGre);
        ASSERT_EQ(e.komunikaty.size(), p.pytania);
        if (p.pytania > 0) {
            EXPECT_EQ(e.komunikaty[0],
                      QString::fromUtf8("Bieżąca gra nie została zapisana. Czy mimo tego chcesz wczytać nową?"));
        }
        EXPECT_EQ(!FOknoWczytajGre->isHidden(), p.otwarta);
        EXPECT_EQ(FOknoStartowe->isHidden(), p.otwarta);
        // Only a load that succeeds ends the old game.
        EXPECT_EQ(e.okno.menuTypOknaStartowego, p.menu);
        if (!p.otwarta) continue;
        // The list is refreshed as its show event would do, so the key reaches a filled list.
        FOknoWczytajGre->FormShow();
        // Esc hides the list and brings back the start menu.
        Klawisz(FOknoWczytajGre->sgGry, Qt::Key_Escape);
        EXPECT_TRUE(FOknoWczytajGre->isHidden());
        EXPECT_FALSE(FOknoStartowe->isHidden());
    }
}

TEST(TFModalOknoProgress, TheEngineMovesItsBarAndStepText) {
    TFModalOknoProgress okno;
    okno.Inicjuj(0, "Wczytywanie gry x", 0);
    IOknoProgress& postep = okno;
    // The bar takes the step value and the label takes that step's text.
    KrokPostepu(postep, 40, tekstDaneKamieni);
    EXPECT_EQ(okno.pbProgress->value(), 40);
    EXPECT_EQ(okno.lTresc->text(), "Dane kamieni...");
    // 124 is clamped to the bar's maximum of 100, and a step given without text keeps the previous
    // label.
    KrokPostepu(postep, 124);
    EXPECT_EQ(okno.pbProgress->value(), 100);
    EXPECT_EQ(okno.lTresc->text(), "Dane kamieni...");
}
