/*
 * Tests the shared helpers: letter combinations, two ways of splitting text into fields, small
 * string operations, IPv4 form and private ranges, listing ini files, and the program's version
 * and data folder. Each text helper is fed empty, blank and edge inputs. The file tests run in a
 * fresh temporary folder that is removed after each test.
 */
#include "common/Funkcje.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using Lista = std::vector<std::string>;

TEST(GenerujKombinacje, LexicographicCombinationsAsLetters) {
    Lista lista;
    std::array<int, 30> praca{};
    praca[3] = 77;
    // Five elements taken three at a time come out as letter strings in lexicographic order,
    // C(5,3) = 10 of them, and the caller's work array keeps its 77 at index 3.
    GenerujKombinacje(5, 3, 1, 1, praca, lista);
    EXPECT_EQ(lista, (Lista{"abc", "abd", "abe", "acd", "ace", "ade", "bcd", "bce", "bde", "cde"}));
    EXPECT_EQ(praca[3], 77);

    lista.clear();
    GenerujKombinacje(4, 2, 1, 1, {}, lista);
    EXPECT_EQ(lista, (Lista{"ab", "ac", "ad", "bc", "bd", "cd"}));

    lista.clear();
    // Asking for more elements than there are yields no combination at all.
    GenerujKombinacje(2, 3, 1, 1, {}, lista);
    EXPECT_TRUE(lista.empty());

    lista.clear();
    // C(14,4) = 14 * 13 * 12 * 11 / 24 = 1001, and the last is made of the final four letters.
    GenerujKombinacje(14, 4, 1, 1, {}, lista);  // the largest list the analyser builds
    EXPECT_EQ(lista.size(), 1001u);
    EXPECT_EQ(lista.back(), "klmn");
}

// The whole text is trimmed before it is split, not each field: " a;;b; " becomes "a;;b;" and
// gives four fields, the last one empty, and blank text still gives one empty field.
TEST(PodzielTekst, FieldsAfterTrimming) {
    struct Przypadek {
        const char* tekst;
        char sep;
        Lista pola;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {" a;;b; ", ';', {"a", "", "b", ""}},
        {"", ';', {""}},
        {" \t\r\n", ';', {""}},
        {"K1K2K3 L5L5L5", ' ', {"K1K2K3", "L5L5L5"}},
        {"x", ';', {"x"}},
        {";", ';', {"", ""}},
    };
    // clang-format on
    for (const auto& p : przypadki) EXPECT_EQ(PodzielTekst(p.tekst, p.sep), p.pola) << '"' << p.tekst << '"';
}

// Unlike PodzielTekst, empty text gives no field and spaces are kept; a quoted part may hold the
// separator, a doubled quote stands for one quote, text right after a closing quote starts a new
// field, and an unclosed quote runs to the end.
TEST(SplitText, StrictDelimitingWithQuotes) {
    struct Przypadek {
        const char* tekst;
        Lista pola;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"a^b^", {"a", "b", ""}},
        {"", {}},
        {"x y^z", {"x y", "z"}},
        {"^a", {"", "a"}},
        {"a^^", {"a", "", ""}},
        {"\"p^q\"^r", {"p^q", "r"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"ab\"cd^x", {"ab", "cd", "x"}},
        {"\"open^end", {"open^end"}},
        {"\"q\"^", {"q", ""}},
        {" a ^ b ", {" a ", " b "}},
    };
    // clang-format on
    for (const auto& p : przypadki) EXPECT_EQ(SplitText(p.tekst, '^'), p.pola) << p.tekst;
}

TEST(Teksty, SearchTrimPadCapitalise) {
    const Lista lista{"abc", "x", "abc"};
    // IndeksTekstu returns the first match, compares case-sensitively, and gives -1 when nothing
    // matches.
    EXPECT_EQ(IndeksTekstu(lista, "abc"), 0);
    EXPECT_EQ(IndeksTekstu(lista, "x"), 1);
    EXPECT_EQ(IndeksTekstu(lista, "Abc"), -1);
    EXPECT_EQ(IndeksTekstu({}, "a"), -1);

    // Only leading and trailing runs of the character are stripped; inner ones stay.
    EXPECT_EQ(ObetnijZnak("\\\\SERWER\\", '\\'), "SERWER");
    EXPECT_EQ(ObetnijZnak("\\\\\\", '\\'), "");
    EXPECT_EQ(ObetnijZnak("a\\b", '\\'), "a\\b");

    // Padding fills up to the width but never shortens a longer text.
    EXPECT_EQ(UzupelnijZLewej("7", '0', 2), "07");
    EXPECT_EQ(UzupelnijZLewej("123", '0', 2), "123");
    EXPECT_EQ(UzupelnijZLewej("", '0', 2), "00");

    EXPECT_EQ(PierwszaWielka("amator"), "Amator");
    EXPECT_EQ(PierwszaWielka(""), "");
    // Polish letters are capitalised even though each takes more than one UTF-8 byte, and a
    // leading digit leaves the text as it is.
    EXPECT_EQ(PierwszaWielka("ądept"), "Ądept");
    EXPECT_EQ(PierwszaWielka("żółw"), "Żółw");
    EXPECT_EQ(PierwszaWielka("1a"), "1a");
}

TEST(Adresy, IpFormAndPrivateRanges) {
    // Only the form is checked, four dot-separated groups of one to three digits, so 999 passes,
    // while any sign, space or missing group fails.
    for (const char* dobry : {"192.168.0.1", "001.2.3.44", "999.999.999.999", "127.0.0.1"})
        EXPECT_TRUE(CzyPoprawnyAdresIp(dobry)) << dobry;
    for (const char* zly : {"1.2.3", "1.2.3.", "1..2.3", "1.2.3.4.5", " 1.2.3.4", "1.2.3.4444", "+1.2.3.4", "",
                            ".1.2.3", "1.2.3.4 ", "a.b.c.d"})
        EXPECT_FALSE(CzyPoprawnyAdresIp(zly)) << zly;

    // Private ranges are matched by prefix: 10. followed by anything, 172.16 to 172.31, and
    // 192.168; a bare 10 and the loopback address are not private.
    for (const char* prywatny : {"172.16.5.5", "172.31.0.1", "192.168.1.1", "10.x", "10.0.0.1"})
        EXPECT_TRUE(CzyAdresPrywatny(prywatny)) << prywatny;
    for (const char* publiczny :
         {"172.32.0.1", "172.15.0.1", "192.169.0.1", "10", "abc.def", "127.0.0.1", "", "172.x.0.1"})
        EXPECT_FALSE(CzyAdresPrywatny(publiczny)) << publiczny;
}

class FolderTymczasowy : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name make the folder unique to each run and test, and removing it
        // first clears anything an earlier run left behind.
        folder = std::filesystem::temp_directory_path() /
                 ("quorvane-funkcje-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void utworz(const std::string& nazwa) { std::ofstream(folder / nazwa) << "x"; }
    std::filesystem::path folder;
};

TEST_F(FolderTymczasowy, ListaPlikowIniMatchesAnyCaseAndSorts) {
    for (const char* n : {"c.ini.bak", "B.INI", "a.ini", "d.txt", "gra.Ini"}) utworz(n);
    std::filesystem::create_directories(folder / "katalog.ini");
    // The ini match ignores case and is not tied to the end of the name, a directory is listed as
    // well, and the sort also ignores case, putting B.INI between a.ini and c.ini.bak.
    EXPECT_EQ(ListaPlikowIni(folder), (Lista{"a.ini", "B.INI", "c.ini.bak", "gra.Ini", "katalog.ini"}));
    EXPECT_TRUE(ListaPlikowIni(folder / "brak").empty());
}

TEST(Platforma, VersionOnlyForTheProgramItself) {
    // Only the running program reports a version; other files and missing files give an empty
    // string.
    EXPECT_EQ(NumerWersjiPliku(SciezkaProgramu()), QUORVANE_VERSION_TEXT);
    EXPECT_EQ(std::string(QUORVANE_VERSION_TEXT), "1.0.2.0");
    EXPECT_EQ(NumerWersjiPliku("/etc/hostname"), "");
    EXPECT_EQ(NumerWersjiPliku("/no/such/file"), "");
}

TEST(Platforma, DataFolderFromXdgOrHome) {
    const char* staryXdg = std::getenv("XDG_DATA_HOME");
    const std::string zapamietany = staryXdg ? staryXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-dane/", 1);
    // An absolute XDG_DATA_HOME is used with its trailing slash dropped; when it is unset or
    // relative, HOME/.local/share is used instead.
    EXPECT_EQ(FolderDanychLokalnych(), "/tmp/xdg-dane");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/gracz", 1);
    EXPECT_EQ(FolderDanychLokalnych(), "/home/gracz/.local/share");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(FolderDanychLokalnych(), "/home/gracz/.local/share");
    if (staryXdg)
        ::setenv("XDG_DATA_HOME", zapamietany.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}
