#pragma once
// Seats and connections of a network game. The host's own player sits at seat 2; the
// host's connections 0, 1 and 2 sit at seats 0, 1 and 3.
#include "engine/Ustawienia.h"

// The seat after seat s in turn.
constexpr int NastepneMiejsce(int s) { return (s + 3) % 4; }

// Seat to the host's connection index: 0->0, 1->1, 3->2, any other -1.
int NrGraczaNaNrKlienta(int nrGracza);
// The host's connection index to seat: 0->0, 1->1, 2->3, any other -1.
int NrKlientaNaNrGracza(int nrKlienta);
// Network client number to seat: 0->2 (the host), 1->0, 2->1, 3->3, any other 1.
int NrKlientaSieciowegoNaNrGracza(int nrKlienta);
// The local player's seat and the view shift that draws that seat on the near side:
// (seat + shift) mod 4 is always 2.
void LiczPrzesuniecieWiodacego(const KUstawienia& ustawienia, int& klientShft, int& nrWiodacego);
