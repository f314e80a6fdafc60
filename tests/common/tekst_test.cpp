/*
 * Checks the UTF-8 text helpers: case mapping of ASCII, Latin-1 and Polish letters, with other
 * scripts and letters lacking a single counterpart left as they are. Also checks comparison
 * without regard to case, byte sequences no character has passing through unchanged, and trimming.
 */
#include "common/Tekst.h"

#include <gtest/gtest.h>

TEST(Tekst, CaseMappingCoversAsciiLatin1AndPolish) {
    EXPECT_EQ(DoWielkich("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(DoMalych("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), "zażółć gęślą jaźń");
    EXPECT_EQ(DoWielkich("straße ÷"), "STRAßE ÷");  // ß and ÷ have no single upper letter
    EXPECT_EQ(DoMalych("中 發"), "中 發");
    EXPECT_TRUE(RowneBezWielkosci("Gra", "gRA"));
    EXPECT_TRUE(RowneBezWielkosci("Łódź", "ŁÓDŹ"));
    EXPECT_FALSE(RowneBezWielkosci("gra", "gry"));
    // A trailing blank makes the texts unequal, so the comparison does not trim.
    EXPECT_FALSE(RowneBezWielkosci("gra", "gra "));
}

TEST(Tekst, InvalidUtf8PassesThroughUnchanged) {
    const std::string zly =
        "a\xC4"
        "b\xFF";
    EXPECT_EQ(DoWielkich(zly),
              "A\xC4"
              "B\xFF");
    // A lone lead byte comes back unchanged.
    EXPECT_EQ(PierwszaWielkaLitera("\xC4"), "\xC4");
    // forms no character has: an overlong 'A', a code past Unicode, a surrogate
    for (const std::string z : {"\xC1\x81", "\xF4\x90\x80\x80", "\xED\xA0\x80", "\xE0\x80\x80"}) {
        EXPECT_EQ(DoMalych(z), z);
        EXPECT_EQ(DoWielkich(z), z);
    }
    EXPECT_FALSE(RowneBezWielkosci("\xC1\x81", "a"));
    EXPECT_FALSE(RowneBezWielkosci("\xC1\x81", "A"));
}

TEST(Tekst, TrimsControlCharactersAndSpaces) {
    // Blanks, tabs, CR and LF go from both ends while the inner space stays, and all-blank input
    // gives an empty text.
    EXPECT_EQ(Przytnij(" \t a b \r\n"), "a b");
    EXPECT_EQ(Przytnij("   "), "");
    EXPECT_EQ(Przytnij(""), "");
}
