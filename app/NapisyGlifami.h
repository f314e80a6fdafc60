#pragma once
// Text drawn from the glyph pictures of the store (player names, numbers on pictures).
#include <QPainter>
#include <QString>

// The name shortening (WykropkujNazweGracza) is the table's, shared with the store's users.
#include "render/TekstStolu.h"

// Draws the text as written (a character without a glyph of its own in its lower-case
// form, see ZnakZGlifem) with its top left corner at (X, Y) and returns the width
// drawn. Set "z" is golden, any other value red. A space advances 6; a character without a
// glyph (a remote player's name can hold anything) is skipped and adds nothing.
int RysujTextNaObrazku(const QString& tekst, int X, int Y, const QString& zestaw, QPainter& plotno);

// The width RysujTextNaObrazku would return (equal for both sets).
int SzerokoscTekstuNaObrazku(const QString& tekst);
