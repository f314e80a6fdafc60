/*
 * Maps listed save-file names to rows, and from a row finds the files for loading, the preview and
 * deleting, each joined to the folder through std::filesystem.
 */
#include "app/ListaZapisanychGier.h"

#include <QFile>

namespace {

QString Sciezka(const std::filesystem::path& folder, const QString& plik) {
    return QString::fromStdString((folder / plik.toStdString()).string());
}

}  // namespace

QList<KZapisanaGra> ZapisaneGryZPlikow(const QStringList& pliki) {
    QList<KZapisanaGra> gry;
    // Chopping min(4, size) characters means a name shorter than four characters gives an empty
    // row name: "x.ini" gives "x", "abc" gives "".
    for (const QString& plik : pliki) gry.push_back({plik, plik.chopped(std::min<qsizetype>(4, plik.size()))});
    return gry;
}

QString PlikDoWczytania(const KZapisanaGra& gra) {
    return gra.plik.endsWith(".ini", Qt::CaseInsensitive) ? gra.plik : QString();
}

QImage PodgladGry(const std::filesystem::path& folder, const KZapisanaGra& gra) {
    const QString plik = Sciezka(folder, gra.nazwa + ".jpg");
    return QFile::exists(plik) ? QImage(plik) : QImage();
}

void UsunZapisanaGre(const std::filesystem::path& folder, const KZapisanaGra& gra) {
    // The listed file and the picture are each removed only when they exist.
    for (const QString& plik : {gra.plik, gra.nazwa + ".jpg"}) {
        const QString sciezka = Sciezka(folder, plik);
        if (QFile::exists(sciezka)) QFile::remove(sciezka);
    }
}
