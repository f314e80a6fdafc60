#pragma once
// Reads resources/manifest.tsv for the tests: every picture name with its folder, file kind
// and size.
#include <QList>
#include <QSize>
#include <QString>

struct ObrazZManifestu {
    QString folder, nazwa, rodzaj, rysunek;
    QSize rozmiar;
    QString Plik() const;  // file name with its extension
};

QList<ObrazZManifestu> ObrazyZManifestu();
QString FolderZasobowZrodla();
