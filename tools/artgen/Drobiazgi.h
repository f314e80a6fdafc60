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
