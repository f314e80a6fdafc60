#pragma once
// Melds as text: the kinds of a meld's tiles run together ("K1K2K3", "ScScSc"), a winning
// hand as its melds joined by single spaces. The meld slot KUklad of a seat.
#include <array>
#include <string>
#include <string_view>

#include "engine/Kamien.h"

// Meld type codes, the index into nazwyUkladow.
inline constexpr int UKLAD_NIC = 0;
inline constexpr int UKLAD_CHOW = 1;
inline constexpr int UKLAD_PARA = 2;
inline constexpr int UKLAD_PUNG = 3;
inline constexpr int UKLAD_KONG = 4;
inline constexpr int UKLAD_MAHJONG = 5;
inline constexpr int UKLAD_SELFKONG = 6;
inline constexpr int UKLAD_SELFMAHJONG = 7;

inline constexpr std::array<std::string_view, 8> nazwyUkladow = {"NIC",  "CHOW",    "PARA",     "PUNG",
                                                                 "KONG", "MAHJONG", "SELFKONG", "SELFMAHJONG"};

// One meld slot of a seat: an empty text is a free slot.
struct KUklad {
    int numer = 0;
    std::string kamienie;
    KStan typ;  // "zakr" (concealed) or "odkr" (exposed)
};

// The type code of a meld text, by its length: 4 pair, 6 pung (2nd and 4th characters
// equal) or chow, 8 kong, 28 or more a winning hand; anything else 0. Inline: the analysis
// and the controller ask it for every meld slot of every step.
inline int TypUkladu(std::string_view uklad) {
    switch (uklad.size()) {
        case 4: return UKLAD_PARA;
        case 6: return uklad[1] == uklad[3] ? UKLAD_PUNG : UKLAD_CHOW;
        case 8: return UKLAD_KONG;
        default: return uklad.size() >= 28 ? UKLAD_MAHJONG : UKLAD_NIC;
    }
}
// The shout name of a type code: "PAS" for 0 and for anything outside 1..7.
std::string_view NazwaTypuUkladu(int typ);
// The n-th kind (from 1) of a meld text; empty when the text has no n-th kind.
std::string_view KamienUkladu(std::string_view uklad, int n);
// Half the text's length, rounded down.
int LiczKamienieUkladu(std::string_view uklad);
// The text n times; empty for n <= 0.
std::string PowtorzTekst(std::string_view tekst, int n);
// letter+n, letter+(n+1), letter+(n+2) run together: TekstChowa("K", 3) is "K3K4K5".
std::string TekstChowa(std::string_view litera, int n);
// True when a occurs in b. An empty a never occurs (an empty kind is "no tile", and a
// search for it must not succeed).
bool CzyZawiera(std::string_view a, std::string_view b);
// True when the text is made only of known kinds (an even length); the empty text is not.
bool CzySameRodzaje(std::string_view uklad);
