/*
 * Writes a picture in one of five file kinds. TGA and BMP are built byte by byte in little-endian
 * order and share one pixel routine that emits rows from the bottom up. JPEG and PNG go through
 * QImage::save. Each writer returns false when the file cannot be opened or is not written in
 * full.
 */
#include "tools/artgen/Zapis.h"

#include <QFile>
#include <QByteArray>

namespace {

// Writes the low 16 bits, least significant byte first: 300 becomes 0x2C, 0x01. Larger values lose
// their high bits.
void Dopisz16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void Dopisz32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// Rows from the bottom up, pixels as B, G, R[, A].
QByteArray PikseleOdDolu(const QImage& obraz, bool zAlfa) {
    // Converting to non-premultiplied ARGB32 stores colour and alpha as they are. Images without
    // alpha come out with alpha 255.
    const QImage img = obraz.convertToFormat(QImage::Format_ARGB32);
    QByteArray dane;
    dane.reserve(img.width() * img.height() * (zAlfa ? 4 : 3));
    for (int y = img.height() - 1; y >= 0; --y) {
        const QRgb* wiersz = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            dane.append(char(qBlue(wiersz[x])));
            dane.append(char(qGreen(wiersz[x])));
            dane.append(char(qRed(wiersz[x])));
            if (zAlfa) dane.append(char(qAlpha(wiersz[x])));
        }
    }
    return dane;
}

bool ZapiszBajty(const QString& sciezka, const QByteArray& dane) {
    QFile plik(sciezka);
    // Succeeds only if the open works and every byte is written.
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}

}  // namespace

bool ZapiszTga(const QImage& obraz, const QString& sciezka, int bity) {
    QByteArray b;
    b.append(char(0));  // no image ID
    b.append(char(0));  // no colour map
    b.append(char(2));  // uncompressed true colour
    // Five zero bytes are the colour-map specification; the two zero words after them are the x
    // and y origin.
    b.append(QByteArray(5, 0));
    Dopisz16(b, 0);
    Dopisz16(b, 0);
    Dopisz16(b, obraz.width());
    Dopisz16(b, obraz.height());
    b.append(char(bity));
    // The descriptor's low bits give 8 alpha bits for 32-bit output. The origin bit is left clear,
    // which means bottom-left, matching the bottom-up rows.
    b.append(char(bity == 32 ? 8 : 0));  // alpha bits; origin bottom left
    b.append(PikseleOdDolu(obraz, bity == 32));
    // the version 2 footer, so that common readers (Qt's among them) accept the file
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    b.append("TRUEVISION-XFILE.");
    b.append(char(0));
    return ZapiszBajty(sciezka, b);
}

bool ZapiszBmp32(const QImage& obraz, const QString& sciezka) {
    const QByteArray piksele = PikseleOdDolu(obraz, true);
    const int naglowekV5 = 124;
    QByteArray b;
    b.append("BM");
    // File size is the 14-byte file header plus the 124-byte V5 header plus the pixels: a 2x2
    // image gives 14 + 124 + 16 = 154.
    Dopisz32(b, 14 + naglowekV5 + piksele.size());
    Dopisz32(b, 0);
    Dopisz32(b, 14 + naglowekV5);
    Dopisz32(b, naglowekV5);
    Dopisz32(b, obraz.width());
    Dopisz32(b, obraz.height());  // positive: bottom-up rows
    Dopisz16(b, 1);
    Dopisz16(b, 32);
    // The bit-field masks below are red, green, blue and alpha, and they match the B, G, R, A byte
    // order as read in little-endian order.
    Dopisz32(b, 3);  // bit fields
    Dopisz32(b, piksele.size());
    // Horizontal and vertical resolution in pixels per metre, about 72 dpi.
    Dopisz32(b, 2835);
    Dopisz32(b, 2835);
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    Dopisz32(b, 0x00FF0000);
    Dopisz32(b, 0x0000FF00);
    Dopisz32(b, 0x000000FF);
    Dopisz32(b, 0xFF000000);
    Dopisz32(b, 0x73524742);           // 'sRGB'
    b.append(QByteArray(36 + 12, 0));  // endpoints and gamma, unused with sRGB
    Dopisz32(b, 4);                    // intent: perceptual
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    b.append(piksele);
    return ZapiszBajty(sciezka, b);
}

bool ZapiszObraz(const QImage& obraz, const QString& sciezka, const QString& rodzaj) {
    if (rodzaj == "tga32") return ZapiszTga(obraz, sciezka, 32);
    if (rodzaj == "tga24") return ZapiszTga(obraz, sciezka, 24);
    if (rodzaj == "bmp32") return ZapiszBmp32(obraz, sciezka);
    if (rodzaj == "jpg") {
        // Alpha is dropped by converting to RGB32 before saving as JPEG at quality 86.
        return obraz.convertToFormat(QImage::Format_RGB32).save(sciezka, "JPG", 86);
    }
    // Any kind not listed above, "png" included, is saved as PNG with compression level 9.
    return obraz.save(sciezka, "PNG", 9);
}
