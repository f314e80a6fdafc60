#pragma once
// The picture and colour store shared by every window: named pictures (button states
// "Up", "Down", "Disable"; the tile pictures "K5_1", ...), the eight named colours, the two
// glyph sets for glyph text, and the captured table picture.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>

#include "render/TekstStolu.h"

// A Windows colour value 00BBGGRR.
inline QColor KolorZWindows(unsigned wartosc) {
    return QColor(int(wartosc & 0xFF), int((wartosc >> 8) & 0xFF), int((wartosc >> 16) & 0xFF));
}

// The characters that have a glyph, in the order the store loads them.
inline const QString kZnakiGlifow = QString::fromUtf16(ALFABET_ZNAKOW);
constexpr int kLiczbaKodowGlifow = 382;

class TFPictures {
public:
    // Finds every picture of the compiled-in resources and loads the glyphs; a named picture
    // is decoded the first time it is asked for. Needs a QGuiApplication.
    TFPictures();

    // The named picture; an unknown name gives a null picture and a warning. The reference
    // stays valid as long as the store.
    const QPixmap& Obraz(const QString& nazwa) const;
    bool MaObraz(const QString& nazwa) const;
    QStringList NazwyObrazow() const;

    const QColor kolorZlotyTekst = KolorZWindows(0x00AAFF);
    const QColor kolorKrewSmoka = KolorZWindows(0x000080);
    const QColor kolorKrewObcego = KolorZWindows(0x008000);
    const QColor kolorOpisPremii = KolorZWindows(0x94A4C4);
    const QColor kolorZaznaczenieWiersza = KolorZWindows(0x003000);
    const QColor kolorWierszParzysty = KolorZWindows(0x181818);
    const QColor kolorWierszNieparzysty = KolorZWindows(0x101010);
    const QColor kolorTloList = KolorZWindows(0x282828);

    // Indexed by character code; only the codes of kZnakiGlifow hold a picture.
    std::array<QImage, kLiczbaKodowGlifow> bmpZnakiZ;  // golden
    std::array<QImage, kLiczbaKodowGlifow> bmpZnakiC;  // red

    // The last captured table picture, saved beside a saved game.
    QImage pScreen;

private:
    struct KObraz {
        QString plik;
        QPixmap obraz;  // null until first asked for
    };
    // Every name is entered at creation, so the entries never move afterwards.
    mutable QHash<QString, KObraz> obrazy_;
    QPixmap pusty_;
};

// The one store of the program, created before the first window.
inline TFPictures* FPictures = nullptr;
