/*
 * Checks uninstallation end to end. The fixture builds a distribution with a program file, a
 * second script and an archive, installs it with WykonajInstalacje, and reads back the record
 * written as bk.dat in the game folder. That record then goes to Odinstaluj, and a Migawka
 * snapshot of the temporary root taken before and after shows the disk back as it was. Other tests
 * hand Odinstaluj a record written by hand, to show that removal reaches only the game folder and
 * the entries it lists. The last test shows that CzytajZapisInstalacji accepts only a record whose
 * game folder is absolute and not the root.
 */
#include "installer/Odinstalacja.h"

#include "installer/Instalacja.h"
#include "tests/installer/Srodowisko.h"

#include <sys/stat.h>

namespace {

class OdinstalacjaTest : public TestZDomem {
protected:
    void SetUp() override {
        TestZDomem::SetUp();
        inst_ = korzen_ / "inst";
        fs::create_directories(inst_);
        Zapisz(inst_ / "control.bk_", "#!/bin/sh\n");
        Zapisz(inst_ / "Odinstaluj_VD_Quorvane", "#!/bin/sh\n");
        ZbudujZip(inst_ / "qv.cab",
                  {{"help/index.html", "pomoc", std::nullopt}, {"lib/libQt6Core.so.6", "biblioteka", std::nullopt}});
        cel_ = (dane_ / "Vendrasi/Quorvane").string();
        // The settings tie this distribution to cel_; Zainstaluj later reads bk.dat from cel_, so
        // the two must name the same folder.
        u_ = UstawieniaTestowe(inst_, cel_);
        // The player's profiles and saves, in the game's data folder.
        fs::create_directories(dane_ / "Quorvane/dane");
        // The player's data exists before the first snapshot, so it is part of the before state
        // and has to survive the uninstall unchanged.
        Zapisz(dane_ / "Quorvane/dane/profiles.xml", "<profiles/>");
        Zapisz(dane_ / "Quorvane/zapis1.ini", "gra");
    }

    ZapisInstalacji Zainstaluj() {
        OdbiorcaTestowy odbiorca;
        const WynikInstalacji wynik = WykonajInstalacje(u_, odbiorca);
        EXPECT_TRUE(wynik.Udana) << wynik.Blad;
        // The record is parsed from the file the installer wrote; when parsing fails an empty
        // record is returned, so the test fails on its expectations instead of on a bad optional.
        const auto zapis = CzytajZapisInstalacji(Czytaj(fs::path(cel_) / "bk.dat"));
        EXPECT_TRUE(zapis.has_value());
        return zapis.value_or(ZapisInstalacji{});
    }
    std::map<std::string, std::string> Swiat() const { return Migawka(korzen_, inst_); }

    fs::path inst_;
    std::string cel_;
    UstawieniaInstalacji u_;
};

TEST_F(OdinstalacjaTest, UninstallingLeavesTheDiskAsItWasBeforeTheInstallationProfilesAndSavesIncluded) {
    const auto przed = Swiat();
    const ZapisInstalacji zapis = Zainstaluj();
    EXPECT_EQ(zapis.FolderGry, cel_);
    // The installation has to change the snapshot, or the final equality would prove nothing.
    EXPECT_NE(Swiat(), przed);
    // An empty Nieusuniete means every recorded path was removed.
    EXPECT_TRUE(Odinstaluj(zapis).Nieusuniete.empty());
    EXPECT_EQ(Swiat(), przed);
    EXPECT_EQ(Czytaj(dane_ / "Quorvane/zapis1.ini"), "gra");
}

TEST_F(OdinstalacjaTest, WhatThePlayerPutIntoTheGamesFolderStaysAndSoDoesTheFolder) {
    const ZapisInstalacji zapis = Zainstaluj();
    // A file the installer never wrote goes into a folder it did create; the folder must then stay
    // because it is not empty.
    Zapisz(fs::path(cel_) / "help/moje_notatki.txt", "notatki");
    Odinstaluj(zapis);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "help/moje_notatki.txt"), "notatki");
    EXPECT_FALSE(fs::exists(fs::path(cel_) / "help/index.html"));
    EXPECT_FALSE(fs::exists(fs::path(cel_) / "quorvane"));
    EXPECT_FALSE(fs::exists(fs::path(cel_) / "lib")) << "an emptied folder goes";
}

TEST_F(OdinstalacjaTest, ARecordCannotReachBeyondTheGamesFolderAndItsShortcuts) {
    fs::create_directories(cel_ + "/zajety");
    Zapisz(korzen_ / "cudzy.txt", "cudzy");
    Zapisz(korzen_ / "cel_dowiazania.txt", "cel");
    fs::create_symlink(korzen_ / "cel_dowiazania.txt", cel_ + "/dowiazanie");
    Zapisz(korzen_ / "wpis.desktop", "[Desktop Entry]\n");
    // Lines end in CRLF; [SKROTY] holds the game folder, and [ZAPISANE] lists plik and folder keys
    // that Odinstaluj may remove.
    const std::string bk = "[SKROTY]\r\nskasuj=" + cel_ + "\r\n[ZAPISANE]\r\n" +     //
                           "plik=" + (korzen_ / "cudzy.txt").string() + "\r\n" +     // outside, not an entry
                           "plik=" + cel_ + "/../../../../cudzy.txt\r\n" +           // climbs out
                           "plik=" + cel_ + "/zajety\r\n" +                          // a folder
                           "plik=" + cel_ + "/dowiazanie\r\n" +                      // a link: only the link goes
                           "plik=" + (korzen_ / "wpis.desktop").string() + "\r\n" +  // an entry elsewhere goes
                           "plik=wzgledny.desktop\r\n" +                             //
                           "folder=" + korzen_.string() + "\r\n";                    // not empty: stays
    const auto zapis = CzytajZapisInstalacji(bk);
    ASSERT_TRUE(zapis);
    Odinstaluj(*zapis);
    EXPECT_EQ(Czytaj(korzen_ / "cudzy.txt"), "cudzy");
    EXPECT_TRUE(fs::is_directory(cel_ + "/zajety"));
    // The link is removed without being followed, so its target keeps its content.
    EXPECT_FALSE(fs::is_symlink(cel_ + "/dowiazanie"));
    EXPECT_EQ(Czytaj(korzen_ / "cel_dowiazania.txt"), "cel");
    // A .desktop entry outside the game folder is removed, while the plain outside file and the
    // relative name are not acted on.
    EXPECT_FALSE(fs::exists(korzen_ / "wpis.desktop"));
    EXPECT_TRUE(fs::is_directory(korzen_));
}

// A doubled or trailing slash is dropped from the folder, and '/opt/..' resolves to the root and
// is refused like '/' itself. An empty value, a relative path, the wrong section or empty text
// gives no record, and both CRLF and LF line ends are read.
TEST(CzytajZapisInstalacji, TheRecordNeedsAnAbsoluteGameFolderOtherThanTheRoot) {
    // clang-format off
    const std::pair<std::string, std::optional<std::string>> przypadki[] = {
        {"[SKROTY]\r\nskasuj=/opt/Vendrasi/Quorvane\r\n", "/opt/Vendrasi/Quorvane"},
        {"[SKROTY]\nskasuj=/opt/gry//Quorvane/\n", "/opt/gry/Quorvane"},
        {"[SKROTY]\r\nskasuj=\r\n", std::nullopt},
        {"[SKROTY]\r\nskasuj=gry/Quorvane\r\n", std::nullopt},
        {"[SKROTY]\r\nskasuj=/\r\n", std::nullopt},
        {"[SKROTY]\r\nskasuj=/opt/..\r\n", std::nullopt},
        {"[INNE]\r\nskasuj=/opt/q\r\n", std::nullopt},
        {"", std::nullopt},
    };
    // clang-format on
    for (const auto& [tekst, folder] : przypadki) {
        const auto zapis = CzytajZapisInstalacji(tekst);
        EXPECT_EQ(zapis ? std::optional<std::string>(zapis->FolderGry) : std::nullopt, folder) << tekst;
    }
    // Keys count only inside [ZAPISANE]: a plik before it, an empty plik and unknown keys are
    // dropped, leaving one file and one folder.
    const auto zapis = CzytajZapisInstalacji(
        "[SKROTY]\r\nskasuj=/q\r\nplik=/poza/sekcja\r\n[ZAPISANE]\r\nplik=/q/a\r\nplik=\r\nfolder=/q/b\r\ninny=/q/"
        "c\r\n");
    ASSERT_TRUE(zapis);
    EXPECT_EQ(zapis->Pliki, std::vector<std::string>{"/q/a"});
    EXPECT_EQ(zapis->Foldery, std::vector<std::string>{"/q/b"});
}

}  // namespace
