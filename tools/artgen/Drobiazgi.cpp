/*
 * Paints the small images of the interface, the game icon and the table's glyphs with QPainter.
 * Each Rysuj function builds a fresh image of the asked size with NowyObraz, paints through the
 * painter p of a Plotno made with the render hints it needs, and returns plotno.Obraz(). Colours
 * come from paleta, while filled balls, shadowed text, fitted fonts and lacquer fills come from
 * helpers in Pedzel. The functions share no state and may be called in any order. All shapes are
 * placed as fractions of the width and height, so one function serves every size.
 */
#include "tools/artgen/Drobiazgi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"

// An upward arrow: the tip sits at (w/2, 3), the shoulders at 52% of the height, and the shaft
// spans 32% to 68% of the width. For a 40x40 image that gives the tip at (20, 3), the shoulders at
// y 20.8, and the shaft from x 12.8 to 27.2 down to y 36.
QImage RysujStrzalke(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    QPolygonF s;
    s << QPointF(w / 2, 3) << QPointF(w - 4, h * 0.52) << QPointF(w * 0.68, h * 0.52) << QPointF(w * 0.68, h - 4)
      << QPointF(w * 0.32, h - 4) << QPointF(w * 0.32, h * 0.52) << QPointF(4, h * 0.52);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, paleta::zlotoJasne);
    g.setColorAt(1, paleta::zlotoCiemne);
    // The 3-pixel pen reaches 1.5 pixels past the outline, so the 3- and 4-pixel insets keep the
    // stroke inside the image.
    p.setPen(QPen(paleta::lakierCiemny, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(s);
    return plotno.Obraz();
}

// A pill-shaped bubble, its corner radius half its height, with the exclamation fitted to the
// space left by 7 pixels at each side and 2 at top and bottom.
QImage RysujDymek(QSize rozmiar, const QString& okrzyk) {
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // The one-pixel inset keeps the 1.6-pixel pen from being clipped at the image edge.
    const QRectF r(1, 1, rozmiar.width() - 2, rozmiar.height() - 2);
    p.setPen(QPen(paleta::zlotoCiemne, 1.6));
    p.setBrush(paleta::kosc);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setFont(DopasowanaCzcionka("DejaVu Sans", okrzyk, r.width() - 14, r.height() - 4, r.height() * 0.8));
    TekstZCieniem(p, r, okrzyk, QColor(0xB0, 0x10, 0x10), QColor(0, 0, 0, 60));
    return plotno.Obraz();
}

QImage RysujPilke(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    // Half the shorter side less half a pixel, so a non-square image still gets a round ball that
    // fits.
    const double r = std::min(w, h) / 2 - 0.5;
    const QPointF s(w / 2, h / 2);
    Kula(p, s, r, 1.4, paleta::jadeitJasny.lighter(140), paleta::jadeit.darker(130));
    return plotno.Obraz();
}

QImage RysujMieszek(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    QPainterPath worek;
    // The sack is two cubic curves from the neck at (0.35w, 0.3h) down to about 0.96h and back up
    // to (0.65w, 0.3h). It is drawn before the gold band and knot so they cover its top.
    worek.moveTo(w * 0.35, h * 0.3);
    worek.cubicTo(w * 0.02, h * 0.5, w * 0.05, h * 0.98, w * 0.5, h * 0.96);
    worek.cubicTo(w * 0.95, h * 0.98, w * 0.98, h * 0.5, w * 0.65, h * 0.3);
    worek.closeSubpath();
    p.setPen(QPen(paleta::lakierCiemny, 0.8));
    p.setBrush(QColor(0xC0, 0x28, 0x20));
    p.drawPath(worek);
    p.setBrush(paleta::zloto);
    p.drawRect(QRectF(w * 0.32, h * 0.22, w * 0.36, h * 0.1));
    p.drawEllipse(QPointF(w * 0.5, h * 0.12), w * 0.16, h * 0.1);
    p.setPen(QPen(paleta::zloto, 1));
    p.drawEllipse(QPointF(w * 0.5, h * 0.66), w * 0.12, w * 0.12);
    return plotno.Obraz();
}

QImage RysujZegar(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztalty);
    QPainter& p = plotno.p;
    const QPointF s(w / 2, h / 2);
    const double r = std::min(w, h) / 2 - 2;
    p.setPen(QPen(paleta::zloto, 2.5));
    p.setBrush(paleta::lakierCiemny);
    p.drawEllipse(s, r, r);
    p.setPen(QPen(paleta::zlotoJasne, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks at 30-degree steps. The ticks at i = 0, 3, 6 and 9 start at 0.72r instead
        // of 0.82r, so the quarter marks are longer; all end at 0.92r.
        const double a = i * M_PI / 6;
        const double d = i % 3 ? 0.82 : 0.72;
        p.drawLine(QPointF(s.x() + std::cos(a) * r * d, s.y() + std::sin(a) * r * d),
                   QPointF(s.x() + std::cos(a) * r * 0.92, s.y() + std::sin(a) * r * 0.92));
    }
    p.setPen(QPen(paleta::zloto, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt's y axis points down, so this hand points straight up and the next one points toward the
    // lower right.
    p.drawLine(s, s + QPointF(0, -r * 0.62));
    p.setPen(QPen(paleta::jadeitJasny, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s, s + QPointF(r * 0.45, r * 0.2));
    return plotno.Obraz();
}

QImage RysujKompas(QSize rozmiar, const QString& wariant) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    const QPointF s(w / 2, h / 2);
    const double r = std::min(w, h) / 2 - 1.5;
    QRadialGradient g(s, r);
    g.setColorAt(0, paleta::lakierJasny);
    g.setColorAt(1, paleta::lakierCiemny);
    p.setPen(QPen(paleta::zloto, 2));
    p.setBrush(g);
    p.drawEllipse(s, r, r);
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.drawLine(s + QPointF(-r * 0.5, -r * 0.5), s + QPointF(r * 0.5, r * 0.5));
    p.drawLine(s + QPointF(r * 0.5, -r * 0.5), s + QPointF(-r * 0.5, r * 0.5));
    const QString wiatry = "ESWN";
    // The variant picks which wind sits at the bottom, with the rest following clockwise. For
    // wariant "2", v is 1, giving S at the bottom, W on the right, N at the top and E on the left.
    const int v = wariant.toInt() - 1;
    // bottom, right, top, left
    const QPointF miejsca[] = {{0, r * 0.62}, {r * 0.64, 0}, {0, -r * 0.62}, {-r * 0.64, 0}};
    QFont f("DejaVu Sans");
    f.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const QChar litera = wiatry[(v + i) % 4];
        // The bottom letter is larger (19 against 14 pixels) and drawn in red, marking it apart
        // from the three gold ones.
        f.setPixelSize(i == 0 ? 19 : 14);
        p.setFont(f);
        // A 22x22 box centred on each slot, wide enough for the 19-pixel letter.
        const QRectF pole(s + miejsca[i] - QPointF(11, 11), QSizeF(22, 22));
        TekstZCieniem(p, pole, litera, i == 0 ? QColor(0xFF, 0x50, 0x30) : paleta::zloto, Qt::black);
    }
    return plotno.Obraz();
}

QImage RysujGlif(QSize rozmiar, const QString& znak, const QString& zestaw) {
    // Only text antialiasing and full hinting, with the baseline at y 11, keep a 12-pixel glyph
    // crisp on whole pixels.
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), QPainter::TextAntialiasing);
    QPainter& p = plotno.p;
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(12);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(zestaw == "z" ? paleta::zloto : paleta::czerwonyGlif);
    p.drawText(QPointF(0, 11), znak);
    return plotno.Obraz();
}

namespace {

// The width of the table's cell for a character, in the table's pixels.
int SzerokoscKomorkiStolu(const QString& znak) {
    // The three narrowest cells match the characters RysujGlifStolu draws by hand. Any other
    // string, including one of several characters, gets the full 14.
    if (znak == "1" || znak == ":" || znak == ".") return 3;
    if (znak == "i" || znak == "I") return 5;
    if (znak == "(" || znak == ")") return 7;
    return 14;
}

}  // namespace

QImage RysujGlifStolu(QSize rozmiar, const QString& znak, const QString& zestaw) {
    constexpr double wysokoscKomorki = 14, linia = 11;
    const double szerokosc = SzerokoscKomorkiStolu(znak);
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainter& p = plotno.p;
    // Scaling makes the rest of the drawing work in cell units, with the cell's width by 14
    // filling the image. For example, "1" in a 6x28 image is scaled 2 in both directions.
    p.scale(rozmiar.width() / szerokosc, rozmiar.height() / wysokoscKomorki);
    const QColor kolor = zestaw == "z" ? paleta::zloto : paleta::czerwonyGlif;
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    // Three pixels hold no font's glyph: the narrow characters are drawn by hand, a "1" with
    // its flag and foot so that it never reads as a bar.
    if (znak == "1") {
        // The stem of the "1" runs from y 2 down to the baseline at 11. The flag and the 3-wide
        // foot added next tell it apart from a bar.
        p.drawRect(QRectF(1, 2, 1.4, linia - 2));
        p.drawPolygon(QPolygonF({{0, 4.2}, {1, 2}, {2.4, 2}, {1, 4.6}, {0, 5.2}}));
        p.drawRect(QRectF(0, linia - 1.2, 3, 1.2));
    } else if (znak == ":") {
        p.drawEllipse(QRectF(0.4, 3.6, 2.2, 2.2));
        p.drawEllipse(QRectF(0.4, linia - 2.2, 2.2, 2.2));
    } else if (znak == ".") {
        p.drawEllipse(QRectF(0.4, linia - 2.2, 2.2, 2.2));
    } else {
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(13);
        f.setHintingPreference(QFont::PreferNoHinting);
        QPainterPath sciezka;
        sciezka.addText(0, 0, f, znak);
        // Centred across the cell on the common baseline; a glyph wider than its cell is
        // narrowed to fit, and one taller (a capital with an accent) is lowered to fit, never cut.
        const QRectF ramka = sciezka.boundingRect();
        // Shrinks only, never enlarges. A glyph 16 units wide in a 14 cell is scaled by 13/16 =
        // 0.8125.
        const double zmiesc = std::min(1.0, (szerokosc - 1) / ramka.width());
        // addText put the baseline at y 0, so -ramka.top() is the glyph's height above it. A top
        // at -12 gives 10.5/12 = 0.875.
        const double zmiescWPionie = std::min(1.0, (linia - 0.5) / -ramka.top());
        QTransform t;
        // The transform applies the last translate first: it moves the glyph's centre to x 0,
        // scales about the baseline, then moves to the cell's centre on the baseline. No vertical
        // shift comes before the scaling, so the baseline stays on linia.
        t.translate(szerokosc / 2, linia);
        t.scale(zmiesc, zmiescWPionie);
        t.translate(-ramka.center().x(), 0);
        p.drawPath(t.map(sciezka));
    }
    return plotno.Obraz();
}

QImage RysujIkoneGry(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // A lacquer square with a gold edge, an ivory tile on it bearing the game's red "Q".
    const QRectF tlo(w * 0.02, h * 0.02, w * 0.96, h * 0.96);
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(tlo, w * 0.18, h * 0.18);
    LakierWKsztalcie(p, ksztalt, tlo, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(paleta::zloto, w * 0.03));
    p.drawPath(ksztalt);
    const QRectF kamien(w * 0.22, h * 0.12, w * 0.56, h * 0.76);
    p.setPen(Qt::NoPen);
    p.setBrush(paleta::jadeit);
    // Three rounded rectangles painted back to front: a jade edge offset by 3.5%, a shadow offset
    // by 1.5%, then the ivory face, each covering most of the one before.
    p.drawRoundedRect(kamien.translated(w * 0.035, h * 0.035), w * 0.07, h * 0.07);
    p.setBrush(paleta::koscCien);
    p.drawRoundedRect(kamien.translated(w * 0.015, h * 0.015), w * 0.07, h * 0.07);
    p.setBrush(paleta::kosc);
    p.drawRoundedRect(kamien, w * 0.07, h * 0.07);
    // The letter's box is inset 4% of the width and 5% of the height inside the tile, and the font
    // is fitted to that box.
    const QRectF napis = kamien.adjusted(w * 0.04, h * 0.05, -w * 0.04, -h * 0.05);
    p.setFont(DopasowanaCzcionka("DejaVu Serif", "Q", napis.width(), napis.height(), h * 0.6));
    p.setPen(paleta::czerwonyGlif);
    p.drawText(napis, Qt::AlignCenter, "Q");
    return plotno.Obraz();
}
