#pragma once
// Tile kinds as small integer codes for the scoring hot path, built from the table of kinds
// in Kamien.h: the code of a kind is its index there. Any two characters that name no kind
// get kodObcy, which belongs to no set.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Bity.h"
#include "engine/Kamien.h"

using KodRodzaju = std::uint8_t;
// Tiles by kind code (0..41).
using LicznikRodzajow = std::array<int, LICZBA_RODZAJOW>;
// A set of kinds: bit k stands for code k.
using ZbiorKodow = std::uint64_t;

inline constexpr int liczbaRodzajow = LICZBA_RODZAJOW;
// A text that names no kind: counted in a slot of its own past the kinds, so that the hot
// path counts tiles without a test.
inline constexpr KodRodzaju kodObcy = LICZBA_RODZAJOW;
inline constexpr int liczbaKodow = LICZBA_RODZAJOW + 1;

inline constexpr KodRodzaju kodSc = PIERWSZY_HONOR, kodSb = kodSc + 1, kodSz = kodSc + 2;
inline constexpr KodRodzaju kodWn = PIERWSZY_WIATR, kodWs = kodWn + 1, kodWw = kodWn + 2, kodWe = kodWn + 3;
static_assert(nazwyKamieni[kodSz] == "Sz" && nazwyKamieni[kodWe] == "We");

// Suit index 0, 1, 2 for the letters K, L, B; -1 for any other character.
constexpr int IndeksKoloru(char litera) { return litera == 'K' ? 0 : litera == 'L' ? 1 : litera == 'B' ? 2 : -1; }

// Code of suit p (0..2) and number n (1..9).
constexpr KodRodzaju KodKoloru(int p, int n) { return static_cast<KodRodzaju>(p * 9 + n - 1); }

// The code of every pair of ASCII characters, so that the hot path reads a kind in one
// look-up; pairs that name no kind hold kodObcy.
inline constexpr auto tablicaKodow = [] {
    std::array<std::array<KodRodzaju, 128>, 128> t{};
    for (auto& wiersz : t) wiersz.fill(kodObcy);
    for (int k = 0; k < LICZBA_RODZAJOW; ++k)
        t[static_cast<unsigned char>(nazwyKamieni[k][0])][static_cast<unsigned char>(nazwyKamieni[k][1])] =
            static_cast<KodRodzaju>(k);
    return t;
}();

constexpr KodRodzaju KodKamieniaZ(char a, char b) {
    const auto ua = static_cast<unsigned char>(a);
    const auto ub = static_cast<unsigned char>(b);
    return ua < 128 && ub < 128 ? tablicaKodow[ua][ub] : kodObcy;
}

// Bit(k) of every code, read from memory in one step where a shift would need three.
inline constexpr std::array<ZbiorKodow, liczbaKodow> bityKodow = [] {
    std::array<ZbiorKodow, liczbaKodow> t{};
    for (int k = 0; k < liczbaKodow; ++k) t[k] = Bit(k);
    return t;
}();

// Numbers od..do of one suit.
constexpr ZbiorKodow NumeryKoloru(int p, int od, int doN) {
    ZbiorKodow z = 0;
    for (int n = od; n <= doN; ++n) z |= Bit(KodKoloru(p, n));
    return z;
}
// Numbers od..do of all three suits.
constexpr ZbiorKodow NumeryKolorow(int od, int doN) {
    return NumeryKoloru(0, od, doN) | NumeryKoloru(1, od, doN) | NumeryKoloru(2, od, doN);
}

inline constexpr ZbiorKodow zbiorT6 = NumeryKolorow(1, 1) | NumeryKolorow(9, 9);
inline constexpr ZbiorKodow zbiorH7 =
    Bit(kodSc) | Bit(kodSb) | Bit(kodSz) | Bit(kodWn) | Bit(kodWs) | Bit(kodWw) | Bit(kodWe);
inline constexpr ZbiorKodow zbiorTH13 = zbiorT6 | zbiorH7;
inline constexpr ZbiorKodow zbiorZielony = NumeryKoloru(2, 2, 8) | Bit(kodSz);
inline constexpr ZbiorKodow zbiorKwiatow = ZbiorKodow{0xF} << PIERWSZY_KWIAT;
inline constexpr ZbiorKodow zbiorPorRoku = ZbiorKodow{0xF} << PIERWSZA_PORA_ROKU;

// How many tiles of each code a text holds; tiles are read as character pairs and an odd
// last character is ignored. obecne has the bit of every code held at least once.
struct KLicznikKamieni {
    std::array<int, liczbaKodow> ile{};
    int len = 0;
    ZbiorKodow obecne = 0;

    void Dodaj(KodRodzaju kod) {
        ++ile[kod];
        ++len;
        obecne |= Bit(kod);
    }
};

// The counting cores shared by the measuring functions and the element tests. Sets never
// hold kodObcy, so texts that name no kind count in none.
inline int KamienieZeZbioru(const KLicznikKamieni& l, ZbiorKodow z) {
    int n = 0;
    for (const int k : KazdyBit(l.obecne & z)) n += l.ile[k];
    return n;
}
inline int RozneZeZbioru(const KLicznikKamieni& l, ZbiorKodow z) { return LiczBity(l.obecne & z); }
inline int PowtorzoneZeZbioru(const KLicznikKamieni& l, ZbiorKodow z) {
    int n = 0;
    for (const int k : KazdyBit(l.obecne & z)) n += l.ile[k] - 1;
    return n;
}
inline constexpr ZbiorKodow wszystkieRodzaje = (ZbiorKodow{1} << liczbaRodzajow) - 1;
inline int Pary(const KLicznikKamieni& l) {
    int n = 0;
    for (ZbiorKodow b = l.obecne & wszystkieRodzaje; b != 0; b &= b - 1)
        if (l.ile[std::countr_zero(b)] >= 2) ++n;
    return n;
}
// 14 when seven consecutive numbers of suit p, starting at 1, 2 or 3, form seven pairs and
// nothing else is paired; otherwise the tiles of the last window (3..9) in place, below 14.
inline int SiedemPar(const KLicznikKamieni& l, int p) {
    int d = 0, r = 0;
    const int pary = Pary(l);
    for (int start = 1; start <= 3; ++start) {
        const ZbiorKodow okno = NumeryKoloru(p, start, start + 6);
        d = RozneZeZbioru(l, okno);
        r = PowtorzoneZeZbioru(l, okno);
        if (d == 7 && r == 7 && pary == 7) return 14;
    }
    // A failed search stays below 14, so that 14 always means seven pairs.
    return d + r < 14 ? d + r : 13;
}
