/*
 * Paints the game setup screen's background on top of the picture from RysujEkran. It adds a row
 * of four wind tiles under the title, the golden-edged frames of the option groups with captions
 * on their top edges, captions above individual controls, and darker plates for the password field
 * and the hint line. Every position is a fixed pixel coordinate, so the controls laid over this
 * picture must use the same layout.
 */
#include "tools/artgen/EkranUstawien.h"

#include <QPainter>

#include "tools/artgen/Kamienie.h"
#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"
#include "tools/artgen/Tla.h"

namespace {

const QString kRodzina = "DejaVu Sans";

// A group's frame with its caption on the top edge.
void Grupa(QPainter& p, const QRectF& r, const QString& podpis) {
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x10, 150), 1));
    p.setBrush(QColor(0x0c, 0x05, 0x04, 110));
    p.drawRoundedRect(r, 8, 8);
    QFont f(kRodzina);
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    const double szer = QFontMetricsF(f).horizontalAdvance(podpis) + 16;
    const QRectF pasek(r.left() + 14, r.top() - 9, szer, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(paleta::lakierCiemny);
    p.drawRoundedRect(pasek, 4, 4);
    TekstZCieniem(p, pasek, podpis, paleta::zloto, Qt::black);
}

// A caption over a control, left-aligned at its left edge.
void Podpis(QPainter& p, double x, double y, const QString& tekst, int flagi = Qt::AlignLeft | Qt::AlignVCenter) {
    QFont f(kRodzina);
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    TekstZCieniem(p, QRectF(x, y, 180, 14), tekst, paleta::zlotoJasne, Qt::black, flagi);
}

}  // namespace

QImage RysujEkranUstawien(QSize rozmiar, const QString& tytul) {
    QImage img = RysujEkran(rozmiar, tytul);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // the four winds as the emblem under the title
    const char* wiatry[] = {"We", "Ws", "Ww", "Wn"};
    // Four 30-px-wide tiles at 33-px steps span 3·33 + 30 = 129 px, starting 66 px left of the
    // centre, so the row is centred to within a pixel.
    for (int i = 0; i < 4; ++i)
        p.drawImage(QPointF(rozmiar.width() / 2.0 - 66 + i * 33, 74), RysujKamien(wiatry[i], 1, QSize(30, 40)));
    Grupa(p, QRectF(78, 176, 386, 264), "Zasady gry");
    Grupa(p, QRectF(474, 176, 256, 148), "Gracze");
    Grupa(p, QRectF(474, 338, 256, 64), "Rozgrywka");
    Podpis(p, 482, 348, "Czas ruchu");
    Podpis(p, 625, 348, "Liczba partii");
    // The look lists carry a caption each, so their frame has no title of its own.
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x10, 150), 1));
    p.setBrush(QColor(0x0c, 0x05, 0x04, 110));
    p.drawRoundedRect(QRectF(78, 448, 386, 172), 8, 8);
    const char* listy[] = {"Styl graficzny", "Styl kamieni", "Kolor stołu", "Kolor kamieni", "Pole gry", "Widok"};
    // Even indices go to the left column (x 90) and odd ones to the right (x 288). The y offsets
    // simplify to 456 + 58·(i/2): "Kolor kamieni" (i = 3) lands at (288, 514).
    for (int i = 0; i < 6; ++i) Podpis(p, i % 2 == 0 ? 90 : 288, 455 + 17 + (i / 2) * 58 - 16, listy[i]);
    Grupa(p, QRectF(474, 416, 256, 92), "Gra sieciowa");
    Podpis(p, 497, 439, "towarzyska");
    Podpis(p, 626, 439, "rankingowa");
    Podpis(p, 482, 468, "Hasło stołu");
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.setBrush(QColor(0x28, 0x28, 0x28));
    // Half-pixel coordinates put the 1-px border on pixel centres, so it stays a crisp
    // single-pixel line under antialiasing.
    p.drawRoundedRect(QRectF(486.5, 483.5, 129, 21), 3, 3);
    // the hint line's plate
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x10, 120), 1));
    p.setBrush(QColor(0x0c, 0x05, 0x04, 150));
    p.drawRoundedRect(QRectF(96.5, 634.5, 580, 27), 6, 6);
    return img;
}
