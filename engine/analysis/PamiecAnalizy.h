#pragma once
// What the hand analysis keeps of a seat's hand between two analyses. A bot bids on three
// discards between two turns of its own and its hand does not change meanwhile, so the free
// tiles are read once and the bids read them from here, each with the discard that joins
// them; its own turn reads them with the tile it drew. They are used only while the key
// they were read from still stands: every hand slot's tile number, each of those tiles'
// four bytes (kind, state, seat, meld slot), and the texts of the meld slots (a tile exposed
// in a slot that holds no meld counts as free; the melds' kinds decide which winning hands
// remain possible). Nothing else goes into the reading, so a hand that shows the same key is
// read the same, whatever happened in between.
#include <array>
#include <cstdint>

#include "engine/Kamien.h"
#include "engine/analysis/RekiNietypowe.h"

// The free tiles of a hand, read in slot order.
template <std::size_t SLOTY>
struct KWolneKamienie {
    std::array<std::int8_t, SLOTY> kody;  // kinds, slot order
    int ile = 0;
    std::array<int, LICZBA_RODZAJOW> wolne{};              // tiles of each kind
    std::array<std::uint32_t, LICZBA_RODZAJOW> miejsca{};  // bit j: the j-th free tile is of the kind
    // bit k: at least one, two, three, four free tiles of kind k
    std::uint64_t obecne = 0, co2 = 0, co3 = 0, co4 = 0;
    std::uint64_t zwiazane = 0;  // bit k: a tile of kind k is exposed in a declared meld
};

template <std::size_t SLOTY, std::size_t UKLADY>
struct KPamiecAnalizy {
    // What a bid reads comes first, so that it lies in as few cache lines as may be: the
    // key's small fields, and the kinds the discard is looked up in.
    bool czyWazna = false;
    std::int8_t zajete = 0;         // the slots up to the last one that holds a tile
    std::uint8_t zajeteUklady = 0;  // bit n: meld slot n holds a text
    std::int8_t ileUkladow = 0;     // meld slots that hold a text
    int pierwszyPusty = -1;         // the slot a discard joins at; -1 for none
    // The kinds (bit k: kind code k) a joining tile of which may give the hand a winning
    // hand (doMahjonga), a special one among them (doSpecjalnych), a pung (doPungow: the
    // kinds held twice), a chow (doChowow). A tile of any other kind gives none of these.
    std::uint64_t doMahjonga = 0, doPungow = 0, doChowow = 0, doSpecjalnych = 0;
    // the rest of the key
    std::array<std::uint8_t, UKLADY> dlugosciUkladow;  // each meld slot's text: its length
    // Each slot's tile as its number and its four bytes; every empty slot names the same
    // held tile.
    std::array<std::uint8_t, SLOTY> indeksy{};
    std::array<std::uint64_t, UKLADY> uklady;  // and its first and last four bytes
    std::array<int, SLOTY> reka;
    std::array<std::uint32_t, SLOTY> zapisy;
    KRodzajeZadeklarowanych rodzajeUkladow;  // the kinds of the meld slots' texts
    // what was read
    KWolneKamienie<SLOTY> wolne;
    std::uint32_t wolneSloty = 0;  // bit i: slot i holds a free tile
};
