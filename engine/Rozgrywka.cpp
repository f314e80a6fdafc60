#include "engine/Rozgrywka.h"

#include "engine/Bity.h"

#include <bit>
#include <cstdint>
#include <cstring>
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
    // Every discard that nobody claims asks this, with tens of entries before the first
    // free one: sixteen entries are compared at a time, four to a vector, and the place
    // within the sixteen is read from a mask, without a branch per entry.
    constexpr std::size_t SZESNASTKA = 16;
    static_assert(LICZBA_KAMIENI % SZESNASTKA == 0);
    const KCzworka bity = {1, 2, 4, 8};
    for (std::size_t od = 0; od < LICZBA_KAMIENI; od += SZESNASTKA) {
        std::array<KCzworka, 4> v;
        std::memcpy(v.data(), &martwe[od], sizeof v);
        const KCzworka maska = ((v[0] == -1) & bity) | ((v[1] == -1) & (bity << 4)) | ((v[2] == -1) & (bity << 8)) |
                               ((v[3] == -1) & (bity << 12));
        const auto wolne = static_cast<unsigned>(maska[0] | maska[1] | maska[2] | maska[3]);
        if (wolne != 0) return static_cast<int>(od) + std::countr_zero(wolne);
    }
    return LICZBA_KAMIENI;
}
