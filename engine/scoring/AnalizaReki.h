#pragma once
// What bonus detection derives once from a hand before the element tests run: counted
// tiles, the five melds of a regular hand with their words, the chow, pung and kong lists,
// the bonus tiles, the winds and the fu.
#include "engine/KodyKamieni.h"
#include "engine/SytuacjaWygranej.h"
#include "engine/Uklad.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct KUkladPremii {
    std::string_view tekst;
    std::uint64_t klucz = 0;
    int typ = UKLAD_NIC;  // TypUkladu
    int ileKamieni = 0;
    int ileJakPierwszy = 0;  // tiles equal to the first one
    KodRodzaju kodPierwszego = kodObcy;
    ZbiorKodow rodzaje = 0;    // kinds the meld holds
    std::uint16_t cyfry = 0;   // bit d: some tile's second character is the digit d
    std::uint8_t zPiatka = 0;  // bit p: the text holds suit letter p followed by '5'
    bool zakryty = false;      // its word is "zakr"
    bool odkryty = false;      // its word is "odkr"
};

// Bits of KAnalizaReki::litery: the first letters of the tiles that the tests ask about.
inline constexpr std::uint8_t literaK = 1, literaL = 2, literaB = 4, literaS = 8, literaW = 16;

struct KAnalizaReki {
    KLicznikKamieni kamienie;  // all melds run together
    std::uint8_t litery = 0;
    int drugieZnakiPozaH7 = 0;  // distinct second characters of the tiles outside H7
    int liczbaUkladow = 0;
    int liczbaZakr = 0;  // words equal to "zakr"
    // The melds and lists below are filled for five-meld hands only.
    std::array<KUkladPremii, 5> uklady{};
    std::array<std::uint8_t, 4> chowy{}, pungi{}, kongi{};  // meld indices, meld order
    std::array<std::uint64_t, 4> kluczeChowow{};
    // Bit p*9+s-1: the chow of suit p from number s (pung of number s) is on the list.
    std::uint32_t chowyNaLiscie = 0, pungiNaLiscie = 0;
    int ileChowow = 0, ilePungow = 0, ileKongow = 0, ilePar = 0;     // among the five melds
    int naLiscieChowow = 0, naLisciePungow = 0, naLiscieKongow = 0;  // each at most four
    int ilePremiowych = 0;                                           // tiles in the bonus text
    ZbiorKodow rodzajePremiowych = 0;
    std::uint8_t wiatryPremiowych = 0;     // bit i: a bonus tile of wind "ESWN"[i]
    char wiatrRundy = 0, wiatrGracza = 0;  // 0 when unknown
    int fu = 0;
    const KSytuacjaWygranej* sytuacja = nullptr;

    bool PiecUkladow() const { return liczbaUkladow == 5; }
    bool UkrytaReka() const { return liczbaZakr == 5; }
};

// The part of PrzeanalizujReke that needs no meld described: kamienie, litery,
// drugieZnakiPozaH7, liczbaUkladow and liczbaZakr, read from the texts the same way.
// Element tests that read nothing else can run on it (see ZnajdzPremieZKamieni).
KAnalizaReki PoliczKamienieReki(std::string_view zestaw, std::string_view zakryteOdkryte);

// Refills the counted part of a raw hand as the hand analysis has it: the declared melds,
// each a field of its own, then the free tiles (kind codes) as the last field, with the word
// "odkr" for each declared meld and "zakr" for every three free tiles and one more. Sets
// kamienie, liczbaUkladow and liczbaZakr of a as PoliczKamienieReki does from those texts,
// and nothing else; while every declared meld is a run of tile names, without building
// them. The analysis of every turn reuses one a this way.
void PoliczSurowaReke(std::span<const std::string_view> zadeklarowane, std::span<const std::int8_t> wolne,
                      KAnalizaReki& a);

// The values of one arrangement. The texts are split as the game splits them: trimmed at
// both ends, cut at every blank, empty fields kept.
KAnalizaReki PrzeanalizujReke(std::string_view zestaw, std::string_view zakryteOdkryte, std::string_view premiowe,
                              char wiatrRundy, char wiatrGracza, const KSytuacjaWygranej& sytuacja);
