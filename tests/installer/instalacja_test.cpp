/*
 * Runs WykonajInstalacje end to end on a distribution folder built under korzen_: a program file,
 * a library, an uninstaller and two zip archives with a .cab name. The checks cover the files
 * copied and extracted and their modes, the bk.dat record of shortcuts and written files, the
 * .desktop entries, and the status and progress events OdbiorcaTestowy collects. Failure and
 * cancellation cases compare a snapshot of everything outside the distribution folder before and
 * after. Tests change the settings in u_ after SetUp and before Instaluj to vary what is
 * installed.
 */
#include "installer/Instalacja.h"

#include "installer/PlikiDystrybucji.h"
#include "tests/installer/Srodowisko.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <sstream>

namespace {

class InstalacjaTest : public TestZDomem {
protected:
    void SetUp() override {
        // The base SetUp must run first so the folders exist, and FolderyZSystemu is read after it
        // so that root gets the system menu folder.
        TestZDomem::SetUp();
        inst_ = korzen_ / "inst";
        cel_ = (dane_ / "Gry/Quorvane").string();
        apps_ = FolderyZSystemu().MenuStart;  // the system's menu when run by root
        Dystrybucja();
    }

    // The distribution folder and the settings, afresh.
    void Dystrybucja() {
        // Dystrybucja can be run again after the folders are wiped; it also rebuilds u_,
        // discarding any earlier change to the settings.
        fs::create_directories(inst_);
        Zapisz(inst_ / "control.bk_", "#!/bin/sh\necho Quorvane\n");
        Zapisz(inst_ / "libMySql.dll", "biblioteka");
        Zapisz(inst_ / "Odinstaluj_VD_Quorvane", "#!/bin/sh\n");
        // The uninstaller carries the exec bit into the target, where it is expected as 0755.
        fs::permissions(inst_ / "Odinstaluj_VD_Quorvane", fs::perms::owner_exec, fs::perm_options::add);
        // Each entry is a path, its content and an optional mode; "dane/obrazki" has no entry of
        // its own, so extraction must create that folder for tlo.bin.
        ZbudujZip(inst_ / "qv.cab", {{"dane/", "", S_IFDIR | 0755},
                                     {"quorvane.png", "ikona", std::nullopt},
                                     {"dane/profiles.xml", "<profiles/>", S_IFREG | 0644},
                                     {"dane/obrazki/tlo.bin", std::string(300000, 'x'), std::nullopt}});
        // A second archive extracted into the same target gives a second extraction status and a
        // second progress run.
        ZbudujZip(inst_ / "Wolkrand.cab", {{"wolkrand/w.txt", "drugie", std::nullopt}});
        u_ = UstawieniaTestowe(inst_, cel_);
    }

    WynikInstalacji Instaluj() { return WykonajInstalacje(u_, odbiorca_); }

    // The record's shortcut lines (before its list of written files).
    std::string Bk(const std::string& start, const std::string& pulpit, const std::string& odinstaluj) const {
        // The section uses CRLF line ends; an empty argument stands for a shortcut that was not
        // written, while grupa and prezent stay empty and skasuj is always the target.
        return "[SKROTY]\r\nstart=" + start + "\r\npulpit=" + pulpit + "\r\ngrupa=\r\nodinstaluj=" + odinstaluj +
               "\r\nprezent=\r\nskasuj=" + cel_ + "\r\nklucz=Quorvane\r\n";
    }
    std::string BkSkroty() const {
        const std::string bk = Czytaj(fs::path(cel_) / "bk.dat");
        // If the section header is missing, find gives npos and the whole record is returned, so
        // the comparison fails visibly.
        return bk.substr(0, bk.find("[" + std::string(SekcjaZapisanych) + "]"));
    }
    std::string SkrotStart() const { return apps_ + "/Quorvane.desktop"; }
    std::string SkrotOdinstaluj() const { return apps_ + "/Odinstaluj Quorvane.desktop"; }
    std::string SkrotPulpitu() const { return (pulpit_ / "Quorvane.desktop").string(); }
    // Every menu entry under the menu folder, at any depth.
    std::vector<std::string> WpisyMenu() const {
        std::vector<std::string> wpisy;
        // The error_code overload leaves the list empty when apps_ does not exist instead of
        // throwing, and sorting removes any dependence on directory order.
        std::error_code blad;
        for (const auto& wpis : fs::recursive_directory_iterator(apps_, blad))
            if (wpis.path().extension() == ".desktop") wpisy.push_back(wpis.path().string());
        std::sort(wpisy.begin(), wpisy.end());
        return wpisy;
    }
    // What lies outside the distribution folder: a failed or cancelled installation
    // must leave it as it found it.
    std::map<std::string, std::string> Swiat() const { return Migawka(korzen_, inst_); }
    // A player's older installation and a save of theirs in the target folder.
    void StaraInstalacja() {
        fs::create_directories(cel_ + "/dane");
        Zapisz(cel_ + "/quorvane", "stara wersja programu");
        Zapisz(cel_ + "/dane/profiles.xml", "stare profile");
        Zapisz(cel_ + "/zapis.sav", "gra gracza");
        // The stale menu entry lets tests see that a shortcut is replaced or, after a rollback,
        // restored.
        Zapisz(SkrotStart(), "[Desktop Entry]\nName=stary wpis\n");
    }

    fs::path inst_;
    std::string cel_, apps_;
    UstawieniaInstalacji u_;
    OdbiorcaTestowy odbiorca_;
};

TEST_F(InstalacjaTest, AFullInstallationPutsEveryFileAndShortcutInPlace) {
    const WynikInstalacji wynik = Instaluj();
    ASSERT_TRUE(wynik.Udana) << wynik.Blad;
    EXPECT_EQ(wynik.Blad, "");
    const fs::path cel(cel_);
    EXPECT_EQ(Czytaj(cel / "quorvane"), "#!/bin/sh\necho Quorvane\n");
    // control.bk_ is written without an exec bit, yet the installed program must come out 0755.
    EXPECT_EQ(TrybPliku(cel / "quorvane"), 0755u);
    EXPECT_EQ(Czytaj(cel / "libMySql.dll"), "biblioteka");
    EXPECT_EQ(TrybPliku(cel / "libMySql.dll"), 0644u);
    EXPECT_EQ(TrybPliku(cel / "Odinstaluj_VD_Quorvane"), 0755u);
    EXPECT_FALSE(fs::exists(cel / "BKUnInstall.exe"));
    EXPECT_EQ(Czytaj(cel / "dane/profiles.xml"), "<profiles/>");
    EXPECT_EQ(Czytaj(cel / "dane/obrazki/tlo.bin"), std::string(300000, 'x'));
    EXPECT_EQ(Czytaj(cel / "wolkrand/w.txt"), "drugie");
    EXPECT_EQ(Czytaj(cel / "dates.dat"), "[Jezyk]\r\ndomysl=pl\r\n");
    EXPECT_EQ(BkSkroty(), Bk(SkrotStart(), SkrotPulpitu(), SkrotOdinstaluj()));
    // The brand folder under the data folder must not be created when nothing is put in it.
    EXPECT_FALSE(fs::exists(dane_ / "Brennick")) << "no empty brand folder";

    for (const std::string& skrot : {SkrotStart(), SkrotPulpitu()}) {
        SCOPED_TRACE(skrot);
        auto klucze = CzytajSkrot(skrot);
        EXPECT_EQ(ProgramZExec(klucze["Exec"]), cel_ + "/quorvane");
        EXPECT_EQ(klucze["Path"], cel_);
        EXPECT_EQ(klucze["Name"], "Quorvane");
        EXPECT_EQ(klucze["Type"], "Application");
        EXPECT_EQ(klucze["Icon"], cel_ + "/quorvane.png") << "the game's icon from its archive";
    }
    auto odinstaluj = CzytajSkrot(SkrotOdinstaluj());
    EXPECT_EQ(odinstaluj["Name"], "Odinstaluj Quorvane");
    EXPECT_EQ(odinstaluj["Icon"], cel_ + "/quorvane.png");
    EXPECT_EQ(ProgramZExec(odinstaluj["Exec"]), cel_ + "/Odinstaluj_VD_Quorvane");
    // The desktop shortcut is executable while the menu entry is not.
    EXPECT_EQ(TrybPliku(SkrotPulpitu()), 0755u);
    EXPECT_EQ(TrybPliku(SkrotStart()), 0644u);

    // There is one status for creating the missing target, one for copying the program and one for
    // each archive.
    EXPECT_EQ(odbiorca_.Statusy(), (std::vector<std::string>{
                                       "status Tworzenie folderu | " + cel_,
                                       "status Kopiowanie programu | " + cel_ + "/quorvane",
                                       "status Rozpakowywanie plików | " + cel_,
                                       "status Rozpakowywanie plików | " + cel_,
                                   }));
}

TEST_F(InstalacjaTest, TheRecordListsEveryFileWrittenAndEveryFolderMade) {
    // Pre-creating the target and the menu's parent means only folders the installer itself made
    // appear as folder lines: apps_ is listed, its parent and cel_ are not.
    fs::create_directories(cel_);
    fs::create_directories(fs::path(apps_).parent_path());
    ASSERT_TRUE(Instaluj().Udana);
    std::istringstream bk(Czytaj(fs::path(cel_) / "bk.dat").substr(BkSkroty().size()));
    std::vector<std::string> wiersze;
    // getline splits on "\n" only, so each line keeps its "\r".
    for (std::string wiersz; std::getline(bk, wiersz);) wiersze.push_back(wiersz);
    // Files come in write order with bk.dat last, followed by folders in the order they were made.
    const std::vector<std::string> oczekiwane = {
        "[ZAPISANE]\r",
        "plik=" + cel_ + "/quorvane\r",
        "plik=" + cel_ + "/libMySql.dll\r",
        "plik=" + cel_ + "/Odinstaluj_VD_Quorvane\r",
        "plik=" + cel_ + "/quorvane.png\r",
        "plik=" + cel_ + "/dane/profiles.xml\r",
        "plik=" + cel_ + "/dane/obrazki/tlo.bin\r",
        "plik=" + cel_ + "/wolkrand/w.txt\r",
        "plik=" + cel_ + "/dates.dat\r",
        "plik=" + SkrotPulpitu() + "\r",
        "plik=" + SkrotStart() + "\r",
        "plik=" + SkrotOdinstaluj() + "\r",
        "plik=" + cel_ + "/bk.dat\r",
        "folder=" + cel_ + "/dane\r",
        "folder=" + cel_ + "/dane/obrazki\r",
        "folder=" + cel_ + "/wolkrand\r",
        "folder=" + apps_ + "\r",
    };
    EXPECT_EQ(wiersze, oczekiwane);
}

TEST_F(InstalacjaTest, ProgressRunsToAFullBarForEachArchiveWithoutPauses) {
    ASSERT_TRUE(Instaluj().Udana);
    const auto& z = odbiorca_.zdarzenia;
    int starty = 0;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i] == "start") {
            ++starty;
            // Each archive's status comes right before its "start", so the bar restarts for each
            // archive.
            EXPECT_EQ(z[i - 1], "status Rozpakowywanie plików | " + cel_) << "the bar is reset for each archive";
        }
    EXPECT_EQ(starty, 2);
    const auto postepy = odbiorca_.Postepy();
    // Two archives give exactly two runs to 100 and two ends.
    EXPECT_EQ(std::count(postepy.begin(), postepy.end(), "proces 100"), 2);
    EXPECT_EQ(std::count(postepy.begin(), postepy.end(), "koniec"), 2);
}

TEST_F(InstalacjaTest, WithoutArchivesTheRestIsStillInstalled) {
    fs::remove(inst_ / "qv.cab");
    fs::remove(inst_ / "Wolkrand.cab");
    ASSERT_TRUE(Instaluj().Udana);
    // With no archives there is no progress and no extraction status, but dates.dat and the record
    // are still written and no dane folder appears.
    EXPECT_TRUE(odbiorca_.Postepy().empty());
    for (const std::string& status : odbiorca_.Statusy()) EXPECT_EQ(status.find("Rozpakowywanie"), std::string::npos);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "dates.dat"), "[Jezyk]\r\ndomysl=pl\r\n");
    EXPECT_EQ(BkSkroty(), Bk(SkrotStart(), SkrotPulpitu(), SkrotOdinstaluj()));
    EXPECT_FALSE(fs::exists(fs::path(cel_) / "dane"));
}

TEST_F(InstalacjaTest, OneMenuEntryOnlyWhenTickedAndADesktopIconOnlyWhenTicked) {
    struct Przypadek {
        bool pulpit, start;
    };
    // All four combinations; the menu entry and the uninstall entry appear together, only with
    // SkrotWMenuStart.
    for (const Przypadek p : {Przypadek{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string("pulpit ") + (p.pulpit ? "tak" : "nie") + ", start " + (p.start ? "tak" : "nie"));
        // Shortcuts from the previous round are removed so they cannot count again; bk.dat is
        // simply rewritten by each run.
        fs::remove_all(apps_);
        fs::remove(SkrotPulpitu());
        u_.SkrotNaPulpicie = p.pulpit;
        u_.SkrotWMenuStart = p.start;
        ASSERT_TRUE(Instaluj().Udana);
        EXPECT_EQ(fs::exists(SkrotPulpitu()), p.pulpit);
        // Already sorted as WpisyMenu returns them: "Odinstaluj Quorvane.desktop" precedes
        // "Quorvane.desktop" because 'O' sorts before 'Q'.
        const std::vector<std::string> wpisy = {SkrotOdinstaluj(), SkrotStart()};
        EXPECT_EQ(WpisyMenu(), p.start ? wpisy : std::vector<std::string>());
        EXPECT_EQ(BkSkroty(),
                  Bk(p.start ? SkrotStart() : "", p.pulpit ? SkrotPulpitu() : "", p.start ? SkrotOdinstaluj() : ""));
    }
}

TEST_F(InstalacjaTest, AMenuFolderWithATrailingSlashGivesOneSlash) {
    // The doubled slash collapses, so the recorded entry is still apps_ + "/Quorvane.desktop".
    u_.Foldery.MenuStart = apps_ + "//";
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(BkSkroty(), Bk(SkrotStart(), SkrotPulpitu(), SkrotOdinstaluj()));
}

TEST_F(InstalacjaTest, AReinstallReplacesTheGamesFilesAndKeepsTheOthers) {
    StaraInstalacja();
    Zapisz(cel_ + "/bk.dat", "stary rekord");
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(Czytaj(cel_ + "/quorvane"), "#!/bin/sh\necho Quorvane\n");
    EXPECT_EQ(Czytaj(cel_ + "/dane/profiles.xml"), "<profiles/>");
    // The player's save is kept while the game's own files are overwritten.
    EXPECT_EQ(Czytaj(cel_ + "/zapis.sav"), "gra gracza");
    EXPECT_EQ(BkSkroty(), Bk(SkrotStart(), SkrotPulpitu(), SkrotOdinstaluj()));
    // The target already exists, so no folder status comes first.
    EXPECT_NE(odbiorca_.Statusy().front().find("Kopiowanie programu"), std::string::npos)
        << "no status for an existing folder";
    // No path containing ".quorvane-" may be left anywhere under korzen_ once the installation
    // succeeds.
    for (const auto& [sciezka, opis] : Migawka(korzen_))
        EXPECT_EQ(sciezka.find(".quorvane-"), std::string::npos) << "a replaced file's old copy stayed: " << sciezka;
}

TEST_F(InstalacjaTest, AShortcutThatCannotBeWrittenStaysEmptyInTheRecord) {
    // A desktop folder that does not exist is not created; its shortcut stays empty in the record
    // while the installation still succeeds.
    u_.Foldery.Pulpit = (korzen_ / "brak-pulpitu").string();
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(BkSkroty(), Bk(SkrotStart(), "", SkrotOdinstaluj()));
    EXPECT_FALSE(fs::exists(korzen_ / "brak-pulpitu"));
}

TEST_F(InstalacjaTest, UnknownShellFoldersGiveNoShortcuts) {
    // With every shell folder empty, no shortcut is written and all three record fields stay
    // empty.
    u_.Foldery = {};
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(BkSkroty(), Bk("", "", ""));
}

TEST_F(InstalacjaTest, FoldersAndFilesGetTheModesEveryUserNeedsWhateverTheUmask) {
    // A umask of 027 would otherwise leave 0750 folders and 0640 files, so the installer must set
    // the modes itself.
    const mode_t poprzednia = ::umask(027);
    const WynikInstalacji wynik = Instaluj();
    ::umask(poprzednia);
    ASSERT_TRUE(wynik.Udana) << wynik.Blad;
    for (const fs::path folder : {fs::path(cel_), fs::path(cel_) / "dane", fs::path(cel_) / "dane/obrazki"})
        EXPECT_EQ(TrybPliku(folder), 0755u) << folder;
    EXPECT_EQ(TrybPliku(dane_ / "Gry"), 0755u) << "every level made";
    EXPECT_EQ(TrybPliku(fs::path(cel_) / "quorvane"), 0755u);
    EXPECT_EQ(TrybPliku(fs::path(cel_) / "dane/profiles.xml"), 0644u);
    EXPECT_EQ(TrybPliku(fs::path(cel_) / "bk.dat"), 0644u);
    EXPECT_EQ(TrybPliku(SkrotStart()), 0644u);
}

// Every failure names its cause, and leaves the disk as it was: what the installation
// wrote is gone, what it replaced is back, and an older installation is untouched.
TEST_F(InstalacjaTest, AFailureTakesBackEverythingTheInstallationWrote) {
    // A case's description, its setup, and a piece of text the error message must contain.
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        std::string wBledzie;
    };
    // In turn: the target lies under a regular file, the program is missing, an archive entry
    // climbs out with "../", an archive is cut in half, and a folder sits where dates.dat goes.
    const Przypadek przypadki[] = {
        {"target under a file",
         [this] {
             Zapisz(korzen_ / "plik", "zwykły plik");
             u_.Cel = (korzen_ / "plik/Quorvane").string();
         },
         "/plik — część ścieżki nie jest folderem"},
        {"no game program", [this] { fs::remove(inst_ / "control.bk_"); }, "control.bk_"},
        {"a path leaving the folder",
         [this] {
             ZbudujZip(inst_ / "Wolkrand.cab", {{"../evil", "zło", std::nullopt}});
         },
         "../evil"},
        {"a damaged archive",
         [this] {
             const std::string zip = Czytaj(inst_ / "Wolkrand.cab");
             Zapisz(inst_ / "Wolkrand.cab", zip.substr(0, zip.size() / 2));
         },
         "Wolkrand.cab"},
        {"a folder where a data file goes", [this] { fs::create_directories(cel_ + "/dates.dat/zajete"); },
         "dates.dat — w tym miejscu jest folder"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        for (const fs::path& folder : {dane_, pulpit_, inst_}) {
            // The data, desktop and distribution folders are wiped each round so one case's
            // leftovers cannot affect the next.
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        // Removes the regular file the first case creates.
        fs::remove(korzen_ / "plik");
        Dystrybucja();
        // An older installation is present, so rollback has to put its replaced files back.
        StaraInstalacja();
        p.przygotuj();
        // The snapshot is taken after setup, so the comparison covers only what the installation
        // itself changed.
        const auto przed = Swiat();
        const WynikInstalacji wynik = Instaluj();
        EXPECT_FALSE(wynik.Udana);
        // A failure is not reported as a cancellation.
        EXPECT_FALSE(wynik.Przerwana);
        EXPECT_NE(wynik.Blad.find(p.wBledzie), std::string::npos) << wynik.Blad;
        EXPECT_EQ(Swiat(), przed);
    }
}

TEST_F(InstalacjaTest, CancellingAtAnyPointTakesBackEverythingTheInstallationWrote) {
    // INT_MAX never triggers a cancel, so this run just counts how many questions one whole
    // installation asks.
    odbiorca_.przerwijPo = INT_MAX;  // only counts the questions of a whole installation
    ASSERT_TRUE(Instaluj().Udana);
    const int pytania = odbiorca_.pytania;
    ASSERT_GT(pytania, 6) << "the routine asks between its steps and while it extracts";
    fs::remove_all(dane_);
    fs::create_directories(dane_);
    StaraInstalacja();
    const auto przed = Swiat();
    for (int po = 0; po < pytania; ++po) {
        SCOPED_TRACE("cancelled after question " + std::to_string(po));
        // The receiver is reset each round; po of 0 cancels at the very first question, and the
        // last round cancels at the final one.
        odbiorca_ = {};
        odbiorca_.przerwijPo = po;
        const WynikInstalacji wynik = Instaluj();
        EXPECT_FALSE(wynik.Udana);
        EXPECT_TRUE(wynik.Przerwana);
        // The message must match exactly.
        EXPECT_EQ(wynik.Blad, "Instalacja została przerwana. Pliki zapisane przez instalator usunięto.");
        EXPECT_EQ(Swiat(), przed);
    }
}

TEST_F(InstalacjaTest, ALineBreakInANameIsRefused) {
    // A line break would let the value add its own line to the line-based record, as "klucz=inny"
    // would.
    u_.Cel = cel_ + "\nklucz=inny";
    EXPECT_FALSE(Instaluj().Udana);
    u_.Cel = cel_;
    u_.NazwaSkrotu = "Quorvane\r\nskasuj=/";
    EXPECT_FALSE(Instaluj().Udana);
    // Both refusals happen before any step: nothing is reported and not even the "Gry" folder is
    // made.
    EXPECT_TRUE(odbiorca_.zdarzenia.empty());
    EXPECT_FALSE(fs::exists(dane_ / "Gry"));
}

}  // namespace
