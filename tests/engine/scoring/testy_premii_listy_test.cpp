// The element tests that match patterns of chows or pungs on the lists read every start of
// a pattern at once from the lists' bits; here each is held to the pattern tried start by
// start and suit by suit, on lists of every content.
#include "engine/scoring/AnalizaReki.h"
#include "engine/scoring/TestyPremii.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>

namespace {

bool Chow(const KAnalizaReki& a, int p, int s) { return s >= 1 && s <= 7 && (a.chowyNaLiscie >> (p * 9 + s - 1) & 1u); }
bool Pung(const KAnalizaReki& a, int p, int n) { return n >= 1 && n <= 9 && (a.pungiNaLiscie >> (p * 9 + n - 1) & 1u); }

constexpr std::array<std::array<int, 3>, 6> permutacje{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
constexpr std::array<std::array<int, 2>, 3> pary{{{0, 1}, {0, 2}, {1, 2}}};

// How many starts s of od..doN some order of the suits (or pair of suits) reaches.
int Starty(int od, int doN, const std::function<bool(int s)>& osiagniety) {
    int razy = 0;
    for (int s = od; s <= doN; ++s) razy += osiagniety(s) ? 1 : 0;
    return razy;
}
bool WJakiejsPermutacji(const std::function<bool(int x, int y, int z)>& wzor) {
    for (const auto& [x, y, z] : permutacje)
        if (wzor(x, y, z)) return true;
    return false;
}
bool WJakiejsParze(const std::function<bool(int x, int y)>& wzor) {
    for (const auto& [x, y] : pary)
        if (wzor(x, y)) return true;
    return false;
}

// The answer of each element, pattern by pattern.
// clang-format off
const std::map<int, std::function<int(const KAnalizaReki&)>> wzorce = {
    {28, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 3) return 0;
         for (int p = 0; p < 3; ++p)
             if (Chow(a, p, 1) && Chow(a, p, 4) && Chow(a, p, 7)) return 1;
         return 0;
     }},
    {30, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 3) return 0;
         for (int p = 0; p < 3; ++p)
             for (int s = 1; s <= 7; ++s)
                 if (Chow(a, p, s) && Chow(a, p, s + 1) && Chow(a, p, s + 2)) return 1;
         return 0;
     }},
    {32, [](const KAnalizaReki& a) {
         if (a.naLisciePungow < 3) return 0;
         return Starty(1, 9, [&](int n) { return Pung(a, 0, n) && Pung(a, 1, n) && Pung(a, 2, n); });
     }},
    {39, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 3) return 0;
         return WJakiejsPermutacji([&](int x, int y, int z) { return Chow(a, x, 1) && Chow(a, y, 4) && Chow(a, z, 7); })
                    ? 1 : 0;
     }},
    {41, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 3) return 0;
         return Starty(1, 7, [&](int s) {
             return WJakiejsPermutacji([&](int x, int y, int z) { return Chow(a, x, s) && Chow(a, y, s) && Chow(a, z, s); });
         });
     }},
    {42, [](const KAnalizaReki& a) {
         if (a.naLisciePungow < 3) return 0;
         return Starty(1, 7, [&](int s) {
             return WJakiejsPermutacji(
                 [&](int x, int y, int z) { return Pung(a, x, s) && Pung(a, y, s + 1) && Pung(a, z, s + 2); });
         });
     }},
    {51, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 3) return 0;
         return Starty(1, 7, [&](int s) {
                    return WJakiejsPermutacji(
                        [&](int x, int y, int z) { return Chow(a, x, s) && Chow(a, y, s + 1) && Chow(a, z, s + 2); });
                }) > 0 ? 1 : 0;
     }},
    {65, [](const KAnalizaReki& a) {
         if (a.naLisciePungow < 2) return 0;
         return Starty(1, 9, [&](int n) { return WJakiejsParze([&](int x, int y) { return Pung(a, x, n) && Pung(a, y, n); }); });
     }},
    {70, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 2) return 0;
         return Starty(1, 7, [&](int s) { return WJakiejsParze([&](int x, int y) { return Chow(a, x, s) && Chow(a, y, s); }); });
     }},
    {71, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 2) return 0;
         int razy = 0;
         for (int p = 0; p < 3; ++p) razy += Starty(1, 4, [&](int s) { return Chow(a, p, s) && Chow(a, p, s + 3); }) > 0;
         return razy;
     }},
    {72, [](const KAnalizaReki& a) {
         if (a.naLiscieChowow < 2) return 0;
         int razy = 0;
         for (int p = 0; p < 3; ++p) razy += Chow(a, p, 1) && Chow(a, p, 7);
         return razy;
     }},
};
// clang-format on

TEST(TestyPremiiListy, KazdyStartJakWzorStartPoStarcie) {
    std::map<int, KTestPremii> testy;
    for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()})
        for (const KTestPremii& t : czesc) testy.emplace(t.numer, t);
    std::mt19937 los(7);
    std::map<int, int> osiagniete;
    for (int i = 0; i < 200000; ++i) {
        KAnalizaReki a;
        // Few bits most of the time, as a hand's lists hold; now and then any of the 27.
        const auto lista = [&los] {
            std::uint32_t bity = 0;
            if (los() % 8 == 0) return static_cast<std::uint32_t>(los() & ((1u << 27) - 1));
            for (int n = static_cast<int>(los() % 5); n > 0; --n) bity |= 1u << (los() % 27);
            return bity;
        };
        a.chowyNaLiscie = lista();
        a.pungiNaLiscie = lista();
        a.naLiscieChowow = static_cast<int>(los() % 5);
        a.naLisciePungow = static_cast<int>(los() % 5);
        for (const auto& [numer, wzorzec] : wzorce) {
            const int oczekiwane = wzorzec(a);
            ASSERT_EQ(testy.at(numer).test(a), oczekiwane)
                << "element " << numer << " chows " << a.chowyNaLiscie << " pungs " << a.pungiNaLiscie;
            osiagniete[numer] += oczekiwane > 0;
        }
    }
    // Every pattern was reached often, so both answers were compared where they matter.
    for (const auto& [numer, wzorzec] : wzorce) EXPECT_GT(osiagniete[numer], 100) << "element " << numer;
}

}  // namespace
