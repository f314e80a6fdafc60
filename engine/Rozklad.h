#pragma once
// The one split of free tiles into a pair and sets (pungs, kongs, chows), counted by kind.
// The analysis lists every split in order, and finds among the splits the winning hands
// made of its listed melds; the checks of whether any split exists (a standard hand, the
// rest of a knitted straight) stop at the first. Order: each pair kind
// upwards, then sets from the lowest kind left, a pung before a kong before a chow.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/Kamien.h"
#include "engine/KodyKamieni.h"
#include "engine/Uklad.h"

// What a split tells its caller: Wloz(kod, typ) as a set or the pair is taken (typ one of
// UKLAD_PARA, UKLAD_PUNG, UKLAD_KONG, UKLAD_CHOW; kod the lowest kind), Zdejmij() as it is
// given back, and Gotowy() for each whole split, which ends the search when it returns true.
struct KTylkoCzyJest {
    void Wloz(int, int) {}
    void Zdejmij() {}
    bool Gotowy() { return true; }
};

// Splits the tiles left (reszta; obecne: the kinds of which one is left) into exactly ile
// sets, the lowest kind left starting a pung, a kong or a chow. True when the caller's
// Gotowy ended the search.
template <typename Wynik>
bool RozlozNaZestawy(LicznikRodzajow& reszta, std::uint64_t obecne, int ile, Wynik& wynik) {
    if (obecne == 0) return ile == 0 && wynik.Gotowy();
    if (ile == 0) return false;
    const int i = std::countr_zero(obecne);
    for (const int razy : {3, 4}) {
        if (reszta[i] < razy) break;
        reszta[i] -= razy;
        wynik.Wloz(i, razy == 3 ? UKLAD_PUNG : UKLAD_KONG);
        const bool koniec =
            RozlozNaZestawy(reszta, reszta[i] == 0 ? obecne & ~(std::uint64_t{1} << i) : obecne, ile - 1, wynik);
        wynik.Zdejmij();
        reszta[i] += razy;
        if (koniec) return true;
    }
    if (!CzyKodNumerowany(i) || i % 9 > 6 || reszta[i + 1] == 0 || reszta[i + 2] == 0) return false;
    --reszta[i], --reszta[i + 1], --reszta[i + 2];
    std::uint64_t zostale = obecne;
    for (int k = i; k < i + 3; ++k)
        if (reszta[k] == 0) zostale &= ~(std::uint64_t{1} << k);
    wynik.Wloz(i, UKLAD_CHOW);
    const bool koniec = RozlozNaZestawy(reszta, zostale, ile - 1, wynik);
    wynik.Zdejmij();
    ++reszta[i], ++reszta[i + 1], ++reszta[i + 2];
    return koniec;
}

// Splits the tiles (reszta; obecne: the kinds held) into a pair of one of the kinds pary
// (each held twice or more), tried upwards, and exactly zestawy sets. True when the
// caller's Gotowy ended the search.
template <typename Wynik>
bool RozlozZPara(LicznikRodzajow& reszta, std::uint64_t obecne, std::uint64_t pary, int zestawy, Wynik& wynik) {
    for (const int p : KazdyBit(pary)) {
        reszta[p] -= 2;
        wynik.Wloz(p, UKLAD_PARA);
        const bool koniec =
            RozlozNaZestawy(reszta, reszta[p] == 0 ? obecne & ~(std::uint64_t{1} << p) : obecne, zestawy, wynik);
        wynik.Zdejmij();
        reszta[p] += 2;
        if (koniec) return true;
    }
    return false;
}

// Whether the tiles split into a pair and exactly zestawy sets.
inline bool CzyParaIZestawy(LicznikRodzajow reszta, int zestawy) {
    std::uint64_t obecne = 0, pary = 0;
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        if (reszta[k] > 0) obecne |= std::uint64_t{1} << k;
        if (reszta[k] > 1) pary |= std::uint64_t{1} << k;
    }
    KTylkoCzyJest tylko;
    return RozlozZPara(reszta, obecne, pary, zestawy, tylko);
}
