/*
 * Checks the language file reader and the name cleaners applied to text taken from it. The reader
 * looks up keys in the PL section whatever their letter case, trims them, caps their length and
 * turns <BR> tags into CRLF for plain text. The cleaners turn language-file names into single file
 * names or relative folder paths that cannot climb out of their folder.
 */
#include "installer/JezykInstalatora.h"

#include "tests/installer/Srodowisko.h"

namespace {

// Only the exact four-character tag becomes "\r\n", in any letter case; a spaced or unclosed tag
// is left as it is.
TEST(ZamienZnacznikiBR, KazdaWielkoscLiter) {
    // clang-format off
    const std::pair<const char*, const char*> przypadki[] = {
            {"jeden<BR>dwa", "jeden\r\ndwa"},
            {"jeden<br>dwa<Br>trzy<bR>", "jeden\r\ndwa\r\ntrzy\r\n"},
            {"<BR><BR>", "\r\n\r\n"},
            {"<B R> <BR", "<B R> <BR"},
            {"bez znacznika", "bez znacznika"},
            {"", ""},
    };
    // clang-format on
    for (const auto& [tekst, wynik] : przypadki) EXPECT_EQ(ZamienZnacznikiBR(tekst), wynik) << tekst;
}

class JezykTest : public TestZDomem {};

TEST_F(JezykTest, KluczeBezWzgleduNaWielkoscIDlugoscWartosci) {
    const fs::path plik = korzen_ / "lang_qv.ini";
    // The section header is written "[pl]" and still counts as PL, while keys after "[EN]" are
    // ignored.
    Zapisz(plik,
           "[pl]\n"
           "cbEkran2_lic=Akceptuję<br>umowę\n"
           "Komunikat4 =  Czy przerwać?  \n"
           "HtmlBK=<b>BK</b><BR>opis\n"
           "Dlugi=" +
               std::string(3000, 'x') +
               "\n"
               "[EN]\n"
               "lblEkran1_1=Welcome\n");
    const JezykInstalatora jezyk(plik);
    EXPECT_EQ(jezyk.Tekst("cbEkran2_Lic"), "Akceptuję\r\numowę");  // the key as the window reads it again
    EXPECT_EQ(jezyk.Tekst("CBEKRAN2_LIC"), "Akceptuję\r\numowę");
    // Spaces around both the key and the value are trimmed.
    EXPECT_EQ(jezyk.Tekst("Komunikat4"), "Czy przerwać?");
    // Surowy returns the value without converting <BR>.
    EXPECT_EQ(jezyk.Surowy("HtmlBK"), "<b>BK</b><BR>opis") << "HTML keeps its tags";
    // A 3000-character value is cut to 2047 characters.
    EXPECT_EQ(jezyk.Surowy("Dlugi"), std::string(2047, 'x'));
    EXPECT_EQ(jezyk.Tekst("lblEkran1_1"), "") << "only the section PL counts";
    EXPECT_EQ(jezyk.Tekst("brak"), "");
    // A missing file gives empty texts rather than an error.
    EXPECT_EQ(JezykInstalatora(korzen_ / "nie_ma.ini").Tekst("cbEkran2_lic"), "");
}

TEST(NazwyZJezyka, NieWychodzaPozaSwojFolder) {
    // clang-format off
    const std::pair<const char*, const char*> pliki[] = {
            {"Quorvane", "Quorvane"}, {"../../bin/gra", "....bingra"}, {"..", ""},       {".", ""},
            {"a\nb\tc", "abc"},       {"/etc/passwd", "etcpasswd"},    {"Gra 2", "Gra 2"}, {"", ""},
    };
    // clang-format on
    for (const auto& [nazwa, wynik] : pliki) EXPECT_EQ(NazwaPlikuZJezyka(nazwa), wynik) << nazwa;
    // clang-format off
    const std::pair<const char*, const char*> foldery[] = {
            {"Vendrasi", "Vendrasi"}, {"Vendrasi/Gry", "Vendrasi/Gry"}, {"/opt/x", "opt/x"},
            {"../..", ""},            {"a/../b", "a/b"},                {"a//./b/", "a/b"},
            {"", ""},
    };
    // clang-format on
    for (const auto& [nazwa, wynik] : foldery) EXPECT_EQ(FolderZJezyka(nazwa), wynik) << nazwa;
}

}  // namespace
