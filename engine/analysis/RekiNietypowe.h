#pragma once
// The winning hands that are not four sets and a pair (seven pairs, thirteen orphans, nine
// gates, the knitted hands). Bonus detection recognises them by counting tiles; the hand
// analysis accepts one as a win only when its tiles really have the hand's shape.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Kamien.h"
#include "engine/Rozklad.h"

// A raw hand's free tiles as sets of kinds (bit k: kind code k), as the hand analysis
// counts them: held at least once, at least twice, at least three times; and how many.
struct KWolneRodzaje {
    std::uint64_t obecne = 0, co2 = 0, co3 = 0;
    int ile = 0;
};

// What the look below reads of a raw hand's declared melds: their kinds and their tiles,
// and whether each is a run of tile names.
struct KRodzajeZadeklarowanych {
    std::uint64_t rodzaje = 0;
    int ile = 0;
    bool czytelne = true;

    bool operator==(const KRodzajeZadeklarowanych&) const = default;
};
KRodzajeZadeklarowanych PoliczRodzajeZadeklarowanych(std::span<const std::string_view> zadeklarowane);

// The special elements that the bonus detection could report for a raw hand (wolne: its
// free tiles, zadeklarowane: the declared melds), under any rule set: never fewer than it
// reports, and none for nearly every hand. The elements' rows say it from which kinds the
// hand holds, so that the analysis asks the detection only about hands that may be
// special; a declared meld that is not a run of tile names leaves every element open.
std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne, std::span<const std::string_view> zadeklarowane);
std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane);

// The kinds (bit k: kind code k) a free tile of which, joining the hand, may leave a
// special element open: for every other kind k, OsiagalneElementySpecjalne of the hand with
// one more free tile of kind k is none. Read once for a hand that bids on several discards.
std::uint64_t RodzajeOtwierajaceSpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane);

// Whether the elements the detection reported for the raw hand (bit n: element n; only the
// special ones are read) make it a special winning hand, as each element's row says. wolne
// are the free tiles, zadeklarowane the declared melds.
bool CzyRekaSpecjalna(std::uint64_t premie, const LicznikRodzajow& wolne,
                      std::span<const std::string_view> zadeklarowane);
