#include "common/Funkcje.h"
#include "common/Losowanie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

TEST(Losowanie, DrawsFollowTheGeneratorFormulaFromTheSeed) {
    UstawZiarnoLosowania(0);
    // state 1 after one step; (1 * 6) >> 32 = 0, so the first throw is 1
    EXPECT_EQ(Losuj(6), 1);
    EXPECT_EQ(StanLosowania(), 1u);

    UstawZiarnoLosowania(12345);
    std::uint32_t stan = 12345;
    for (int i = 0; i < 100; ++i) {
        stan = stan * 134775813u + 1u;
        const int oczekiwany = static_cast<int>((std::uint64_t(stan) * 37) >> 32) + 1;
        ASSERT_EQ(Losuj(37), oczekiwany) << "draw " << i;
    }
}

TEST(Losowanie, OutOfRangeArgumentsAndSingleChoice) {
    UstawZiarnoLosowania(7);
    EXPECT_EQ(Losuj(0), 0);
    EXPECT_EQ(Losuj(-3), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Losuj(1), 1);
}

TEST(Losowanie, ConsecutiveDrawsAreNotRepeatsOfOneAnother) {
    // Drawn from the running state, two dice thrown back to back differ often enough.
    UstawZiarnoLosowania(99);
    int rowne = 0;
    int widziane[7] = {};
    for (int i = 0; i < 6000; ++i) {
        const int a = Losuj(6);
        const int b = Losuj(6);
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 6);
        ++widziane[a];
        rowne += a == b;
    }
    EXPECT_LT(rowne, 1300);  // about 1000 expected for independent dice
    for (int v = 1; v <= 6; ++v) EXPECT_GT(widziane[v], 800) << v;
}

TEST(Losowanie, SameSeedSameSequence) {
    UstawZiarnoLosowania(2024);
    std::vector<int> a(144);
    PotasujTablice(a, 143);
    UstawZiarnoLosowania(2024);
    std::vector<int> b(144);
    PotasujTablice(b, 143);
    EXPECT_EQ(a, b);
}

TEST(PotasujTablice, EdgeSizes) {
    std::vector<int> jeden{42};
    PotasujTablice(jeden, 0);
    EXPECT_EQ(jeden, std::vector<int>{0});

    std::vector<int> nietkniete{5, 6, 7};
    PotasujTablice(nietkniete, -1);
    EXPECT_EQ(nietkniete, (std::vector<int>{5, 6, 7}));
}

TEST(PotasujTablice, EveryValueReachesEveryPositionUniformly) {
    UstawZiarnoLosowania(31337);
    constexpr int n = 143;
    constexpr int runs = 20000;
    std::vector<std::vector<int>> licznik(n + 1, std::vector<int>(n + 1, 0));
    std::vector<int> tab(n + 1);
    for (int r = 0; r < runs; ++r) {
        PotasujTablice(tab, n);
        auto posortowane = tab;
        std::sort(posortowane.begin(), posortowane.end());
        std::vector<int> oczekiwane(n + 1);
        std::iota(oczekiwane.begin(), oczekiwane.end(), 0);
        ASSERT_EQ(posortowane, oczekiwane);
        for (int i = 0; i <= n; ++i) ++licznik[tab[i]][i];
    }
    // Expected count per cell is runs / 144 ~ 139; a loose band catches a biased shuffle
    // (one that never moves the last element, say) without flaking.
    for (int v = 0; v <= n; ++v)
        for (int i = 0; i <= n; ++i) ASSERT_TRUE(licznik[v][i] > 60 && licznik[v][i] < 240) << v << " at " << i;
}

TEST(PotasujTablice, SwapsWithOneDrawAPlaceAndLeavesTheGeneratorAsThoseDrawsWould) {
    // The shuffle is Fisher-Yates from the front with LosujZakres's draws: the same
    // permutation, and the draws after it, as that loop written out, for every length.
    for (int n = 0; n < 144; ++n) {
        UstawZiarnoLosowania(500u + static_cast<std::uint32_t>(n));
        std::vector<int> oczekiwana(static_cast<std::size_t>(n) + 1);
        std::iota(oczekiwana.begin(), oczekiwana.end(), 0);
        for (int i = 0; i <= n; ++i)
            std::swap(oczekiwana[static_cast<std::size_t>(i)],
                      oczekiwana[static_cast<std::size_t>(i) + LosujZakres(static_cast<std::uint32_t>(n - i + 1))]);
        const std::uint32_t stanPo = StanLosowania();

        UstawZiarnoLosowania(500u + static_cast<std::uint32_t>(n));
        std::vector<int> tab(static_cast<std::size_t>(n) + 1, -7);
        PotasujTablice(tab, n);
        ASSERT_EQ(tab, oczekiwana) << n;
        ASSERT_EQ(StanLosowania(), stanPo) << n;
    }
}
