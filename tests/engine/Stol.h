#pragma once
// Test fixture: a game record whose tiles carry their starting kinds, and a builder that
// seats tiles in a hand from a line such as "B5 B5 K1:odkr".
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Rozgrywka.h"

// A record with every tile of the starting set in the wall.
inline KRozgrywka NowyStol() {
    KRozgrywka r;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        r.kamienie[nr].nazwa = RodzajNumeru(nr);
        r.kamienie[nr].stan = Stan::mur;
    }
    return r;
}

// Moves the first wall tile of the kind into the seat's hand with the given state; returns
// its number, or -1 when no such tile is left in the wall.
inline int Daj(KRozgrywka& r, int gracz, std::string_view rodzaj, Stan stan = Stan::zakr) {
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        KKamien& k = r.kamienie[nr];
        if (k.stan == Stan::mur && k.nazwa == rodzaj) {
            if (r.gracze[gracz].DodajKamienReka(nr) < 0) return -1;
            k.stan = stan;
            k.gracz = gracz;
            return nr;
        }
    }
    return -1;
}

// "B5 B5 K1:odkr Sc:odrz": each word a kind, optionally with its state (default "zakr").
inline void Reka(KRozgrywka& r, int gracz, std::string_view opis) {
    std::istringstream slowa{std::string(opis)};
    std::string slowo;
    while (slowa >> slowo) {
        const auto dwukropek = slowo.find(':');
        KStan stan = Stan::zakr;
        if (dwukropek != std::string::npos) stan = KStan(std::string_view(slowo).substr(dwukropek + 1));
        Daj(r, gracz, std::string_view(slowo).substr(0, dwukropek), stan.stan());
    }
}

// The kinds of the seat's hand slots, space-separated, "-" for an empty slot up to the last
// filled one.
inline std::string Rodzaje(const KRozgrywka& r, int gracz) {
    std::string wynik;
    int ostatni = -1;
    for (int i = 0; i < SLOTY_REKI; ++i)
        if (r.gracze[gracz].reka[i] >= 0) ostatni = i;
    for (int i = 0; i <= ostatni; ++i) {
        if (!wynik.empty()) wynik += ' ';
        const int nr = r.gracze[gracz].reka[i];
        wynik += nr < 0 ? std::string("-") : std::string(r.kamienie[nr].nazwa.tekst());
    }
    return wynik;
}
