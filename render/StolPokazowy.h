#pragma once
// A hand in progress for showing the table without playing: a single game dealt from a
// seed and played on for some turns by plain draws and discards, with one exposed pung
// when a hand has one. The screenshot harness, the GL tests and the frame benchmark draw it.
#include <cstdint>

#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"
#include "engine/play/Zaznaczenie.h"

struct KStolPokazowy {
    KRozgrywka rozgrywka;
    KUstawienia ustawienia;
    KZaznaczenie zaznaczenie;
};

// Deals a game of the rule set from the seed and plays `ruchy` turns; the last turn's
// discard is left waiting for bids in the middle of the table. The local seat 2 is the
// person; the others are bots.
void RozegrajPokazowo(KStolPokazowy& stol, std::uint32_t ziarno, int ruchy, TypMahjonga zasady = TypMahjonga::chinski);
