#pragma once
// Records for the table tests: every tile with its starting kind in the wall, and helpers
// that put chosen tiles into hands, melds, discards and bonus slots.
#include <initializer_list>
#include <string>

#include "engine/Rozgrywka.h"

inline KRozgrywka PustyStol() {
    KRozgrywka r;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        r.kamienie[nr].nazwa = RodzajNumeru(nr);
        r.kamienie[nr].stan = Stan::mur;
    }
    for (int g = 0; g < LICZBA_GRACZY; ++g) r.gracze[g].numer = g;
    r.aktywnyGracz = -1;
    return r;
}

// The tiles go into the seat's hand in the given state.
inline void DoReki(KRozgrywka& r, int gracz, std::initializer_list<int> numery, Stan stan = Stan::zakr) {
    for (int nr : numery) {
        r.gracze[gracz].DodajKamienReka(nr);
        r.kamienie[nr].stan = stan;
        r.kamienie[nr].gracz = gracz;
    }
}

// The tiles are exposed in meld slot s of the seat (already in its hand), with the text.
inline void Wyloz(KRozgrywka& r, int gracz, int s, std::initializer_list<int> numery, Stan typ = Stan::odkr) {
    std::string tekst;
    for (int nr : numery) {
        r.kamienie[nr].stan = Stan::odkr;
        r.kamienie[nr].nrUkladu = s;
        tekst += r.kamienie[nr].nazwa.tekst();
    }
    r.gracze[gracz].ukladyOdkryte[s].kamienie = tekst;
    r.gracze[gracz].ukladyOdkryte[s].typ = typ;
}

inline void Odrzuc(KRozgrywka& r, int gracz, int nr) {
    int e = 0;
    while (r.martwe[e] >= 0) ++e;
    r.martwe[e] = nr;
    r.kamienie[nr].stan = Stan::mar;
    r.kamienie[nr].gracz = gracz;
}
