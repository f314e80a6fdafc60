/*
 * Checks IniFile against real files in a temporary folder that SetUp creates fresh for each test
 * and TearDown removes, with helpers that write and read back the file's raw bytes. The tests
 * cover the reading rules (names matched regardless of case and outer blanks, quotes, the first
 * match winning), integer and bool reads, edits held in memory until UpdateFile writes them, and
 * deleting keys and sections. They also cover line breaks inside values, a failed write, line ends
 * kept over saves, and byte-wise matching of names that are not valid UTF-8. Edit tests reopen the
 * file to confirm that it reads back as it did in memory.
 */
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the running test's name, so tests never share a folder, and
        // remove_all clears anything left by an earlier run before the folder is made again.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("quorvane-ini-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        plik = folder / "gra.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Binary mode writes "\r\n" byte for byte, with no translation of line ends on any platform.
    void zapisz(const std::string& tresc) { std::ofstream(plik, std::ios::binary) << tresc; }
    // Reads the raw bytes, so comparisons see the exact line ends UpdateFile wrote.
    std::string odczytaj() const {
        std::ifstream f(plik, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
    std::filesystem::path plik;
};

}  // namespace

// "Klucz = wartosc z spacjami  " is found as "gra"/"KLUCZ" with blanks trimmed, and the later
// "klucz" line is ignored. A quoted value keeps its inner blanks but loses the quotes, while a
// lone opening quote stays. "a=b" splits at the first '='. The second [gra] is never searched, "[
// Rozgrywka ]" answers to "rozgrywka", and a key above every header is not found even under "".
TEST_F(IniTest, ReadingRules) {
    zapisz(
        "; comment\r\n"
        "orphan=before any section\r\n"
        "[Gra]\r\n"
        "Klucz = wartosc z spacjami  \r\n"
        "klucz=second match is ignored\r\n"
        "cytat=\"  w cudzyslowie  \"\r\n"
        "pol=\"tylko z lewej\r\n"
        "pusty=\r\n"
        "liczba=42\r\n"
        "ujemna=-7\r\n"
        "zla=12abc\r\n"
        "rowna=a=b\r\n"
        "[gra]\r\n"
        "drugaSekcja=never read\r\n"
        "[ Rozgrywka ]\r\n"
        "stan=odrzucanie\r\n");
    const IniFile ini(plik);
    struct Przypadek {
        const char* sekcja;
        const char* klucz;
        const char* oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"gra", "KLUCZ", "wartosc z spacjami"},
        {"GRA", "cytat", "  w cudzyslowie  "},
        {"gra", "pol", "\"tylko z lewej"},
        {"gra", "pusty", ""},
        {"gra", "rowna", "a=b"},
        {"gra", "drugaSekcja", "<default>"},
        {"rozgrywka", "stan", "odrzucanie"},
        {"brak", "stan", "<default>"},
        {"gra", "brak", "<default>"},
        {"", "orphan", "<default>"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ini.ReadString(p.sekcja, p.klucz, "<default>"), p.oczekiwana) << p.sekcja << "/" << p.klucz;

    EXPECT_EQ(ini.ReadInteger("gra", "liczba", -1), 42);
    EXPECT_EQ(ini.ReadInteger("gra", "ujemna", 0), -7);
    // "12abc" and an empty value both give the default, so a partly numeric value is not accepted.
    EXPECT_EQ(ini.ReadInteger("gra", "zla", 5), 5);
    EXPECT_EQ(ini.ReadInteger("gra", "pusty", 5), 5);
    // The stored "42" reads as true.
    EXPECT_TRUE(ini.ReadBool("gra", "liczba", false));
    // A key with an empty value still exists.
    EXPECT_TRUE(ini.ValueExists("GRA", "pusty"));
    EXPECT_FALSE(ini.ValueExists("gra", "nope"));
    // Header names come back as written and trimmed, in file order, with both "Gra" and "gra"
    // listed.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Gra", "gra", "Rozgrywka"}));
    // Only the first matching section's keys are listed, the duplicate "klucz" included.
    EXPECT_EQ(ini.ReadSection("gra"), (std::vector<std::string>{"Klucz", "klucz", "cytat", "pol", "pusty", "liczba",
                                                                "ujemna", "zla", "rowna"}));
}

// A missing file is still readable and behaves as an empty one.
TEST_F(IniTest, MissingFileReadsAsDefaults) {
    const IniFile ini(folder / "none.ini");
    EXPECT_TRUE(ini.readable());
    EXPECT_EQ(ini.ReadString("a", "b", "d"), "d");
    EXPECT_EQ(ini.ReadInteger("a", "b", 3), 3);
    EXPECT_TRUE(ini.ReadSections().empty());
}

// The replaced line takes the caller's key spelling ("NAZWA=nowa") while the header stays "[Gra]".
// The new key goes after the section's last key, before the blank line, and an unknown section is
// appended at the end of the file.
TEST_F(IniTest, WritingReplacesInPlaceAndKeepsOtherLines) {
    zapisz("; keep me\n[Gra]\nnazwa=stara\n\n[inna]\nx=1\n");
    IniFile ini(plik);
    ini.WriteString("GRA", "NAZWA", "nowa");
    ini.WriteString("gra", "dodany", "");
    ini.WriteInteger("nowa", "liczba", -12);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(odczytaj(), "; keep me\n[Gra]\nNAZWA=nowa\ndodany=\n\n[inna]\nx=1\n[nowa]\nliczba=-12\n");

    const IniFile ponownie(plik);
    EXPECT_EQ(ponownie.ReadString("gra", "nazwa"), "nowa");
    EXPECT_EQ(ponownie.ReadInteger("nowa", "liczba", 0), -12);
}

TEST_F(IniTest, EraseKeysAndSections) {
    zapisz("[a]\nx=1\ny=2\n[b]\nz=3\n[A]\nw=4\n");
    IniFile ini(plik);
    // Names are matched regardless of case here too, and a missing key or section is a no-op.
    ini.DeleteKey("a", "X");
    ini.DeleteKey("a", "missing");
    ini.DeleteKey("missing", "x");
    ini.EraseSection("b");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(odczytaj(), "[a]\ny=2\n[A]\nw=4\n");
    ini.EraseSection("a");  // every section of that name goes
    ASSERT_TRUE(ini.UpdateFile());
    // Erasing both [a] and [A] leaves nothing, so the file is written empty.
    EXPECT_EQ(odczytaj(), "");
}

TEST_F(IniTest, ValuesCannotBreakOutOfTheirLine) {
    IniFile ini(plik);
    // Each line break in the value is written as a space, so no new header appears when the file
    // is read again.
    ini.WriteString("gra", "nazwa", "x\n[rozgrywka]\nstan=koniec");
    ASSERT_TRUE(ini.UpdateFile());
    const IniFile ponownie(plik);
    EXPECT_FALSE(ponownie.SectionExists("rozgrywka"));
    EXPECT_EQ(ponownie.ReadString("gra", "nazwa"), "x [rozgrywka] stan=koniec");
}

TEST_F(IniTest, FailedWriteLeavesTheOldFile) {
    zapisz("[a]\nx=1\n");
    std::filesystem::create_directories(folder / "sub");
    // UpdateFile reports false and leaves the folder in place.
    IniFile doKatalogu(folder / "sub");  // the path is a folder: rename must fail
    doKatalogu.WriteString("a", "x", "2");
    EXPECT_FALSE(doKatalogu.UpdateFile());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "sub"));

    IniFile ini(plik);
    ini.WriteString("a", "x", "2");
    ASSERT_TRUE(ini.UpdateFile());
    // no temporary file stays behind
    int pliki = 0;
    for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator(folder)) ++pliki;
    // Only gra.ini and the "sub" folder remain.
    EXPECT_EQ(pliki, 2);
}

TEST_F(IniTest, WriteCreatesTheFolder) {
    IniFile ini(folder / "a" / "b" / "settings.ini");
    ini.WriteString("menus", "wybranyProfil", "Gracz");
    ASSERT_TRUE(ini.UpdateFile());
    // Missing parent folders are created, and the reread matches the names regardless of case.
    EXPECT_EQ(IniFile(folder / "a" / "b" / "settings.ini").ReadString("MENUS", "wybranyprofil"), "Gracz");
}

// Reads after edits see the file as it would be read again from disk.
TEST_F(IniTest, ReadsAfterEditsMatchTheWrittenFile) {
    zapisz("top=1\n[a]\nx=1\nX=2\ny=3\n\n[b]\nz=4\n[A]\nx=5\n");
    IniFile ini(plik);
    ini.DeleteKey("a", "x");            // the second x comes forward
    ini.WriteString("a", "nowy", "6");  // before the blank line
    ini.WriteString("B", "Z", "7");     // replaced in place
    ini.WriteString("b", " q ", "8");   // trimmed: written as key "q"
    ini.WriteString("c", "[d]", "9");   // a key that reads as a header
    ini.WriteString("d", "w", "10");
    ini.WriteString("a]e", "v", "11");  // the header reads as section "a"
    // Runs on the edited object and then on a fresh read of the saved file, so reads from memory
    // must agree with the disk.
    const auto sprawdz = [](const IniFile& f) {
        EXPECT_EQ(f.ReadString("a", "x"), "2");
        EXPECT_EQ(f.ReadString("a", "nowy"), "6");
        EXPECT_EQ(f.ReadString("b", "z"), "7");
        EXPECT_EQ(f.ReadString("b", "q"), "8");
        // A key above every header is not reachable, even under the empty section name.
        EXPECT_EQ(f.ReadString("", "top", "-"), "-");
        EXPECT_FALSE(f.ValueExists("c", "[d]"));
        EXPECT_TRUE(f.SectionExists("c"));
        EXPECT_EQ(f.ReadString("d", "w"), "10");
        EXPECT_EQ(f.ReadString("a", "v", "-"), "-");  // the first [a] is read
        EXPECT_EQ(f.ReadSections(), (std::vector<std::string>{"a", "b", "A", "c", "d", "a"}));
        EXPECT_EQ(f.ReadSection("A"), (std::vector<std::string>{"X", "y", "nowy"}));
    };
    sprawdz(ini);
    ASSERT_TRUE(ini.UpdateFile());
    // "x=1" is gone, "nowy=6" sits before the blank line, and "q=8" follows "Z=7". "[d]=9" rereads
    // as header [d], so "w=10" was written under it, and the header "[a]e]" rereads as section
    // "a".
    EXPECT_EQ(odczytaj(), "top=1\n[a]\nX=2\ny=3\nnowy=6\n\n[b]\nZ=7\nq=8\n[A]\nx=5\n[c]\n[d]=9\nw=10\n[a]e]\nv=11\n");
    sprawdz(IniFile(plik));

    // This removes both [a] and [A], but "[a]e]" still reads as "a", so x=12 is written there and
    // "a" moves to the end of the section list.
    ini.EraseSection("A");
    ini.WriteString("a", "x", "12");
    EXPECT_EQ(ini.ReadString("a", "x"), "12");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"b", "c", "d", "a"}));
}

// A caller's section or key name with outer blanks goes where reads of the plain name look.
TEST_F(IniTest, CallersNamesAreTrimmedLikeTheFiles) {
    zapisz("[gra]\nklucz=1\n");
    IniFile ini(plik);
    ini.WriteString(" gra ", "\tklucz ", "2");
    ini.WriteString(" nowa", "a", "3");
    EXPECT_EQ(ini.ReadString("gra", "klucz"), "2");
    EXPECT_EQ(ini.ReadString(" gra", " klucz "), "2");
    EXPECT_TRUE(ini.ValueExists("nowa ", "a"));
    ASSERT_TRUE(ini.UpdateFile());
    // Writes reach the existing "klucz" line in [gra], and " nowa" becomes the header "[nowa]".
    EXPECT_EQ(odczytaj(), "[gra]\nklucz=2\n[nowa]\na=3\n");
    // EraseSection trims the name as writes and reads do.
    ini.EraseSection(" nowa ");
    EXPECT_FALSE(ini.SectionExists("nowa"));
}

// Line ends stay as they were, save after save: CR LF, CR CR LF and LF alike.
TEST_F(IniTest, LineEndsStayStableOverSaves) {
    const std::string tresc = "[a]\r\nx=1\r\r\ny=2\nz=3\r\n";
    zapisz(tresc);
    // Three load-and-save rounds without edits must each give back the same bytes.
    for (int zapis = 0; zapis < 3; ++zapis) {
        IniFile ini(plik);
        EXPECT_EQ(ini.ReadString("a", "x"), "1");
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(odczytaj(), tresc) << zapis;
    }
    IniFile ini(plik);
    ini.WriteString("a", "x", "5");
    ini.WriteString("a", "w", "6");
    ini.WriteString("b", "v", "7");
    ASSERT_TRUE(ini.UpdateFile());
    // lines a write makes end as the file's first line does
    EXPECT_EQ(odczytaj(), "[a]\r\nx=5\r\ny=2\nz=3\r\nw=6\r\n[b]\r\nv=7\r\n");
    // The CR LF ends do not end up in the value.
    EXPECT_EQ(IniFile(plik).ReadString("b", "v"), "7");
}

// Names that are not valid UTF-8 compare as their bytes: an overlong form of a letter, a
// surrogate or a code past Unicode never matches another name.
TEST_F(IniTest, InvalidUtf8NamesMatchOnlyThemselves) {
    zapisz("[\xC1\x81]\nx=overlong\n[\xF4\x90\x80\x80]\nx=past\n[\xED\xA0\x80]\nx=surrogate\n[a]\nx=a\n");
    IniFile ini(plik);
    EXPECT_EQ(ini.ReadString("a", "x"), "a");
    EXPECT_EQ(ini.ReadString("A", "x"), "a");
    EXPECT_EQ(ini.ReadString("\xC1\x81", "x"), "overlong");
    EXPECT_EQ(ini.ReadString("\xF4\x90\x80\x80", "x"), "past");
    // A name of one NUL byte matches no section.
    EXPECT_EQ(ini.ReadString(std::string(1, '\0'), "x", "-"), "-");
    EXPECT_EQ(ini.ReadString("\xED\xA0\x80", "x"), "surrogate");
    // All four headers count as separate sections.
    EXPECT_EQ(ini.ReadSections().size(), 4u);
}
