/*
 * Parses the tab-separated manifest into rows and derives each picture's name and path from a row.
 * WczytajManifest reads the file line by line. Each row expands through NazwyObrazow into one name
 * per state, and Sciezka joins the folder, the name and the extension that RozszerzenieRodzaju
 * picks for the kind.
 */
#include "tools/artgen/Manifest.h"

#include <QFile>
#include <QTextStream>

QStringList WpisManifestu::NazwyObrazow() const {
    // A row without states gives one picture. Otherwise each state is appended: base "Btn" with
    // states Up,Down gives BtnUp and BtnDown.
    if (stany.isEmpty()) return {nazwa};
    QStringList nazwy;
    for (const QString& stan : stany) nazwy << nazwa + stan;
    return nazwy;
}

QString RozszerzenieRodzaju(const QString& rodzaj) {
    if (rodzaj == "png") return ".png";
    if (rodzaj == "jpg") return ".jpg";
    if (rodzaj == "tga32" || rodzaj == "tga24") return ".tga";
    if (rodzaj == "bmp32") return ".bmp";
    // An unknown kind gives an empty extension, which the loader rejects as a malformed line.
    return {};
}

QString ObrazManifestu::Sciezka() const { return wpis->folder + "/" + Nazwa() + RozszerzenieRodzaju(wpis->rodzaj); }

QList<WpisManifestu> WczytajManifest(const QString& sciezka, QString* blad) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *blad = "cannot open " + sciezka;
        return {};
    }
    QList<WpisManifestu> wpisy;
    QTextStream in(&plik);
    int numer = 0;
    while (!in.atEnd()) {
        const QString linia = in.readLine();
        ++numer;
        if (linia.isEmpty() || linia.startsWith('#')) continue;
        const QStringList pola = linia.split('\t');
        const QStringList wymiary = pola.value(3).split('x');
        bool okW = false, okH = false;
        WpisManifestu w;
        // okW and okH stay false unless the line has exactly seven fields and a WxH size. So a
        // wrong field count, a non-numeric size or a zero or negative dimension all end in the
        // error below.
        if (pola.size() == 7 && wymiary.size() == 2) {
            w.rozmiar = QSize(wymiary[0].toInt(&okW), wymiary[1].toInt(&okH));
        }
        if (!okW || !okH || w.rozmiar.isEmpty() || RozszerzenieRodzaju(pola[4]).isEmpty()) {
            *blad = QString("line %1 is malformed: %2").arg(numer).arg(linia);
            return {};
        }
        w.folder = pola[0];
        w.nazwa = pola[1];
        if (pola[2] != "-") w.stany = pola[2].split(',');
        w.rodzaj = pola[4];
        w.rysunek = pola[5];
        w.parametr = pola[6];
        wpisy << w;
    }
    return wpisy;
}
