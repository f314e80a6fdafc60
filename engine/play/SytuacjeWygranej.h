#pragma once
// The win-situation flags of the game record, worked out at every step of the turn state
// machine from the record itself: how the hand in progress is being won (last tile, waits,
// self-drawn, blessings, riichi). Bonus detection and scoring read them.
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

// Sets the flags for the state the record is in. The turn controller also writes two of
// them: czyPoWymianie (True after a kong) and czyWygranaZMuru (True when the active seat
// reached "odrzucanie" by a draw or the deal).
void UstawSytuacjeWygranej(KRozgrywka& rozgrywka, const KUstawienia& ustawienia);
