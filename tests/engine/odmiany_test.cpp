/*
 * Tests KOdmiany, a set of rule sets built from four 0/1 digits: membership per rule set, text
 * round-trip and equality.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Odmiany.h"

namespace {

// Digit r of the text corresponds to typyMahjonga[r], and zawiera gives the expected membership in
// that order.
struct KPrzypadekOdmian {
    KOdmiany odmiany;
    const char* tekst;
    std::array<bool, 4> zawiera;  // chinski, hongkong, riichi, japonski
};

// clang-format off
constexpr KPrzypadekOdmian przypadki[] = {
    {"0000", "0000", {false, false, false, false}},
    {"1011", "1011", {true,  false, true,  true }},
    {"0100", "0100", {false, true,  false, false}},
    {"0011", "0011", {false, false, true,  true }},
    {"1110", "1110", {true,  true,  true,  false}},
    {"1111", "1111", {true,  true,  true,  true }},
};
// clang-format on

}  // namespace

TEST(KOdmiany, TheCatalogueTextNamesTheRuleSetsInTheirOrder) {
    for (const KPrzypadekOdmian& p : przypadki) {
        // Zawiera must agree with the matching digit of the text for each of the four rule sets.
        for (std::size_t r = 0; r < typyMahjonga.size(); ++r)
            EXPECT_EQ(p.odmiany.Zawiera(typyMahjonga[r]), p.zawiera[r]) << p.tekst << " " << Tekst(typyMahjonga[r]);
        EXPECT_EQ(p.odmiany.Tekst(), p.tekst);
    }
}

TEST(KOdmiany, SetsAreEqualWhenTheirRuleSetsAre) {
    EXPECT_EQ(KOdmiany("1011"), KOdmiany("1011"));
    EXPECT_NE(KOdmiany("1011"), KOdmiany("1010"));
    // A default-constructed set equals the set with no rule sets.
    EXPECT_EQ(KOdmiany(), KOdmiany("0000"));
}
