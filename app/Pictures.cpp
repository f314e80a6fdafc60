/*
 * Indexes picture names to files at creation and decodes each picture on its first request,
 * caching it in the mutable map. Glyph images instead load at once into two arrays indexed by
 * character code.
 */
#include "app/Pictures.h"

#include <QDir>
#include <QFileInfo>

#include "resources/Zasoby.h"

namespace {

// Tile faces are shared with the table: "K5_1.jpg" and the like among the textures.
bool CzyObrazKamienia(const QString& nazwaBazowa) {
    // Four characters, an underscore third and a digit 0 to 2 last: "K5_1" passes, "K5_3" does
    // not.
    return nazwaBazowa.size() == 4 && nazwaBazowa[2] == '_' && nazwaBazowa[3] >= '0' && nazwaBazowa[3] <= '2';
}

}  // namespace

TFPictures::TFPictures() {
    for (const QFileInfo& plik : QDir(SciezkaZasobu("pictures", "")).entryInfoList(QDir::Files)) {
        // The key is the name without its last suffix. A texture with the same name replaces the
        // pictures entry, because insert overwrites.
        obrazy_.insert(plik.completeBaseName(), {plik.filePath(), {}});
    }
    for (const QFileInfo& plik : QDir(SciezkaZasobu("textures", "")).entryInfoList({"*.jpg"}, QDir::Files)) {
        if (CzyObrazKamienia(plik.completeBaseName())) obrazy_.insert(plik.completeBaseName(), {plik.filePath(), {}});
    }
    for (const QChar znak : kZnakiGlifow) {
        // The code indexes arrays of kLiczbaKodowGlifow entries without a check, so every glyph's
        // code must be below 382.
        const int kod = znak.unicode();
        const QString nazwa = QString::number(kod);
        bmpZnakiZ[kod] = QImage(SciezkaZasobu("glyphs", nazwa + "z.png"));
        bmpZnakiC[kod] = QImage(SciezkaZasobu("glyphs", nazwa + "c.png"));
        if (bmpZnakiZ[kod].isNull() || bmpZnakiC[kod].isNull()) qWarning("glyph %d missing", kod);
    }
}

const QPixmap& TFPictures::Obraz(const QString& nazwa) const {
    const auto it = obrazy_.find(nazwa);
    if (it == obrazy_.end()) {
        qWarning("no picture named %s", qUtf8Printable(nazwa));
        return pusty_;
    }
    // A file that fails to decode stays null and is tried again on each call.
    if (it->obraz.isNull()) it->obraz = QPixmap(it->plik);
    return it->obraz;
}

bool TFPictures::MaObraz(const QString& nazwa) const { return obrazy_.contains(nazwa); }

QStringList TFPictures::NazwyObrazow() const { return obrazy_.keys(); }
