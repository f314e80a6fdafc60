/*
 * Draws each control picture on a fresh transparent image of the requested size. The button-like
 * pictures map the state string to one of three tones through OdcienStanu. Panel then draws the
 * body in that tone, and KolorNapisu picks the matching caption colour, so the normal, pressed or
 * hovered, and disabled looks agree across button kinds. The field, radio, scroll and mark
 * pictures build their own icons and shapes. Captions are fitted by DopasowanaCzcionka to the
 * space inside the borders, except on start menu buttons, which use one fixed size.
 */
#include "tools/artgen/Przyciski.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"

namespace {

const QString kRodzina = "DejaVu Sans";

// Both naming schemes map here. "Down" and "_1" give jade; anything starting with "Disable", and
// "_2", give grey. Every other string, including "Up" and "_0", falls back to lacquer.
Odcien OdcienStanu(const QString& stan) {
    if (stan == "Down" || stan == "_1") return Odcien::Jadeit;
    if (stan.startsWith("Disable") || stan == "_2") return Odcien::Szary;
    return Odcien::Lakier;
}

// The caption colour follows the tone: bright gold on jade, light grey on grey, and the standard
// gold otherwise.
QColor KolorNapisu(Odcien o) {
    switch (o) {
        case Odcien::Jadeit: return paleta::zlotoJasne;
        case Odcien::Szary: return paleta::szaryJasny;
        default: return paleta::zloto;
    }
}

void IkonaBota(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    // The body takes 68% of the width and the lower 58% of the height, starting 30% down. A line
    // from its top ends in a dot 2 px below r's top, and two more dots sit 30% in from each side.
    const QRectF glowa(r.center().x() - r.width() * 0.34, r.top() + r.height() * 0.3, r.width() * 0.68,
                       r.height() * 0.58);
    p.drawRoundedRect(glowa, 2, 2);
    p.drawLine(QPointF(r.center().x(), glowa.top()), QPointF(r.center().x(), r.top() + 2));
    p.setBrush(c);
    p.drawEllipse(QPointF(r.center().x(), r.top() + 2), 1.4, 1.4);
    p.drawEllipse(QPointF(glowa.left() + glowa.width() * 0.3, glowa.center().y()), 1.5, 1.5);
    p.drawEllipse(QPointF(glowa.right() - glowa.width() * 0.3, glowa.center().y()), 1.5, 1.5);
}

void IkonaCzlowieka(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.3), r.width() * 0.2, r.width() * 0.2);
    QPainterPath tulow;
    tulow.addRoundedRect(
        QRectF(r.center().x() - r.width() * 0.36, r.top() + r.height() * 0.56, r.width() * 0.72, r.height() * 0.44), 4,
        4);
    p.drawPath(tulow);
}

void IkonaZegara(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1.5));
    p.setBrush(Qt::NoBrush);
    // The radius is 42% of the shorter side, so the 1.5 px stroke stays inside r. The two hands
    // are 70% and 55% of the radius long, pointing up and right.
    const double pr = std::min(r.width(), r.height()) * 0.42;
    p.drawEllipse(r.center(), pr, pr);
    p.drawLine(r.center(), r.center() + QPointF(0, -pr * 0.7));
    p.drawLine(r.center(), r.center() + QPointF(pr * 0.55, 0));
}

void IkonaListy(QPainter& p, const QRectF& r, const QColor& c) {
    // a list's rows with a drop-down mark
    p.setPen(QPen(c, 1.4));
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + r.height() * (0.25 + 0.25 * i);
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
}

void IkonaPartii(QPainter& p, const QRectF& r, const QColor& c) {
    // three small tiles in a row
    for (int i = 0; i < 3; ++i) {
        // Each tile takes a third of the width, shifted 0.5 px and narrowed by 1.5 px, which
        // leaves a gap between tiles.
        const QRectF k(r.left() + i * r.width() / 3 + 0.5, r.top() + r.height() * 0.2, r.width() / 3 - 1.5,
                       r.height() * 0.62);
        p.setPen(QPen(c, 1));
        p.setBrush(paleta::kosc);
        p.drawRoundedRect(k, 1.5, 1.5);
    }
}

}  // namespace

QImage RysujPrzycisk(QSize rozmiar, const QString& napis, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Odcien o = OdcienStanu(stan);
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    // The corner radius is capped at both 4 and a quarter of the height, so a 12 px tall button
    // gets 3.
    Panel(p, r, std::min(4.0, rozmiar.height() / 4.0), o, 1);
    // The caption box is 8 px narrower and 3 px shorter than the button, and the font starts at
    // 78% of that height. A 100x23 button fits its text in 92x20, starting from 15.6 px.
    const double wys = rozmiar.height() - 3;
    p.setFont(DopasowanaCzcionka(kRodzina, napis, rozmiar.width() - 8, wys, wys * 0.78));
    // Raising the bottom by half a pixel nudges the centred caption up.
    TekstZCieniem(p, r.adjusted(0, 0, 0, -0.5), napis, KolorNapisu(o), QColor(0, 0, 0, 170));
    return img;
}

QImage RysujPrzyciskMenu(QSize rozmiar, const QString& napis, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Odcien o = OdcienStanu(stan);
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    Panel(p, r, 5, o, 1);
    QFont f(kRodzina);
    // The fixed 14 px bold size is not shrunk for long captions, so every menu caption has the
    // same height.
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    TekstZCieniem(p, r.adjusted(0, 0, 0, -0.5), napis, KolorNapisu(o), QColor(0, 0, 0, 170));
    return img;
}

QImage RysujPrzyciskAkcji(QSize rozmiar, const QString& napis, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Odcien o = OdcienStanu(stan);
    // The body is inset 1 px to hold the 2 px edge, and the inner ring is drawn 4 px further in.
    const QRectF r(1, 1, rozmiar.width() - 2, rozmiar.height() - 2);
    Panel(p, r, 9, o, 2);
    p.setPen(QPen(o == Odcien::Szary ? paleta::szaryJasny.darker(140) : paleta::zlotoCiemne, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 6, 6);
    // The caption avoids both rings: 14 px of height and 22 px of width are kept free. A 40 px
    // tall button fits text 26 px high, starting from 22.1 px.
    const double wys = rozmiar.height() - 14;
    p.setFont(DopasowanaCzcionka(kRodzina, napis, rozmiar.width() - 22, wys, wys * 0.85));
    TekstZCieniem(p, r, napis, KolorNapisu(o), QColor(0, 0, 0, 190));
    return img;
}

QImage RysujPole(QSize rozmiar, const QString& ikona, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Only "Up" counts as active; any other state draws the grey inactive look.
    const bool czynne = stan == "Up";
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    // a recessed field: the caption of the control is a label drawn over its right part
    p.setPen(QPen(czynne ? paleta::zlotoCiemne : paleta::szary, 1));
    p.setBrush(czynne ? QColor(0x12, 0x0a, 0x08) : QColor(0x1a, 0x18, 0x17));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The icon square is height x height at the left edge. Its plate is inset 2 px, and the icon
    // area a further 5 px across and 4 px down.
    const QRectF znak(0, 0, rozmiar.height(), rozmiar.height());
    p.setPen(Qt::NoPen);
    p.setBrush(czynne ? paleta::jadeit : paleta::szary);
    p.drawRoundedRect(znak.adjusted(2, 2, -2, -2), 3, 3);
    const QColor c = czynne ? paleta::zlotoJasne : paleta::szaryJasny;
    const QRectF wnetrze = znak.adjusted(5, 4, -5, -4);
    // Any name not matched here, including "partie", draws the three-tile icon.
    if (ikona == "bot")
        IkonaBota(p, wnetrze, c);
    else if (ikona == "czlowiek")
        IkonaCzlowieka(p, wnetrze, c);
    else if (ikona == "czas")
        IkonaZegara(p, wnetrze, c);
    else if (ikona == "lista")
        IkonaListy(p, wnetrze, c);
    else
        IkonaPartii(p, wnetrze, c);
    return img;
}

QImage RysujRadio(QSize rozmiar, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(rozmiar.width() / 2.0, rozmiar.height() / 2.0);
    // The radius is half the shorter side minus 0.8, so the 1.2 px ring stays inside the picture.
    const double r = std::min(rozmiar.width(), rozmiar.height()) / 2.0 - 0.8;
    p.setPen(QPen(paleta::zloto, 1.2));
    p.setBrush(QColor(0x10, 0x08, 0x06));
    p.drawEllipse(s, r, r);
    // Only "On" adds the jade dot; every other state shows an empty ring.
    if (stan == "On") {
        p.setPen(Qt::NoPen);
        p.setBrush(paleta::jadeitJasny);
        p.drawEllipse(s, r * 0.5, r * 0.5);
    }
    return img;
}

QImage RysujStrzalkeListy(QSize rozmiar, const QString& kierunek, const QString& stan) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Odcien o = OdcienStanu(stan);
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    Panel(p, r, 2, o, 1);
    const double w = rozmiar.width(), h = rozmiar.height();
    QPolygonF t;
    // Only "up" points the triangle up; any other direction points it down. The triangle is always
    // 9 px wide, centred, with its tip 2 px from the edge.
    if (kierunek == "up")
        t << QPointF(w / 2, 2) << QPointF(w / 2 + 4.5, h - 2.5) << QPointF(w / 2 - 4.5, h - 2.5);
    else
        t << QPointF(w / 2, h - 2) << QPointF(w / 2 + 4.5, 2.5) << QPointF(w / 2 - 4.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(KolorNapisu(o));
    p.drawPolygon(t);
    return img;
}

QImage RysujZnaczek(QSize rozmiar, const QString& rodzaj, const QString& wariant) {
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    // the background is that of the grid row the mark is drawn on
    img.fill(wariant == "1" ? QColor(0, 48, 0) : wariant == "2" ? QColor(16, 16, 16) : QColor(24, 24, 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = rozmiar.width(), h = rozmiar.height();
    if (rodzaj.startsWith("Klodka")) {
        // Only KlodkaLock is closed; any other Klodka name draws the shackle shifted right and up,
        // as if open.
        const bool zamknieta = rodzaj == "KlodkaLock";
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC0), 1.6));
        const QRectF luk(w * 0.28, h * 0.1, w * 0.44, h * 0.5);
        if (zamknieta)
            p.drawArc(luk, 0, 180 * 16);
        else
            p.drawArc(luk.translated(w * 0.18, -h * 0.06), 0, 180 * 16);
        p.setPen(QPen(paleta::zlotoCiemne, 0.8));
        p.setBrush(paleta::zloto);
        p.drawRoundedRect(QRectF(w * 0.18, h * 0.44, w * 0.64, h * 0.46), 1.5, 1.5);
        p.setBrush(paleta::lakierCiemny);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(w / 2, h * 0.64), 1.3, 1.3);
    } else {
        // Only RankTak gets a gold fill; any other name draws an unfilled grey outline.
        const bool tak = rodzaj == "RankTak";
        QPolygonF gwiazda;
        // Ten points, 36 degrees apart and starting straight up, alternate between radius 0.46w
        // and 0.2w to form a five-pointed star, lowered by 0.6 px.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2 ? 0.2 : 0.46) * w;
            gwiazda << QPointF(w / 2 + std::cos(a) * r, h / 2 + 0.6 + std::sin(a) * r);
        }
        p.setPen(QPen(tak ? paleta::zlotoCiemne : paleta::szaryJasny, 0.8));
        p.setBrush(tak ? paleta::zloto : Qt::NoBrush);
        p.drawPolygon(gwiazda);
    }
    return img;
}
