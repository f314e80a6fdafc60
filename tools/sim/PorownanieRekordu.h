#pragma once
// One pass over the parts of the game record that the invariant guard keeps a copy of:
// whether the tiles' records, the seats' slots, the dead list or the lengths of the meld
// slots' texts differ from the copy, and if so which. Most steps of play are bids that
// change none of it, and this pass is all such a step costs of them.
#include <array>
#include <cstdint>

#include "engine/Rozgrywka.h"

// A seat's hand and bonus slots.
struct KSlotyGracza {
    std::array<int, SLOTY_REKI> reka;
    std::array<int, SLOTY_PREMIOWE> premiowe;
};

// The lengths of the seats' meld slots' texts: a kong's is 8.
using KDlugosciUkladow = std::array<std::array<std::uint64_t, LICZBA_GRACZY>, SLOTY_UKLADOW>;

// The guard's copy of a record that passed its checks.
struct KKopiaRekordu {
    KKamienie kamienie;
    std::array<KSlotyGracza, LICZBA_GRACZY> sloty;
    std::array<int, LICZBA_KAMIENI> martwe;
    KDlugosciUkladow dlugosci;
};

struct KRoznice {
    std::array<bool, LICZBA_KAMIENI> kamienie{};  // the tiles whose record differs
    // by seat: the hand slots that differ, and the bonus slots that differ
    std::array<std::array<bool, SLOTY_REKI>, LICZBA_GRACZY> reka{};
    std::array<std::array<bool, SLOTY_PREMIOWE>, LICZBA_GRACZY> premiowe{};
    bool martwe = false;    // the dead list differs
    bool dlugosci = false;  // some meld slot's text has another length

    bool operator==(const KRoznice&) const = default;
};

// The meld slots' lengths as the record holds them.
KDlugosciUkladow DlugosciUkladow(const KRozgrywka& gra);

// The copy of the record's parts that the pass reads.
void KopiujRekord(const KRozgrywka& gra, KKopiaRekordu& kopia);

// Compares the record with the copy: false when all is the same (roznice is left as it
// was), otherwise true with what differs in roznice.
bool PorownajRekord(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& roznice);
