/*
 * Passes each call straight to the program's shared generator functions.
 */
#include "engine/play/ZrodloLosowe.h"

#include "common/Funkcje.h"

int KLosowanieWspolne::Losuj(int n) { return ::Losuj(n); }

void KLosowanieWspolne::PotasujTablice(std::span<int> tablica, int n) { ::PotasujTablice(tablica, n); }
