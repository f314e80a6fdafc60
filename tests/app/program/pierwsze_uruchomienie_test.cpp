/*
 * Runs first-start setup in the order the main window uses: copy the shipped data from the program
 * folder, create the user folders, then make sure a profile file exists. When the user data is
 * missing, the shipped data is copied whole, empty folders included. Without shipped data an empty
 * private profile file is written. A later run leaves existing user files alone, and a file
 * standing where the user folder belongs is reported.
 */
#include "app/PierwszeUruchomienie.h"

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Funkcje.h"
#include "tests/app/program/Srodowisko.h"

namespace fs = std::filesystem;

namespace {

const std::string profileProgramu = "<?xml version=\"1.0\"?>\n<gracze><gracz><nazwa>Ala</nazwa></gracz></gracze>\n";

class PierwszeUruchomienie : public ::testing::Test {
protected:
    KTymczasoweDane dane;
    fs::path program = dane.Folder() / "program";
    // Declared after program, so the paths are built from that folder.
    KSciezki s = UstalSciezki(FolderDanychLokalnych(), program);

    void DaneProgramu() {
        ZapiszPlik(program / "dane/profiles.xml", profileProgramu);
        ZapiszPlik(program / "dane/settings.ini", "[menus]\nwybranyProfil=Ala\n");
        ZapiszPlik(program / "dane/games/stara.ini", "[gra]\n");
        // An empty nested folder checks that the copy keeps empty folders too.
        fs::create_directories(program / "dane/puste/glebiej");
    }

    // Start-up as the main window runs it, up to the profile file.
    QString Start() {
        const QString blad = KopiujDaneProgramu(s);
        UtworzFolderyUzytkownika(s);
        // Saved in the fixture so each test can check whether the profile file could be made.
        czyPlikProfilu = UtworzPlikProfili(s);
        return blad;
    }

    bool czyPlikProfilu = false;
};

// Masks off the type bits so only the permission bits are compared.
fs::perms Uprawnienia(const fs::path& plik) { return fs::status(plik).permissions() & fs::perms::mask; }

}  // namespace

TEST_F(PierwszeUruchomienie, CopiesTheShippedDataWholeAndKeepsItsProfiles) {
    DaneProgramu();
    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(czyPlikProfilu);
    EXPECT_EQ(CzytajPlik(s.plikProfili), profileProgramu);
    EXPECT_EQ(CzytajPlik(s.plikUstawien), "[menus]\nwybranyProfil=Ala\n");
    EXPECT_EQ(CzytajPlik(s.folderZapisanychGier / "stara.ini"), "[gra]\n");
    EXPECT_TRUE(fs::is_directory(s.folderDanych / "puste/glebiej"));
    // The copied profile file is made private, read and write for its owner only.
    EXPECT_EQ(Uprawnienia(s.plikProfili), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PierwszeUruchomienie, WithoutShippedDataMakesAnEmptyPrivateProfileFile) {
    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(czyPlikProfilu);
    EXPECT_TRUE(fs::is_directory(s.folderZapisanychGier));
    EXPECT_FALSE(fs::exists(s.plikUstawien));

    QFile plik(QString::fromStdString(s.plikProfili.string()));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    QDomDocument dokument;
    ASSERT_TRUE(dokument.setContent(&plik));
    EXPECT_EQ(dokument.documentElement().tagName(), "gracze");
    EXPECT_FALSE(dokument.documentElement().hasChildNodes());
    // The file must begin with the declaration followed by an empty root.
    EXPECT_EQ(CzytajPlik(s.plikProfili).rfind("<?xml version=\"1.0\"?>\n<gracze/>", 0), 0u);
    EXPECT_EQ(Uprawnienia(s.plikProfili), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PierwszeUruchomienie, ALaterRunTouchesNothing) {
    DaneProgramu();
    const std::string profileGracza = "<?xml version=\"1.0\"?>\n<gracze><gracz/></gracze>\n";
    ZapiszPlik(s.plikProfili, profileGracza);
    ZapiszPlik(s.plikUstawien, "[menus]\nwybranyProfil=Ola\n");

    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(czyPlikProfilu);
    EXPECT_EQ(CzytajPlik(s.plikProfili), profileGracza);
    EXPECT_EQ(CzytajPlik(s.plikUstawien), "[menus]\nwybranyProfil=Ola\n");
    // User data that already exists blocks the copy entirely, so shipped files and empty folders
    // never arrive.
    EXPECT_FALSE(fs::exists(s.folderZapisanychGier / "stara.ini"));
    EXPECT_FALSE(fs::exists(s.folderDanych / "puste"));
}

TEST_F(PierwszeUruchomienie, AFileInTheWayOfTheUserFolderIsReported) {
    // A file where the user folder belongs stops every write, even for root.
    ZapiszPlik(s.folderUzytkownika.parent_path(), "nie folder");
    EXPECT_EQ(Start(), "");
    // No error is returned, but no profile file could be made.
    EXPECT_FALSE(czyPlikProfilu);

    DaneProgramu();
    // Copied again once shipped data exists, so the copy fails and the message names both folders.
    const QString blad = KopiujDaneProgramu(s);
    EXPECT_TRUE(
        blad.startsWith(QString::fromUtf8("Nieudana próba skopiowania danych.\n"
                                          "Aby odzyskać dane użytkownika skopiuj folder: \n")))
        << blad.toStdString();
    EXPECT_TRUE(blad.endsWith(QString::fromUtf8("/program/dane/ \ndo lokalizacji:\n") +
                              QString::fromStdString(s.folderUzytkownika.string())))
        << blad.toStdString();
}
