#pragma once
// Small table pictures: arrow, shout bubbles, ball, purse, move clock, compass, glyphs.
#include <QImage>
#include <QSize>
#include <QString>

// Points towards the top edge of the picture.
QImage RysujStrzalke(QSize rozmiar);
QImage RysujDymek(QSize rozmiar, const QString& okrzyk);
QImage RysujPilke(QSize rozmiar);
QImage RysujMieszek(QSize rozmiar);
QImage RysujZegar(QSize rozmiar);
// variant "1".."4": the wind of the near seat in E, S, W, N order sits at the bottom, the
// next ones follow anticlockwise: right, top, left.
QImage RysujKompas(QSize rozmiar, const QString& wariant);
// One character of the glyph font; set "z" golden, "c" red. The baseline is at y = 11.
QImage RysujGlif(QSize rozmiar, const QString& znak, const QString& zestaw);
// A glyph of the table's text: the table stretches each picture over a cell 14 high and 14
// wide (3 for "1", ":" and ".", 5 for "i", 7 for brackets), so the character is drawn for
// that cell, scaled to the picture's sides (powers of two, loaded by GL as they are).
QImage RysujGlifStolu(QSize rozmiar, const QString& znak, const QString& zestaw);

// The game's icon: the menu entry's, the desktop's and the game window's.
QImage RysujIkoneGry(QSize rozmiar);
