/*
 * Draws the installer wizard's artwork. The skin is one lacquered, gold-framed body with the
 * rectangles from kOtwory cut out, so the wizard's own controls show through. Each cut-out also
 * gets a gold edge drawn just outside it, so the same table both shapes the holes and decorates
 * them. Buttons, brand panels and the page dot start from a lacquer-filled image instead of a
 * transparent one. IkonaZAlfa draws the message-box pictures and is used twice: RysujIkone
 * flattens a picture onto white, and RysujMaske turns its alpha into grey masks.
 */
#include "tools/artgen/Instalator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/artgen/Kamienie.h"
#include "tools/artgen/Paleta.h"
#include "tools/artgen/Pedzel.h"

namespace {

const QString kRodzina = "DejaVu Sans";

// Places of the wizard's controls that must show through the skin.
// clang-format off
const QRectF kOtwory[] = {
        {804, 47, 18, 18},   {828, 47, 18, 18},                                       // minimise, close
        {471, 633, 83, 30},  {649, 633, 83, 30},  {747, 633, 83, 30},                 // buttons
        {66, 448, 166, 170}, {803, 607, 13, 13},                                      // series, page
        {503, 149, 109, 71}, {660, 149, 116, 71}, {497, 262, 121, 58}, {650, 262, 134, 58},  // brands
        {490, 375, 320, 208},                                                         // screens
};
// clang-format on

// A picture filled with dark lacquer, for controls drawn edge to edge.
QImage ObrazNaLakierze(QSize rozmiar) {
    // Starting from opaque lacquer instead of transparency means antialiased panel corners blend
    // into the lacquer colour.
    QImage img(rozmiar, QImage::Format_ARGB32_Premultiplied);
    img.fill(paleta::lakierCiemny);
    return img;
}

// Draws a message-box picture. Kind 0 is a red disc with a white cross, 1 a blue "i", 2 and 7 a
// "?" on yellow or blue, and 3 a red "!". Kinds 4–6 are a traffic light with one lamp lit, 8 is a
// yellow "?" with a small red "!" badge, and any other kind a smiling face. The disc radius leaves
// a 1-px margin: a 32 × 32 picture gives r = 15.
QImage IkonaZAlfa(QSize rozmiar, int rodzaj) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    const QPointF s(w / 2, h / 2);
    const double r = std::min(w, h) / 2 - 1;
    auto kolo = [&](const QColor& c) { Kula(p, s, r, 1.5, c.lighter(150), c.darker(120)); };
    auto znak = [&](const QString& t, const QColor& c, double px) {
        QFont f(kRodzina);
        f.setBold(true);
        f.setPixelSize(int(px));
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, t);
    };
    switch (rodzaj) {
        case 0:
            kolo(QColor(0xD0, 0x20, 0x20));
            p.setPen(QPen(Qt::white, r * 0.22, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(s + QPointF(-r * 0.45, -r * 0.45), s + QPointF(r * 0.45, r * 0.45));
            p.drawLine(s + QPointF(r * 0.45, -r * 0.45), s + QPointF(-r * 0.45, r * 0.45));
            break;
        case 1:
            kolo(QColor(0x20, 0x60, 0xC8));
            znak("i", Qt::white, h * 0.7);
            break;
        case 2:
            kolo(QColor(0xF0, 0xC0, 0x20));
            znak("?", QColor(0x40, 0x30, 0x00), h * 0.7);
            break;
        case 3:
            kolo(QColor(0xD0, 0x20, 0x20));
            znak("!", Qt::white, h * 0.7);
            break;
        case 4:
        case 5:
        case 6: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x28, 0x28, 0x28));
            p.drawRoundedRect(QRectF(w * 0.3, 1, w * 0.4, h - 2), 5, 5);
            const QColor swiatla[] = {QColor(0xE0, 0x20, 0x20), QColor(0xF0, 0xC0, 0x20), QColor(0x30, 0xC0, 0x40)};
            for (int i = 0; i < 3; ++i) {
                // Maps kinds 4, 5, 6 to lamp 0, 1, 2 (red, yellow, green), lit at full colour. The
                // other two lamps are darkened four times. Lamp centres sit at 20 %, 50 % and 80 %
                // of the height.
                const bool wlaczone = i == rodzaj - 4;
                p.setBrush(wlaczone ? swiatla[i] : swiatla[i].darker(400));
                p.drawEllipse(QPointF(w / 2, h * (0.2 + i * 0.3)), w * 0.13, w * 0.13);
            }
            break;
        }
        case 7:
            kolo(QColor(0x30, 0x80, 0xD0));
            znak("?", Qt::white, h * 0.7);
            break;
        case 8:
            kolo(QColor(0xF0, 0xC0, 0x20));
            znak("?", QColor(0x40, 0x30, 0x00), h * 0.7);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xD0, 0x20, 0x20));
            p.drawEllipse(QPointF(w * 0.78, h * 0.78), w * 0.2, w * 0.2);
            p.setPen(Qt::white);
            {
                QFont f(kRodzina);
                f.setBold(true);
                f.setPixelSize(int(h * 0.3));
                p.setFont(f);
                p.drawText(QRectF(w * 0.58, h * 0.58, w * 0.4, h * 0.4), Qt::AlignCenter, "!");
            }
            break;
        default:
            kolo(QColor(0xF0, 0xD0, 0x30));
            p.setPen(QPen(QColor(0x40, 0x30, 0x00), 1));
            p.drawPoint(QPointF(w * 0.35, h * 0.4));
            p.drawPoint(QPointF(w * 0.65, h * 0.4));
            // Qt measures arc angles in 1/16 degree, counter-clockwise from three o'clock. A start
            // of 200° with a 140° span traces the lower arc from 200° to 340°, which forms the
            // smile.
            p.drawArc(QRectF(w * 0.28, h * 0.35, w * 0.44, h * 0.38), 200 * 16, 140 * 16);
    }
    return plotno.Obraz();
}

}  // namespace

QImage RysujSkorke(QSize rozmiar, const QString& tytul) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(NowyObraz(rozmiar.width(), rozmiar.height()), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // The body is inset 30 px left and right, 20 px at the top and 14 px at the bottom. The
    // transparent margin outside it is left to ZlotaRamka's frame.
    const QRectF cialo(30, 20, w - 60, h - 34);
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(cialo, 18, 18);
    for (const QRectF& o : kOtwory) {
        QPainterPath otwor;
        otwor.addRect(o);
        // Each subtraction removes one hole from the path, so lacquer is painted only where no
        // wizard control sits.
        ksztalt = ksztalt.subtracted(otwor);
    }
    LakierWKsztalcie(p, ksztalt, QRectF(0, 0, w, h), 17);
    ZlotaRamka(p, cialo, 18);
    // gold edges around every hole
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(paleta::zlotoCiemne, 1.5));
    // adjusted(-1, -1, 1, 1) draws the border one pixel outside the hole, leaving the hole itself
    // fully transparent.
    for (const QRectF& o : kOtwory) p.drawRect(o.adjusted(-1, -1, 1, 1));
    // the brand's emblem in the quiet area at the top left
    p.setFont(DopasowanaCzcionka("DejaVu Serif", tytul, 260, 50, 46));
    TekstZCieniem(p, QRectF(97, 70, 286, 60), tytul, paleta::zloto, Qt::black);
    const QStringList godlo{"We", "Sc", "K5", "B1", "L9"};
    for (int i = 0; i < godlo.size(); ++i) {
        // Tiles are rendered at 84 × 112 and drawn into 42 × 56, which gives smoother edges. The
        // row of five at 46-px steps runs from x 130 to 356.
        p.drawImage(QRectF(130 + i * 46, 160, 42, 56), RysujKamien(godlo[i], 1, QSize(84, 112)));
    }
    p.setFont(DopasowanaCzcionka(kRodzina, "Instalator", 260, 24, 20, false));
    TekstZCieniem(p, QRectF(97, 240, 286, 30), "Instalator", paleta::zlotoJasne, Qt::black);
    return plotno.Obraz();
}

QImage RysujPrzyciskOkna(QSize rozmiar, const QString& rodzaj) {
    Plotno plotno(ObrazNaLakierze(rozmiar), kKsztalty);
    QPainter& p = plotno.p;
    const double w = rozmiar.width(), h = rozmiar.height();
    Panel(p, QRectF(0, 0, w, h), 3, Odcien::Lakier, 1);
    p.setPen(QPen(paleta::zloto, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Only "close" gets the cross. Any other kind gets a bar 6 px above the bottom edge, which is
    // the minimise sign.
    if (rodzaj == "close")
        Krzyzyk(p, QRectF(5, 5, w - 10, h - 10));
    else
        p.drawLine(QPointF(5, h - 6), QPointF(w - 5, h - 6));
    return plotno.Obraz();
}

QImage RysujPrzyciskInstalatora(QSize rozmiar, const QString& napis) {
    Plotno plotno(ObrazNaLakierze(rozmiar), kKsztaltyITekst);
    QPainter& p = plotno.p;
    const QRectF r(0, 0, rozmiar.width(), rozmiar.height());
    Panel(p, r, 6, Odcien::Lakier, 1.5);
    p.setFont(DopasowanaCzcionka(kRodzina, napis, r.width() - 12, r.height() - 10, 15));
    TekstZCieniem(p, r, napis, paleta::zloto, Qt::black);
    return plotno.Obraz();
}

QImage RysujPodPrzyciskiem(QSize rozmiar) {
    // The lacquer background covers the whole rectangle, so the picture is opaque without an
    // explicit fill.
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), {});
    TloLakieru(plotno.p, QRectF(0, 0, rozmiar.width(), rozmiar.height()), 23);
    return plotno.Obraz();
}

QImage RysujSerie(QSize rozmiar, const QString& tytul) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), kKsztaltyITekst);
    QPainter& p = plotno.p;
    LakierWRamce(p, w, h, 29, 8);
    const QStringList kamienie{"K1", "B1", "L1", "Sz"};
    // i % 2 picks the column (x 18 or 86) and i / 2 the row (y 14 or 76), giving a 2 × 2 grid of
    // style-2 tiles above the caption strip in the bottom 34 px.
    for (int i = 0; i < 4; ++i) {
        p.drawImage(QRectF(18 + (i % 2) * 68, 14 + (i / 2) * 62, 42, 56), RysujKamien(kamienie[i], 2, QSize(84, 112)));
    }
    p.setFont(DopasowanaCzcionka(kRodzina, "Inne gry serii " + tytul, w - 10, 18, 13));
    TekstZCieniem(p, QRectF(0, h - 34, w, 30), "Inne gry serii " + tytul, paleta::zloto, Qt::black);
    return plotno.Obraz();
}

QImage RysujMarke(QSize rozmiar, const QString& marka, const QString& stan) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(ObrazNaLakierze(rozmiar), kKsztaltyITekst);
    QPainter& p = plotno.p;
    // Only state "1" uses the jade panel with the brighter gold text. Every other state value
    // falls back to lacquer.
    const Odcien o = stan == "1" ? Odcien::Jadeit : Odcien::Lakier;
    Panel(p, QRectF(0, 0, w, h), 8, o, 1.5);
    p.setFont(DopasowanaCzcionka("DejaVu Serif", marka, w - 20, h - 16, 36));
    TekstZCieniem(p, QRectF(0, 0, w, h), marka, o == Odcien::Jadeit ? paleta::zlotoJasne : paleta::zloto, Qt::black);
    return plotno.Obraz();
}

QImage RysujKropkeStrony(QSize rozmiar) {
    Plotno plotno(ObrazNaLakierze(rozmiar), kKsztalty);
    QPainter& p = plotno.p;
    p.setPen(QPen(paleta::zlotoCiemne, 1));
    p.setBrush(paleta::jadeit);
    // Insetting by half a pixel keeps the 1-px outline inside the picture instead of clipping half
    // of it at the edges.
    p.drawEllipse(QRectF(0.5, 0.5, rozmiar.width() - 1, rozmiar.height() - 1));
    return plotno.Obraz();
}

QImage RysujPanelInstalatora(QSize rozmiar) {
    const double w = rozmiar.width(), h = rozmiar.height();
    Plotno plotno(QImage(rozmiar, QImage::Format_ARGB32_Premultiplied), {});
    QPainter& p = plotno.p;
    // a light panel: the wizard's texts on it are dark
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, paleta::kosc);
    g.setColorAt(1, paleta::koscCien);
    p.fillRect(QRectF(0, 0, w, h), g);
    CienkaRamka(p, w, h);
    return plotno.Obraz();
}

QImage RysujIkone(QSize rozmiar, int rodzaj) {
    // the box blends the edge with its own colour through the masks; the rest stays white
    QImage img(rozmiar, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    Plotno plotno(std::move(img), {});
    plotno.p.drawImage(0, 0, IkonaZAlfa(rozmiar, rodzaj));
    return plotno.Obraz();
}

QImage RysujMaske(QSize rozmiar, const QString& nazwa, const QString& rodzaj) {
    // The kind is the digit at index 3 of nazwa. If that character is missing or not a digit,
    // toInt returns 0 and the cross icon is used.
    const int kind = nazwa.mid(3, 1).toInt();
    // Converting to non-premultiplied ARGB32 lets each scan line be read directly as QRgb with
    // straight alpha.
    const QImage ikona = IkonaZAlfa(rozmiar, kind).convertToFormat(QImage::Format_ARGB32);
    QImage maska(rozmiar, QImage::Format_RGB32);
    for (int y = 0; y < rozmiar.height(); ++y) {
        const QRgb* z = reinterpret_cast<const QRgb*>(ikona.constScanLine(y));
        QRgb* m = reinterpret_cast<QRgb*>(maska.scanLine(y));
        for (int x = 0; x < rozmiar.width(); ++x) {
            const int a = qAlpha(z[x]);
            int v = 0;
            // "outer" marks pixels the icon leaves fully transparent as white and all others
            // black. Any other kind marks only partly covered edge pixels, as 255 − alpha; fully
            // transparent and fully opaque pixels are black. An edge pixel with alpha 64 becomes
            // grey 191.
            if (rodzaj == "outer")
                v = a == 0 ? 255 : 0;
            else
                v = a > 0 && a < 255 ? 255 - a : 0;
            m[x] = qRgb(v, v, v);
        }
    }
    return maska;
}
