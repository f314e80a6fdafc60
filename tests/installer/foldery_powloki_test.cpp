/*
 * Checks how the shell folders are found: the user's data folder, the menu, desktop and programs
 * folders, from XDG variables and user-dirs.dirs. The expected values differ between root
 * (effective uid 0) and an ordinary user, so several checks pick their answer by geteuid(). The
 * fixture's dom_, dane_ and pulpit_ are the home, data and desktop folders the lookups are
 * expected to land in. Tests then unset or set the variables themselves to reach the fallbacks.
 */
#include "installer/FolderyPowloki.h"

#include "tests/installer/Srodowisko.h"

#include <unistd.h>

#include <cstdlib>

namespace {

class FolderyPowlokiTest : public TestZDomem {};

TEST_F(FolderyPowlokiTest, FolderyZeZmiennychXdg) {
    const std::string dane = dane_.string();
    EXPECT_EQ(FolderDanychUzytkownika(), dane);
    const std::string menu =
        ::geteuid() == 0 ? (korzen_ / "system/share/applications").string() : dane + "/applications";
    // "PROGRAMS" and "start menu" name the same folder whatever their letter case, while an
    // unknown name such as "FAVORITES" gives "".
    EXPECT_EQ(CzytajFolderPowloki("PROGRAMS"), menu);
    EXPECT_EQ(CzytajFolderPowloki("start menu"), menu);
    EXPECT_EQ(CzytajFolderPowloki("Desktop"), pulpit_.string());
    EXPECT_EQ(CzytajFolderPowloki("FAVORITES"), "");
    // The programs folder comes back with a trailing slash: "/opt/" for root, the data folder plus
    // "/" otherwise.
    EXPECT_EQ(KatalogProgramow(), ::geteuid() == 0 ? std::string("/opt/") : dane + "/");
    const FolderyPowloki foldery = FolderyZSystemu();
    EXPECT_EQ(foldery.Programy, menu);
    EXPECT_EQ(foldery.MenuStart, menu);
    EXPECT_EQ(foldery.Pulpit, pulpit_.string());
}

TEST_F(FolderyPowlokiTest, BezXdgDataHomeDomyslnieWHome) {
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FolderDanychUzytkownika(), dom_.string() + "/.local/share");
    ::setenv("XDG_DATA_HOME", "wzgledny/folder", 1);  // relative values are ignored
    EXPECT_EQ(FolderDanychUzytkownika(), dom_.string() + "/.local/share");
    ::setenv("XDG_DATA_HOME", (korzen_.string() + "/inne//").c_str(), 1);
    // The doubled trailing slash is stripped, so ".../inne//" gives ".../inne".
    EXPECT_EQ(FolderDanychUzytkownika(), korzen_.string() + "/inne");
}

TEST_F(FolderyPowlokiTest, BezHomeFolderyPuste) {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FolderDanychUzytkownika(), "");
    EXPECT_EQ(CzytajFolderPowloki("DESKTOP"), "");
    // Without HOME the user's folders are empty, but root's menu still comes from the system
    // folders, so only a non-root run expects an empty menu.
    if (::geteuid() != 0) EXPECT_EQ(CzytajFolderPowloki("PROGRAMS"), "");
}

TEST_F(FolderyPowlokiTest, RootPiszeWpisMenuDlaWszystkichUzytkownikow) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root installs for every user";
    // Only the first entry of XDG_DATA_DIRS is used, with its trailing slash dropped; if it is
    // empty or relative the result falls back to /usr/local/share, not to the next entry, as
    // "wzgledny:/usr/share" shows.
    const std::pair<const char*, std::string> przypadki[] = {
        {"/srv/dane/:/usr/share", "/srv/dane/applications"},
        {"/srv/jeden", "/srv/jeden/applications"},
        {"", "/usr/local/share/applications"},
        {"wzgledny:/usr/share", "/usr/local/share/applications"},
    };
    for (const auto& [zmienna, menu] : przypadki) {
        ::setenv("XDG_DATA_DIRS", zmienna, 1);
        EXPECT_EQ(CzytajFolderPowloki("START MENU"), menu) << zmienna;
        EXPECT_EQ(FolderyZSystemu().MenuStart, menu) << zmienna;
    }
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(CzytajFolderPowloki("PROGRAMS"), "/usr/local/share/applications");
}

TEST_F(FolderyPowlokiTest, FolderPulpituZUserDirs) {
    const std::string dom = dom_.string();
    // $HOME is expanded, leading spaces are allowed, escaped quotes are unescaped and a trailing
    // slash is dropped ("$HOME/" gives home itself); commented, relative, unquoted or other keys
    // fall back to $HOME/Desktop, and of two XDG_DESKTOP_DIR lines the last wins.
    const std::pair<std::string, std::string> przypadki[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Biurko\"\n", dom + "/Biurko"},
        {"  XDG_DESKTOP_DIR=\"/srv/pulpit/\"\n", "/srv/pulpit"},
        {"XDG_DESKTOP_DIR=\"$HOME/Mój \\\"pulpit\\\"\"\n", dom + "/Mój \"pulpit\""},
        {"XDG_DESKTOP_DIR=\"$HOME/\"\n", dom},
        {"#XDG_DESKTOP_DIR=\"$HOME/Biurko\"\n", dom + "/Desktop"},
        {"XDG_DESKTOP_DIR=\"wzgledny\"\n", dom + "/Desktop"},
        {"XDG_DESKTOP_DIR=$HOME/bez_cudzyslowow\n", dom + "/Desktop"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Pobrane\"\n", dom + "/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\"\n", dom + "/B"},
    };
    for (const auto& [tresc, oczekiwany] : przypadki) {
        // Each round overwrites the file, so no case sees the one before it.
        Zapisz(dom_ / ".config/user-dirs.dirs", tresc);
        EXPECT_EQ(CzytajFolderPowloki("DESKTOP"), oczekiwany) << tresc;
    }
    fs::remove(dom_ / ".config/user-dirs.dirs");
    EXPECT_EQ(CzytajFolderPowloki("DESKTOP"), dom + "/Desktop") << "no user-dirs.dirs";
}

}  // namespace
