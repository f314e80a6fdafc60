#pragma once
// The installer's pictures: skin, buttons, brand panels, message-box pictures and masks.
#include <QImage>
#include <QSize>
#include <QString>

// Opaque frame with transparent holes where the wizard's controls show through.
QImage RysujSkorke(QSize rozmiar, const QString& tytul);
QImage RysujPrzyciskOkna(QSize rozmiar, const QString& rodzaj);
QImage RysujPrzyciskInstalatora(QSize rozmiar, const QString& napis);
QImage RysujPodPrzyciskiem(QSize rozmiar);
QImage RysujSerie(QSize rozmiar, const QString& tytul);
// state "1" under the pointer, "2" normal
QImage RysujMarke(QSize rozmiar, const QString& marka, const QString& stan);
QImage RysujKropkeStrony(QSize rozmiar);
QImage RysujPanelInstalatora(QSize rozmiar);
// kind 0..9 of the installer's message box
QImage RysujIkone(QSize rozmiar, int rodzaj);
// Grey masks that steer the blending of an icon's edge with the box's colour.
QImage RysujMaske(QSize rozmiar, const QString& nazwa, const QString& rodzaj);
