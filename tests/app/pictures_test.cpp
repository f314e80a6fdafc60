// The store's colours, glyph tables and glyph text.
#include <QPainter>
#include <gtest/gtest.h>

#include "app/NapisyGlifami.h"
#include "app/Pictures.h"

namespace {

// Pairs a pointer-to-member of TFPictures with the expected RGB, so one loop can check every
// colour field on FPictures.
struct Kolor {
    const char* nazwa;
    const QColor TFPictures::*pole;
    int r, g, b;
};

// Pictures are decoded when first asked for; a reference taken earlier stays valid and
// shows the same picture however many others are decoded after it.
TEST(Pictures, ObrazyDekodowaneNaZadanieAOdwolaniaZostajaWazne) {
    // A store of its own, so no picture has been decoded before this test asks for it.
    TFPictures magazyn;
    const QStringList nazwy = magazyn.NazwyObrazow();
    ASSERT_GT(nazwy.size(), 200);
    const QPixmap& pierwszy = magazyn.Obraz(nazwy.first());
    ASSERT_FALSE(pierwszy.isNull());
    // A separate copy taken before the other pictures are decoded, to compare against later.
    const QImage wzor = QPixmap(pierwszy).toImage();
    for (const QString& n : nazwy) EXPECT_FALSE(magazyn.Obraz(n).isNull()) << n.toStdString();
    // The same address shows that decoding later pictures neither moves nor replaces the first
    // one.
    EXPECT_EQ(&magazyn.Obraz(nazwy.first()), &pierwszy);
    EXPECT_EQ(pierwszy.toImage(), wzor);
    // Tile pictures are 75 by 100.
    EXPECT_EQ(magazyn.Obraz("K5_1").size(), QSize(75, 100));
}

TEST(Pictures, OsiemKolorowZWartosciWindows) {
    const Kolor kolory[] = {
        {"kolorZlotyTekst", &TFPictures::kolorZlotyTekst, 255, 170, 0},
        {"kolorKrewSmoka", &TFPictures::kolorKrewSmoka, 128, 0, 0},
        {"kolorKrewObcego", &TFPictures::kolorKrewObcego, 0, 128, 0},
        {"kolorOpisPremii", &TFPictures::kolorOpisPremii, 196, 164, 148},
        {"kolorZaznaczenieWiersza", &TFPictures::kolorZaznaczenieWiersza, 0, 48, 0},
        {"kolorWierszParzysty", &TFPictures::kolorWierszParzysty, 24, 24, 24},
        {"kolorWierszNieparzysty", &TFPictures::kolorWierszNieparzysty, 16, 16, 16},
        {"kolorTloList", &TFPictures::kolorTloList, 40, 40, 40},
    };
    for (const Kolor& k : kolory) {
        // ->* reads the named field from the shared store.
        const QColor& c = FPictures->*(k.pole);
        EXPECT_EQ(c, QColor(k.r, k.g, k.b)) << k.nazwa;
    }
}

TEST(Pictures, Dokladnie86GlifowWKazdymZestawie) {
    // 10 digits, '-', 35 small letters, "():._" and 35 capitals make the 86 characters that have
    // glyphs.
    const QString znaki =
        QString::fromUtf8("0123456789-aąbcćdeęfghijklłmnńoópqrsśtuvwxyzżź():._AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŻŹ");
    for (const auto* zestaw : {&FPictures->bmpZnakiZ, &FPictures->bmpZnakiC}) {
        int pelne = 0;
        // Each table is indexed directly by UTF-16 code unit; any code outside this list must hold
        // a null image.
        for (int kod = 0; kod < kLiczbaKodowGlifow; ++kod) {
            const bool maGlif = !(*zestaw)[kod].isNull();
            EXPECT_EQ(maGlif, znaki.contains(QChar(kod))) << kod;
            pelne += maGlif;
        }
        EXPECT_EQ(pelne, 86);
    }
}

TEST(Pictures, GlifyMajaRowneMiaryWObuZestawachIWysokosciWedlugRodzaju) {
    for (const QChar z : kZnakiGlifow) {
        const QImage& zloty = FPictures->bmpZnakiZ[z.unicode()];
        const QImage& czerwony = FPictures->bmpZnakiC[z.unicode()];
        // Both sets have equal sizes, so text measured in one set lays out the same when drawn in
        // the other.
        EXPECT_EQ(zloty.size(), czerwony.size()) << int(z.unicode());
        EXPECT_GE(zloty.width(), 3);
        EXPECT_LE(zloty.width(), 13);
        const bool niski = z.isDigit() || z == '-' || z == '.' || z == ':';
        // Digits, '-', '.' and ':' are 12 pixels high; every other glyph is 14.
        EXPECT_EQ(zloty.height(), niski ? 12 : 14) << int(z.unicode());
    }
}

// Measures with the golden set, which is enough since both sets have equal sizes.
int W(QChar z) { return FPictures->bmpZnakiZ[z.unicode()].width(); }

TEST(Pictures, SzerokoscTekstuToSumaGlifowISpacjiPoSzesc) {
    // A space has no glyph but adds 6 pixels, so "  " gives 12, and empty text gives 0.
    EXPECT_EQ(SzerokoscTekstuNaObrazku("Ala Ma"), W('A') + W('l') + W('a') + 6 + W('M') + W('a'));
    EXPECT_EQ(SzerokoscTekstuNaObrazku(QString::fromUtf8("Łucja Żak")),
              W(u'Ł') + W('u') + W('c') + W('j') + W('a') + 6 + W(u'Ż') + W('a') + W('k'));
    // capitals have pictures of their own, wider than the small letters'
    EXPECT_GT(SzerokoscTekstuNaObrazku(QString::fromUtf8("ŁÓDŹ")), SzerokoscTekstuNaObrazku(QString::fromUtf8("łódź")));
    EXPECT_EQ(SzerokoscTekstuNaObrazku(""), 0);
    EXPECT_EQ(SzerokoscTekstuNaObrazku("  "), 12);
}

TEST(Pictures, ZnakiBezGlifuSaPomijane) {
    const int ab = SzerokoscTekstuNaObrazku("ab");
    const char* teksty[] = {"a!b",
                            "a\xE2\x88\x9E"
                            "b",
                            "a\xC5\x92"
                            "b",
                            "a\xF0\x9F\x98\x80"
                            "b",
                            "!a#b?",
                            "a\tb"};
    // A character with no glyph adds no width, whether it is one byte, a multibyte UTF-8 sequence
    // or a tab, which unlike a space adds nothing.
    for (const char* t : teksty) EXPECT_EQ(SzerokoscTekstuNaObrazku(QString::fromUtf8(t)), ab) << t;
    // A single character with no glyph measures 0.
    EXPECT_EQ(SzerokoscTekstuNaObrazku(QString(QChar(381))), 0);
    EXPECT_EQ(SzerokoscTekstuNaObrazku(QString(QChar(0xFFFF))), 0);
}

// Pixels of the image whose colour is close to `kolor`, as a bounding rectangle.
QRect Obszar(const QImage& img, const QColor& kolor) {
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - kolor.red()) < 40 && std::abs(c.green() - kolor.green()) < 40 &&
                std::abs(c.blue() - kolor.blue()) < 40) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r;
}

TEST(Pictures, RysowanieZwracaSzerokoscIRysujeWMiejscuWybranymZestawem) {
    for (const char* zestaw : {"z", "c"}) {
        QImage img(120, 30, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        // "z" selects the golden glyphs and "c" the red ones; the call returns the width the text
        // took.
        const int w = RysujTextNaObrazku("Ala 9", 20, 5, zestaw, p);
        p.end();
        EXPECT_EQ(w, SzerokoscTekstuNaObrazku("Ala 9")) << zestaw;
        const bool zloty = QString(zestaw) == "z";
        const QRect zlote = Obszar(img, FPictures->kolorZlotyTekst);
        const QRect rysunek = zloty ? zlote : Obszar(img, QColor(232, 48, 24));
        ASSERT_FALSE(rysunek.isEmpty()) << zestaw;
        EXPECT_GE(rysunek.left(), 20);
        // Every drawn pixel lies within [20, 20 + w) horizontally and [5, 19) vertically, 14 being
        // the tallest glyph.
        EXPECT_LT(rysunek.right(), 20 + w);
        EXPECT_GE(rysunek.top(), 5);
        EXPECT_LT(rysunek.bottom(), 5 + 14);
        if (!zloty) {
            // Red text must contain no pixel close to the golden colour.
            EXPECT_TRUE(zlote.isEmpty());
        }
    }
}

TEST(Pictures, PustyTekstNicNieRysuje) {
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Empty text returns 0 and leaves every pixel fully transparent.
    EXPECT_EQ(RysujTextNaObrazku("", 3, 3, "z", p), 0);
    p.end();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) ASSERT_EQ(qAlpha(img.pixel(x, y)), 0);
    }
}

TEST(Pictures, WykropkujNazweGracza) {
    const struct {
        const char* nazwa;
        const char* wynik;
    } przypadki[] = {
        {"", ""},
        {"Ola", "Ola"},
        {"Abcdefghij", "Abcdefghij"},
        {"Abcdefghijk", "Abcdefghi..."},
        {"Łukasz Żółć", "Łukasz Żó..."},
        {"Źdźbło trawy i kwiaty", "Źdźbło tr..."},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WykropkujNazweGracza(QString::fromUtf8(p.nazwa)), QString::fromUtf8(p.wynik)) << p.nazwa;
    }
}

TEST(Pictures, ObrazKamieniaToTaSamaSztukaCoTeksturaStolu) {
    const QImage zeSklepu = FPictures->Obraz("K5_1").toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tekstura = QImage(":/textures/K5_1.jpg").convertToFormat(QImage::Format_RGB32);
    // Both sides are converted to RGB32, so alpha is ignored and only colour pixels are compared.
    EXPECT_EQ(zeSklepu, tekstura);
    // Pictures sharing the "K5" prefix but with different suffixes are different images.
    EXPECT_NE(FPictures->Obraz("K5_0").toImage(), FPictures->Obraz("K5_2").toImage());
}

}  // namespace
