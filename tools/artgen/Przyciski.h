#pragma once
// Buttons and small controls: the store's buttons, the table's action buttons, the seat and
// option fields, radios, scroll arrows and the lobby marks.
#include <QImage>
#include <QSize>
#include <QString>

// state: "Up", "Down", "Disable"/"Disabled"
QImage RysujPrzycisk(QSize rozmiar, const QString& napis, const QString& stan);
// A start menu button: every one has the same caption size, so the column reads evenly.
QImage RysujPrzyciskMenu(QSize rozmiar, const QString& napis, const QString& stan);
// state: "_0" normal, "_1" under the pointer, "_2" disabled
QImage RysujPrzyciskAkcji(QSize rozmiar, const QString& napis, const QString& stan);
// icon: bot, czlowiek, czas, partie; state: "Up" or "Disable"
QImage RysujPole(QSize rozmiar, const QString& ikona, const QString& stan);
QImage RysujRadio(QSize rozmiar, const QString& stan);
QImage RysujStrzalkeListy(QSize rozmiar, const QString& kierunek, const QString& stan);
// kind: KlodkaLock, KlodkaOpen, RankTak, RankNie; variant "1" selected row, "2" odd, "3" even
QImage RysujZnaczek(QSize rozmiar, const QString& rodzaj, const QString& wariant);
