#pragma once
// One pass over the parts of the game record that the invariant guard keeps a copy of:
// whether the tiles' records, the seats' slots, the dead list or the lengths of the meld
// slots' texts differ from the copy, and if so which. Most steps of play are bids that
// change none of it, and this pass is all such a step costs of them. On x86-64 processors
// with 64-byte or 32-byte vectors the pass uses the widest; elsewhere it reads the record an
// entry at a time, with the same answer.
#include <array>
#include <cstdint>

#include "Rozgrywka.h"

// The tiles of one hand or of one seat's bonus slots, or any other choice of tiles, a bit
// per tile.
using KZbiorKamieni = std::array<std::uint64_t, (LICZBA_KAMIENI + 63) / 64>;

// A seat's hand and bonus slots side by side, as KGracz holds them, so that one comparison
// covers both.
struct KSlotyGracza {
    std::array<int, SLOTY_REKI> reka;
    std::array<int, SLOTY_PREMIOWE> premiowe;
};

// The lengths of the seats' meld slots' texts: a kong's is 8.
using KDlugosciUkladow = std::array<std::array<std::uint64_t, LICZBA_GRACZY>, SLOTY_UKLADOW>;

// The guard's copy of a record that passed its checks.
struct alignas(64) KKopiaRekordu {
    KKamienie kamienie;
    std::array<KSlotyGracza, LICZBA_GRACZY> sloty;
    std::array<int, LICZBA_KAMIENI> martwe;
    KDlugosciUkladow dlugosci;
};

// The dead list is read in blocks of this many entries.
inline constexpr int MARTWE_W_BLOKU = 8;
inline constexpr int BLOKI_MARTWYCH = LICZBA_KAMIENI / MARTWE_W_BLOKU;
static_assert(LICZBA_KAMIENI % MARTWE_W_BLOKU == 0);

struct KRoznice {
    KZbiorKamieni kamienie{};  // the tiles whose record differs, padding bytes included
    unsigned gracze = 0;       // bit s: seat s's hand or bonus slots differ
    // by seat, bit i: the seat's slot i differs, a hand slot below SLOTY_REKI, then the
    // bonus slots
    std::array<std::uint32_t, LICZBA_GRACZY> sloty{};
    bool martwe = false;       // the dead list differs
    bool dlugosci = false;     // some meld slot's text has another length

    bool operator==(const KRoznice&) const = default;
};

// The meld slots' lengths as the record holds them.
KDlugosciUkladow DlugosciUkladow(const KRozgrywka& gra);

// The copy of the record's parts that the pass reads, byte for byte.
void KopiujRekord(const KRozgrywka& gra, KKopiaRekordu& kopia);

// Compares the record with the copy: false when all is the same, otherwise true with what
// differs in roznice. bloki: how many of the dead list's blocks the copy holds tiles in;
// after them the copy must hold only -1 (the record is then only read for anything else),
// otherwise bloki is BLOKI_MARTWYCH.
bool PorownajRekord(const KRozgrywka& gra, const KKopiaRekordu& kopia, int bloki, KRoznice& roznice);

// The same pass an entry at a time, and with vectors: for the tests and the bench, which
// hold them to the same answers. Where the processor lacks the vectors (CzySaWektory,
// CzySaWektory512), the vector passes take the one an entry at a time.
bool PorownajRekordBezWektorow(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& roznice);
bool CzySaWektory();
bool PorownajRekordWektorami(const KRozgrywka& gra, const KKopiaRekordu& kopia, int bloki, KRoznice& roznice);
// The same with 64-byte vectors, where the processor has them (CzySaWektory512); the pass
// takes it then.
bool CzySaWektory512();
bool PorownajRekordWektorami512(const KRozgrywka& gra, const KKopiaRekordu& kopia, int bloki, KRoznice& roznice);

// Bit i, for each slot i of a hand but the last: slot i of hand x differs from slot i + 1 of
// hand y. A tile taken out of a sorted hand, or put in, moves the slots after it by one,
// and this finds whether the others only moved, in one go with the widest vectors the
// processor has, without a loop whose end a step's changes decide; slot by slot elsewhere.
std::uint32_t RozneOJeden(const int* x, const int* y);
// The same slot by slot, and with 32-byte and 64-byte vectors, for the tests: where the
// processor lacks the vectors, slot by slot.
std::uint32_t RozneOJedenBezWektorow(const int* x, const int* y);
std::uint32_t RozneOJedenWektorami(const int* x, const int* y);
std::uint32_t RozneOJedenWektorami512(const int* x, const int* y);
