#pragma once
// The catalogue of scoring elements shared by the four rule sets: one row per element with
// its name, description, the rule sets it counts in and its value per rule set (index 0 chinski,
// 1 hongkong, 2 riichi, 3 japonski). Fixed data; row n has numer n, row 0 is a placeholder.
#include <array>
#include <string>
#include <string_view>

#include "engine/Nazwy.h"
#include "engine/Premia.h"

struct KWpisPremii {
    int numer;
    std::string_view nazwa;
    std::array<int, 4> punkty;  // read only for the rule sets of odmiany
    std::string_view opis;
    KOdmiany odmiany;  // the rule sets the element counts in
};

extern const std::array<KWpisPremii, LICZBA_PREMII> katalogPremii;

// Fills the game record's catalogue entries with the rows of katalogPremii.
void WypelnijPremieSpecjalne(std::array<KPremia, LICZBA_PREMII>& premieSpecjalne);

// Whether element numer counts in rule set typMahjonga; false for a number out of range.
bool CzyPremiaWOdmianie(int numer, TypMahjonga typMahjonga);

// Checked lookup for numbers that come from files or the network: the row for 1..106,
// nullptr for anything else (row 0 is never a reached element).
const KWpisPremii* PremiaONumerze(int numer);
// The same for an element number written as decimal text; nullptr for a bad text.
const KWpisPremii* PremiaZTekstu(std::string_view tekst);

// The element's description as a player of the rule set reads it: the catalogue's text
// names the Chinese rules' value of an element ("8 punktów") where it speaks of the value,
// and that figure belongs to the Chinese rules alone.
std::string OpisWOdmianie(const KWpisPremii& wpis, TypMahjonga typMahjonga);
