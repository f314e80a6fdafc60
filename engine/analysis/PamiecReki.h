#pragma once
// The key of a seat's kept hand reading and the reading itself (see PamiecAnalizy.h):
// whether the key still stands for the hand, reading the hand into it, and telling the
// hand the kept one became by a single tile.
#include <cstdint>

#include "engine/Gracz.h"
#include "engine/Kamien.h"
#include "engine/KodyKamieni.h"
#include "engine/analysis/PamiecAnalizy.h"
#include "engine/analysis/SposobLiczenia.h"

// Makes the seat's kept reading, empty; out of line, as it runs once a seat.
[[gnu::noinline]] KPamiec& NowaPamiecAnalizy(KGracz& gracz);

// The seat's kept reading, made empty at the seat's first analysis.
inline KPamiec& PamiecAnalizy(KGracz& gracz) {
    KPamiec* p = gracz.pamieci.analiza.pamiec_.get();
    if (p == nullptr) [[unlikely]]
        return NowaPamiecAnalizy(gracz);
    return *p;
}

// A free tile that joins a hand read before: its kind (-1 for none), its place among the
// free tiles in slot order, and its number when it is the discard on offer (-1 for a tile
// that is in the hand itself).
struct Dolaczany {
    int kod = -1;
    int miejsce = 0;
    int odrzucony = -1;
};

// A tile that is free whatever the meld slots hold: it is exposed in none.
inline bool CzyZawszeWolny(const KKamien& k) { return k.stan != Stan::odkr || k.nrUkladu < 0; }

// The free tiles before a slot: the place a tile that joins the hand there takes.
inline int Przed(const KPamiec& p, int slot) { return LiczBity(p.wolneSloty & ((std::uint32_t{1} << slot) - 1)); }

// Whether a bid on a discard of kind kod that joins the kept hand finds nothing: the seat
// holds no two of its kind (no pung, no kong), may not chow or has no chow with it, and no
// winning hand can come of it. The four lists the full analysis refills for a bid are then
// empty. Under riichi only a winning hand is listed.
inline bool CzyNicDoLicytacji(const KPamiec& p, int kod, bool czyChow, bool riichi) {
    std::uint64_t otwarte = p.doMahjonga;
    if (!riichi) otwarte |= p.doPungow | (czyChow ? p.doChowow : 0);
    return (otwarte & Bit(kod)) == 0;
}

// Whether a tile of kind kod joining the kept hand lets the full analysis list a winning
// hand: its free tiles then split into a pair and the sets the declared melds leave, or
// its kinds leave a special element open, so that the detection is asked. doMahjonga, read
// from the kinds alone, holds every such kind and more; this is the one kind's exact
// answer, asked only for those. A tile of any other kind gives no winning hand.
bool CzyWygranaMozliwa(const KPamiec& p, int kod);

// Whether every tile the key names (each held slot's, up to the last held slot, and the one
// the empty slots name) still has the four bytes kept for it. Every way gives the same answer.
bool CzyKamienieJakWKluczu(const KPamiec& p, const KKamienie& kamienie, KSposobLiczenia sposob);

// Whether the key of the kept reading stands: the same meld slots, the same tile in every
// hand slot, each tile as it was.
bool CzyTaSamaReka(const KPamiec& p, const KGracz& g, const KKamienie& kamienie);

// Reads the seat's free tiles as the analysis does, with no tile joining, and keeps them
// with their key. False, with nothing kept, for a hand only the full reading handles: a
// meld slot text of 1 to 3 or more than 8 characters, a tile number outside the set, or a tile
// exposed in a meld slot that does not exist.
bool Zapamietaj(KPamiec& p, const KGracz& g, const KKamienie& kamienie);

// Whether the hand is the kept one with one more tile put in at some slot, every later
// tile a slot further on (a drawn tile, put where the sort sends it), and the kept tiles
// and meld slots unchanged. d is then the new tile, when it is free.
bool CzyZDobranym(const KPamiec& p, const KGracz& g, const KKamienie& kamienie, Dolaczany& d);

// Whether the hand is the kept one with one slot taken out and one put in, the slots
// between moved a place (a tile drawn and another discarded, each where the sort puts it);
// the slot taken out held a free tile or none, the one put in holds a tile free whatever
// the meld slots hold, or none. If so, the kept reading becomes the hand's, as Zapamietaj
// would read it, with the kept tiles and meld slots checked unchanged; if not, it is left
// to be read again.
bool PoZamianie(KPamiec& p, const KGracz& g, const KKamienie& kamienie);
