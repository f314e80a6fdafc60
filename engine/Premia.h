#pragma once
// One entry of the bonus catalogue (the scoring elements a hand can reach).
#include <array>
#include <string_view>

#include "engine/Odmiany.h"

inline constexpr int LICZBA_PREMII = 107;

// The texts are fixed data that lives as long as the program (the catalogue's rows): a game
// record holds views of them, so filling a new record copies no text.
struct KPremia {
    int numer = 0;
    std::string_view nazwa;
    std::array<int, 4> punkty{};  // per rule set; -1 where the entry does not count
    std::string_view opis;
    KOdmiany odmiany;  // the rule sets the entry counts in
};
