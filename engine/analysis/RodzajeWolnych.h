#pragma once
// The free tiles of a hand as bit sets of kinds (bit k: kind code k), as the hand analysis
// and its kept reading count them: which kinds make chows, which tiles can still complete
// a winning hand, and a free tile joining the tiles read.
#include <bit>
#include <cstdint>

#include "engine/Gracz.h"
#include "engine/KodyKamieni.h"
#include "engine/analysis/PamiecAnalizy.h"
#include "engine/analysis/RekiNietypowe.h"
#include "engine/Rozklad.h"

inline constexpr int GRUPY_REKI = 5;  // four sets and a pair

// The kinds a chow may start from: 1 to 7 of each suit.
inline constexpr std::uint64_t startyChowow = 0x7Full | 0x7Full << 9 | 0x7Full << 18;
// The kinds that are in no chow: honours and bonus kinds.
inline constexpr std::uint64_t bezChowow =
    ((std::uint64_t{1} << LICZBA_RODZAJOW) - 1) & ~((std::uint64_t{1} << LICZBA_NUMEROWANYCH) - 1);

using KWolne = KWolneKamienie<SLOTY_REKI>;

constexpr std::uint64_t StartyChowow(std::uint64_t obecne) { return obecne & obecne >> 1 & obecne >> 2 & startyChowow; }

// The kinds held three and four times, from the counts of those held twice.
inline void PoliczPowtorzone(KWolne& w) {
    for (const int kod : KazdyBit(w.co2)) {
        if (w.wolne[kod] >= 3) w.co3 |= Bit(kod);
        if (w.wolne[kod] >= 4) w.co4 |= Bit(kod);
    }
}

// Writes a free tile of kind kod at a place already made free in the order, and counts
// it with its kind.
inline void PolozWolny(KWolne& w, int kod, int miejsce) {
    w.kody[miejsce] = static_cast<std::int8_t>(kod);
    ++w.wolne[kod];
    w.miejsca[kod] |= std::uint32_t{1} << miejsce;
    const std::uint64_t b = Bit(kod);
    w.co4 |= w.co3 & b;
    w.co3 |= w.co2 & b;
    w.co2 |= w.obecne & b;
    w.obecne |= b;
}

// Counts one free tile of kind kod less; its place is the caller's to clear.
inline void OdliczRodzaj(KWolne& w, int kod) {
    const int zostalo = --w.wolne[kod];
    const std::uint64_t bez = ~Bit(kod);
    if (zostalo < 4) w.co4 &= bez;
    if (zostalo < 3) w.co3 &= bez;
    if (zostalo < 2) w.co2 &= bez;
    if (zostalo < 1) w.obecne &= bez;
}

// Puts a free tile of kind kod at the given place: the later free tiles move a place up.
inline void DolaczWolny(KWolne& w, int kod, int miejsce) {
    if (miejsce < w.ile) {
        for (int j = w.ile; j > miejsce; --j) w.kody[j] = w.kody[j - 1];
        const std::uint32_t nizej = (std::uint32_t{1} << miejsce) - 1;
        for (std::uint64_t b = w.obecne; b != 0; b &= b - 1) {
            std::uint32_t& m = w.miejsca[std::countr_zero(b)];
            m = (m & nizej) | (m & ~nizej) << 1;
        }
    }
    ++w.ile;
    PolozWolny(w, kod, miejsce);
}

// Takes out the free tile at the given place: the later free tiles move a place down.
inline void UsunWolny(KWolne& w, int miejsce) {
    const int kod = w.kody[miejsce];
    for (int j = miejsce + 1; j < w.ile; ++j) w.kody[j - 1] = w.kody[j];
    --w.ile;
    w.miejsca[kod] &= ~(std::uint32_t{1} << miejsce);
    const std::uint32_t nizej = (std::uint32_t{1} << miejsce) - 1;
    for (std::uint64_t b = w.obecne; b != 0; b &= b - 1) {
        std::uint32_t& m = w.miejsca[std::countr_zero(b)];
        m = (m & nizej) | (m >> 1 & ~nizej);
    }
    OdliczRodzaj(w, kod);
}

// Takes out the free tile at place z and puts a free tile of kind kod at place na of the
// tiles then: the tiles between move a place, the others keep theirs. The same as
// UsunWolny(w, z) and then DolaczWolny(w, kod, na), in one pass over the kinds.
inline void PrzestawWolny(KWolne& w, int z, int kod, int na) {
    const int stary = w.kody[z];
    w.miejsca[stary] &= ~(std::uint32_t{1} << z);
    // only the kinds of the tiles that move have places to shift
    if (z < na) {
        std::uint64_t rodzaje = 0;
        for (int j = z; j < na; ++j) {
            w.kody[j] = w.kody[j + 1];
            rodzaje |= Bit(w.kody[j]);
        }
        const std::uint32_t zakres = ((std::uint32_t{2} << na) - 1) & ~((std::uint32_t{2} << z) - 1);
        for (; rodzaje != 0; rodzaje &= rodzaje - 1) {
            std::uint32_t& m = w.miejsca[std::countr_zero(rodzaje)];
            m = (m & ~zakres) | (m & zakres) >> 1;
        }
    } else if (z > na) {
        std::uint64_t rodzaje = 0;
        for (int j = z; j > na; --j) {
            w.kody[j] = w.kody[j - 1];
            rodzaje |= Bit(w.kody[j]);
        }
        const std::uint32_t zakres = ((std::uint32_t{1} << z) - 1) & ~((std::uint32_t{1} << na) - 1);
        for (; rodzaje != 0; rodzaje &= rodzaje - 1) {
            std::uint32_t& m = w.miejsca[std::countr_zero(rodzaje)];
            m = (m & ~zakres) | (m & zakres) << 1;
        }
    }
    OdliczRodzaj(w, stary);
    PolozWolny(w, kod, na);
}

// Whether free tiles with these kinds can split into one pair and the given number of sets
// as far as the kinds alone tell: a kind held once fits only a chow, and an honour held
// twice only the pair. Every hand that splits passes.
inline bool CzyRozkladMozliwy(const KWolneRodzaje& w, int zestawy) {
    if (zestawy < 0 || w.ile < 2 + 3 * zestawy || w.ile > 2 + 4 * zestawy) return false;
    const std::uint64_t starty = StartyChowow(w.obecne);
    const std::uint64_t wChowie = starty | starty << 1 | starty << 2;
    if (w.obecne & ~w.co2 & ~wChowie) return false;
    const std::uint64_t paryHonorow = w.co2 & ~w.co3 & bezChowow;
    return (paryHonorow & (paryHonorow - 1)) == 0;
}

// Whether the free tiles (their kinds w, their counts wolne) with one more of kind
// dolaczany (-1 for none; w counts it already) split into one pair and the given number of
// sets: the split every standard winning hand the analysis lists is.
inline bool CzyRozkladSie(const KWolneRodzaje& w, const LicznikRodzajow& wolne, int dolaczany, int zestawy) {
    if (!CzyRozkladMozliwy(w, zestawy)) return false;
    const std::uint64_t paryHonorow = w.co2 & ~w.co3 & bezChowow;
    LicznikRodzajow reszta = wolne;
    if (dolaczany >= 0) ++reszta[dolaczany];
    // an honour held exactly twice can only be the pair
    KTylkoCzyJest tylko;
    return RozlozZPara(reszta, w.obecne, paryHonorow != 0 ? paryHonorow : w.co2, zestawy, tylko);
}

// The free tiles' kinds with one more tile of kind kod.
inline KWolneRodzaje ZJednym(const KWolne& w, int kod) {
    const std::uint64_t b = Bit(kod);
    return {w.obecne | b, w.co2 | (w.obecne & b), w.co3 | (w.co2 & b), w.ile + 1};
}

// The kinds a tile of which can share a chow with a numbered kind: its suit's two below and
// two above, and the kind itself; an honour or a bonus kind only itself.
inline constexpr auto bliskie = [] {
    std::array<std::uint64_t, LICZBA_RODZAJOW> o{};
    for (int kod = 0; kod < LICZBA_RODZAJOW; ++kod) {
        o[kod] = Bit(kod);
        if (!CzyKodNumerowany(kod)) continue;
        for (int k = kod - 2; k <= kod + 2; ++k)
            if (k >= 0 && k / 9 == kod / 9) o[kod] |= Bit(k);
    }
    return o;
}();

// The kinds a tile of which makes a chow with the free tiles: each kind of three in a row
// held, and the kind missing from three in a row of which two are held.
inline std::uint64_t RodzajeDoChowow(std::uint64_t obecne) {
    const std::uint64_t p0 = obecne, p1 = obecne >> 1, p2 = obecne >> 2;
    const std::uint64_t pelne = p0 & p1 & p2 & startyChowow;
    const std::uint64_t bezPierwszej = ~p0 & p1 & p2 & startyChowow;
    const std::uint64_t bezDrugiej = p0 & ~p1 & p2 & startyChowow;
    const std::uint64_t bezTrzeciej = p0 & p1 & ~p2 & startyChowow;
    return pelne | pelne << 1 | pelne << 2 | bezPierwszej | bezDrugiej << 1 | bezTrzeciej << 2;
}

// The kinds a tile of which, joining the free tiles, passes CzyRozkladMozliwy.
inline std::uint64_t RodzajeDoRozkladu(const KWolne& w, int zestawy) {
    if (zestawy < 0 || w.ile + 1 < 2 + 3 * zestawy || w.ile + 1 > 2 + 4 * zestawy) return 0;
    const std::uint64_t starty = StartyChowow(w.obecne);
    const std::uint64_t samotne = w.obecne & ~w.co2 & ~(starty | starty << 1 | starty << 2);
    if (samotne == 0) {
        // A tile adds to its kind and to the chows, so only its own kind can be left alone:
        // it must be held already or make a chow. An honour held twice fits only the pair:
        // the tile may turn one of two such pairs into a pung, and must not make a second.
        const std::uint64_t pary = w.co2 & ~w.co3 & bezChowow;
        std::uint64_t mozliwe = (w.obecne | RodzajeDoChowow(w.obecne)) & wszystkieRodzaje;
        switch (LiczBity(pary)) {
            case 0: break;
            case 1: mozliwe &= ~(w.obecne & ~w.co2 & bezChowow); break;
            case 2: mozliwe &= pary; break;
            default: return 0;
        }
        return mozliwe;
    }
    // A kind held once that no chow holds stays so unless the tile is of its kind or shares
    // a chow with it, so only the kinds near every such kind are tried.
    std::uint64_t kandydaci = wszystkieRodzaje;
    for (std::uint64_t b = samotne; b != 0 && kandydaci != 0; b &= b - 1) kandydaci &= bliskie[std::countr_zero(b)];
    std::uint64_t wynik = 0;
    for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
        const int kod = std::countr_zero(kandydaci);
        if (CzyRozkladMozliwy(ZJednym(w, kod), zestawy)) wynik |= Bit(kod);
    }
    return wynik;
}
