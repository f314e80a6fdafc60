/*
 * Registers two font files from the Qt resource system and builds the wizard's fonts from one
 * family by pixel size and weight.
 */
#include "installer/okna/Czcionki.h"

#include <QFontDatabase>
#include <QString>

namespace {

const QString Rodzina = QStringLiteral("DejaVu Sans");

QFont Czcionka(int piksele, bool pogrubiona) {
    QFont czcionka(Rodzina);
    // A pixel size, unlike a point size, does not change with the screen's DPI.
    czcionka.setPixelSize(piksele);
    czcionka.setBold(pogrubiona);
    // With merging off, Qt takes no glyphs from other fonts, so every width comes from this
    // family.
    czcionka.setStyleStrategy(QFont::NoFontMerging);
    return czcionka;
}

}  // namespace

void ZaladujCzcionki() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/czcionki/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/czcionki/DejaVuSans-Bold.ttf"));
}

QFont CzcionkaOkna() { return Czcionka(11, false); }
QFont CzcionkaKomunikatu() { return Czcionka(13, false); }
QFont CzcionkaEkranu(int piksele, bool pogrubiona) { return Czcionka(piksele, pogrubiona); }
