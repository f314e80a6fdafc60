// The measuring operations the element tests are written in.
#include "scoring/PomiaryPremii.h"

#include <gtest/gtest.h>

namespace {

TEST(PomiaryPremii, UkladyWiatrowISmokow) {
    EXPECT_EQ(LiczWiatryUkladu("WeWeWe"), 3);
    EXPECT_EQ(LiczWiatryUkladu("WnWnWnWn"), 4);
    EXPECT_EQ(LiczWiatryUkladu("WsWs"), 2);
    EXPECT_EQ(LiczWiatryUkladu("K1K2K3"), 0);
    EXPECT_EQ(LiczWiatryUkladu("ScScSc"), 0);
    EXPECT_EQ(LiczWiatryUkladu(""), 0);
    EXPECT_EQ(LiczSmokiUkladu("ScScSc"), 3);
    EXPECT_EQ(LiczSmokiUkladu("SzSzSzSz"), 4);
    EXPECT_EQ(LiczSmokiUkladu("WeWeWe"), 0);
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("K1K2K3"));
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("WeWeWe"));
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("B9B9B9B9"));
    EXPECT_FALSE(CzyUkladBrzegowyLubHonor("K2K3K4"));
    EXPECT_FALSE(CzyUkladBrzegowyLubHonor(""));
}

TEST(PomiaryPremii, Zbiory) {
    EXPECT_EQ(LiczKamienieRodzaju("K1K1L1K1", "K1"), 3);
    EXPECT_EQ(LiczKamienieZeZbioru("K1K1K1ScScL2", "K1Sc"), 5);
    EXPECT_EQ(LiczRozneZeZbioru("K1K1K1ScScL2", "K1Sc"), 2);
    EXPECT_EQ(LiczPowtorzoneZeZbioru("K1K1K1ScScL2", "K1Sc"), 3);
    EXPECT_EQ(LiczZieloneKamienie("B2B3SzScB1B8"), 4);
    EXPECT_EQ(LiczRozneProsteKoloru("K1K2K2K5K8K9L3", 'K'), 3);
    EXPECT_EQ(LiczPowtorzoneProsteKoloru("K1K2K2K5K8K8K8K9L3", 'K'), 3);
    EXPECT_EQ(LiczPary("K1K1K1K1L2L2B3"), 2);
    EXPECT_TRUE(CzyJestKolor("K1ScWe", 'W'));
    EXPECT_FALSE(CzyJestKolor("K1ScWe", 'B'));
}

TEST(PomiaryPremii, WspolneKamienieIUklady) {
    // The multiset intersection: repeats match only as often as both hold them.
    EXPECT_EQ(LiczWspolneKamienie("K1K1K2", "K1K1K1K2K2"), 3);
    EXPECT_EQ(LiczWspolneKamienie("K1K1K1K1", "K1K1"), 2);
    EXPECT_EQ(LiczWspolneKamienie("K1K2K3", "L1L2"), 0);
    EXPECT_EQ(LiczWspolneUklady({"K1K2K3", "K1K2K3", "L1L2L3"}, {"K1K2K3", "K1K2K3", "K1K2K3"}), 2);
    EXPECT_EQ(LiczWspolneUklady({"K1K2K3"}, {"L1L2L3", "K1K2K3"}), 1);
    EXPECT_EQ(LiczWspolneUklady({}, {"K1K2K3"}), 0);
}

TEST(PomiaryPremii, SiedemPar) {
    EXPECT_EQ(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7K7", 'K'), 14);
    EXPECT_EQ(LiczSiedemPar("L2L2L3L3L4L4L5L5L6L6L7L7L8L8", 'L'), 14);
    EXPECT_EQ(LiczSiedemPar("B3B3B4B4B5B5B6B6B7B7B8B8B9B9", 'B'), 14);
    EXPECT_LT(LiczSiedemPar("B3B3B4B4B5B5B6B6B7B7B8B8B9B9", 'K'), 14);
    // Fourteen tiles of K3..K9 that are not seven pairs must not count as them.
    EXPECT_LT(LiczSiedemPar("K3K3K3K4K5K5K6K7K7K8K8K9K9K9", 'K'), 14);
    // Seven pairs of the window, but another kind paired too.
    EXPECT_LT(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7K7L1L1", 'K'), 14);
    // A failed search reports the tiles of the last window (K3..K9) in place.
    EXPECT_EQ(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7", 'K'), 9);
}

}  // namespace
