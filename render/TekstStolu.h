#pragma once
// Text of the overlay, drawn from one glyph picture per character: the pen walk of
// RysujTekst as a list of rectangles, and the width SzerokoscTekstu used for centring.
#include <QString>
#include <vector>

// Glyph arrays hold the character codes 0..381 (up to "ż").
inline constexpr int LICZBA_KODOW_ZNAKOW = 382;

// The characters that have a glyph picture (the table's and the menus' sets alike), in load
// order.
inline constexpr const char16_t* ALFABET_ZNAKOW =
    u"0123456789-aąbcćdeęfghijklłmnńoópqrsśtuvwxyzżź():._AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŻŹ";

// The character whose glyph stands for z: z itself when it has one, else its lower-case
// form when that has one (a capital drawn without its own picture), else z unchanged.
char32_t ZnakZGlifem(char32_t z);

struct KZnakTekstu {
    int x = 0, y = 0, w = 0, h = 0;
    int kod = 0;           // character code 0..381, the glyph slot
    bool zestawC = false;  // set "c" (numbers), else set "z"
    bool operator==(const KZnakTekstu&) const = default;
};

// The glyph rectangles of RysujTekst(tekst, x, y, zestaw), each character as ZnakZGlifem gives it; zestaw "c"
// picks the set "c", any other text the set "z". A character beyond the glyph arrays
// (code above 381) draws nothing and moves the pen as a letter does.
std::vector<KZnakTekstu> UlozTekst(const QString& tekst, int x, int y, const QString& zestaw);

// The width the overlay centres a text by (characters as ZnakZGlifem gives them): space 2, "1" ":" "." 8, brackets 9,
// "i" and "I" 7, anything else 15. Deliberately wider than the pen walk.
int SzerokoscTekstu(const QString& tekst);

// A name longer than 10 characters becomes its first 9 characters and "...".
QString WykropkujNazweGracza(const QString& nazwa);
