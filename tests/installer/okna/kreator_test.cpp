/*
 * Drives the whole installation wizard through its screens with simulated clicks and keys, over
 * the distribution that KreatorTest builds. Nawigacja adds helpers that read which page, buttons
 * and panel are live, step forward and back, and wait while an installation runs. Another helper
 * compares a widget's rendering with a skin picture. Miejsce starts from screen 3 to test the
 * disk-space and folder checks, and Koniec works from screen 7 to test the ending and
 * cancellation. Boxes are answered by Odpowiedzi queued before the click that opens them, and
 * desktop actions land in PowlokaTestowa, so tests count launches, opened addresses, files and
 * exits.
 */
#include "tests/installer/okna/Pomocnicy.h"

#include "installer/KrokiKreatora.h"
#include "installer/okna/Obrazy.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

#include <atomic>
#include <set>

namespace {

// The page panels in the order they appear; Widok expects exactly one visible at a time.
const std::vector<std::string> Panele = {"pnlKrok1", "pnlKrok2", "pnlKrok3", "pnlKrok5", "pnlKrok6", "pnlKrok7"};

class Nawigacja : public KreatorTest {
protected:
    // Which buttons work (the others show the skin's empty slot), and the one page panel
    // that shows.
    std::string Widok() {
        // Builds a string such as '2: btnAnuluj btnPoprzedni btnNastepny pnlKrok2': the page
        // number, each enabled button, then the visible panel.
        std::string widok = Strona().toStdString() + ":";
        for (const char* przycisk : {"btnAnuluj", "btnPoprzedni", "btnNastepny"})
            widok += Dziecko<QWidget>(przycisk)->isEnabled() ? std::string(" ") + przycisk : "";
        int widoczne = 0;
        for (const std::string& panel : Panele)
            if (Dziecko<QWidget>(panel.c_str())->isVisible()) {
                widok += " " + panel;
                ++widoczne;
            }
        EXPECT_EQ(widoczne, 1) << widok;
        return widok;
    }
    // Next; from the summary it waits until the installation has ended.
    void Dalej() {
        Kliknij("btnNastepny");
        // When no installation is running the wait ends at once, so every Next can use it.
        CzekajNaInstalacje();
    }
    void CzekajNaInstalacje() {
        for (int i = 0; i < 6000 && okno_->Instaluje(); ++i) QTest::qWait(10);  // only a hang takes a minute
        ASSERT_FALSE(okno_->Instaluje());
    }
    void Wstecz() { Kliknij("btnPoprzedni"); }
    // Whether the widget shows exactly the skin's picture of that name (a focused button
    // loses its focus frame first).
    bool Rysuje(QWidget* w, const char* obraz) {
        w->clearFocus();
        const QImage oczekiwany = WczytajObraz(QString::fromStdString(inst_.string()), obraz);
        // Both images are converted to RGB32 so that format and alpha differences do not count.
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
               oczekiwany.convertToFormat(QImage::Format_RGB32);
    }
    void ZaznaczLicencje() { Dziecko<QCheckBox>("cbEkran2_Lic")->setChecked(true); }
};

TEST_F(Nawigacja, EkranyDalejIWstecz) {
    okno_ = Utworz();
    EXPECT_EQ(Widok(), "1: btnAnuluj btnNastepny pnlKrok1");
    EXPECT_TRUE(Rysuje(Dziecko<QWidget>("btnPoprzedni"), "prz_wsteczB.jpg")) << "no Back: its empty slot";
    EXPECT_TRUE(Rysuje(Dziecko<QWidget>("btnNastepny"), "prz_dalej.jpg"));
    // Next from screen 1 needs nothing; screen 2 needs the licence box ticked.
    Dalej();
    EXPECT_EQ(Widok(), "2: btnAnuluj btnPoprzedni btnNastepny pnlKrok2");
    ZaznaczLicencje();
    Dalej();
    EXPECT_EQ(Widok(), "3: btnAnuluj btnPoprzedni btnNastepny pnlKrok3");
    // From screen 3 Next goes straight to screen 5.
    Dalej();
    EXPECT_EQ(Widok(), "5: btnAnuluj btnPoprzedni btnNastepny pnlKrok5");
    Wstecz();
    EXPECT_EQ(Widok(), "3: btnAnuluj btnPoprzedni btnNastepny pnlKrok3");
    Wstecz();
    EXPECT_EQ(Widok(), "2: btnAnuluj btnPoprzedni btnNastepny pnlKrok2");
    Wstecz();
    EXPECT_EQ(Widok(), "1: btnAnuluj btnNastepny pnlKrok1");
    EXPECT_FALSE(Dziecko<QWidget>("pnlPokazInneProgramy")->isVisible());
    // Three Nexts reach the summary again, which shows the licence tick was kept through Back.
    Dalej();
    Dalej();
    Dalej();
    // Screen 6 works as soon as it is shown: look at it while it lets events run.
    std::string wTrakcie;
    QTimer::singleShot(0, [&] {
        wTrakcie = Strona().toStdString();
        for (const char* przycisk : {"btnAnuluj", "btnPoprzedni", "btnNastepny"})
            wTrakcie += Dziecko<QWidget>(przycisk)->isEnabled() ? std::string(" ") + przycisk : "";
    });
    // This Next starts the installation, and Dalej waits for it to end on screen 7.
    Dalej();
    EXPECT_EQ(wTrakcie, "6 btnAnuluj") << "only Cancel works during the installation";
    EXPECT_EQ(Widok(), "7: btnNastepny pnlKrok7");
    EXPECT_TRUE(Rysuje(Dziecko<QWidget>("btnNastepny"), "prz_zakoncz.jpg")) << "Next is Finish";
    EXPECT_TRUE(Rysuje(Dziecko<QWidget>("btnAnuluj"), "prz_anulujB.jpg"));
    // Reaching the last screen does not end the program by itself.
    EXPECT_EQ(powloka_.zakonczenia, 0);
}

TEST_F(Nawigacja, LicencjaMusiBycZaakceptowana) {
    okno_ = Utworz();
    Dalej();
    Odpowiedzi odpowiedzi;
    // The box about the unticked licence takes button 1 and the page stays at 2.
    odpowiedzi.Przycisk(1);
    Dalej();
    EXPECT_EQ(Widok(), "2: btnAnuluj btnPoprzedni btnNastepny pnlKrok2");
    EXPECT_EQ(odpowiedzi.teksty, std::vector<QString>{okno_->Stan().komunikaty.KomunikatLic});
    EXPECT_FALSE(okno_->Stan().komunikaty.KomunikatLic.isEmpty());
    ZaznaczLicencje();
    Dalej();
    EXPECT_EQ(Strona(), "3");
}

// For each combination of icon boxes the summary shows the game, a blank line and a line naming
// the icons, with no icon line when both are off.
TEST_F(Nawigacja, PodsumowanieDlaCzterechUstawienIkon) {
    const struct {
        bool pulpit, menu;
        const char* wiersz;
    } przypadki[] = {{true, true, "Ikona na pulpicie i w menu Start"},
                     {false, true, "Ikona w menu Start"},
                     {true, false, "Ikona na pulpicie"},
                     {false, false, nullptr}};
    okno_ = Utworz();
    Dalej();
    ZaznaczLicencje();
    Dalej();
    for (const auto& p : przypadki) {
        Dziecko<QCheckBox>("cbEkran3_1")->setChecked(p.pulpit);
        Dziecko<QCheckBox>("cbEkran3_2")->setChecked(p.menu);
        Dalej();
        ASSERT_EQ(Strona(), "5");
        QStringList oczekiwane = {"Gra: Quorvane", " "};
        if (p.wiersz) oczekiwane << p.wiersz;
        EXPECT_EQ(Dziecko<QPlainTextEdit>("memoEkran5_1")->toPlainText().split(QChar(10)), oczekiwane);
        const QString linia = Dziecko<QLabel>("lblFolderGry")->text();
        EXPECT_TRUE(linia.startsWith("Folder gry: ") && linia.endsWith("/.local/share/Vendrasi/Quorvane"))
            << linia.toStdString();
        EXPECT_EQ(okno_->Stan().SkrotNaPulpicie, p.pulpit);
        EXPECT_EQ(okno_->Stan().SkrotWMenuStart, p.menu);
        // Each case goes back to screen 3, so the next case starts from there and the boxes are
        // checked after the round trip.
        Wstecz();
        EXPECT_EQ(Dziecko<QCheckBox>("cbEkran3_1")->isChecked(), p.pulpit) << "the boxes as the user left them";
    }
}

TEST_F(Nawigacja, TheSummarysFolderLineIsWhollyVisible) {
    okno_ = Utworz();
    Dalej();
    ZaznaczLicencje();
    Dalej();
    // Setting the path straight in the state skips the folder dialog; the long path checks that
    // the line still fits its width while keeping its start and the game's folder name at its end.
    okno_->Stan().SciezkaDocelowa =
        QString::fromStdString((dom_ / "Bardzo długa nazwa folderu z grami/i jeszcze jeden poziom/"
                                       "Gry planszowe i logiczne dla całej rodziny")
                                   .string());
    Dalej();
    ASSERT_EQ(Strona(), "5");
    auto* linia = Dziecko<QLabel>("lblFolderGry");
    EXPECT_TRUE(linia->isVisible());
    EXPECT_TRUE(linia->text().startsWith("Folder gry: ")) << linia->text().toStdString();
    EXPECT_TRUE(linia->text().endsWith("/Quorvane")) << linia->text().toStdString();
    EXPECT_LE(QFontMetrics(linia->font()).horizontalAdvance(linia->text()), linia->width());
    const QWidget* panel = Dziecko<QWidget>("pnlKrok5");
    EXPECT_TRUE(panel->rect().contains(linia->geometry())) << "inside the screen's panel";
    for (const char* inna : {"lblEkran5_3", "memoEkran5_1"})
        EXPECT_FALSE(linia->geometry().intersects(Dziecko<QWidget>(inna)->geometry())) << inna;
}

TEST_F(Nawigacja, TekstyCzytaneNaNowoNaKazdymEkranie) {
    okno_ = Utworz();
    EXPECT_EQ(Dziecko<QLabel>("lblEkran1_1")->text(), "Instalacja gry Quorvane");
    // The changes show only after leaving and returning, since the texts are read again each time
    // a screen is shown.
    UstawKlucz("lblEkran1_1", "Pierwszy<br>wiersz");
    UstawKlucz("cbEkran2_lic", "Zgoda & akceptacja");
    UstawKlucz("lblEkran3_4", "");
    Dalej();
    Wstecz();
    // The <br> in the file becomes a newline, and & is doubled so the box shows it instead of
    // taking it as a shortcut key.
    EXPECT_EQ(Dziecko<QLabel>("lblEkran1_1")->text(), "Pierwszy\nwiersz");
    EXPECT_EQ(Dziecko<QCheckBox>("cbEkran2_Lic")->text(), "Zgoda && akceptacja") << "no mnemonic";
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_4")->text(), "");
    // Without the language file the texts go blank but navigation still works.
    fs::remove(inst_ / "lang_qv.ini");
    Dalej();
    EXPECT_EQ(Strona(), "2") << "the window works without its texts";
    EXPECT_EQ(Dziecko<QCheckBox>("cbEkran2_Lic")->text(), "");
}

class Miejsce : public Nawigacja {
protected:
    void DoEkranu3() {
        okno_ = Utworz();
        Dalej();
        ZaznaczLicencje();
        Dalej();
        ASSERT_EQ(Strona(), "3");
    }
};

TEST_F(Miejsce, MegabajtyNaEtykietach) {
    ZbudujZip(inst_ / "qv.cab", {{"pusty", "", std::nullopt}});  // adds nothing to the need
    // 1048575 bytes is one byte short of 1 MiB and shows 0 MB, so the label truncates; 1048576
    // shows 1 MB, and 5 << 30 bytes free shows 5120 MB.
    Zapisz(inst_ / "control.bk_", std::string(1048575, 'p'));
    wolne_ = 5ull << 30;
    DoEkranu3();
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_1")->text(), "Potrzebne miejsce na dysku:  0 MB");
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_2")->text(), "Wolne miejsce na dysku:  5120 MB");
    Zapisz(inst_ / "control.bk_", std::string(1048576, 'p'));
    // Back then Next measures the program file again, so the rewritten size is shown.
    Wstecz();
    Dalej();
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_1")->text(), "Potrzebne miejsce na dysku:  1 MB");
}

TEST_F(Miejsce, FreeAndNeededSpaceAreComparedInBytes) {
    ZbudujZip(inst_ / "qv.cab", {{"pusty", "", std::nullopt}});
    // 3 * 1048576 + 800000 = 3945728 bytes.
    const std::uint64_t potrzebne = 3 * 1048576 + 800000;  // 3.77 MB
    Zapisz(inst_ / "control.bk_", std::string(potrzebne, 'p'));
    struct Przypadek {
        std::uint64_t wolne;
        const char* strona;
    };
    // One byte less than the need stays on screen 3 with one message; exactly the need is enough,
    // though both show as 3 MB.
    for (const Przypadek p :
         {Przypadek{3 * 1048576, "3"}, {potrzebne - 1, "3"}, {potrzebne, "5"}, {4 * 1048576, "5"}}) {
        SCOPED_TRACE(p.wolne);
        wolne_ = p.wolne;
        okno_.reset();
        DoEkranu3();
        Odpowiedzi odpowiedzi;
        odpowiedzi.Przycisk(1);
        Dalej();
        EXPECT_EQ(Strona(), p.strona);
        EXPECT_EQ(odpowiedzi.teksty.size(), std::string(p.strona) == "3" ? 1u : 0u);
    }
}

TEST_F(Miejsce, TheFreeSpaceIsAskedAgainWhenTheFolderChanges) {
    DoEkranu3();
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_2")->text(), "Wolne miejsce na dysku:  102400 MB");
    Odpowiedzi odpowiedzi;
    odpowiedzi.Dodaj([](QWidget* w) {
        // The folder dialog is answered with a /srv path, which Ustawienia maps to wolneNaSrv_, 7
        // MB.
        w->findChild<QLineEdit*>("edDirectory")->setText("/srv/gry");
        w->findChild<QPushButton*>("btnOk")->click();
    });
    Kliknij("btnFolderDocelowy");
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_2")->text(), "Wolne miejsce na dysku:  7 MB");
}

TEST_F(Miejsce, ThePlayersDataFolderCannotBeTheGamesFolder) {
    DoEkranu3();
    // The player data folder, its parent and a folder inside it are each refused with the same
    // message; a sibling folder passes.
    for (const fs::path& cel : {dane_, dane_ / "Quorvane", dane_ / "Quorvane/dane"}) {
        SCOPED_TRACE(cel);
        okno_->Stan().SciezkaDocelowa = QString::fromStdString(cel.string());
        Odpowiedzi odpowiedzi;
        odpowiedzi.Przycisk(1);
        Dalej();
        EXPECT_EQ(Strona(), "3");
        EXPECT_EQ(odpowiedzi.teksty,
                  std::vector<QString>{QString::fromUtf8(
                      "W tym folderze są profile graczy i zapisane gry. Wybierz inny folder docelowy.")});
    }
    okno_->Stan().SciezkaDocelowa = QString::fromStdString((dane_ / "Gry").string());
    Dalej();
    EXPECT_EQ(Strona(), "5");
}

TEST_F(Miejsce, RozpakowaneArchiwumLiczySie) {
    // 3 MB of zeros pack into a few kB; the disk has 2 MB.
    ZbudujZip(inst_ / "qv.cab", {{"dane/duzy.bin", std::string(3 * 1048576, '\0'), std::nullopt}});
    // The packed archive is under 1 MiB, so the 3 MB need comes from its uncompressed size, and 2
    // MiB free is too little.
    ASSERT_LT(fs::file_size(inst_ / "qv.cab"), 1048576u);
    wolne_ = 2 * 1048576;
    DoEkranu3();
    EXPECT_EQ(Dziecko<QLabel>("lblEkran3_1")->text(), "Potrzebne miejsce na dysku:  3 MB");
    Odpowiedzi odpowiedzi;
    odpowiedzi.Przycisk(1);
    Dalej();
    EXPECT_EQ(Strona(), "3");
    EXPECT_EQ(odpowiedzi.teksty.size(), 1u);
}

TEST_F(Miejsce, NiepustyFolderGryPyta) {
    const fs::path gra = dane_ / "Vendrasi/Quorvane";
    fs::create_directories(gra);
    DoEkranu3();
    Dalej();
    EXPECT_EQ(Strona(), "5") << "an empty folder asks nothing";
    Wstecz();
    // Even a hidden file makes the folder count as not empty; button 1 stays on screen 3 to change
    // the folder, button 2 goes on.
    for (const char* plik : {"stary.txt", ".ukryty"}) {
        fs::remove_all(gra);
        fs::create_directories(gra);
        Zapisz(gra / plik, "x");
        Odpowiedzi odpowiedzi;
        odpowiedzi.Przycisk(1);
        Dalej();
        EXPECT_EQ(Strona(), "3") << plik;
        odpowiedzi.Przycisk(2);
        Dalej();
        EXPECT_EQ(Strona(), "5") << plik;
        EXPECT_EQ(odpowiedzi.teksty, std::vector<QString>(2, okno_->Stan().komunikaty.Komunikat8));
        Wstecz();
    }
    Odpowiedzi odpowiedzi;
    odpowiedzi.Escape();
    Dalej();
    EXPECT_EQ(Strona(), "3") << "Escape is the safe answer: change the folder";
}

class Koniec : public Nawigacja {
protected:
    void DoEkranu7() {
        okno_ = Utworz();
        Dalej();
        ZaznaczLicencje();
        Dalej();
        Dalej();
        Dalej();
        ASSERT_EQ(Strona(), "7");
    }
    QString FolderGry() const { return QString::fromStdString((dane_ / "Vendrasi/Quorvane").string()); }
    std::string MenuGracza() const { return FolderyZSystemu().MenuStart; }
};

// Button 1 and Escape keep the wizard open; only button 2 exits, and it starts nothing.
TEST_F(Koniec, CancelAsksAndOnlyYesEndsEscapeIsTheSafeAnswer) {
    okno_ = Utworz();
    Odpowiedzi odpowiedzi;
    odpowiedzi.Przycisk(1);
    Kliknij("btnAnuluj");
    EXPECT_EQ(powloka_.zakonczenia, 0) << "the first button stays";
    odpowiedzi.Escape();
    Kliknij("btnAnuluj");
    EXPECT_EQ(powloka_.zakonczenia, 0) << "Escape stays";
    EXPECT_TRUE(okno_->isVisible());
    odpowiedzi.Przycisk(2);
    Kliknij("btnAnuluj");
    EXPECT_EQ(powloka_.zakonczenia, 1);
    EXPECT_TRUE(powloka_.uruchomienia.empty());
    // The same question was asked all three times.
    EXPECT_EQ(odpowiedzi.teksty, std::vector<QString>(3, okno_->Stan().komunikaty.Komunikat4));
}

TEST_F(Nawigacja, TheWizardWorksFromTheKeyboard) {
    okno_ = Utworz();
    // Keys go to the focused widget, which needs an active window; qWaitForWindowActive waits for
    // the platform to grant it.
    okno_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
    const auto klawisz = [this](Qt::Key k) {
        // With nothing focused the key goes to the window; each key also waits out any
        // installation it starts.
        QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno_.get();
        QTest::keyClick(cel, k);
        CzekajNaInstalacje();
    };
    klawisz(Qt::Key_Return);
    EXPECT_EQ(Strona(), "2") << "Enter is Next";
    // Tab reaches the licence box; Space ticks it.
    for (int i = 0; i < 10 && QApplication::focusWidget() != Dziecko<QWidget>("cbEkran2_Lic"); ++i)
        klawisz(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Dziecko<QWidget>("cbEkran2_Lic"));
    klawisz(Qt::Key_Space);
    EXPECT_TRUE(Dziecko<QCheckBox>("cbEkran2_Lic")->isChecked());
    klawisz(Qt::Key_Return);

    EXPECT_EQ(Strona(), "3");
    // Tab walks the visible controls and nothing else.
    std::set<QString> odwiedzone;
    // Twelve Tabs are more than the six controls listed below, so the walk wraps round, and every
    // widget it reaches must be visible.
    for (int i = 0; i < 12; ++i) {
        klawisz(Qt::Key_Tab);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        EXPECT_TRUE(fokus->isVisible()) << fokus->objectName().toStdString();
        odwiedzone.insert(fokus->objectName());
    }
    for (const char* nazwa :
         {"cbEkran3_1", "cbEkran3_2", "btnFolderDocelowy", "btnPoprzedni", "btnNastepny", "btnAnuluj"})
        EXPECT_TRUE(odwiedzone.contains(nazwa)) << nazwa;
    // Escape is Cancel, and Escape on its question is "Nie".
    Odpowiedzi odpowiedzi;
    odpowiedzi.Escape();
    klawisz(Qt::Key_Escape);
    EXPECT_EQ(odpowiedzi.teksty, std::vector<QString>{okno_->Stan().komunikaty.Komunikat4});
    EXPECT_EQ(powloka_.zakonczenia, 0);
    // Enter on a focused picture button presses it.
    okno_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
    Dziecko<QWidget>("btnPoprzedni")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Dziecko<QWidget>("btnPoprzedni"));
    klawisz(Qt::Key_Return);
    EXPECT_EQ(Strona(), "2");
}

TEST_F(Koniec, ZakonczBezUruchomieniaGry) {
    DoEkranu7();
    Dziecko<QCheckBox>("cbEkran7_1")->setChecked(false);
    Dalej();
    EXPECT_EQ(powloka_.zakonczenia, 1);
    EXPECT_TRUE(powloka_.uruchomienia.empty());
}

TEST_F(Koniec, ZakonczUruchamiaGreRaz) {
    DoEkranu7();
    EXPECT_TRUE(Dziecko<QCheckBox>("cbEkran7_1")->isChecked());
    Dalej();
    okno_->close();  // the end closes the window; the close must not start the game again
    // One launch: the game program in the game folder, given that folder ending in a slash as its
    // argument and as its working folder.
    EXPECT_EQ(powloka_.uruchomienia,
              std::vector<QString>{FolderGry() + "/Quorvane | " + FolderGry() + "/ | " + FolderGry() + "/"});
    EXPECT_EQ(powloka_.zakonczenia, 1);
    EXPECT_TRUE(fs::is_regular_file(dane_ / "Vendrasi/Quorvane/Quorvane"));
    EXPECT_EQ(Czytaj(dane_ / "Vendrasi/Quorvane/help/index.html"), "<html>pomoc</html>");
    // The icon boxes were left as the wizard set them, and both shortcuts are made.
    EXPECT_TRUE(fs::exists(pulpit_ / "Quorvane.desktop"));
    EXPECT_TRUE(fs::exists(MenuGracza() + "/Quorvane.desktop"));
}

TEST_F(Koniec, TheCopysReportsReachTheInstallationPage) {
    DoEkranu7();
    // The last report is the archive's extraction into the game's folder, to its end.
    EXPECT_EQ(Dziecko<QLabel>("lblEkran6_2")->text(), okno_->Stan().komunikaty.Komunikat3);
    EXPECT_FALSE(okno_->Stan().komunikaty.Komunikat3.isEmpty());
    EXPECT_EQ(Dziecko<QLabel>("lblEkran6_3")->text(), FolderGry());
    // After the last report the bar shows 100.
    EXPECT_EQ(Dziecko<QProgressBar>("progresEkran6_1")->value(), 100);
}

TEST_F(Koniec, ZamkniecieOknaNaEkranie7UruchamiaGre) {
    DoEkranu7();
    // Closing on screen 7 with the launch box ticked starts the game once and ends, like Finish.
    okno_->close();
    EXPECT_EQ(powloka_.uruchomienia.size(), 1u);
    EXPECT_EQ(powloka_.zakonczenia, 1);
}

TEST_F(Koniec, TheClosePictureOnTheFinishedScreenEndsWithoutAskingToBreakOff) {
    DoEkranu7();
    Odpowiedzi odpowiedzi;
    // An answer is queued in case a question appears; the empty teksty shows none did.
    odpowiedzi.Przycisk(2);
    Kliknij("imgClose");
    EXPECT_EQ(powloka_.zakonczenia, 1);
    EXPECT_TRUE(powloka_.uruchomienia.empty()) << "no close query, nothing started";
    EXPECT_TRUE(odpowiedzi.teksty.empty()) << "nothing is left to break off";
}

TEST_F(Koniec, WithoutTheIconBoxesNoShortcutIsMade) {
    okno_ = Utworz();
    Dalej();
    ZaznaczLicencje();
    Dalej();
    Dziecko<QCheckBox>("cbEkran3_1")->setChecked(false);
    Dziecko<QCheckBox>("cbEkran3_2")->setChecked(false);
    Dalej();
    Dalej();
    ASSERT_EQ(Strona(), "7");
    EXPECT_FALSE(fs::exists(pulpit_ / "Quorvane.desktop"));
    EXPECT_FALSE(fs::exists(MenuGracza())) << "no menu entry anywhere";
}

TEST_F(Koniec, AFailedInstallationSaysWhyTakesItsFilesBackAndReturnsToTheFolderScreen) {
    okno_ = Utworz();
    Dalej();
    ZaznaczLicencje();
    Dalej();
    Dalej();
    Zapisz(inst_ / "qv.cab", "to nie jest archiwum ZIP");  // spoilt after the start's check
    // The snapshot is taken just before the installation so that the rollback can be compared with
    // it.
    const auto przed = Migawka(korzen_, inst_);
    Odpowiedzi odpowiedzi;
    odpowiedzi.Przycisk(1);
    Dalej();
    EXPECT_EQ(Strona(), "3");
    ASSERT_EQ(odpowiedzi.teksty.size(), 1u);
    EXPECT_TRUE(odpowiedzi.teksty[0].startsWith("Instalacja nie powiodła się.")) << odpowiedzi.teksty[0].toStdString();
    EXPECT_TRUE(odpowiedzi.teksty[0].contains("qv.cab")) << odpowiedzi.teksty[0].toStdString();
    // Everything the failed installation wrote has been taken back, and the wizard is usable again
    // on screen 3.
    EXPECT_EQ(Migawka(korzen_, inst_), przed);
    for (const char* przycisk : {"btnAnuluj", "btnPoprzedni", "btnNastepny"})
        EXPECT_TRUE(Dziecko<QWidget>(przycisk)->isEnabled()) << przycisk;
    EXPECT_EQ(powloka_.zakonczenia, 0);
}

// Holds the installation inside its extraction until the player has answered; the routine
// itself is the real one.
class OdbiorcaWstrzymany : public IOdbiorcaPostepu {
public:
    explicit OdbiorcaWstrzymany(IOdbiorcaPostepu& okno) : okno_(okno) {}
    void PokazStatus(const std::string& tekst, const std::string& sciezka) override {
        okno_.PokazStatus(tekst, sciezka);
    }
    // Passes each report on. At the Start phase of extraction it blocks the installing thread,
    // polling every 10 ms until the window asks to stop, so the test can act while the copy is
    // under way.
    void PostepWypakowania(FazaPostepu faza, double procent) override {
        okno_.PostepWypakowania(faza, procent);
        if (faza != FazaPostepu::Start) return;
        wstrzymana = true;
        for (int i = 0; i < 6000 && !okno_.Przerwac(); ++i) QThread::msleep(10);  // only a hang takes a minute
    }
    bool Przerwac() override { return okno_.Przerwac(); }
    // Atomic because the installing thread sets it while the test thread polls it; each case
    // resets it.
    static inline std::atomic<bool> wstrzymana{false};

private:
    IOdbiorcaPostepu& okno_;
};

TEST_F(Koniec, CancelDuringTheCopyStopsItTakesBackWhatItWroteAndSaysSo) {
    struct Przypadek {
        const char* opis;
        std::function<void()> przerwij;
    };
    const Przypadek przypadki[] = {
        {"Anuluj", [this] { Kliknij("btnAnuluj"); }},
        {"the close picture", [this] { Kliknij("imgClose"); }},
        {"the window's close", [this] { okno_->close(); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case reuses the fixture, so the shell record is cleared and the game folder made
        // again.
        powloka_ = {};
        fs::create_directories(dane_ / "Vendrasi/Quorvane");
        // A save in the target makes the wizard ask before writing there; button 2 goes on, and
        // the save must survive the rollback.
        Zapisz(dane_ / "Vendrasi/Quorvane/zapis.sav", "gra gracza");
        UstawieniaKreatora u = Ustawienia();
        // The real installation routine runs, only with the holding receiver around the window.
        u.instaluj = [](const UstawieniaInstalacji& ustawienia, IOdbiorcaPostepu& okno) {
            OdbiorcaWstrzymany wstrzymany(okno);
            return WykonajInstalacje(ustawienia, wstrzymany);
        };
        OdbiorcaWstrzymany::wstrzymana = false;
        okno_ = std::make_unique<TfrmInstalator>(u);
        okno_->show();
        Dalej();
        ZaznaczLicencje();
        Dalej();
        {
            Odpowiedzi nadpisanie;
            nadpisanie.Przycisk(2);  // "Kontynuuj" into the folder with a save
            Dalej();
        }
        const auto przed = Migawka(korzen_, inst_);
        Kliknij("btnNastepny");
        // Waits until the installation is held at the start of its extraction.
        for (int i = 0; i < 6000 && !OdbiorcaWstrzymany::wstrzymana; ++i) QTest::qWait(10);
        ASSERT_TRUE(okno_->Instaluje());
        EXPECT_TRUE(Dziecko<QWidget>("btnAnuluj")->isEnabled()) << "Cancel is live while copying";
        Odpowiedzi odpowiedzi;
        odpowiedzi.Przycisk(1);  // "Nie": the copy goes on
        p.przerwij();
        EXPECT_TRUE(okno_->Instaluje());
        // Both answers are queued at once: one for the question and one for the notice that
        // follows it.
        odpowiedzi.Przycisk(2);  // "Tak"
        odpowiedzi.Przycisk(1);  // the notice
        p.przerwij();
        // After Tak, Przerwac becomes true, so the held receiver returns and the installation ends
        // by taking back its files.
        CzekajNaInstalacje();
        EXPECT_EQ(odpowiedzi.teksty,
                  (std::vector<QString>{okno_->Stan().komunikaty.Komunikat4, okno_->Stan().komunikaty.Komunikat4,
                                        "Instalacja została przerwana. Pliki zapisane przez instalator usunięto."}));
        EXPECT_EQ(Migawka(korzen_, inst_), przed);
        EXPECT_EQ(powloka_.zakonczenia, 1);
        EXPECT_TRUE(powloka_.uruchomienia.empty());
        okno_.reset();
    }
}

TEST_F(Koniec, AdministratorNiczegoNieUruchamia) {
    UstawieniaKreatora u = Ustawienia();
    u.administrator = true;
    okno_ = std::make_unique<TfrmInstalator>(u);
    okno_->show();
    QTest::mouseClick(okno_.get(), Qt::LeftButton, {}, QPoint(200, 150));  // the brand's link zone
    Dalej();
    // As administrator, neither the brand zone nor the licence button opens anything, and the
    // launch box is unticked and disabled.
    Kliknij("btnPokazUmowe");
    ZaznaczLicencje();
    Dalej();
    Dalej();
    Dalej();
    ASSERT_EQ(Strona(), "7");
    EXPECT_FALSE(Dziecko<QCheckBox>("cbEkran7_1")->isChecked());
    EXPECT_FALSE(Dziecko<QCheckBox>("cbEkran7_1")->isEnabled());
    Dalej();
    EXPECT_TRUE(powloka_.uruchomienia.empty());
    EXPECT_TRUE(powloka_.adresy.empty());
    EXPECT_TRUE(powloka_.pliki.empty());
}

TEST_F(Nawigacja, OdnosnikiSkoryIMarek) {
    okno_ = Utworz();
    // Two of these points are link zones of the skin and the third is quiet, so exactly two
    // addresses are opened.
    QTest::mouseClick(okno_.get(), Qt::LeftButton, {}, QPoint(100, 110));
    QTest::mouseClick(okno_.get(), Qt::LeftButton, {}, QPoint(300, 650));
    QTest::mouseClick(okno_.get(), Qt::LeftButton, {}, QPoint(200, 300));  // the quiet zone
    ASSERT_EQ(powloka_.adresy.size(), 2u);
    EXPECT_EQ(powloka_.adresy[0], "www.vendrasi.example");
    EXPECT_TRUE(powloka_.adresy[1].endsWith("rodz/instalator-vdonline"));
    Kliknij("btnInneProgramzy");
    EXPECT_TRUE(powloka_.adresy.back().endsWith("rodz/instalator-mahjong"));

    QWidget* panel = Dziecko<QWidget>("pnlQN");
    // A sent enter event shows the hover panel and the brand's highlighted picture; the Leave
    // event below undoes both.
    QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(panel, &wejscie);
    EXPECT_TRUE(Dziecko<QWidget>("pnlPokazInneProgramy")->isVisible());
    EXPECT_TRUE(Rysuje(panel, "prz_bk_qn1.jpg")) << "the brand's picture under the pointer";
    EXPECT_TRUE(Dziecko<QTextBrowser>("HTMLViewer")->toPlainText().contains("Dla dzieci"));
    const std::size_t przed = powloka_.adresy.size();
    Kliknij("pnlQN");
    EXPECT_EQ(powloka_.adresy.size(), przed + 1);
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(panel, &wyjscie);
    EXPECT_FALSE(Dziecko<QWidget>("pnlPokazInneProgramy")->isVisible());
    EXPECT_TRUE(Rysuje(panel, "prz_bk_qn2.jpg")) << "its plain picture again";

    Dalej();
    Kliknij("btnPokazUmowe");
    // The licence button opens the distribution's licence file through the shell, and the viewer
    // on the page shows its text too.
    EXPECT_EQ(powloka_.pliki, std::vector<QString>{QString::fromStdString((inst_ / "index_lic.html").string())});
    EXPECT_TRUE(Dziecko<QTextBrowser>("HTMLLicencja")->toPlainText().contains("Umowa licencyjna"));
}

TEST_F(Nawigacja, KsztaltOknaToSkoraIKontrolki) {
    okno_ = Utworz();
    // The window mask is every control's rectangle plus the skin's opaque pixels, checked on a
    // 7-pixel grid.
    const QRegion maska = okno_->mask();
    const QImage skora = WczytajSkore(QString::fromStdString(inst_.string()));
    for (const char* kontrolka : {"pnlKrok1", "btnNastepny", "imgClose", "pnlVD", "SCPanel1"})
        EXPECT_TRUE(maska.contains(Dziecko<QWidget>(kontrolka)->geometry())) << kontrolka;
    // Transparent skin outside every control lets presses through; opaque skin takes them.
    int przezroczyste = 0;
    for (int y = 0; y < skora.height(); y += 7)
        for (int x = 0; x < skora.width(); x += 7) {
            if (okno_->childAt(x, y)) continue;
            const bool widoczny = qAlpha(skora.pixel(x, y)) > 0;
            EXPECT_EQ(maska.contains(QPoint(x, y)), widoczny) << x << "," << y;
            przezroczyste += widoczny ? 0 : 1;
        }
    EXPECT_GT(przezroczyste, 0) << "the skin has a shape";
}

TEST_F(Nawigacja, PrzeciaganieZaSkore) {
    okno_ = Utworz();
    // The offscreen platform cannot move a window itself, so the window follows the pointer.
    QTest::mousePress(okno_.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent ruch(QEvent::MouseMove, QPointF(80, 70), okno_->mapToGlobal(QPointF(80, 70)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(okno_.get(), &ruch);
    QTest::mouseRelease(okno_.get(), Qt::LeftButton, {}, QPoint(80, 70));
    const QPoint przed = okno_->pos();
    // The window moves with the pointer: pressed at 50,50, so its position is the move's global
    // point minus 50,50.
    EXPECT_EQ(przed, ruch.globalPosition().toPoint() - QPoint(50, 50)) << "the pressed point stays under the pointer";
    EXPECT_TRUE(powloka_.adresy.empty());
    // A press in the quiet zone moves nothing.
    QTest::mousePress(okno_.get(), Qt::LeftButton, {}, QPoint(200, 300));
    QMouseEvent ruch2(QEvent::MouseMove, QPointF(260, 330), okno_->mapToGlobal(QPointF(260, 330)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(okno_.get(), &ruch2);
    EXPECT_EQ(okno_->pos(), przed);
}

TEST_F(KreatorTest, BrakObrazuKonczyPrzygotowanie) {
    // A missing skin picture makes construction throw BrakObrazu naming the file; a truncated .bmp
    // is refused the same way.
    fs::remove(inst_ / "Resource/prz_vd1.jpg");
    try {
        TfrmInstalator okno(Ustawienia());
        FAIL() << "the wizard was made without its picture";
    } catch (const BrakObrazu& blad) {
        EXPECT_NE(std::string(blad.what()).find("prz_vd1.jpg"), std::string::npos) << blad.what();
    }
    Zapisz(inst_ / "Resource/tlo.bmp", "BM krotki");
    EXPECT_THROW(TfrmInstalator okno(Ustawienia()), BrakObrazu);
}

TEST_F(KreatorTest, AMissingOrDamagedFileOfTheDistributionIsAClearErrorAtStart) {
    struct Przypadek {
        const char* opis;
        std::function<void()> zepsuj;
        std::string wBledzie;
    };
    const auto lang = [this] { return inst_ / "lang_qv.ini"; };
    // Each case breaks one file and gives the start of the expected message; every message must
    // also contain the distribution path.
    const Przypadek przypadki[] = {
        {"no texts", [&] { fs::remove(lang()); }, "Brak pliku tekstów instalatora: "},
        {"texts without their section", [&] { Zapisz(lang(), "[EN]\nFolderDoc=Vendrasi\n"); },
         "Plik tekstów instalatora jest uszkodzony (brak tekstu „FolderDoc”): "},
        {"texts cut short", [&] { Zapisz(lang(), Czytaj(lang()).substr(0, 200)); },
         "Plik tekstów instalatora jest uszkodzony"},
        {"no licence", [this] { fs::remove(inst_ / "index_lic.html"); }, "Brak umowy licencyjnej: "},
        {"an empty licence", [this] { Zapisz(inst_ / "index_lic.html", ""); }, "Brak umowy licencyjnej: "},
        {"no game program", [this] { fs::remove(inst_ / "control.bk_"); }, "Brak programu gry: "},
        {"no archive", [this] { fs::remove(inst_ / "qv.cab"); }, "Brak archiwum z plikami gry: "},
        {"a damaged archive", [this] { Zapisz(inst_ / "qv.cab", "PK to nie jest archiwum"); },
         "Archiwum z plikami gry jest uszkodzone: "},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();  // a fresh distribution for each fault
        SetUp();
        p.zepsuj();
        try {
            TfrmInstalator okno(Ustawienia());
            ADD_FAILURE() << "the wizard was made";
        } catch (const BladDystrybucji& blad) {
            EXPECT_NE(std::string(blad.what()).find(p.wBledzie), std::string::npos) << blad.what();
            EXPECT_NE(std::string(blad.what()).find(inst_.string()), std::string::npos) << "names the file";
        }
    }
}

}  // namespace
