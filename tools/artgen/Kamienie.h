#pragma once
// Tile faces of the 42 kinds in the three styles: 0 simplified, 1 eastern, 2 children's.
#include <QImage>
#include <QSize>
#include <QString>

QImage RysujKamien(const QString& rodzaj, int styl, QSize rozmiar);
