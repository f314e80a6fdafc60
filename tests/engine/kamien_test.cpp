/*
 * Tests the tile kind catalogue: kind names and codes, the mapping from tile numbers 0..143 to
 * kinds, the class predicates on text and on code, the kind's text behaviour, the state words and
 * the tile copy.
 */
#include <gtest/gtest.h>

#include "engine/Kamien.h"

TEST(Kamien, KodKamieniaFollowsTheCanonicalOrder) {
    // Each name in nazwyKamieni must read back as its own index. The bad inputs cover the empty
    // string, a single letter, a digit out of range, lowercase, an unknown second letter, an
    // over-long text and an unknown suit.
    for (int i = 0; i < LICZBA_RODZAJOW; ++i) EXPECT_EQ(KodKamienia(nazwyKamieni[i]), i) << nazwyKamieni[i];
    for (std::string_view zly : {"", "K", "K0", "KA", "k1", "Sa", "Wx", "Ca", "Px", "K1K", "B10", "Z1"})
        EXPECT_EQ(KodKamienia(zly), -1) << zly;
}

TEST(Kamien, StartingKindsByTileNumber) {
    // Tiles 0..135 hold four copies of each playing kind, so the kind code is nr / 4; for example
    // 35 / 4 = 8 gives K9 and 108 / 4 = 27 gives Sc. Tiles 136..143 are the eight bonus tiles, one
    // each. Out-of-range numbers give an empty kind.
    const std::pair<int, std::string_view> przypadki[] = {
        {0, "K1"},   {3, "K1"},   {4, "K2"},   {35, "K9"},  {36, "L1"},  {71, "L9"},  {72, "B1"},
        {107, "B9"}, {108, "Sc"}, {111, "Sc"}, {112, "Sb"}, {116, "Sz"}, {120, "Wn"}, {124, "Ws"},
        {128, "Ww"}, {135, "We"}, {136, "Cs"}, {137, "Co"}, {138, "Cc"}, {139, "Cb"}, {140, "Pw"},
        {141, "Pl"}, {142, "Pj"}, {143, "Pz"}, {-1, ""},    {144, ""}};
    for (auto [nr, rodzaj] : przypadki) EXPECT_EQ(RodzajNumeru(nr).tekst(), rodzaj) << nr;
}

TEST(Kamien, EveryPlayingKindFourTimesEveryBonusOnce) {
    std::array<int, LICZBA_RODZAJOW> ile{};
    // Codes 0..33 are playing kinds and 34..41 bonus kinds, so 34 * 4 + 8 = 144 tiles in all.
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) ++ile[RodzajNumeru(nr).kod()];
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) EXPECT_EQ(ile[k], k < 34 ? 4 : 1) << nazwyKamieni[k];
}

TEST(Kamien, KindClassesOnTextAndCode) {
    struct Przypadek {
        std::string_view rodzaj;
        bool numerowany, premiowy, honor, terminal;
    };
    // Terminals are only the 1s and 9s of the three numbered suits. S and W kinds are honours, C
    // and P kinds are bonuses, and the empty row checks that every predicate is false.
    const Przypadek przypadki[] = {
        {"K1", true, false, false, true},  {"K5", true, false, false, false}, {"K9", true, false, false, true},
        {"L1", true, false, false, true},  {"L9", true, false, false, true},  {"B1", true, false, false, true},
        {"B9", true, false, false, true},  {"B2", true, false, false, false}, {"Sc", false, false, true, false},
        {"Sz", false, false, true, false}, {"Wn", false, false, true, false}, {"We", false, false, true, false},
        {"Cs", false, true, false, false}, {"Cb", false, true, false, false}, {"Pw", false, true, false, false},
        {"Pz", false, true, false, false}, {"", false, false, false, false}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(CzyKamienNumerowany(p.rodzaj), p.numerowany) << p.rodzaj;
        // For the empty text this is -1, so the code predicates must also answer false for an
        // invalid code.
        const int kod = KodKamienia(p.rodzaj);
        EXPECT_EQ(CzyKodNumerowany(kod), p.numerowany) << p.rodzaj;
        EXPECT_EQ(CzyKodPremiowy(kod), p.premiowy) << p.rodzaj;
        EXPECT_EQ(CzyKodHonor(kod), p.honor) << p.rodzaj;
        EXPECT_EQ(CzyKodTerminal(kod), p.terminal) << p.rodzaj;
    }
}

TEST(Kamien, KindReadsAndComparesAsText) {
    // B5 has code 22: B1 is code 18 and B5 is four places after it.
    const KRodzaj b5("B5");
    EXPECT_EQ(b5.kod(), 22);
    EXPECT_TRUE(b5 == "B5");
    EXPECT_FALSE(b5 == "B6");
    EXPECT_EQ(b5[0], 'B');
    EXPECT_EQ(b5[1], '5');
    // Indexing one past the two letters reads as a terminating zero.
    EXPECT_EQ(b5[2], '\0');
    std::string meld = "B5";
    // A kind appends to a std::string as its two-letter text.
    meld += b5;
    EXPECT_EQ(meld, "B5B5");
    // Unknown text gives an empty kind rather than an error.
    EXPECT_TRUE(KRodzaj("nic").empty());
    EXPECT_TRUE(KRodzaj{} == "");
    // Code 42 is one past the last code, 41 (Pz), so it converts to an empty kind.
    EXPECT_TRUE(KRodzaj::ZKodu(42).empty());
    EXPECT_EQ(KRodzaj::ZKodu(41), KRodzaj("Pz"));
}

TEST(Kamien, StateWords) {
    // All six state words must be recognised and must round-trip through KStan unchanged.
    for (std::string_view slowo : {"mur", "zakr", "odkr", "odrz", "mar", "prem"}) {
        EXPECT_TRUE(CzyZnanyStan(slowo)) << slowo;
        EXPECT_EQ(KStan(slowo).tekst(), slowo);
    }
    // Matching is exact and case-sensitive: longer words and uppercase are rejected.
    for (std::string_view slowo : {"", "MUR", "zakryty", "x"}) EXPECT_FALSE(CzyZnanyStan(slowo)) << slowo;
    EXPECT_TRUE(KStan("odrz") == Stan::odrz);
    EXPECT_TRUE(KStan(Stan::mar) == "mar");
}

TEST(Kamien, CopyTakesAllFourFields) {
    // Sets all four fields to non-default values, so a field that Copy skipped would show up in
    // the checks below.
    KKamien a;
    a.stan = Stan::odkr;
    a.nazwa = KRodzaj("Wn");
    a.gracz = 3;
    a.nrUkladu = 2;
    KKamien b;
    b.Copy(a);
    EXPECT_EQ(b.stan, KStan(Stan::odkr));
    EXPECT_EQ(b.nazwa, KRodzaj("Wn"));
    EXPECT_EQ(b.gracz, 3);
    EXPECT_EQ(b.nrUkladu, 2);
}
