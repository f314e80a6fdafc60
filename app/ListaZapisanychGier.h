#pragma once
// The saved games as the list shows them: one row per file the games folder lists, named
// by the file name without its last four characters (".ini"), and the files that loading,
// the preview and deleting use for a row.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>

struct KZapisanaGra {
    QString plik;   // the listed file's own name
    QString nazwa;  // the row's text
};

QList<KZapisanaGra> ZapisaneGryZPlikow(const QStringList& pliki);

// The file a load reads: the listed file itself when its name ends in ".ini" (in any case,
// as the listing matches); empty for anything else the listing matches ("x.ini.bak"),
// which is no saved game.
QString PlikDoWczytania(const KZapisanaGra& gra);

// The table picture saved beside the game (the row's name + ".jpg"); a null image when
// there is none or it does not decode.
QImage PodgladGry(const std::filesystem::path& folder, const KZapisanaGra& gra);

// Deletes the listed file and the picture beside it, each only when it exists. The listed
// file itself goes, so that a row with a longer extension can be deleted too.
void UsunZapisanaGre(const std::filesystem::path& folder, const KZapisanaGra& gra);
