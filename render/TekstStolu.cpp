/*
 * Lays out overlay text built from one glyph picture per character. Each character is first mapped
 * to one that has a glyph. UlozTekst then walks a pen across the string and emits a fixed-height
 * rectangle per drawable character, while SzerokoscTekstu sums its own per-class width table.
 * Narrow characters, brackets and i get their own lead-in and width; every other glyph is 14 wide.
 */
#include "render/TekstStolu.h"

#include <QList>
#include <QStringView>

namespace {

constexpr int WYSOKOSC_ZNAKU = 14;

bool CzyWaski(char32_t z) { return z == U'1' || z == U':' || z == U'.'; }
bool CzyNawias(char32_t z) { return z == U'(' || z == U')'; }
bool CzyI(char32_t z) { return z == U'i' || z == U'I'; }

// ALFABET_ZNAKOW is searched one UTF-16 unit at a time, so only characters up to 0xFFFF can match.
bool MaGlif(char32_t z) { return z <= 0xFFFF && QStringView(ALFABET_ZNAKOW).contains(QChar(char16_t(z))); }

}  // namespace

char32_t ZnakZGlifem(char32_t z) {
    if (MaGlif(z)) return z;
    const char32_t mala = QChar::toLower(z);
    return MaGlif(mala) ? mala : z;
}

std::vector<KZnakTekstu> UlozTekst(const QString& tekst, int x, int y, const QString& zestaw) {
    const bool zestawC = zestaw == QLatin1String("c");
    std::vector<KZnakTekstu> znaki;
    int pioro = x;
    for (const char32_t znak : tekst.toUcs4()) {
        const char32_t z = ZnakZGlifem(znak);
        if (z == U' ') {
            // A space moves the pen 4 and adds no rectangle.
            pioro += 4;
            continue;
        }
        int przed = 0, szerokosc = 14;
        if (CzyWaski(z)) {
            przed = 4;
            szerokosc = 3;
        } else if (CzyNawias(z)) {
            przed = 1;
            szerokosc = 7;
        } else if (CzyI(z)) {
            przed = 1;
            szerokosc = 5;
        }
        pioro += przed;
        if (z < static_cast<char32_t>(LICZBA_KODOW_ZNAKOW))
            znaki.push_back({pioro, y, szerokosc, WYSOKOSC_ZNAKU, static_cast<int>(z), zestawC});
        // The pen advances one less than the width, so neighbouring glyphs share a column. For
        // "1a" at x 0: "1" sits at 4 with width 3 and the pen goes to 6; "a" sits at 6 and the pen
        // goes to 19.
        pioro += szerokosc - 1;
    }
    return znaki;
}

int SzerokoscTekstu(const QString& tekst) {
    int w = 0;
    for (const char32_t znak : tekst.toUcs4()) {
        const char32_t z = ZnakZGlifem(znak);
        if (z == U' ')
            w += 2;
        else if (CzyWaski(z))
            w += 8;
        else if (CzyNawias(z))
            w += 9;
        else if (CzyI(z))
            w += 7;
        else
            w += 15;
    }
    return w;
}

QString WykropkujNazweGracza(const QString& nazwa) {
    // The size is counted in UTF-16 units, so a character outside the BMP counts as two.
    if (nazwa.size() <= 10) return nazwa;
    return nazwa.left(9) + QStringLiteral("...");
}
