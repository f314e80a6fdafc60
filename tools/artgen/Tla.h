#pragma once
// Large pictures: table frames, tile sides and backs, cloths, floor, window backgrounds.
#include <QImage>
#include <QSize>
#include <QString>

QImage RysujRamke(QSize rozmiar, const QString& tytul);
QImage RysujRamkeBoczna(QSize rozmiar);
// colour: "1" green, "2" blue, "3" red, "4" grey
QImage RysujBokKamienia(QSize rozmiar, const QString& kolor);
QImage RysujSpodKamienia(QSize rozmiar, const QString& kolor);
QImage RysujSukno(QSize rozmiar, const QString& kolor);
QImage RysujPodloge(QSize rozmiar);
QImage RysujPodglad(QSize rozmiar, const QString& tytul);
QImage RysujBrakPodgladu(QSize rozmiar, const QString& tekst);
// A window background: lacquer, gold border, an optional title band. Screens laid over the
// table keep transparent rounded corners; a window of its own (`nieprzezroczysty`) is
// rectangular, so its corners are filled.
QImage RysujEkran(QSize rozmiar, const QString& tytul, bool nieprzezroczysty = false);
// The information page: the screen's frame around a light page that dark text and blue
// links read well on; no title, since the page's own labels stand at its top.
QImage RysujStroneInfo(QSize rozmiar);
QImage RysujTloGlowne(QSize rozmiar);
QImage RysujTloMenu(QSize rozmiar, const QString& tytul);
QImage RysujListePremii(QSize rozmiar);
QImage RysujNapis(QSize rozmiar, const QString& tekst);
QImage RysujZamykanie(QSize rozmiar);
// part: left, middle, close (top bar of the help and chat windows)
QImage RysujPasek(QSize rozmiar, const QString& czesc);
// part: left, right, bottom, bottomleft, bottomright
QImage RysujKrawedz(QSize rozmiar, const QString& czesc);
