/*
 * Checks that WypelnijUkladyBP fills each uklady[l][m] with every choice of l+2 letters from the
 * first m+l+2 letters, in alphabetical order: [0][2] takes 2 of abcd, C(4,2) = 6 entries, and
 * [2][10] takes 4 of a..n, 1001 entries ending in klmn.
 */
#include "app/UkladyBP.h"

#include <gtest/gtest.h>

TEST(WypelnijUkladyBP, EveryListHoldsTheChoicesOfLPlus2) {
    const int rozmiary[3][11] = {
        {1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66},
        {1, 4, 10, 20, 35, 56, 84, 120, 165, 220, 286},
        {1, 5, 15, 35, 70, 126, 210, 330, 495, 715, 1001},
    };
    KUkladyBP uklady;
    // A stale entry shows that the lists are replaced, not appended to.
    uklady[1][1] = {"stare"};
    WypelnijUkladyBP(uklady);

    std::size_t razem = 0;
    for (int l = 0; l < 3; ++l)
        for (int m = 0; m < 11; ++m) {
            EXPECT_EQ(uklady[l][m].size(), static_cast<std::size_t>(rozmiary[l][m])) << l << "," << m;
            razem += uklady[l][m].size();
        }
    EXPECT_EQ(razem, 4290u);
    EXPECT_EQ(uklady[0][0], std::vector<std::string>{"ab"});
    EXPECT_EQ(uklady[0][2], (std::vector<std::string>{"ab", "ac", "ad", "bc", "bd", "cd"}));
    EXPECT_EQ(uklady[1][1], (std::vector<std::string>{"abc", "abd", "acd", "bcd"}));
    EXPECT_EQ(uklady[2][10].front(), "abcd");
    EXPECT_EQ(uklady[2][10].back(), "klmn");
}
