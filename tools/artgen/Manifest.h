#pragma once
// The list of every picture the game and the installer load by name (resources/manifest.tsv).
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct WpisManifestu {
    QString folder;     // folder under resources/
    QString nazwa;      // base name; each state is appended to it
    QStringList stany;  // empty: the picture is named by the base name alone
    QSize rozmiar;
    QString rodzaj;    // png, jpg, tga32, tga24, bmp32
    QString rysunek;   // how the generator draws it
    QString parametr;  // caption or variant

    // The names of the pictures this row makes, one per state.
    QStringList NazwyObrazow() const;
};

// One picture of a row: the row plus one of its states.
struct ObrazManifestu {
    const WpisManifestu* wpis;
    QString stan;
    QString Nazwa() const { return wpis->nazwa + stan; }
    // Path relative to resources/, with the extension of the file kind.
    QString Sciezka() const;
};

QString RozszerzenieRodzaju(const QString& rodzaj);

// Reads the manifest; on a malformed line returns an empty list and fills `blad`.
QList<WpisManifestu> WczytajManifest(const QString& sciezka, QString* blad);
