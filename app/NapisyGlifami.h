#pragma once
// Text drawn from the glyph pictures of the store (player names, numbers on pictures).
#include <QPainter>
#include <QString>

// Draws the text lower-cased with its top left corner at (X, Y) and returns the width
// drawn. Set "z" is golden, any other value red. A space advances 6; a character without a
// glyph (a remote player's name can hold anything) is skipped and adds nothing.
int RysujTextNaObrazku(const QString& tekst, int X, int Y, const QString& zestaw, QPainter& plotno);

// The width RysujTextNaObrazku would return (equal for both sets).
int SzerokoscTekstuNaObrazku(const QString& tekst);

// A name longer than 10 characters becomes its first 9 followed by "...".
QString WykropkujNazweGracza(const QString& nazwa);
