/*
 * Turns kind and state texts into their codes: a kind through the character-pair table, with
 * unknown pairs mapped to BRAK_RODZAJU, and a state by scanning nazwyStanow.
 */
#include "engine/Kamien.h"

#include "engine/KodyKamieni.h"

int KodKamienia(std::string_view rodzaj) {
    if (rodzaj.size() != 2) return BRAK_RODZAJU;
    const KodRodzaju kod = KodKamieniaZ(rodzaj[0], rodzaj[1]);
    return kod == kodObcy ? BRAK_RODZAJU : kod;
}

KStan::KStan(std::string_view tekst) {
    // Starting at 1 skips the empty word, so an unmatched text leaves the default brak.
    for (std::size_t i = 1; i < nazwyStanow.size(); ++i)
        if (nazwyStanow[i] == tekst) s_ = static_cast<Stan>(i);
}

bool CzyZnanyStan(std::string_view tekst) { return !KStan(tekst).empty(); }

bool CzyKamienNumerowany(std::string_view rodzaj) { return CzyKodNumerowany(KodKamienia(rodzaj)); }
