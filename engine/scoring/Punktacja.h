#pragma once
// The end of a hand: its result (entry nrPartii of wynikiPartii) and, for a won hand, the
// players' scores.
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

class KKonsola;

// A drawn hand: nobody pays; a riichi declarer's total shows the 1000 it staked.
void PoliczGulasz(KRozgrywka& rozgrywka);
// Writes the players' names by wind into a hand's result, as the scoring of the hand does.
void WpiszNazwyGraczy(const KRozgrywka& rozgrywka, KWynikPartii& wynik);

// A hand won by aktywnyGracz with its declared mahjong: self-drawn when czyWygranaZMuru,
// otherwise on the discard of graczOdrzucajacy. Scores the hand under the rule set in play,
// adds each row's sum to the score of the seat of that wind and, when konsola is given,
// writes the hand's line into its results log.
void PoliczMahjonga(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KKonsola* konsola = nullptr);
