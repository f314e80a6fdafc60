#include "Tekst.h"

#include <gtest/gtest.h>

TEST(Tekst, CaseMappingCoversAsciiLatin1AndPolish)
{
    EXPECT_EQ(DoWielkich("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(DoMalych("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), "zażółć gęślą jaźń");
    EXPECT_EQ(DoWielkich("straße ÷"), "STRAßE ÷"); // ß and ÷ have no single upper letter
    EXPECT_EQ(DoMalych("中 發"), "中 發");
    EXPECT_TRUE(RowneBezWielkosci("Gra", "gRA"));
    EXPECT_TRUE(RowneBezWielkosci("Łódź", "ŁÓDŹ"));
    EXPECT_FALSE(RowneBezWielkosci("gra", "gry"));
    EXPECT_FALSE(RowneBezWielkosci("gra", "gra "));
}

TEST(Tekst, InvalidUtf8PassesThroughUnchanged)
{
    const std::string zly = "a\xC4" "b\xFF";
    EXPECT_EQ(DoWielkich(zly), "A\xC4" "B\xFF");
    EXPECT_EQ(PierwszaWielkaLitera("\xC4"), "\xC4");
}

TEST(Tekst, TrimsControlCharactersAndSpaces)
{
    EXPECT_EQ(Przytnij(" \t a b \r\n"), "a b");
    EXPECT_EQ(Przytnij("   "), "");
    EXPECT_EQ(Przytnij(""), "");
}
