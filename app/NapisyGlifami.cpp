#include "app/NapisyGlifami.h"

#include "app/Pictures.h"

namespace {

constexpr int kSzerokoscSpacji = 6;

// The glyph of a character in the set (or of its lower-case form, see ZnakZGlifem), or null
// when there is none.
const QImage* Glif(QChar znak, bool zloty) {
    const int kod = static_cast<int>(ZnakZGlifem(znak.unicode()));
    if (kod >= kLiczbaKodowGlifow) return nullptr;
    const QImage& glif = zloty ? FPictures->bmpZnakiZ[kod] : FPictures->bmpZnakiC[kod];
    return glif.isNull() ? nullptr : &glif;
}

int Przejdz(const QString& tekst, bool zloty, QPainter* plotno, int X, int Y) {
    int w = 0;
    for (const QChar znak : tekst) {
        if (znak == ' ') {
            w += kSzerokoscSpacji;
            continue;
        }
        const QImage* glif = Glif(znak, zloty);
        if (!glif) continue;
        if (plotno) plotno->drawImage(X + w, Y, *glif);
        w += glif->width();
    }
    return w;
}

}  // namespace

int RysujTextNaObrazku(const QString& tekst, int X, int Y, const QString& zestaw, QPainter& plotno) {
    return Przejdz(tekst, zestaw == "z", &plotno, X, Y);
}

int SzerokoscTekstuNaObrazku(const QString& tekst) { return Przejdz(tekst, true, nullptr, 0, 0); }
