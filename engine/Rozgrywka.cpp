#include "Rozgrywka.h"

#include <ostream>

std::ostream& operator<<(std::ostream& o, const KStanRozgrywki& s) { return o << static_cast<const std::string&>(s); }

KRodzaj KRozgrywka::NazwaKamienia(int nr) const {
    if (nr < 0) return {};
    return kamienie.at(nr).nazwa;
}

KStan KRozgrywka::StanKamienia(int nr) const { return kamienie.at(nr).stan; }

int KRozgrywka::LiczKamienieMuru() const {
    // counted without a branch per tile: the bots ask for it at every claim
    int n = 0;
    for (const auto& k : kamienie)
        n += k.stan == Stan::mur;
    return n;
}

int KRozgrywka::TypUkladuKamienia(int nr, int gracz) const {
    const KKamien& k = kamienie.at(nr);
    if (k.nrUkladu < 0) return -3;
    if (k.stan != Stan::odkr) return -2;
    return TypUkladu(gracze.at(gracz).ukladyOdkryte.at(k.nrUkladu).kamienie);
}
