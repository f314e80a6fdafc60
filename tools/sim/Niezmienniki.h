#pragma once
// What must hold of a game record at every step of play, and of a scored hand. Each check
// gives an empty text when all holds, otherwise what was found wrong.
#include <array>
#include <string>

class KRozgrywka;

// Every one of the 144 tiles is exactly where its state says (wall, a hand, a bonus slot,
// the dead list, the discard); no bonus tile is concealed; every hand holds 13 tiles and
// one per kong, the seat to discard one more; the active seat and the bids are in range.
std::string SprawdzNiezmienniki(const KRozgrywka& gra);

// The hand's payment matrix: what r gets from c is what c pays r, the diagonal is marked,
// each row's total is its payments less a riichi declarer's 1000 (riichi rules, or any
// drawn hand), and each seat's score moved by its wind's payments.
std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed,
                               bool czyGulasz, int typMahjonga);
