/*
 * Loads the wizard's pictures from the Resource folder beside the installer. When one cannot be
 * read it throws BrakObrazu with a Polish message naming the file. The skin is decoded by
 * CzytajBmp32 into a non-premultiplied ARGB32 image and must be exactly 900 x 700. Premultiplikuj
 * and RegionSkory prepare that skin for drawing and for the window's shape taken from its
 * non-transparent pixels.
 */
#include "installer/okna/Obrazy.h"

#include "installer/Bmp32.h"

#include <QFile>

#include <algorithm>

namespace {

QString Sciezka(const QString& folderInstalatora, const QString& nazwa) {
    return folderInstalatora + "/Resource/" + nazwa;
}

}  // namespace

QImage WczytajObraz(const QString& folderInstalatora, const QString& nazwa) {
    const QString plik = Sciezka(folderInstalatora, nazwa);
    QImage obraz(plik);
    // QImage picks the decoder itself, and both a missing file and a damaged one leave it null.
    if (obraz.isNull()) throw BrakObrazu(QStringLiteral("Brak pliku lub plik uszkodzony: %1").arg(plik).toStdString());
    return obraz;
}

QImage ObrazZBmp32(const QByteArray& dane) {
    const std::optional<ObrazBmp32> bmp =
        CzytajBmp32(std::string_view(dane.constData(), static_cast<std::size_t>(dane.size())));
    if (!bmp) return {};
    QImage obraz(bmp->szerokosc, bmp->wysokosc, QImage::Format_ARGB32);
    // Rows are copied one at a time through scanLine, so the image's own row stride is kept. Row y
    // of the decoder's pixels, szerokosc values long, becomes line y of the image.
    for (int y = 0; y < bmp->wysokosc; ++y)
        std::copy_n(bmp->piksele.begin() + static_cast<std::ptrdiff_t>(y) * bmp->szerokosc, bmp->szerokosc,
                    reinterpret_cast<QRgb*>(obraz.scanLine(y)));
    return obraz;
}

QImage WczytajSkore(const QString& folderInstalatora) {
    const QString plik = Sciezka(folderInstalatora, QStringLiteral("tlo.bmp"));
    QFile f(plik);
    QImage skora;
    if (f.open(QIODevice::ReadOnly)) skora = ObrazZBmp32(f.readAll());
    // A file that cannot be opened leaves the image null, so it throws the same error as one of
    // the wrong size.
    if (skora.isNull() || skora.width() != SzerokoscSkory || skora.height() != WysokoscSkory)
        throw BrakObrazu(QStringLiteral("Brak pliku lub plik nie jest obrazem 900 × 700 z kanałem alfa: %1")
                             .arg(plik)
                             .toStdString());
    return skora;
}

QImage Premultiplikuj(const QImage& obraz) {
    QImage wynik = obraz.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < wynik.height(); ++y) {
        auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
        for (int x = 0; x < wynik.width(); ++x) {
            const int a = qAlpha(wiersz[x]);
            // Example: red 200 at alpha 128 gives (25600 + 127) / 255 = 100; at alpha 255 every
            // channel stays as it was.
            const auto razy = [a](int c) { return (c * a + 127) / 255; };
            wiersz[x] = qRgba(razy(qRed(wiersz[x])), razy(qGreen(wiersz[x])), razy(qBlue(wiersz[x])), a);
        }
    }
    // The bits are premultiplied now; only the format's name changes.
    return wynik.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied) ? wynik : QImage();
}

QRegion RegionSkory(const QImage& skora, const std::vector<QRect>& prostokaty) {
    const QImage obraz = skora.convertToFormat(QImage::Format_ARGB32);
    // Runs of visible pixels, row by row and left to right: the banded order a region keeps.
    std::vector<QRect> odcinki;
    for (int y = 0; y < obraz.height(); ++y) {
        const auto* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width();) {
            if (qAlpha(wiersz[x]) == 0) {
                ++x;
                continue;
            }
            const int od = x;
            while (x < obraz.width() && qAlpha(wiersz[x]) != 0) ++x;
            odcinki.emplace_back(od, y, x - od, 1);
        }
    }
    QRegion region;
    // setRects takes the runs as they stand, in this banded order and without overlaps. The given
    // rectangles are then joined by union, so they may overlap the skin.
    region.setRects(odcinki.data(), static_cast<int>(odcinki.size()));
    for (const QRect& p : prostokaty) region += p;
    return region;
}
