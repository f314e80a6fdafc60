#pragma once
// Small drawing helpers shared by the art: fitted text, lacquer panels, gold edges.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// A transparent ARGB picture of the given size.
QImage NowyObraz(int w, int h);

// A picture being drawn and the painter on it, smoothing what `wygladzanie` asks for.
// Obraz() ends the painting and gives the picture.
class Plotno {
    QImage obraz_;

public:
    Plotno(QImage obraz, QPainter::RenderHints wygladzanie);
    QImage Obraz();

    QPainter p;
};

inline constexpr QPainter::RenderHints kKsztalty = QPainter::Antialiasing;
inline constexpr QPainter::RenderHints kKsztaltyITekst = QPainter::Antialiasing | QPainter::TextAntialiasing;

// The largest bold font (up to `maks` pixels) of the family whose text fits `w` x `h`.
QFont DopasowanaCzcionka(const QString& rodzina, const QString& tekst, double w, double h, double maks,
                         bool pogrubiona = true);

// Text centred in the rectangle with a one-pixel shadow below right.
void TekstZCieniem(QPainter& p, const QRectF& r, const QString& tekst, const QColor& kolor, const QColor& cien,
                   int flagi = Qt::AlignCenter);

enum class Odcien { Lakier, Jadeit, Szary };

// A rounded panel: vertical gradient of the tone, a gold (or grey) edge.
void Panel(QPainter& p, const QRectF& r, double promien, Odcien odcien, double gruboscKrawedzi);

// Lacquer background with soft, seamless streaks; deterministic from `ziarno`.
void TloLakieru(QPainter& p, const QRectF& r, unsigned ziarno);

// A double gold border inside the rectangle.
void ZlotaRamka(QPainter& p, const QRectF& r, double promien);

// A small knot ornament (a rotated square with a dot) centred at (x, y).
void Ornament(QPainter& p, double x, double y, double rozmiar, const QColor& kolor);

// A one-pixel dark gold edge along the picture's border, square or rounded.
void CienkaRamka(QPainter& p, double w, double h, double promien = 0);

// Lacquer over the whole picture inside a thin edge.
void LakierWRamce(QPainter& p, double w, double h, unsigned ziarno, double promien = 0);

// Lacquer filling only the shape, over the rectangle `tlo`.
void LakierWKsztalcie(QPainter& p, const QPainterPath& ksztalt, const QRectF& tlo, unsigned ziarno);

// A shaded ball: lit from the upper left, `zasieg` times its radius across.
void Kula(QPainter& p, const QPointF& srodek, double r, double zasieg, const QColor& jasny, const QColor& ciemny);

// The two diagonals of the rectangle, with the painter's pen.
void Krzyzyk(QPainter& p, const QRectF& r);
