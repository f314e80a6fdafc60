#pragma once
// The special hands' own looks (nine gates, seven shifted pairs, thirteen orphans, seven
// pairs, the honours-and-knitted hands, the knitted straight), kept in their elements'
// registry rows beside their tests: whether a raw hand may still reach the element,
// which kinds of a joining tile may make it so, and whether reaching it makes the hand a
// special winning hand. The hand analysis runs the rows (analysis/RekiNietypowe.h).
#include <array>
#include <cstdint>

#include "engine/KodyKamieni.h"
#include "engine/scoring/TestyPremii.h"

// The shared conditions of the looks: every special hand holds five honour kinds or more, or
// every kind of a knitted set, or its tiles in pairs (twice as many tiles as kinds), or
// twelve to fourteen free tiles with seven kinds of a suit or more. Each row names the one
// its hand needs, so that a hand meeting none is done at once, and a row is asked only
// when its condition holds.
namespace warunek {
inline constexpr unsigned piecHonorow = 1, wiazany = 2, pary = 4, kolor = 8;
}  // namespace warunek

// A raw hand (its free tiles and declared melds, not split into melds) as the looks read
// it: what they all read is counted once.
struct KSurowaReka {
    ZbiorKodow obecne = 0, co2 = 0, co3 = 0;  // free kinds held at least once, twice, three times
    int ileWolnych = 0;
    ZbiorKodow zadeklarowane = 0;  // the declared melds' kinds
    int ileZadeklarowanych = 0;    // and their tiles
    // counted from the above
    ZbiorKodow wszystkie = 0;     // the kinds held, free or declared
    int honory = 0;               // honour kinds among them
    std::array<int, 3> koloru{};  // each suit's kinds among them
    ZbiorKodow biegi = 0;         // the knitted runs held whole, as the bit of each run's lowest kind
    bool wiazany = false;         // the runs make a knitted set: every kind of it is held
    bool pary = false;            // twice as many tiles as kinds
    bool kolor = false;           // twelve to fourteen free tiles, seven kinds of a suit or more
    unsigned warunki = 0;         // the shared conditions met (warunek); none for nearly every hand
};

namespace specjalne {

// Numbers 1, 2 and 3 of each suit: the lowest kind of each knitted run n, n + 3, n + 6.
inline constexpr ZbiorKodow poczatkiWiazanych = NumeryKolorow(1, 3);
inline constexpr std::array<ZbiorKodow, 3> kolory = {NumeryKoloru(0, 1, 9), NumeryKoloru(1, 1, 9),
                                                     NumeryKoloru(2, 1, 9)};

// The knitted runs held whole.
constexpr ZbiorKodow BiegiWiazane(ZbiorKodow wszystkie) {
    return wszystkie & wszystkie >> 3 & wszystkie >> 6 & poczatkiWiazanych;
}
// For each set of whole runs (bit 3 * suit + n - 1 for the run from n): whether three of
// them in three suits start at 1, 2 and 3, that is, make a knitted set.
inline constexpr auto zbiorWiazanyZBiegow = [] {
    std::array<bool, 512> t{};
    for (unsigned biegi = 0; biegi < 512; ++biegi)
        for (const auto& [x, y, z] : testy::permutacjeKolorow)
            if ((biegi >> (3 * x) & 1) != 0 && (biegi >> (3 * y + 1) & 1) != 0 && (biegi >> (3 * z + 2) & 1) != 0)
                t[biegi] = true;
    return t;
}();
constexpr bool CzyZbiorWiazany(ZbiorKodow biegi) {
    const auto pelne = static_cast<unsigned>((biegi & 7) | (biegi >> 9 & 7) << 3 | (biegi >> 18 & 7) << 6);
    return biegi != 0 && zbiorWiazanyZBiegow[pelne];
}
// Nine gates and seven shifted pairs are tested on concealed hands only.
constexpr bool CzyKolorMozliwy(int ileWolnych) { return ileWolnych >= 12 && ileWolnych <= 14; }

// How many of nine kinds in a row are held: a suit's, or (shifted down) the honours'.
inline constexpr auto ileZDziewieciu = [] {
    std::array<std::uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i) t[i] = static_cast<std::uint8_t>(LiczBity(static_cast<std::uint64_t>(i)));
    return t;
}();

}  // namespace specjalne

// The raw hand's counts from the kinds of its free tiles and its declared melds.
inline KSurowaReka SurowaReka(ZbiorKodow obecne, ZbiorKodow co2, ZbiorKodow co3, int ileWolnych,
                              ZbiorKodow zadeklarowane, int ileZadeklarowanych) {
    using namespace specjalne;
    KSurowaReka r{obecne, co2, co3, ileWolnych, zadeklarowane, ileZadeklarowanych};
    r.wszystkie = obecne | zadeklarowane;
    r.honory = ileZDziewieciu[r.wszystkie >> PIERWSZY_HONOR & 127];
    for (int p = 0; p < 3; ++p) r.koloru[p] = ileZDziewieciu[r.wszystkie >> (9 * p) & 511];
    r.biegi = BiegiWiazane(r.wszystkie);
    r.wiazany = CzyZbiorWiazany(r.biegi);
    r.pary = ileWolnych + ileZadeklarowanych == 2 * LiczBity(r.wszystkie);
    r.kolor = CzyKolorMozliwy(ileWolnych) && (r.koloru[0] >= 7 || r.koloru[1] >= 7 || r.koloru[2] >= 7);
    r.warunki = (r.honory >= 5 ? warunek::piecHonorow : 0) | (r.wiazany ? warunek::wiazany : 0) |
                (r.pary ? warunek::pary : 0) | (r.kolor ? warunek::kolor : 0);
    return r;
}

struct KRekaSpecjalna {
    // The shared condition (warunek) every hand mozeByc passes meets.
    unsigned warunek;
    // Whether the bonus detection may report the element for the raw hand: true wherever it
    // does, and false for nearly every hand.
    bool (*mozeByc)(const KSurowaReka&);
    // The kinds a free tile of which, joining the hand, may make mozeByc true: read from
    // zJednym, the hand counted with one more free tile, not yet with its kind. A tile of
    // a kind held adds no kind.
    ZbiorKodow (*otwierajace)(const KSurowaReka& zJednym);
    // Whether reaching the element makes the raw hand a special winning hand.
    bool (*przyjmij)(const LicznikRodzajow& wszystkie, const LicznikRodzajow& wolne, int zadeklarowanych);
};
