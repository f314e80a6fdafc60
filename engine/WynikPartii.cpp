/*
 * Clears a hand's result back to its state before the hand is played.
 */
#include "engine/WynikPartii.h"

void KWynikPartii::Wyczysc() {
    gracz.clear();
    for (auto& g : gracze) g.clear();
    mahjong.clear();
    punkty = 0;
    // All 20 payment cells, including the row totals in column 4.
    wyniki.fill(0);
    premie.clear();
    punktyBazowe = 0;
}
