#pragma once
// The wizard's pictures from the folder "Resource" beside the installer, and its skin: a
// 900 x 700 bitmap of 32 bits per pixel whose fourth byte is alpha.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include "installer/SprawdzenieDystrybucji.h"

#include <vector>

// A picture the wizard cannot do without is missing or unreadable; the text is Polish and
// names the file.
class BrakObrazu : public BladDystrybucji {
public:
    using BladDystrybucji::BladDystrybucji;
};

inline constexpr int SzerokoscSkory = 900;
inline constexpr int WysokoscSkory = 700;

// folderInstalatora + "/Resource/" + nazwa; throws BrakObrazu.
QImage WczytajObraz(const QString& folderInstalatora, const QString& nazwa);

// A 32-bit bitmap with alpha (see Bmp32.h) as non-premultiplied ARGB32; a null image when
// the data is not one.
QImage ObrazZBmp32(const QByteArray& dane);

// The skin from "Resource/tlo.bmp": it must be 900 x 700; throws BrakObrazu.
QImage WczytajSkore(const QString& folderInstalatora);

// Each colour channel times alpha / 255, rounded to nearest; alpha kept.
QImage Premultiplikuj(const QImage& obraz);

// Where the window is: every pixel with alpha above 0, and the given rectangles.
QRegion RegionSkory(const QImage& skora, const std::vector<QRect>& prostokaty);
