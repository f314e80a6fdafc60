#include "Rozgrywka.h"

#include <ostream>

std::ostream& operator<<(std::ostream& o, StanRozgrywki stan) { return o << Tekst(stan); }

KRodzaj KRozgrywka::NazwaKamienia(int nr) const {
    if (nr < 0) return {};
    return kamienie.at(nr).nazwa;
}

int KRozgrywka::LiczKamienieMuru() const {
    // counted without a branch per tile: the bots ask for it at every claim
    int n = 0;
    for (const auto& k : kamienie) n += k.stan == Stan::mur;
    return n;
}

int KRozgrywka::PierwszeWolneMartwe() const {
    for (int i = 0; i < LICZBA_KAMIENI; ++i)
        if (martwe[i] == -1) return i;
    return LICZBA_KAMIENI;
}
