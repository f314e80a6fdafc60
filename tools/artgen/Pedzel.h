#pragma once
// Small drawing helpers shared by the art: fitted text, lacquer panels, gold edges.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// A transparent ARGB picture of the given size.
QImage NowyObraz(int w, int h);

// The largest bold font (up to `maks` pixels) of the family whose text fits `w` x `h`.
QFont DopasowanaCzcionka(const QString& rodzina, const QString& tekst, double w, double h,
                         double maks, bool pogrubiona = true);

// Text centred in the rectangle with a one-pixel shadow below right.
void TekstZCieniem(QPainter& p, const QRectF& r, const QString& tekst, const QColor& kolor,
                   const QColor& cien, int flagi = Qt::AlignCenter);

enum class Odcien { Lakier, Jadeit, Szary };

// A rounded panel: vertical gradient of the tone, a gold (or grey) edge.
void Panel(QPainter& p, const QRectF& r, double promien, Odcien odcien, double gruboscKrawedzi);

// Lacquer background with soft, seamless streaks; deterministic from `ziarno`.
void TloLakieru(QPainter& p, const QRectF& r, unsigned ziarno);

// A double gold border inside the rectangle.
void ZlotaRamka(QPainter& p, const QRectF& r, double promien);

// A small knot ornament (a rotated square with a dot) centred at (x, y).
void Ornament(QPainter& p, double x, double y, double rozmiar, const QColor& kolor);
