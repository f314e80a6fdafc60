/*
 * Tests the text of a desktop-entry shortcut and the writing of it. An ordinary case must produce
 * exact content. Names and folders containing quotes, shell characters, newlines, tabs, non-ASCII
 * text or a trailing backslash must read back unchanged, with no key added or repeated. The file
 * gets the given mode and replaces an existing file. A missing parent folder gives false.
 */
#include "installer/Skrot.h"

#include "tests/installer/Srodowisko.h"

#include <algorithm>

namespace {

class SkrotTest : public TestZDomem {};

TEST_F(SkrotTest, ZwyklySkrot) {
    EXPECT_EQ(
        TrescSkrotu("Quorvane", "/home/jan/.local/share/Gry/Quorvane/quorvane", "/home/jan/.local/share/Gry/Quorvane"),
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Quorvane\n"
        "Exec=\"/home/jan/.local/share/Gry/Quorvane/quorvane\"\n"
        "Path=/home/jan/.local/share/Gry/Quorvane\n"
        "Terminal=false\n"
        "Categories=Game;BoardGame;\n");
}

TEST_F(SkrotTest, ZnakiSpecjalneWracajaBezZmian) {
    // clang-format off
  const std::string nazwy[] = {
      "Gra \"Q\" $HOME `id` 100% \\n",
      " spacja na początku",
      "wiersz\nExec=/bin/zlo",
      "tab\there\rCR",
      "Mahjong – zażółć gęślą jaźń",
      "końcowy\\",
  };
    // clang-format on
    for (const std::string& nazwa : nazwy) {
        SCOPED_TRACE(nazwa);
        const std::string folder = "/gry/" + nazwa + "/Quorvane";
        const fs::path plik = korzen_ / "skrot.desktop";
        ASSERT_TRUE(UtworzSkrot("skrot", folder + "/quorvane", plik.string(), folder, 0644));
        const std::string tresc = Czytaj(plik);
        // Seven newlines are the header plus six keys, so a newline inside a name or folder must
        // be escaped rather than start a new line that could inject a key such as Exec.
        EXPECT_EQ(std::count(tresc.begin(), tresc.end(), '\n'), 7) << "one line per key";
        auto klucze = CzytajSkrot(plik);
        EXPECT_EQ(klucze.size(), 6u) << "no key added, none repeated";
        EXPECT_EQ(ProgramZExec(klucze["Exec"]), folder + "/quorvane");
        EXPECT_EQ(klucze["Path"], folder);
        EXPECT_EQ(klucze["Name"], "skrot");
        EXPECT_EQ(klucze["Type"], "Application");
    }
}

TEST_F(SkrotTest, NazwaTrybIZastapienie) {
    const fs::path plik = pulpit_ / "Quorvane.desktop";
    Zapisz(plik, "stary");
    // The old content "stary" is replaced, and mode 0755 applies even though the file already
    // existed.
    ASSERT_TRUE(UtworzSkrot("Mój Quorvane.v2", "/opt/q/gra", plik.string(), "/opt/q", 0755));
    EXPECT_EQ(CzytajSkrot(plik)["Name"], "Mój Quorvane.v2");
    EXPECT_EQ(TrybPliku(plik), 0755u);
}

TEST_F(SkrotTest, BrakFolderuToFalse) {
    // Failure does not create the missing folder.
    EXPECT_FALSE(UtworzSkrot("x", "/opt/q/gra", (korzen_ / "brak/x.desktop").string(), "/opt/q", 0644));
    EXPECT_FALSE(fs::exists(korzen_ / "brak"));
}

}  // namespace
