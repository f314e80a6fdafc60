/*
 * Fills the 3×11 combination lists, clearing each before GenerujKombinacje writes to it.
 */
#include "app/UkladyBP.h"

#include "common/Funkcje.h"

void WypelnijUkladyBP(KUkladyBP& ukladyBP) {
    for (int l = 0; l < 3; ++l)
        for (int m = 0; m < 11; ++m) {
            ukladyBP[l][m].clear();
            GenerujKombinacje(l + m + 2, l + 2, 1, 1, {}, ukladyBP[l][m]);
        }
}
