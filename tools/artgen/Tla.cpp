/*
 * Draws the large pictures: the table frames, tile sides and backs, the cloths, the floor, the
 * previews and the window backgrounds. Most functions make an image of the asked size, paint it
 * through a Plotno's painter `p` with shared helpers such as LakierWKsztalcie, ZlotaRamka,
 * Ornament and TekstZCieniem, and return it through Obraz(). RysujSukno and RysujPodloge instead
 * write pixels straight into scan lines, and RysujSukno then paints its gold borders over them.
 * Some pictures are built from others: RysujStroneInfo and RysujTloMenu start from RysujEkran, and
 * the previews and the menu draw tiles from RysujKamien into themselves.
 */
#include "tools/artgen/Tla.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "tools/artgen/Kamienie.h"
#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"

namespace {

const QString kRodzina = "DejaVu Sans";
const QString kRodzinaSzeryf = "DejaVu Serif";

// Only "2", "3" and "4" are recognised; any other string, "1" and the empty string included, gets
// the last colour.
QColor KolorKamieni(const QString& kolor) {
    if (kolor == "2") return QColor(0x1c, 0x4a, 0x8c);
    if (kolor == "3") return QColor(0x9a, 0x1e, 0x1e);
    if (kolor == "4") return QColor(0x6a, 0x6a, 0x6a);
    return QColor(0x17, 0x7a, 0x4c);
}

// Same keys as KolorKamieni, and every channel here is lower than the matching tile colour, so
// tiles stand out on the cloth of the same number.
QColor KolorSukna(const QString& kolor) {
    if (kolor == "2") return QColor(0x16, 0x3a, 0x6e);
    if (kolor == "3") return QColor(0x6e, 0x16, 0x16);
    if (kolor == "4") return QColor(0x4a, 0x4c, 0x4e);
    return QColor(0x12, 0x5a, 0x38);
}

// The font is fitted to the rectangle, with 0.8 of its height passed as the size argument; the
// gold text gets a mostly opaque black shadow.
void Tytul(QPainter& p, const QRectF& r, const QString& tytul) {
    p.setFont(DopasowanaCzcionka(kRodzinaSzeryf, tytul, r.width(), r.height(), r.height() * 0.8));
    TekstZCieniem(p, r, tytul, paleta::zloto, QColor(0, 0, 0, 200));
}

// Used both to cut the window out of the frame and to stroke its rim, so the two shapes line up.
QPainterPath Okno(const QRectF& r, double promien) {
    QPainterPath s;
    s.addRoundedRect(r, promien, promien);
    return s;
}

// A recessed lacquer plate where the overlay draws text.
void Plyta(QPainter& p, const QRectF& r) {
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.setBrush(QColor(0x0c, 0x05, 0x04, 220));
    p.drawRoundedRect(r, 6, 6);
}

}  // namespace

// The plates, the title and the ornaments are placed at fixed pixels, with the rightmost plate
// ending at x 978, so only the window scales with the size.
QImage RysujRamke(QSize rozmiar, const QString& tytul) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // lacquer everywhere but the window over the table
    const QRectF okno(16, 118, w - 32, h - 118 - 56);
    // A full rectangle minus the rounded window leaves a ring; the lacquer fills only the ring and
    // the window area stays as NowyObraz made it. Example: at 1000x700 the window spans x 16..984
    // and y 118..644.
    QPainterPath rama;
    rama.addRect(QRectF(0, 0, w, h));
    rama = rama.subtracted(Okno(okno, 18));
    LakierWKsztalcie(p, rama, QRectF(0, 0, w, h), 7);
    ZlotaRamka(p, QRectF(0, 0, w, h), 10);
    // gold rim around the window
    p.setBrush(Qt::NoBrush);
    // A wide dark stroke and then a thin gold one on the same path give a dark band with a gold
    // line down its middle. The path is the window grown by 2 px with radius 20 instead of 18, so
    // it stays concentric with the cut.
    p.setPen(QPen(paleta::zlotoCiemne, 4));
    p.drawPath(Okno(okno.adjusted(-2, -2, 2, 2), 20));
    p.setPen(QPen(paleta::zloto, 1.2));
    p.drawPath(Okno(okno.adjusted(-2, -2, 2, 2), 20));
    // plates for the players' panel, the clocks and the hand number
    Plyta(p, QRectF(26, 16, 320, 96));
    Plyta(p, QRectF(694, 30, 118, 32));
    Plyta(p, QRectF(800, 76, 178, 30));
    Tytul(p, QRectF(360, 28, 326, 40), tytul);
    // The connecting line runs from 392 to 654, stopping 12 px short of each ornament centre so it
    // does not cross them.
    for (double x : {380.0, 666.0}) Ornament(p, x, 84, 10, paleta::zlotoCiemne);
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.drawLine(QPointF(392, 84), QPointF(654, 84));
    return plotno.Obraz();
}

// Only the panel right of x 840 is painted; everything to its left is left as NowyObraz made it.
QImage RysujRamkeBoczna(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    const QRectF panel(840, 0, w - 840, h);
    TloLakieru(p, panel, 11);
    // Same double stroke as the frame's window rim: a dark 4 px line under a thin gold one along
    // the panel's left edge.
    p.setPen(QPen(paleta::zlotoCiemne, 4));
    p.drawLine(QPointF(842, 0), QPointF(842, h));
    p.setPen(QPen(paleta::zloto, 1.2));
    p.drawLine(QPointF(842, 0), QPointF(842, h));
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(10, 8, -8, -8), 8, 8);
    // One ornament, in the gap between the last score (its row ends at 201 + 3 * 42) and
    // the clock (353): anywhere higher or lower it would sit under a score or a clock digit.
    Ornament(p, panel.center().x(), 340, 8, paleta::zlotoCiemne);
    return plotno.Obraz();
}

// The vertical gradient is dark, light, dark; the horizontal overlay darkens only the outer 8% at
// each end.
QImage RysujBokKamienia(QSize rozmiar, const QString& kolor) {
    // symmetric in both directions, so it reads the same whichever way it is mapped
    const double w = rozmiar.width(), h = rozmiar.height();
    const QColor c = KolorKamieni(kolor);
    // The image is created without a fill; the first fillRect covers every pixel, so no unset
    // pixel reaches the result.
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), {});
    QPainter& p = plotno.p;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, c.darker(125));
    g.setColorAt(0.5, c.lighter(112));
    g.setColorAt(1, c.darker(125));
    p.fillRect(QRectF(0, 0, w, h), g);
    QLinearGradient boki(0, 0, w, 0);
    boki.setColorAt(0, QColor(0, 0, 0, 70));
    boki.setColorAt(0.08, QColor(0, 0, 0, 0));
    boki.setColorAt(0.92, QColor(0, 0, 0, 0));
    boki.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, w, h), boki);
    return plotno.Obraz();
}

QImage RysujSpodKamienia(QSize rozmiar, const QString& kolor) {
    const double w = rozmiar.width(), h = rozmiar.height();
    const QColor c = KolorKamieni(kolor);
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztalty);
    QPainter& p = plotno.p;
    // The radius is 0.7 of the height, so the gradient still reaches the corners of a tall back:
    // for 60x80 the centre is (30,40) and the radius is 56, while the corner lies 50 px away.
    QRadialGradient g(w / 2, h / 2, h * 0.7);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(130));
    p.fillRect(QRectF(0, 0, w, h), g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.lighter(140), 6));
    // Two nested rounded outlines: a light one inset 12% / 9% and a dark one inset 17% / 12.5%,
    // both proportional to the size.
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.09, w * 0.76, h * 0.82), 24, 24);
    p.setPen(QPen(c.darker(150), 3));
    p.drawRoundedRect(QRectF(w * 0.17, h * 0.125, w * 0.66, h * 0.75), 18, 18);
    return plotno.Obraz();
}

QImage RysujSukno(QSize rozmiar, const QString& kolor) {
    const double w = rozmiar.width(), h = rozmiar.height();
    const QColor c = KolorSukna(kolor);
    // felt: a soft light in the middle and a fine weave kept smooth so it compresses well
    QImage img(rozmiar, QImage::Format_RGB32);
    // The seed depends only on the colour string, so each run gives the same noise for a colour. A
    // string that does not parse gives toUInt() 0, and all such strings then share the seed 0.
    QRandomGenerator los(kolor.toUInt() * 977u);
    for (int y = 0; y < rozmiar.height(); ++y) {
        QRgb* wiersz = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < rozmiar.width(); ++x) {
            const double dx = (x - w / 2) / w, dy = (y - h / 2) / h;
            // The light is 1.12 at the centre and falls with distance. At a corner dx = dy = 0.5,
            // giving 1.12 - 0.55 * 0.5 = 0.845.
            const double swiatlo = 1.12 - 0.55 * (dx * dx + dy * dy);
            // The weave adds +0.03 on every fourth diagonal (x+y) and -0.02 on every sixth
            // anti-diagonal (x-y). For negative x-y, C++ `%` is negative or zero, but `== 0` still
            // picks exact multiples.
            const double splot = ((x + y) % 4 == 0 ? 0.03 : 0) + ((x - y) % 6 == 0 ? -0.02 : 0);
            // bounded(100) gives 0..99, so the noise ranges from -50/2500 = -0.02 to 49/2500 =
            // 0.0196.
            const double szum = (los.bounded(100) - 50) / 2500.0;
            const double m = swiatlo + splot + szum;
            // The clamp keeps each scaled channel inside 0..255, whatever m comes to.
            wiersz[x] = qRgb(std::clamp(int(c.red() * m), 0, 255), std::clamp(int(c.green() * m), 0, 255),
                             std::clamp(int(c.blue() * m), 0, 255));
        }
    }
    Plotno plotno(std::move(img), kKsztalty);
    QPainter& p = plotno.p;
    p.setBrush(Qt::NoBrush);
    // The two gold borders are inset a fixed 40 and 56 px, so the cloth must be well over 112 px
    // in each direction.
    p.setPen(QPen(QColor(0xD8, 0xA8, 0x40, 150), 5));
    p.drawRoundedRect(QRectF(40, 40, w - 80, h - 80), 30, 30);
    p.setPen(QPen(QColor(0xD8, 0xA8, 0x40, 90), 2));
    p.drawRoundedRect(QRectF(56, 56, w - 112, h - 112), 22, 22);
    return plotno.Obraz();
}

// Every pixel is written in the loop, so the uninitialised RGB32 image needs no fill.
QImage RysujPodloge(QSize rozmiar) {
    // dark wood boards; every stripe runs the whole height, so the picture tiles seamlessly
    QImage img(rozmiar, QImage::Format_RGB32);
    const int w = rozmiar.width(), h = rozmiar.height();
    // Four boards across. The width must be at least 4 so that `deska` is nonzero for the
    // divisions below.
    const int deska = w / 4;
    for (int y = 0; y < h; ++y) {
        QRgb* wiersz = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int nr = x / deska;
            const double slojeX = std::sin((x * 0.9 + nr * 13) * 0.7) * 0.05;
            // Over the height there are exactly 2 or 3 sine periods, alternating by board, so the
            // first and last rows match; that is what lets the picture repeat vertically.
            const double slojeY = std::sin((y + nr * 19) * 2 * M_PI / h * (2 + nr % 2)) * 0.06;
            // Odd boards are 0.06 brighter, so neighbouring boards differ.
            double m = 0.95 + slojeX + slojeY + (nr % 2 ? 0.06 : 0);
            // The first column of each board is forced dark, drawing the joint between boards.
            if (x % deska == 0) m = 0.55;
            wiersz[x] = qRgb(std::clamp(int(0x5a * m), 0, 255), std::clamp(int(0x36 * m), 0, 255),
                             std::clamp(int(0x1e * m), 0, 255));
        }
    }
    return img;
}

// Builds a small preview card: a table with seven tiles on it and the title on top.
QImage RysujPodglad(QSize rozmiar, const QString& tytul) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztaltyITekst);
    QPainter& p = plotno.p;
    TloLakieru(p, QRectF(0, 0, w, h), 3);
    // a small table with a row of tiles
    const QRectF stol(12, 26, w - 24, h - 40);
    p.setPen(QPen(paleta::zlotoCiemne, 2));
    p.setBrush(KolorSukna("1"));
    p.drawRoundedRect(stol, 6, 6);
    // The tile row is chosen by substrings of the title, and the first match wins: a title
    // containing "Riichi" takes the first row even if it also contains "japo". Any other title
    // gets the last row.
    const QStringList rzad = tytul.contains("Riichi") ? QStringList{"K1", "K9", "L1", "L9", "B1", "Sc", "We"}
                             : tytul.contains("japo") ? QStringList{"L2", "L3", "L4", "Pw", "Sz", "Sz", "Sz"}
                             : tytul.contains("hong") ? QStringList{"B5", "B5", "B5", "Ws", "Ws", "Cs", "K7"}
                                                      : QStringList{"K1", "K2", "K3", "Sb", "Sb", "Sb", "Wn"};
    // Each tile gets an equal share of the table width minus 10 px on each side. The tile is drawn
    // at 3x4 times that share and then scaled down into a rectangle about kw by 4/3 kw.
    const double kw = (stol.width() - 20) / rzad.size();
    for (int i = 0; i < rzad.size(); ++i) {
        const QImage k = RysujKamien(rzad[i], 0, QSize(int(kw * 3), int(kw * 4)));
        // The top sits 0.66 kw above the table's centre and the height is about 1.33 kw, so the
        // tiles are centred vertically.
        const QRectF cel(stol.left() + 10 + i * kw, stol.center().y() - kw * 0.66, kw - 1, kw * 4 / 3 - 1);
        p.drawImage(cel, k);
    }
    p.setFont(DopasowanaCzcionka(kRodzinaSzeryf, tytul, w - 10, 20, 15));
    TekstZCieniem(p, QRectF(0, 3, w, 20), tytul, paleta::zloto, Qt::black);
    CienkaRamka(p, w, h);
    return plotno.Obraz();
}

// The tile is 30x40 with its left edge at w/2 - 15, so it is centred horizontally. Its top is at
// h/2 - 34, so it ends at h/2 + 6, above the text band that starts at h/2 + 14.
QImage RysujBrakPodgladu(QSize rozmiar, const QString& tekst) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztaltyITekst);
    QPainter& p = plotno.p;
    LakierWRamce(p, w, h, 5);
    const QImage k = RysujKamien("Sz", 1, QSize(30, 40));
    p.setOpacity(0.8);
    p.drawImage(QPointF(w / 2 - 15, h / 2 - 34), k);
    p.setOpacity(1);
    p.setFont(DopasowanaCzcionka(kRodzina, tekst, w - 12, 16, 12));
    TekstZCieniem(p, QRectF(0, h / 2 + 14, w, 18), tekst, paleta::zloto, Qt::black);
    return plotno.Obraz();
}

QImage RysujEkran(QSize rozmiar, const QString& tytul, bool nieprzezroczysty) {
    const double w = rozmiar.width(), h = rozmiar.height();
    QImage img = NowyObraz(rozmiar.width(), rozmiar.height());
    // Filling first means the corners outside the rounded lacquer keep the dark colour instead of
    // staying as NowyObraz made them.
    if (nieprzezroczysty) img.fill(paleta::lakierCiemny);
    Plotno plotno(std::move(img), kKsztaltyITekst);
    QPainter& p = plotno.p;
    const QRectF r(0, 0, w, h);
    // The corner radius is at most 14 and at most an eighth of the shorter side. Example: 100x60
    // gives 7.5, and any screen whose shorter side is 112 or more gives 14.
    const double promien = std::min(14.0, std::min(w, h) / 8);
    LakierWKsztalcie(p, Okno(r, promien), r, uint(w * 31 + h));
    ZlotaRamka(p, r, promien);
    // A title band with a rule and ornaments appears only when the screen is at least 200 px tall.
    // Shorter screens get a small single-line title at the top, and an empty title draws nothing.
    if (!tytul.isEmpty() && h >= 200) {
        Tytul(p, QRectF(w * 0.2, 12, w * 0.6, 30), tytul);
        p.setPen(QPen(paleta::zlotoCiemne, 1));
        p.drawLine(QPointF(w * 0.22, 46), QPointF(w * 0.78, 46));
        // The rule runs from 0.22 to 0.78 of the width, leaving a gap around each ornament at 0.2
        // and 0.8.
        Ornament(p, w * 0.2, 46, 8, paleta::zlotoCiemne);
        Ornament(p, w * 0.8, 46, 8, paleta::zlotoCiemne);
    } else if (!tytul.isEmpty()) {
        p.setFont(DopasowanaCzcionka(kRodzina, tytul, w - 40, 14, 12));
        TekstZCieniem(p, QRectF(0, 8, w, 16), tytul, paleta::zloto, Qt::black);
    }
    return plotno.Obraz();
}

QImage RysujStroneInfo(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    // Starts from the opaque screen with no title, so the page is drawn over a finished frame with
    // filled corners.
    Plotno plotno(RysujEkran(rozmiar, QString(), true), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // the close button stays on the lacquer below the page
    const QRectF strona(24, 10, w - 48, h - 52);
    QLinearGradient g(strona.topLeft(), strona.bottomLeft());
    g.setColorAt(0, QColor(0xF7, 0xF0, 0xE1));
    g.setColorAt(1, QColor(0xEC, 0xE1, 0xCB));
    p.setPen(QPen(paleta::zlotoCiemne, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(strona, 8, 8);
    return plotno.Obraz();
}

QImage RysujTloGlowne(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    // RGB32 gives an opaque picture, and the gradient fills every pixel before the lattice goes
    // on.
    Plotno plotno(QImage(rozmiar, QImage::Format_RGB32), kKsztalty);
    QPainter& p = plotno.p;
    QRadialGradient g(w / 2, h * 0.45, w * 0.7);
    g.setColorAt(0, paleta::lakier);
    g.setColorAt(1, paleta::lakierCiemny.darker(140));
    p.fillRect(QRectF(0, 0, w, h), g);
    // a faint lattice of the classic window pattern
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x10, 28), 2));
    for (double x = 0; x < w; x += 96) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += 96) p.drawLine(QPointF(0, y), QPointF(w, y));
    // Ornaments sit at the centres of the 96 px cells, offset 48 from the grid lines.
    for (double x = 48; x < w; x += 96) {
        for (double y = 48; y < h; y += 96) Ornament(p, x, y, 14, QColor(0xA8, 0x6A, 0x10, 40));
    }
    return plotno.Obraz();
}

QImage RysujTloMenu(QSize rozmiar, const QString& tytul) {
    const double w = rozmiar.width();
    // Starts from the screen with no title and transparent corners; this function draws its own
    // larger title at y 40..100.
    Plotno plotno(RysujEkran(rozmiar, QString()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    p.setFont(DopasowanaCzcionka(kRodzinaSzeryf, tytul, w * 0.7, 52, 46));
    TekstZCieniem(p, QRectF(0, 40, w, 60), tytul, paleta::zloto, QColor(0, 0, 0, 220));
    // three tiles as the emblem under the title
    const QStringList godlo{"Sc", "Sz", "Sb"};
    for (int i = 0; i < 3; ++i) {
        const QImage k = RysujKamien(godlo[i], 1, QSize(30, 40));
        // The three 30 px tiles step by 33, so the group spans 96 px from w/2 - 48 to w/2 + 48 and
        // is centred.
        p.drawImage(QPointF(w / 2 - 48 + i * 33, 110), k);
    }
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    // The divider at y 166 sits below the tiles, which end at 110 + 40 = 150.
    p.drawLine(QPointF(w * 0.15, 166), QPointF(w * 0.85, 166));
    return plotno.Obraz();
}

QImage RysujListePremii(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztalty);
    QPainter& p = plotno.p;
    p.fillRect(QRectF(0, 0, w, h), QColor(0x10, 0x08, 0x07));
    // Bands 9 px tall repeat every 18 px, giving alternating lighter and darker rows.
    for (double y = 0; y < h; y += 18) p.fillRect(QRectF(0, y, w, 9), QColor(0x18, 0x0c, 0x0a));
    CienkaRamka(p, w, h, 6);
    return plotno.Obraz();
}

QImage RysujNapis(QSize rozmiar, const QString& tekst) {
    // Only text antialiasing is on, since nothing but text is drawn.
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), QPainter::TextAntialiasing);
    QPainter& p = plotno.p;
    // The font is fitted to the width less 2 px and to the full height; the text is right-aligned
    // and centred vertically.
    p.setFont(DopasowanaCzcionka(kRodzina, tekst, rozmiar.width() - 2, rozmiar.height(), 16));
    TekstZCieniem(p, QRectF(0, 0, rozmiar.width(), rozmiar.height()), tekst, paleta::zloto, Qt::black,
                  Qt::AlignRight | Qt::AlignVCenter);
    return plotno.Obraz();
}

QImage RysujZamykanie(QSize rozmiar) {
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    Panel(p, r, 3, Odcien::Lakier, 1);
    p.setPen(QPen(paleta::zloto, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The cross is inset 5 px on every side inside the lacquer panel.
    Krzyzyk(p, r.adjusted(5, 5, -5, -5));
    return plotno.Obraz();
}

QImage RysujPasek(QSize rozmiar, const QString& czesc) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztalty);
    QPainter& p = plotno.p;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, paleta::lakierJasny);
    g.setColorAt(1, paleta::lakierCiemny);
    p.fillRect(QRectF(0, 0, w, h), g);
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    // The lines sit at half-pixel offsets, so the 1 px pen covers exactly one pixel row or column
    // instead of blurring across two.
    p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    // "left" adds a left border and an ornament centred in the square at the left end, and "close"
    // adds a right border and a cross centred in the piece. Any other part, "middle" included, has
    // only the top and bottom lines.
    if (czesc == "left") {
        p.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
        Ornament(p, h / 2, h / 2, h * 0.4, paleta::zloto);
    } else if (czesc == "close") {
        p.drawLine(QPointF(w - 0.5, 0), QPointF(w - 0.5, h));
        const QRectF x(w / 2 - h * 0.22, h * 0.28, h * 0.44, h * 0.44);
        p.setPen(QPen(paleta::zloto, 2, Qt::SolidLine, Qt::RoundCap));
        Krzyzyk(p, x);
    }
    return plotno.Obraz();
}

QImage RysujKrawedz(QSize rozmiar, const QString& czesc) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), {});
    QPainter& p = plotno.p;
    p.fillRect(QRectF(0, 0, w, h), paleta::lakierCiemny);
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    // The corner pieces draw their side line plus, through startsWith("bottom"), the bottom line;
    // a plain "bottom" draws only the bottom line.
    if (czesc == "left" || czesc == "bottomleft") p.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
    if (czesc == "right" || czesc == "bottomright") p.drawLine(QPointF(w - 0.5, 0), QPointF(w - 0.5, h));
    if (czesc.startsWith("bottom")) p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    return plotno.Obraz();
}
