/*
 * Checks that the index-based subset walk produces the same k-of-n sequence as the string
 * generator GenerujKombinacje, and that it has no upper limit on n.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Funkcje.h"
#include "Kombinacje.h"

namespace {

// Turns each k-index combination of 0..n-1 into letters. The do-while loop emits the first
// combination before NastepnaKombinacja advances, and the loop stops once it returns false after
// the last combination.
std::vector<std::string> Litery(int n, int k) {
    std::vector<std::string> wynik;
    std::vector<int> indeksy(static_cast<std::size_t>(k));
    PierwszaKombinacja(indeksy);
    do {
        std::string t;
        for (int i : indeksy) t += static_cast<char>('a' + i);
        wynik.push_back(t);
    } while (NastepnaKombinacja(indeksy, n));
    return wynik;
}

}  // namespace

// The analysis enumerates subsets itself; it must visit them in the order of the letter
// combinations the game has always used.
TEST(Kombinacje, SameOrderAsTheLetterCombinations) {
    for (int k = 2; k <= 4; ++k)
        for (int n = k; n <= k + 10; ++n) {
            SCOPED_TRACE(std::to_string(n) + " choose " + std::to_string(k));
            std::vector<std::string> wzor;
            GenerujKombinacje(n, k, 1, 1, {}, wzor);
            EXPECT_EQ(Litery(n, k), wzor);
        }
}

TEST(Kombinacje, NoCapOnThePool) {
    const auto lista = Litery(17, 4);
    // 17 choose 4 is 2380. The last combination, nopq, is indices 13..16.
    EXPECT_EQ(lista.size(), 2380u);
    EXPECT_EQ(lista.front(), "abcd");
    EXPECT_EQ(lista.back(), "nopq");
    // When n equals k there is exactly one combination.
    EXPECT_EQ(Litery(3, 3), std::vector<std::string>{"abc"});
}
