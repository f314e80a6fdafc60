// The table's glyph pictures, as the table draws them: each picture is stretched over the
// cell UlozTekst gives its character, so it must be drawn for that cell, or the text reads
// wrong (a "1" squeezed from a full-width picture into three pixels reads as a bar).
#include <QFile>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

#include "render/Obrazy.h"
#include "render/TekstStolu.h"
#include "render/TeksturyStolu.h"

namespace {

KObraz Glif(char16_t znak, const char* zestaw) {
    QFile plik(QStringLiteral(":/textures/%1%2.tga").arg(int(znak)).arg(QLatin1String(zestaw)));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << plik.fileName().toStdString();
    const QByteArray dane = plik.readAll();
    BladTga blad = BladTga::brak;
    const auto obraz =
        CzytajTga({reinterpret_cast<const std::uint8_t*>(dane.constData()), std::size_t(dane.size())}, blad);
    EXPECT_TRUE(obraz.has_value()) << plik.fileName().toStdString();
    return obraz.value_or(KObraz{});
}

// Coverage of the cell column x (0..cell width) at the cell row y (0 = top): the picture's
// alpha at the matching point. TGA rows run bottom-up.
int Krycie(const KObraz& g, double xKomorki, double szerokoscKomorki, double yKomorki) {
    const int x = std::min(g.szerokosc - 1, int(xKomorki / szerokoscKomorki * g.szerokosc));
    const int yOdGory = std::min(g.wysokosc - 1, int(yKomorki / 14.0 * g.wysokosc));
    const int y = g.wysokosc - 1 - yOdGory;
    return g.piksele[(std::size_t(y) * g.szerokosc + x) * 4 + 3];
}

}  // namespace

TEST(GlifyStolu, KazdyGlifMaProporcjeSwojejKomorki) {
    for (const char16_t znak : std::u16string_view(ALFABET_ZNAKOW)) {
        const auto komorki = UlozTekst(QString(QChar(znak)), 0, 0, QStringLiteral("z"));
        ASSERT_EQ(komorki.size(), 1u);
        const double proporcjaKomorki = double(komorki[0].w) / komorki[0].h;
        for (const char* zestaw : {"z", "c"}) {
            const KObraz g = Glif(znak, zestaw);
            ASSERT_TRUE(g.rgba);
            const double proporcja = double(g.szerokosc) / g.wysokosc;
            // the stretch may widen or narrow a picture by half at most (pictures have sides of
            // powers of two)
            EXPECT_LT(std::abs(std::log(proporcja / proporcjaKomorki)), std::log(1.5))
                << QString(QChar(znak)).toStdString() << zestaw << " " << g.szerokosc << "x" << g.wysokosc;
        }
    }
}

TEST(GlifyStolu, JedynkaMaDaszekIStopkeANieJestKreska) {
    const KObraz g = Glif(u'1', "z");
    const double w = 3;
    // the foot spans the cell; halfway up only the stem is inked; the flag reaches the left
    EXPECT_GT(Krycie(g, 0.2, w, 10.5), 128);
    EXPECT_GT(Krycie(g, 2.8, w, 10.5), 128);
    EXPECT_GT(Krycie(g, 1.5, w, 7), 128);
    EXPECT_LT(Krycie(g, 0.2, w, 7), 64);
    EXPECT_LT(Krycie(g, 2.8, w, 7), 64);
    EXPECT_GT(Krycie(g, 0.4, w, 4.2), 64);
}

TEST(GlifyStolu, PolskieLiteryMajaZnakiDiakrytyczneWKomorce) {
    // Each letter differs from its plain letter where its mark stands, and no ink is cut
    // off by the picture's top or bottom edge.
    struct Para {
        char16_t polska, lacinska;
        double yZnaku;  // the cell row of the mark
    };
    const Para pary[] = {{u'ą', u'a', 12.5}, {u'ć', u'c', 2.5},  {u'ę', u'e', 12.5}, {u'ł', u'l', 6.5},
                         {u'ń', u'n', 2.5},  {u'ó', u'o', 2.5},  {u'ś', u's', 2.5},  {u'ż', u'z', 2.5},
                         {u'ź', u'z', 2.5},  {u'Ą', u'A', 12.5}, {u'Ć', u'C', 1.5},  {u'Ę', u'E', 12.5},
                         {u'Ł', u'L', 6.5},  {u'Ń', u'N', 1.5},  {u'Ó', u'O', 1.5},  {u'Ś', u'S', 1.5},
                         {u'Ż', u'Z', 1.5},  {u'Ź', u'Z', 1.5}};
    for (const Para& p : pary) {
        const KObraz pl = Glif(p.polska, "z"), la = Glif(p.lacinska, "z");
        ASSERT_EQ(pl.szerokosc, la.szerokosc);
        int rozne = 0;
        for (double x = 0.5; x < 14; x += 1)
            rozne += std::abs(Krycie(pl, x, 14, p.yZnaku) - Krycie(la, x, 14, p.yZnaku)) > 96;
        EXPECT_GT(rozne, 0) << QString(QChar(p.polska)).toStdString();
        for (int x = 0; x < pl.szerokosc; ++x) {
            EXPECT_LT(pl.piksele[std::size_t(x) * 4 + 3], 200) << QString(QChar(p.polska)).toStdString() << " bottom";
            EXPECT_LT(pl.piksele[(std::size_t(pl.wysokosc - 1) * pl.szerokosc + x) * 4 + 3], 200)
                << QString(QChar(p.polska)).toStdString() << " top";
        }
    }
}
