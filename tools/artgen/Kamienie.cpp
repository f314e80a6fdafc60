/*
 * Renders mahjong tile faces from a kind code and a style number (1 and 2 are distinct styles;
 * anything else is the default). Every face is drawn at four times 75 × 100 onto white, then
 * scaled smoothly to the requested size. The first character of the kind picks the drawing: 'K'
 * dot patterns, 'B' bamboo stems, 'L' numeral characters, 'W' winds, and "Sc", "Sz" and "Sb" the
 * three dragons. Any other code goes to the bonus-tile branch. The style picks the colour set, the
 * font family, the face's inner border, the shape of each dot, stem and bird, and whether a corner
 * number is drawn.
 */
#include "tools/artgen/Kamienie.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"

namespace {

// Faces are drawn on a 75 x 100 grid at four times the size, then scaled down smoothly.
constexpr double W = 75, H = 100, SKALA = 4;

const QString kRodzinaSans = "WenQuanYi Zen Hei";
const QString kRodzinaPedzel = "AR PL UKai CN";

struct Kolory {
    QColor niebieski, czerwony, zielony, czarny;
};

// Returns blue, red, green and the dark ink, in that order. Style 2 swaps the dark ink for purple,
// which Liczby and the winds avoid by using blue instead.
Kolory KoloryStylu(int styl) {
    switch (styl) {
        case 1:
            return {QColor(0x1b, 0x3f, 0x8f), QColor(0xb3, 0x1b, 0x1b), QColor(0x17, 0x6b, 0x3a),
                    QColor(0x1a, 0x14, 0x10)};
        case 2:
            return {QColor(0x1e, 0x88, 0xe5), QColor(0xe5, 0x39, 0x35), QColor(0x2e, 0xb0, 0x45),
                    QColor(0x5e, 0x35, 0xb1)};
        default:
            return {QColor(0x1f, 0x4e, 0xa8), QColor(0xcc, 0x22, 0x22), QColor(0x1e, 0x80, 0x48),
                    QColor(0x20, 0x20, 0x28)};
    }
}

// Style 1 uses the brush-script family for every character. All other styles use the sans family.
QString RodzinaZnakow(int styl) { return styl == 1 ? kRodzinaPedzel : kRodzinaSans; }

// Fills the whole face with a diagonal gradient around a style-specific bone colour, then draws a
// rounded outline. Style 1 adds a thin faint inner line, and style 2 a thicker pink inner border.
void Lico(QPainter& p, int styl) {
    QLinearGradient g(0, 0, W, H);
    const QColor jasny = styl == 1 ? QColor(0xF3, 0xE6, 0xC6) : styl == 2 ? QColor(0xFC, 0xF5, 0xE0) : paleta::kosc;
    g.setColorAt(0, jasny.lighter(104));
    g.setColorAt(0.6, jasny);
    g.setColorAt(1, jasny.darker(108));
    p.fillRect(QRectF(0, 0, W, H), g);
    // the rounded edge of the face
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC8, 0xB8, 0x90), 1.2));
    p.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 6, 6);
    if (styl == 1) {
        p.setPen(QPen(QColor(0xB8, 0x9A, 0x60, 150), 0.6));
        p.drawRoundedRect(QRectF(3.2, 3.2, W - 6.4, H - 6.4), 4, 4);
    } else if (styl == 2) {
        p.setPen(QPen(QColor(0xF6, 0xB0, 0xC8), 1.4));
        p.drawRoundedRect(QRectF(3.4, 3.4, W - 6.8, H - 6.8), 7, 7);
    }
}

void Napis(QPainter& p, const QRectF& r, const QString& tekst, const QColor& kolor, const QString& rodzina, double maks,
           bool pogrubiona = false) {
    // The font is sized for the whole of r, and the text is centred in it.
    p.setFont(DopasowanaCzcionka(rodzina, tekst, r.width(), r.height(), maks, pogrubiona));
    p.setPen(kolor);
    p.drawText(r, Qt::AlignCenter, tekst);
}

// The small Arabic number in the top left corner (simplified and children's styles).
void Indeks(QPainter& p, int styl, const QString& tekst, const QColor& kolor) {
    // Style 1 never shows the number. Style 2 draws it in white on a 17-px disc of the given
    // colour, and other styles draw it plainly in a 12 × 14 box.
    if (styl == 1) return;
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(styl == 2 ? 15 : 12);
    p.setFont(f);
    if (styl == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(kolor);
        p.drawEllipse(QRectF(4.5, 4.5, 17, 17));
        p.setPen(Qt::white);
        p.drawText(QRectF(4.5, 4.5, 17, 17), Qt::AlignCenter, tekst);
    } else {
        p.setPen(kolor);
        p.drawText(QRectF(5, 4, 12, 14), Qt::AlignCenter, tekst);
    }
}

// ---- dots ----

void Kolko(QPainter& p, QPointF s, double r, const QColor& kolor, int styl) {
    p.setPen(Qt::NoPen);
    if (styl == 0) {
        p.setBrush(kolor);
        p.drawEllipse(s, r, r);
        p.setBrush(paleta::kosc);
        p.drawEllipse(s, r * 0.62, r * 0.62);
        p.setBrush(kolor);
        p.drawEllipse(s, r * 0.34, r * 0.34);
    } else if (styl == 1) {
        p.setBrush(kolor);
        p.drawEllipse(s, r, r);
        p.setBrush(QColor(0xF3, 0xE6, 0xC6));
        p.drawEllipse(s, r * 0.78, r * 0.78);
        // petals of the traditional coin-flower
        p.setBrush(kolor.lighter(115));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawEllipse(QPointF(s.x() + std::cos(a) * r * 0.52, s.y() + std::sin(a) * r * 0.52), r * 0.17, r * 0.17);
        }
        p.setBrush(QColor(0xb3, 0x1b, 0x1b));
        p.drawEllipse(s, r * 0.24, r * 0.24);
    } else {
        QRadialGradient g(s.x() - r * 0.35, s.y() - r * 0.35, r * 1.4);
        g.setColorAt(0, kolor.lighter(160));
        g.setColorAt(0.5, kolor);
        g.setColorAt(1, kolor.darker(140));
        p.setBrush(g);
        p.drawEllipse(s, r, r);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(s.x() - r * 0.38, s.y() - r * 0.4), r * 0.22, r * 0.16);
    }
}

// Each case lists dot centres, radii and colours in face units. One dot is two concentric circles,
// red over green, and returns early. Eight dots are two blue columns at 22.7-unit steps (y 16,
// 38.7, 61.4, 84.1). The default case, which also covers any n outside 1–8, draws a 3 × 3 grid
// with blue, red and green rows at y 21, 50 and 79.
void Kolka(QPainter& p, int n, int styl) {
    const Kolory k = KoloryStylu(styl);
    const QColor B = k.niebieski, R = k.czerwony, G = k.zielony;
    struct K {
        double x, y, r;
        QColor c;
    };
    QList<K> lista;
    switch (n) {
        case 1:
            Kolko(p, {37.5, 50}, 27, G, styl);
            Kolko(p, {37.5, 50}, 15, R, styl);
            return;
        case 2: lista = {{37.5, 28, 15, G}, {37.5, 72, 15, B}}; break;
        case 3: lista = {{19, 22, 12, B}, {37.5, 50, 12, R}, {56, 78, 12, G}}; break;
        case 4: lista = {{21, 28, 13, B}, {54, 28, 13, G}, {21, 72, 13, G}, {54, 72, 13, B}}; break;
        case 5:
            lista = {{19, 22, 11.5, B}, {56, 22, 11.5, G}, {37.5, 50, 11.5, R}, {19, 78, 11.5, G}, {56, 78, 11.5, B}};
            break;
        case 6:
            lista = {{23, 20, 11, G}, {52, 20, 11, G}, {23, 52, 11, R},
                     {52, 52, 11, R}, {23, 80, 11, R}, {52, 80, 11, R}};
            break;
        case 7:
            lista = {{17, 14, 8.5, G}, {37.5, 25, 8.5, G}, {58, 36, 8.5, G}, {25, 60, 10, R},
                     {50, 60, 10, R},  {25, 84, 10, R},    {50, 84, 10, R}};
            break;
        case 8:
            for (int i = 0; i < 4; ++i) lista << K{24, 16 + i * 22.7, 10, B} << K{51, 16 + i * 22.7, 10, B};
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                const QColor c = i == 0 ? B : i == 1 ? R : G;
                for (int j = 0; j < 3; ++j) lista << K{16.5 + j * 21.0, 21 + i * 29.0, 9.5, c};
            }
    }
    for (const K& d : lista) Kolko(p, {d.x, d.y}, d.r, d.c, styl);
}

// ---- bamboo ----

void Bambus(QPainter& p, QPointF srodek, double wys, const QColor& kolor, int styl, double kat = 0) {
    const double sz = styl == 2 ? 10 : 8.5;
    p.save();
    p.translate(srodek);
    p.rotate(kat);
    const QRectF r(-sz / 2, -wys / 2, sz, wys);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, kolor.darker(135));
    g.setColorAt(0.4, kolor.lighter(styl == 2 ? 140 : 120));
    g.setColorAt(1, kolor.darker(150));
    p.setPen(QPen(kolor.darker(170), styl == 0 ? 0.6 : 0.8));
    p.setBrush(styl == 0 ? QBrush(kolor) : QBrush(g));
    p.drawRoundedRect(r, sz / 2.2, sz / 2.2);
    // nodes of the stem
    const int wezly = styl == 1 ? 2 : 1;
    p.setPen(QPen(kolor.darker(200), styl == 2 ? 1.6 : 1.2));
    for (int i = 1; i <= wezly; ++i) {
        const double y = -wys / 2 + wys * i / (wezly + 1);
        p.drawLine(QPointF(r.left() + 0.6, y), QPointF(r.right() - 0.6, y));
    }
    if (styl == 1) {
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
        p.drawLine(QPointF(-sz * 0.15, -wys / 2 + 3), QPointF(-sz * 0.15, wys / 2 - 3));
    }
    p.restore();
}

void Ptak(QPainter& p, int styl) {
    const Kolory k = KoloryStylu(styl);
    p.save();
    // tail feathers
    for (int i = -2; i <= 2; ++i) {
        QPainterPath piora;
        piora.moveTo(34, 60);
        piora.cubicTo(30 + i * 6, 74, 26 + i * 9, 84, 30 + i * 10, 92);
        p.setPen(QPen(i % 2 ? k.zielony : k.niebieski, styl == 2 ? 3.2 : 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(piora);
        p.setPen(Qt::NoPen);
        p.setBrush(k.czerwony);
        p.drawEllipse(QPointF(30 + i * 10, 91), 2.4, 2.4);
    }
    // body
    QPainterPath cialo;
    cialo.moveTo(22, 40);
    cialo.cubicTo(20, 62, 46, 70, 54, 52);
    cialo.cubicTo(58, 42, 50, 32, 40, 34);
    cialo.closeSubpath();
    p.setPen(QPen(k.zielony.darker(170), 0.9));
    p.setBrush(k.zielony);
    p.drawPath(cialo);
    // wing
    QPainterPath skrzydlo;
    skrzydlo.moveTo(30, 44);
    skrzydlo.cubicTo(36, 58, 48, 56, 50, 46);
    skrzydlo.cubicTo(44, 50, 36, 48, 30, 44);
    p.setBrush(k.niebieski);
    p.drawPath(skrzydlo);
    // head, crest and beak
    p.setBrush(k.czerwony);
    // Style 2 enlarges the head and the eye.
    p.drawEllipse(QPointF(52, 26), styl == 2 ? 11 : 9, styl == 2 ? 11 : 9);
    p.setPen(QPen(k.czerwony.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 17), QPointF(47, 9));
    p.drawLine(QPointF(53, 17), QPointF(54, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xA0, 0x10));
    QPolygonF dziob;
    dziob << QPointF(60, 24) << QPointF(70, 27) << QPointF(60, 30);
    p.drawPolygon(dziob);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(54, 24), styl == 2 ? 4 : 2.8, styl == 2 ? 4 : 2.8);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(55, 24), styl == 2 ? 2.2 : 1.5, styl == 2 ? 2.2 : 1.5);
    p.restore();
}

// One stem is replaced by the bird. Each entry gives centre, length, colour and an optional tilt.
// With four values the tilt keeps its default of 0. The default case, which also covers n outside
// 2–8, draws three rows of green, red and blue stems 25 units long.
void Bambusy(QPainter& p, int n, int styl) {
    const Kolory k = KoloryStylu(styl);
    const QColor G = k.zielony, R = k.czerwony, B = k.niebieski;
    struct S {
        double x, y, h;
        QColor c;
        double kat = 0;
    };
    QList<S> lista;
    switch (n) {
        case 1: Ptak(p, styl); return;
        case 2: lista = {{37.5, 29, 34, G}, {37.5, 71, 34, B}}; break;
        case 3: lista = {{37.5, 29, 34, G}, {22, 71, 34, B}, {53, 71, 34, B}}; break;
        case 4: lista = {{22, 29, 34, B}, {53, 29, 34, G}, {22, 71, 34, G}, {53, 71, 34, B}}; break;
        case 5: lista = {{17, 29, 34, G}, {58, 29, 34, B}, {37.5, 50, 34, R}, {17, 71, 34, B}, {58, 71, 34, G}}; break;
        case 6:
            for (double x : {17.0, 37.5, 58.0}) lista << S{x, 29, 34, G} << S{x, 71, 34, B};
            break;
        case 7:
            lista << S{37.5, 19, 24, R};
            for (double x : {17.0, 37.5, 58.0}) lista << S{x, 47, 24, G} << S{x, 78, 24, G};
            break;
        case 8:
            // the classic M over W
            lista = {{14, 29, 34, G}, {29, 29, 34, G, 22},  {46, 29, 34, G, -22}, {61, 29, 34, G},
                     {14, 71, 34, B}, {29, 71, 34, B, -22}, {46, 71, 34, B, 22},  {61, 71, 34, B}};
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                const double y = 20 + i * 30;
                lista << S{17, y, 25, G} << S{37.5, y, 25, R} << S{58, y, 25, B};
            }
    }
    for (const S& s : lista) Bambus(p, {s.x, s.y}, s.h, s.c, styl, s.kat);
}

// ---- characters, winds, dragons ----

const QString kLiczebniki[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// n must be 1–9 because it indexes the nine numerals. Style 2 uses its own layout and writes the
// numeral in blue. Other styles use the dark ink, and style 0 adds bold.
void Liczby(QPainter& p, int n, int styl) {
    const Kolory k = KoloryStylu(styl);
    const QString rodzina = RodzinaZnakow(styl);
    const QColor kolorLiczby = styl == 2 ? k.niebieski : k.czarny;
    if (styl == 2) {
        Napis(p, QRectF(22, 6, 48, 40), kLiczebniki[n - 1], kolorLiczby, rodzina, 40);
        Napis(p, QRectF(10, 46, 55, 48), "萬", k.czerwony, rodzina, 46);
    } else {
        Napis(p, QRectF(8, 5, 59, 42), kLiczebniki[n - 1], kolorLiczby, rodzina, 44, styl == 0);
        Napis(p, QRectF(8, 46, 59, 50), "萬", k.czerwony, rodzina, 48, styl == 0);
    }
    Indeks(p, styl, QString::number(n), k.czerwony);
}

// Draws only a frame, with no character. Style 0 uses a single thick rounded rectangle, and style
// 1 a double square frame with filled squares at the outer corners. Style 2 uses a rounded blue
// frame with a pink dotted frame inside.
void BialySmok(QPainter& p, int styl) {
    const Kolory k = KoloryStylu(styl);
    p.setBrush(Qt::NoBrush);
    if (styl == 0) {
        p.setPen(QPen(k.niebieski, 4.5));
        p.drawRoundedRect(QRectF(13, 13, W - 26, H - 26), 4, 4);
    } else if (styl == 1) {
        p.setPen(QPen(k.niebieski, 3));
        p.drawRect(QRectF(11, 11, W - 22, H - 22));
        p.setPen(QPen(k.niebieski, 1.4));
        p.drawRect(QRectF(17, 17, W - 34, H - 34));
        // the notched corners of the classic frame
        p.setBrush(k.niebieski);
        for (QPointF c : {QPointF(11, 11), QPointF(W - 11, 11), QPointF(11, H - 11), QPointF(W - 11, H - 11)}) {
            p.drawRect(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7));
        }
    } else {
        p.setPen(QPen(k.niebieski, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRoundedRect(QRectF(13, 13, W - 26, H - 26), 9, 9);
        p.setPen(QPen(QColor(0xF6, 0xB0, 0xC8), 2, Qt::DotLine, Qt::RoundCap));
        p.drawRoundedRect(QRectF(20, 20, W - 40, H - 40), 5, 5);
    }
}

// In style 2 a faint disc of the character's colour, at alpha 40, sits behind the character. The
// corner index is drawn only when a non-empty one is passed, so the dragons have none.
void Honor(QPainter& p, const QString& znak, const QColor& kolor, int styl, const QString& indeks,
           const QColor& kolorIndeksu) {
    const QString rodzina = RodzinaZnakow(styl);
    if (styl == 2) {
        p.setPen(Qt::NoPen);
        QColor tlo = kolor;
        tlo.setAlpha(40);
        p.setBrush(tlo);
        p.drawEllipse(QPointF(37.5, 54), 31, 31);
    }
    Napis(p, QRectF(6, 14, 63, 76), znak, kolor, rodzina, 60, styl == 0);
    if (!indeks.isEmpty()) Indeks(p, styl, indeks, kolorIndeksu);
}

// ---- flowers and seasons ----

void Kwiat(QPainter& p, QPointF s, double r, const QColor& platki, const QColor& srodek, int ile) {
    p.setPen(QPen(platki.darker(140), 0.6));
    p.setBrush(platki);
    for (int i = 0; i < ile; ++i) {
        const double a = i * 2 * M_PI / ile - M_PI / 2;
        p.drawEllipse(QPointF(s.x() + std::cos(a) * r * 0.6, s.y() + std::sin(a) * r * 0.6), r * 0.48, r * 0.48);
    }
    p.setBrush(srodek);
    p.drawEllipse(s, r * 0.35, r * 0.35);
}

void Galazka(QPainter& p, const QColor& kolor) {
    p.setPen(QPen(kolor, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath g;
    g.moveTo(14, 56);
    g.cubicTo(26, 48, 40, 46, 60, 22);
    p.drawPath(g);
}

void Lisc(QPainter& p, QPointF s, double dl, double kat, const QColor& kolor) {
    p.save();
    p.translate(s);
    p.rotate(kat);
    QPainterPath l;
    l.moveTo(0, 0);
    l.quadTo(dl * 0.5, -dl * 0.28, dl, 0);
    l.quadTo(dl * 0.5, dl * 0.28, 0, 0);
    p.setPen(QPen(kolor.darker(150), 0.6));
    p.setBrush(kolor);
    p.drawPath(l);
    p.restore();
}

// Draws the picture in the upper part of a bonus tile, above the character. Any code that matches
// none of the listed ones gets the snowflake, which covers "Pz".
void Obrazek(QPainter& p, const QString& rodzaj, int styl) {
    const Kolory k = KoloryStylu(styl);
    const QColor lodyga(0x5a, 0x3a, 0x20);
    const QColor zolty(0xF0, 0xB0, 0x10);
    if (rodzaj == "Cs") {  // plum blossom
        Galazka(p, lodyga);
        Kwiat(p, {28, 46}, 11, QColor(0xF0, 0x80, 0xA0), zolty, 5);
        Kwiat(p, {52, 28}, 9, QColor(0xF5, 0xA0, 0xB8), zolty, 5);
    } else if (rodzaj == "Co") {  // orchid
        for (int i = -1; i <= 1; ++i) Lisc(p, {37.5, 58}, 30, -90 + i * 32, k.zielony);
        Kwiat(p, {37.5, 30}, 12, QColor(0xB0, 0x70, 0xD0), zolty, 3);
    } else if (rodzaj == "Cc") {  // chrysanthemum
        Lisc(p, {37.5, 50}, 16, 165, k.zielony);
        Lisc(p, {37.5, 50}, 16, 15, k.zielony);
        Kwiat(p, {37.5, 36}, 17, QColor(0xF0, 0xB8, 0x20), QColor(0xC0, 0x60, 0x10), 12);
    } else if (rodzaj == "Cb") {  // bamboo branch
        Bambus(p, {37.5, 36}, 46, k.zielony, styl);
        Lisc(p, {40, 24}, 20, -20, k.zielony.lighter(120));
        Lisc(p, {36, 40}, 20, 200, k.zielony.lighter(120));
    } else if (rodzaj == "Pw") {  // spring: blossom
        Kwiat(p, {37.5, 34}, 17, QColor(0xF5, 0x9A, 0xB5), zolty, 5);
    } else if (rodzaj == "Pl") {  // summer: sun
        p.setPen(QPen(QColor(0xF0, 0x90, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawLine(QPointF(37.5 + std::cos(a) * 14, 34 + std::sin(a) * 14),
                       QPointF(37.5 + std::cos(a) * 20, 34 + std::sin(a) * 20));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF8, 0xB0, 0x20));
        p.drawEllipse(QPointF(37.5, 34), 11, 11);
    } else if (rodzaj == "Pj") {  // autumn: maple leaves
        Lisc(p, {37.5, 34}, 22, -60, QColor(0xD0, 0x50, 0x18));
        Lisc(p, {37.5, 34}, 22, -120, QColor(0xE0, 0x80, 0x20));
        Lisc(p, {37.5, 34}, 20, 10, QColor(0xB8, 0x30, 0x18));
        Lisc(p, {37.5, 34}, 20, 170, QColor(0xC8, 0x60, 0x20));
    } else {  // winter: snowflake
        p.setPen(QPen(QColor(0x40, 0x90, 0xD0), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const QPointF koniec(37.5 + std::cos(a) * 18, 34 + std::sin(a) * 18);
            p.drawLine(QPointF(37.5, 34), koniec);
            const QPointF pol(37.5 + std::cos(a) * 11, 34 + std::sin(a) * 11);
            // The two side twigs branch off at ±0.8 rad from the ray, 11 units out from the
            // centre.
            p.drawLine(pol, pol + QPointF(std::cos(a + 0.8) * 5, std::sin(a + 0.8) * 5));
            p.drawLine(pol, pol + QPointF(std::cos(a - 0.8) * 5, std::sin(a - 0.8) * 5));
        }
    }
}

void Premiowy(QPainter& p, const QString& rodzaj, int styl) {
    // clang-format off
    static const QHash<QString, QPair<QString, int>> znaki = {
            {"Cs", {"梅", 1}}, {"Co", {"蘭", 2}}, {"Cc", {"菊", 3}}, {"Cb", {"竹", 4}},
            {"Pw", {"春", 1}}, {"Pl", {"夏", 2}}, {"Pj", {"秋", 3}}, {"Pz", {"冬", 4}}};
    // clang-format on
    const Kolory k = KoloryStylu(styl);
    const bool kwiat = rodzaj.startsWith('C');
    const QColor kolorNumeru = kwiat ? k.czerwony : k.niebieski;
    Obrazek(p, rodzaj, styl);
    // QHash::value returns an empty string and 0 for a code not in the table, so an unknown code
    // draws no character and the number 0.
    const auto [znak, numer] = znaki.value(rodzaj);
    Napis(p, QRectF(10, 60, 40, 34), znak, kwiat ? k.zielony.darker(120) : k.czerwony, RodzinaZnakow(styl), 32,
          styl == 0);
    // the number stays visible in every style: players sort bonus tiles by it
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(styl == 2 ? 18 : 15);
    p.setFont(f);
    p.setPen(kolorNumeru);
    p.drawText(QRectF(50, 64, 20, 28), Qt::AlignCenter, QString::number(numer));
}

}  // namespace

QImage RysujKamien(const QString& rodzaj, int styl, QSize rozmiar) {
    // The large image is 300 × 400. It is filled with white so that the opaque background survives
    // the smooth scaling.
    QImage duzy(int(W * SKALA), int(H * SKALA), QImage::Format_ARGB32_Premultiplied);
    duzy.fill(Qt::white);
    {
        QPainter p(&duzy);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(SKALA, SKALA);
        Lico(p, styl);
        const Kolory k = KoloryStylu(styl);
        // rodzaj must be non-empty. For codes without a number, such as "Sc", toInt gives n = 0,
        // which those branches do not use.
        const QChar kolor = rodzaj[0];
        const int n = rodzaj.mid(1).toInt();
        if (kolor == 'K' || kolor == 'B') {
            // styles with a corner number shrink the pattern a little to leave the corner free
            p.save();
            if (styl != 1) {
                // This scales the pattern about the face centre and shifts it 3 right and 4 down.
                // The corner (0, 0) moves to (8.25, 10), leaving the top-left corner free for the
                // index, and (75, 100) lands at (72.75, 98).
                p.translate(W / 2 + 3, H / 2 + 4);
                p.scale(0.86, 0.88);
                p.translate(-W / 2, -H / 2);
            }
            if (kolor == 'K')
                Kolka(p, n, styl);
            else
                Bambusy(p, n, styl);
            p.restore();
            // The index is drawn after restore, so it keeps its full size and position.
            Indeks(p, styl, QString::number(n), k.czerwony);
        } else if (kolor == 'L') {
            Liczby(p, n, styl);
        } else if (rodzaj == "Sc") {
            Honor(p, "中", k.czerwony, styl, "", k.czerwony);
        } else if (rodzaj == "Sz") {
            Honor(p, "發", k.zielony, styl, "", k.zielony);
        } else if (rodzaj == "Sb") {
            BialySmok(p, styl);
        } else if (kolor == 'W') {
            static const QHash<QChar, QPair<QString, QString>> wiatry = {
                {'e', {"東", "E"}}, {'s', {"南", "S"}}, {'w', {"西", "W"}}, {'n', {"北", "N"}}};
            // The lowercase second character selects the wind. An unknown one gives empty strings,
            // which draws nothing and skips the index.
            const auto [znak, litera] = wiatry.value(rodzaj[1]);
            Honor(p, znak, styl == 2 ? k.niebieski.darker(120) : k.czarny, styl, litera, k.czerwony);
        } else {
            Premiowy(p, rodzaj, styl);
        }
    }
    // Scaling ignores the aspect ratio, so a size that is not 3:4 stretches the face.
    return duzy.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
