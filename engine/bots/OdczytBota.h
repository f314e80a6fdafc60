#pragma once
// What the master bot reads from the record at its decisions: the concealed tiles of a
// hand, which of them have a kind of a set, whether the dead tiles it read before are
// unchanged, how many tiles are in the wall. Each is worked out either tile by tile or,
// where the processor has AVX2, eight tiles (or a whole hand) at a time; both ways give
// the same values.
#include <array>
#include <cstdint>

#include "engine/Kamien.h"
#include "engine/analysis/SposobLiczenia.h"

// The concealed tiles of a hand of 18 slots: bit s of zakryte for slot s holding a tile in
// state "zakr", rodzaje[s] the byte of its kind (0 for every other slot), and bit k & 63 of
// wRece for each of those kinds k (so a tile without a kind, -1, is on bit 63).
struct KZakryteBota {
    std::array<std::uint8_t, 32> rodzaje{};
    std::uint32_t zakryte = 0;
    std::uint64_t wRece = 0;
};

// The readings, each a plain function of one way. A caller keeps the table of its way and
// calls through it, with no choice made at each call.
struct KOdczytBota {
    // Every slot holds -1 or a number of a tile of kamienie.
    KZakryteBota (*CzytajZakryte)(const std::array<int, 18>& reka, const KKamienie& kamienie);
    // The concealed slots whose kind's bit (its byte & 63) is in zbior.
    std::uint32_t (*SlotyZbioru)(const KZakryteBota& z, std::uint64_t zbior);
    // The concealed slots whose kind byte is rodzaj.
    std::uint32_t (*SlotyRodzaju)(const KZakryteBota& z, std::uint8_t rodzaj);
    // Whether martwe[i] == numery[i] and the four bytes of tile numery[i] are obrazy[i], for
    // every i below ile (at most 144). The three arrays hold 144 entries each; each of the
    // first ile numery names a tile of kamienie.
    bool (*CzyTeSameMartwe)(const int* martwe, const int* numery, const std::uint32_t* obrazy, int ile,
                            const KKamienie& kamienie);
    // The tiles in state "mur".
    int (*LiczWMurze)(const KKamienie& kamienie);
};

// The table of a way; wektorami where the build has no AVX2 code gives the tile-by-tile one.
const KOdczytBota& OdczytBota(KSposobLiczenia sposob);
