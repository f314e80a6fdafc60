#pragma once
// The winning hands that are not four sets and a pair (seven pairs, thirteen orphans, nine
// gates, the knitted hands). Bonus detection recognises them by counting tiles; the hand
// analysis accepts one as a win only when its tiles really have the hand's shape.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kamien.h"

// Tiles by kind code (0..41).
using LicznikRodzajow = std::array<int, LICZBA_RODZAJOW>;

// The elements below 64 among those the detection reported (catalogue numbers as decimal
// text), bit n for element n: the special hands are all among them.
std::uint64_t ElementyRekSpecjalnych(const std::vector<std::string>& premie);

// Whether the elements the detection reported for the raw hand (ElementyRekSpecjalnych)
// make it a special winning hand. wolne are the free tiles, zadeklarowane the declared
// melds. All green (3) is only a bonus on a standard hand; seven pairs (19) needs a hand
// with no declared meld; the honours-and-knitted hands (20, 34) count each knitted kind
// once; the knitted straight (35) needs its other tiles to form a set and a pair.
bool CzyRekaSpecjalna(std::uint64_t premie, const LicznikRodzajow& wolne,
                      std::span<const std::string_view> zadeklarowane);

// Kinds of the knitted set of suit permutation p (0..5 in the order K-L-B, K-B-L, L-K-B,
// L-B-K, B-K-L, B-L-K): X1 X4 X7 Y2 Y5 Y8 Z3 Z6 Z9 as kind codes.
std::array<int, 9> ZbiorWiazany(int p);
