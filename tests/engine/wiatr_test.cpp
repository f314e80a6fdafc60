/*
 * Checks that the four wind letters read into Wiatr and print back unchanged, that any other text
 * reads as none, and that the strony table lists the winds in the order of their indexes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/Wiatr.h"

namespace {

struct KPrzypadekWiatru {
    std::string_view litera;
    std::optional<Wiatr> wiatr;
};

// clang-format off
constexpr KPrzypadekWiatru przypadki[] = {
    {"E", Wiatr::wschod}, {"S", Wiatr::poludnie}, {"W", Wiatr::zachod}, {"N", Wiatr::polnoc},
    {"e", std::nullopt},  {"", std::nullopt},     {"EE", std::nullopt}, {"x", std::nullopt},
};
// clang-format on

}  // namespace

TEST(Wiatr, ALetterIsReadAsItsWindAndAnythingElseAsNone) {
    for (const KPrzypadekWiatru& p : przypadki) {
        EXPECT_EQ(WiatrZTekstu(p.litera), p.wiatr) << p.litera;
        // The char overload is tried only for one-character texts, and the round trip through
        // Tekst only for texts that name a wind.
        if (p.litera.size() == 1) EXPECT_EQ(WiatrZTekstu(p.litera[0]), p.wiatr) << p.litera;
        if (p.wiatr) EXPECT_EQ(Tekst(*p.wiatr), p.litera);
    }
}

TEST(Wiatr, TheWindsGoRoundTheTableInTheOrderOfTheirIndexes) {
    for (std::size_t i = 0; i < strony.size(); ++i) {
        const std::optional<Wiatr> wiatr = WiatrZTekstu(strony[i]);
        ASSERT_TRUE(wiatr) << strony[i];
        EXPECT_EQ(IndeksWiatru(*wiatr), i);
        EXPECT_EQ(IndexStrony(strony[i]), static_cast<int>(i));
    }
}
