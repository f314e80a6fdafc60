/*
 * Drawing helpers that the picture generators call on their own QPainter. Plotno pairs a picture
 * with a painter bound to it; Obraz() must be called so painting ends before the picture is handed
 * out. The free functions draw panels, streaked lacquer, gold borders, shaded balls and fitted
 * text in the palette's colours. Several of them set the painter's pen, brush or clip and leave it
 * that way, so callers set their own pen and brush afterwards.
 */
#include "tools/artgen/Pedzel.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "tools/artgen/Paleta.h"

QImage NowyObraz(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// obraz_ is declared before p, so it is initialised first and the painter opens on the moved-in
// member, not on the argument.
Plotno::Plotno(QImage obraz, QPainter::RenderHints wygladzanie) : obraz_(std::move(obraz)), p(&obraz_) {
    p.setRenderHints(wygladzanie);
}

QImage Plotno::Obraz() {
    // The painter must end before the picture is returned, so that everything drawn is in obraz_.
    p.end();
    return obraz_;
}

QFont DopasowanaCzcionka(const QString& rodzina, const QString& tekst, double w, double h, double maks,
                         bool pogrubiona) {
    QFont f(rodzina);
    f.setBold(pogrubiona);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The size shrinks in half-pixel steps, but setPixelSize truncates, so most whole sizes are
    // tried twice: maks 11.7 tries 11, 11, 10, 10, and so on down to 4. The height test counts
    // only 40% of the descent.
    for (double px = maks; px > 4; px -= 0.5) {
        f.setPixelSize(int(px));
        const QFontMetricsF m(f);
        if (m.horizontalAdvance(tekst) <= w && m.ascent() + m.descent() * 0.4 <= h) return f;
    }
    // If no tried size fits, a fixed 5-pixel font is returned even though the text may not fit.
    f.setPixelSize(5);
    return f;
}

void TekstZCieniem(QPainter& p, const QRectF& r, const QString& tekst, const QColor& kolor, const QColor& cien,
                   int flagi) {
    p.setPen(cien);
    // The shadow is drawn first, 0.8 px down-right, so the coloured text covers most of it.
    p.drawText(r.translated(0.8, 0.8), flagi, tekst);
    p.setPen(kolor);
    p.drawText(r, flagi, tekst);
}

void Panel(QPainter& p, const QRectF& r, double promien, Odcien odcien, double grubosc) {
    QColor gora, dol, krawedz;
    switch (odcien) {
        case Odcien::Lakier:
            gora = paleta::lakierJasny;
            dol = paleta::lakierCiemny;
            krawedz = paleta::zlotoCiemne;
            break;
        case Odcien::Jadeit:
            gora = paleta::jadeitJasny;
            dol = paleta::jadeitCiemny;
            krawedz = paleta::zlotoJasne;
            break;
        case Odcien::Szary:
            gora = paleta::szary;
            dol = paleta::szaryCiemny;
            krawedz = paleta::szaryJasny.darker(130);
            break;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, gora);
    g.setColorAt(0.45, gora.darker(115));
    g.setColorAt(1, dol);
    // A stroke is centred on its path, so insetting by half the edge width keeps the whole edge
    // inside r. With grubosc 2, each side moves in by 1.
    const QRectF wnetrze = r.adjusted(grubosc / 2, grubosc / 2, -grubosc / 2, -grubosc / 2);
    p.setPen(QPen(krawedz, grubosc));
    p.setBrush(g);
    p.drawRoundedRect(wnetrze, promien, promien);
    // a thin highlight under the top edge, as on polished lacquer
    if (r.height() >= 12) {
        // The highlight is drawn only on panels at least 12 px tall. It runs between the corner
        // radii, half a pixel below the edge.
        QColor blask(255, 255, 255, 38);
        p.setPen(QPen(blask, 1));
        p.drawLine(QPointF(r.left() + promien, r.top() + grubosc + 0.5),
                   QPointF(r.right() - promien, r.top() + grubosc + 0.5));
    }
}

void TloLakieru(QPainter& p, const QRectF& r, unsigned ziarno) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, paleta::lakier);
    g.setColorAt(0.5, paleta::lakierCiemny);
    g.setColorAt(1, paleta::lakier.darker(130));
    p.fillRect(r, g);
    QRandomGenerator los(ziarno);
    p.save();
    // Streaks reach up to 40 + width/2 past their start, so they are clipped to r; save and
    // restore undo the clip.
    p.setClipRect(r, Qt::IntersectClip);
    // The streak count grows with area: a 300x300 rect gets 90000/9000 + 6 = 16 streaks. The
    // generator is seeded, so the same ziarno and rect always give the same streaks.
    for (int i = 0; i < int(r.width() * r.height() / 9000) + 6; ++i) {
        const double y = r.top() + los.bounded(r.height());
        const double grubosc = 2 + los.bounded(10.0);
        QColor c(0x70, 0x20, 0x18, 10 + los.bounded(14));
        p.setPen(QPen(c, grubosc, Qt::SolidLine, Qt::RoundCap));
        const double x = r.left() + los.bounded(r.width());
        p.drawLine(QPointF(x, y), QPointF(x + 40 + los.bounded(r.width() / 2), y + los.bounded(6.0) - 3));
    }
    p.restore();
}

void ZlotaRamka(QPainter& p, const QRectF& r, double promien) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(paleta::zlotoCiemne, 3));
    // A 3 px dark stroke overdrawn by a 1 px gold one on the same path leaves dark rims on both
    // sides of a gold line. The inner dark line sits 4.5 px further in, with a smaller radius.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), promien, promien);
    p.setPen(QPen(paleta::zloto, 1));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), promien, promien);
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), promien * 0.6, promien * 0.6);
}

void Ornament(QPainter& p, double x, double y, double s, const QColor& kolor) {
    p.save();
    p.translate(x, y);
    p.rotate(45);
    p.setPen(QPen(kolor, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-s / 2, -s / 2, s, s));
    p.setBrush(kolor);
    p.drawEllipse(QPointF(0, 0), s / 6, s / 6);
    p.restore();
}

void CienkaRamka(QPainter& p, double w, double h, double promien) {
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1 px line on pixel centres along the outermost row, so it
    // stays sharp.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    if (promien > 0)
        p.drawRoundedRect(r, promien, promien);
    else
        p.drawRect(r);
}

void LakierWRamce(QPainter& p, double w, double h, unsigned ziarno, double promien) {
    TloLakieru(p, QRectF(0, 0, w, h), ziarno);
    CienkaRamka(p, w, h, promien);
}

void LakierWKsztalcie(QPainter& p, const QPainterPath& ksztalt, const QRectF& tlo, unsigned ziarno) {
    // The shape replaces any clip the caller had, and clipping is then switched off rather than
    // restored.
    p.setClipPath(ksztalt);
    TloLakieru(p, tlo, ziarno);
    p.setClipping(false);
}

void Kula(QPainter& p, const QPointF& srodek, double r, double zasieg, const QColor& jasny, const QColor& ciemny) {
    // The gradient's centre is moved up and left by 0.3 of the radius. Its reach is zasieg times
    // the radius, so values above 1 widen the lit part.
    QRadialGradient g(srodek.x() - r * 0.3, srodek.y() - r * 0.3, r * zasieg);
    g.setColorAt(0, jasny);
    g.setColorAt(1, ciemny);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(srodek, r, r);
}

void Krzyzyk(QPainter& p, const QRectF& r) {
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}
