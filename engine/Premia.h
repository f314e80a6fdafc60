#pragma once
// One entry of the bonus catalogue (the scoring elements a hand can reach).
#include <array>
#include <string>

inline constexpr int LICZBA_PREMII = 107;

struct KPremia {
    int numer = 0;
    std::string nazwa;
    std::array<int, 4> punkty{};  // per rule set; -1 where the entry does not count
    std::string opis;
    std::string odmiany;          // four '0'/'1' characters, one per rule set
};
