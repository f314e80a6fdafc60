#pragma once
// Text of the overlay, drawn from one glyph picture per character: the pen walk of
// RysujTekst as a list of rectangles, and the width SzerokoscTekstu used for centring.
#include <QString>
#include <vector>

// Glyph arrays hold the character codes 0..381 (up to "ż").
inline constexpr int LICZBA_KODOW_ZNAKOW = 382;

struct KZnakTekstu {
    int x = 0, y = 0, w = 0, h = 0;
    int kod = 0;           // character code 0..381, the glyph slot
    bool zestawC = false;  // set "c" (numbers), else set "z"
    bool operator==(const KZnakTekstu&) const = default;
};

// The glyph rectangles of RysujTekst(tekst, x, y, zestaw): lower-cased first; zestaw "c"
// picks the set "c", any other text the set "z". A character beyond the glyph arrays
// (code above 381) draws nothing and moves the pen as a letter does.
std::vector<KZnakTekstu> UlozTekst(const QString& tekst, int x, int y, const QString& zestaw);

// The width the overlay centres a text by: lower-cased, space 2, "1" ":" "." 8, brackets 9,
// "i" 7, anything else 15. Deliberately wider than the pen walk.
int SzerokoscTekstu(const QString& tekst);

// A name longer than 10 characters becomes its first 9 characters and "...".
QString WykropkujNazweGracza(const QString& nazwa);
