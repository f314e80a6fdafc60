/*
 * Reads the picture manifest from the source tree into one entry per picture name, and a row that
 * lists several states yields one entry per state.
 */
#include "tests/app/Manifest.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

QString FolderZasobowZrodla() { return QString(QUORVANE_SOURCE_DIR) + "/resources"; }

QString ObrazZManifestu::Plik() const {
    // A kind starting with "tga" gives ".tga", "bmp32" gives ".bmp", and any other kind is used as
    // the ending itself, e.g. "png" gives ".png".
    const QString rozszerzenie = rodzaj.startsWith("tga") ? ".tga" : rodzaj == "bmp32" ? ".bmp" : "." + rodzaj;
    return nazwa + rozszerzenie;
}

QList<ObrazZManifestu> ObrazyZManifestu() {
    QList<ObrazZManifestu> obrazy;
    QFile plik(FolderZasobowZrodla() + "/manifest.tsv");
    // Without a readable manifest the list is empty.
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) return obrazy;
    QTextStream in(&plik);
    while (!in.atEnd()) {
        const QString linia = in.readLine();
        if (linia.isEmpty() || linia.startsWith('#')) continue;
        const QStringList pola = linia.split('\t');
        // A row with any count of tab fields other than seven is skipped.
        if (pola.size() != 7) continue;
        // The size is "WIDTHxHEIGHT"; a missing or non-numeric part reads as 0.
        const QStringList wymiary = pola[3].split('x');
        // "-" gives one entry with the bare name; states "Up,Down" with name "pOk" give "pOkUp"
        // and "pOkDown".
        const QStringList stany = pola[2] == "-" ? QStringList{QString()} : pola[2].split(',');
        for (const QString& stan : stany) {
            // Field 6 is not read.
            obrazy << ObrazZManifestu{pola[0], pola[1] + stan, pola[4], pola[5],
                                      QSize(wymiary.value(0).toInt(), wymiary.value(1).toInt())};
        }
    }
    return obrazy;
}
