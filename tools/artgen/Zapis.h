#pragma once
// Writes a picture in the file kind the manifest asks for.
#include <QImage>
#include <QString>

// Uncompressed true-colour TGA (type 2), bottom row first, 24 or 32 bits (BGR[A]).
bool ZapiszTga(const QImage& obraz, const QString& sciezka, int bity);
// 32-bit BMP with a V5 header whose bit-field masks include alpha (BGRA, not premultiplied).
bool ZapiszBmp32(const QImage& obraz, const QString& sciezka);
// Dispatch by kind: png, jpg, tga32, tga24, bmp32.
bool ZapiszObraz(const QImage& obraz, const QString& sciezka, const QString& rodzaj);
