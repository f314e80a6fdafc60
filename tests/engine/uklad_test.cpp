/*
 * Checks the Uklad.h text helpers: classifying a meld by its tile count, naming type numbers,
 * picking, counting and repeating tiles, building chows, and how containment and kind checks treat
 * empty and ragged texts.
 */
#include <gtest/gtest.h>

#include "engine/Uklad.h"

// Spaces are dropped and the tile count decides: 2 tiles give 2, 3 give 1 for a run or 3 for equal
// tiles, 4 give 4, 14 give 5, and any other count, such as 5, 6 or 13, gives 0.
TEST(Uklad, TypUkladuByLength) {
    // clang-format off
    const std::pair<std::string_view, int> przypadki[] = {
        {"", 0},
        {"pas", 0},
        {"K1", 0},
        {"WnWn", 2},
        {"ScScSc", 3},
        {"K7K8K9", 1},
        {"K1K1K1", 3},
        {"B5B5B5B5", 4},
        {"K1K2K3K4K5", 0},
        {"K1K2K3K4K5K6", 0},
        {"K1K2K3L1L2L3B1B2B3ScScScWn", 0},               // 26 characters
        {"K1K2K3L1L2L3B1B2B3ScScScWnWn", 5},             // 28 without spaces
        {"K1K2K3 L1L2L3 B1B2B3 ScScSc WnWn", 5},         // with spaces
    };
    // clang-format on
    for (auto [tekst, typ] : przypadki) EXPECT_EQ(TypUkladu(tekst), typ) << tekst;
}

TEST(Uklad, NazwaTypuUkladuSaysPasOutsideOneToSeven) {
    // clang-format off
    const std::pair<int, std::string_view> przypadki[] = {
        {-1, "PAS"}, {0, "PAS"}, {1, "CHOW"}, {2, "PARA"}, {3, "PUNG"}, {4, "KONG"},
        {5, "MAHJONG"}, {6, "SELFKONG"}, {7, "SELFMAHJONG"}, {8, "PAS"}, {255, "PAS"}};
    // clang-format on
    for (auto [typ, nazwa] : przypadki) EXPECT_EQ(NazwaTypuUkladu(typ), nazwa) << typ;
}

// Positions count from 1 and only whole two-character tiles count, so position 0, a position past
// the end and a half tile each give an empty text; a count below one repeats nothing.
TEST(Uklad, TextHelpers) {
    EXPECT_EQ(KamienUkladu("K1K2K3", 1), "K1");
    EXPECT_EQ(KamienUkladu("K1K2K3", 2), "K2");
    EXPECT_EQ(KamienUkladu("K1K2K3", 3), "K3");
    EXPECT_EQ(KamienUkladu("K1K2K3", 4), "");
    EXPECT_EQ(KamienUkladu("K1K2K3", 0), "");
    EXPECT_EQ(KamienUkladu("K1K", 2), "");  // an odd tail is no kind
    EXPECT_EQ(LiczKamienieUkladu("K1K2K3"), 3);
    EXPECT_EQ(LiczKamienieUkladu("K1K2K"), 2);
    EXPECT_EQ(LiczKamienieUkladu(""), 0);
    EXPECT_EQ(PowtorzTekst("Sc", 3), "ScScSc");
    EXPECT_EQ(PowtorzTekst("Sc", 0), "");
    EXPECT_EQ(PowtorzTekst("Sc", -2), "");
    EXPECT_EQ(TekstChowa("K", 3), "K3K4K5");
    EXPECT_EQ(TekstChowa("B", 7), "B7B8B9");
}

TEST(Uklad, AnEmptyTextNeverOccurs) {
    // A plain substring search would report the empty text found at position 0.
    ASSERT_EQ(std::string_view("K1K2").find(""), 0u);
    EXPECT_FALSE(CzyZawiera("", "K1K2"));
    EXPECT_FALSE(CzyZawiera("", ""));
    EXPECT_TRUE(CzyZawiera("K2", "K1K2"));
    EXPECT_FALSE(CzyZawiera("K3", "K1K2"));
    EXPECT_FALSE(CzyZawiera("K1K2K3", "K1K2"));
}

// The empty text, a blank between tiles, an unknown kind letter and an odd tail each make the
// check fail.
TEST(Uklad, CzySameRodzaje) {
    EXPECT_TRUE(CzySameRodzaje("K1K2K3"));
    EXPECT_TRUE(CzySameRodzaje("PzCs"));
    EXPECT_FALSE(CzySameRodzaje(""));
    EXPECT_FALSE(CzySameRodzaje("K1K"));
    EXPECT_FALSE(CzySameRodzaje("K1X2"));
    EXPECT_FALSE(CzySameRodzaje("K1 K2"));
}
