/*
 * Maps between seats, the host's connection indices and network client numbers, and works out the
 * local player's seat and the view shift used to draw it.
 */
#include "engine/play/Miejsca.h"

int NrGraczaNaNrKlienta(int nrGracza) {
    switch (nrGracza) {
        case 0: return 0;
        case 1: return 1;
        case 3: return 2;
        default: return -1;
    }
}

int NrKlientaNaNrGracza(int nrKlienta) {
    switch (nrKlienta) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 3;
        default: return -1;
    }
}

int NrKlientaSieciowegoNaNrGracza(int nrKlienta) {
    switch (nrKlienta) {
        case 0: return 2;
        case 1: return 0;
        case 3: return 3;
        // Unlike the two maps above, an unknown number gives seat 1, not -1.
        default: return 1;
    }
}

void LiczPrzesuniecieWiodacego(const KUstawienia& ustawienia, int& klientShft, int& nrWiodacego) {
    if (ustawienia.menuTrybRozgrywki != TrybRozgrywki::sieciowa) {
        nrWiodacego = 2;
        klientShft = 0;
        return;
    }
    nrWiodacego = NrKlientaSieciowegoNaNrGracza(ustawienia.siecNumerKlienta);
    // Client 2 gets seat 1 (odd), so the shift is 1, and 1 + 1 = 2. Client 1 gets seat 0 (even),
    // so the shift is 2, and 0 + 2 = 2.
    klientShft = nrWiodacego % 2 == 0 ? (nrWiodacego + 2) % 4 : nrWiodacego;
}
