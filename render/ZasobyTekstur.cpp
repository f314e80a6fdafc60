/*
 * Indexes picture files under a folder by type and base name, then reads a file's bytes on
 * request. The constructor walks the folder and its subfolders once and keys each file as
 * "TYPE/NAME" from its ending and its upper-cased name up to the first dot. Wczytaj reduces the
 * requested name the same way, so a lookup ignores case and everything after the first dot.
 */
#include "render/ZasobyTekstur.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Any other ending gives an empty type and the file is not indexed; "JPG" and "JPEG" share one
// type.
QString TypPliku(const QString& sciezka) {
    const QString koncowka = QFileInfo(sciezka).suffix().toUpper();
    if (koncowka == QLatin1String("TGA")) return QStringLiteral("TGA");
    if (koncowka == QLatin1String("JPG") || koncowka == QLatin1String("JPEG")) return QStringLiteral("JPEG");
    if (koncowka == QLatin1String("BMP")) return QStringLiteral("BITMAP");
    return {};
}

// The type is upper-cased, so Wczytaj("tga", "ramka_chinski.tga") builds the key
// "TGA/RAMKA_CHINSKI".
QString Klucz(const QString& typ, const QString& nazwaZasobu) { return typ.toUpper() + u'/' + nazwaZasobu; }

}  // namespace

KZasobyTekstur::KZasobyTekstur(const QString& folder) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        const QString typ = TypPliku(sciezka);
        if (typ.isEmpty()) continue;
        // The first file of a name wins, so a stray copy elsewhere cannot shadow it.
        const QString nazwa = NazwaZasobu(it.fileName());
        const QString klucz = Klucz(typ, nazwa);
        if (!nazwa.isEmpty() && !sciezki_.contains(klucz)) sciezki_.insert(klucz, sciezka);
    }
}

QString KZasobyTekstur::NazwaZasobu(const QString& nazwa) {
    // Only the first dot counts: "a.b.tga" gives "A".
    const qsizetype kropka = nazwa.indexOf(u'.');
    return kropka < 0 ? QString() : nazwa.left(kropka).toUpper();
}

std::optional<QByteArray> KZasobyTekstur::Wczytaj(const QString& typ, const QString& nazwa) const {
    const auto it = sciezki_.constFind(Klucz(typ, NazwaZasobu(nazwa)));
    if (it == sciezki_.constEnd()) return std::nullopt;
    QFile plik(*it);
    // A file that cannot be opened answers nothing, as an absent one does.
    if (!plik.open(QIODevice::ReadOnly)) return std::nullopt;
    return plik.readAll();
}
