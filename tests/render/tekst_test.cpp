#include <gtest/gtest.h>

#include "render/TekstStolu.h"
#include "render/Wyglad.h"

namespace {

TEST(TekstStolu, PioroNumeruPartii) {
    const auto z = UlozTekst(QStringLiteral("1 z 4"), 100, 50, QStringLiteral("c"));
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], (KZnakTekstu{104, 50, 3, 14, '1', true}));
    EXPECT_EQ(z[1], (KZnakTekstu{110, 50, 14, 14, 'z', true}));
    EXPECT_EQ(z[2], (KZnakTekstu{127, 50, 14, 14, '4', true}));
    EXPECT_EQ(SzerokoscTekstu(QStringLiteral("1 z 4")), 42);
    EXPECT_EQ(SzerokoscTekstu(QStringLiteral("2 z 4")), 49);
}

TEST(TekstStolu, SzerokosciZnakow) {
    struct P {
        const char16_t* tekst;
        int pioroPoZnaku;  // where the pen is after the text, from 0
        int szerokosc;     // SzerokoscTekstu
    };
    // clang-format off
    const P przypadki[] = {
        {u"a", 13, 15}, {u":", 6, 8}, {u".", 6, 8}, {u"(", 7, 9}, {u")", 7, 9}, {u"i", 5, 7}, {u" ", 4, 2}, {u"I", 5, 7},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        // The pen after the text is where a following letter starts.
        const auto z = UlozTekst(t + u'x', 0, 0, QStringLiteral("z"));
        EXPECT_EQ(z.back().x, p.pioroPoZnaku) << t.toStdString();
        EXPECT_EQ(SzerokoscTekstu(t), p.szerokosc) << t.toStdString();
    }
}

TEST(TekstStolu, WielkieLiteryIZnakiBezObrazka) {
    // Names keep their capitals; a capital without a picture of its own ("Ö") falls back to
    // its lower-case form only when that has one, anything else is drawn from its empty slot.
    const auto z = UlozTekst(QString::fromUtf8("EŁa!Öö"), 0, 0, QStringLiteral("z"));
    ASSERT_EQ(z.size(), 6u);
    const int kody[] = {'E', 0x141, 'a', '!', 0xD6, 0xF6};
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i].kod, kody[i]) << i;
    EXPECT_FALSE(z[0].zestawC);
}

TEST(TekstStolu, KazdaWielkaLiteraImieniaMaSwojGlif) {
    const QString wielkie = QString::fromUtf8("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŻŹ");
    const QString alfabet = QString::fromUtf16(ALFABET_ZNAKOW);
    for (const QChar z : wielkie) {
        EXPECT_TRUE(alfabet.contains(z)) << QString(z).toStdString();
        EXPECT_EQ(ZnakZGlifem(z.unicode()), z.unicode()) << QString(z).toStdString();
    }
    // a capital with no picture of its own: its small letter's, else itself
    EXPECT_EQ(ZnakZGlifem(U'Ö'), U'Ö');
    EXPECT_EQ(ZnakZGlifem(U'ą'), U'ą');
}

TEST(TekstStolu, ZnakPozaTablicaNieJestRysowanyAleZajmujeMiejsce) {
    // "€" (U+20AC) and an emoji (a surrogate pair) are beyond the 382 glyph slots.
    const auto z = UlozTekst(QString::fromUtf8("a€😀b"), 0, 0, QStringLiteral("z"));
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].kod, 'b');
    EXPECT_EQ(z[1].x, 39);
    for (const auto& znak : z) EXPECT_LT(znak.kod, LICZBA_KODOW_ZNAKOW);
}

TEST(TekstStolu, WykropkujNazweGracza) {
    EXPECT_EQ(WykropkujNazweGracza(QStringLiteral("Ździsław12")), QStringLiteral("Ździsław12"));
    EXPECT_EQ(WykropkujNazweGracza(QStringLiteral("Ździsław123")), QStringLiteral("Ździsław1..."));
    EXPECT_EQ(WykropkujNazweGracza(QString()), QString());
}

TEST(Wyglad, IndeksyNazw) {
    EXPECT_EQ(IndexKoloruStolu("zielony"), 0);
    EXPECT_EQ(IndexKoloruStolu("niebieski"), 1);
    EXPECT_EQ(IndexKoloruStolu("czerwony"), 2);
    EXPECT_EQ(IndexKoloruStolu("szary"), 3);
    EXPECT_EQ(IndexKoloruStolu("Szary"), 0);
    EXPECT_EQ(IndexKoloruKamieni("czerwony"), 2);
    EXPECT_EQ(IndexKoloruKamieni("fioletowy"), 0);
    EXPECT_EQ(IndexStyluKamieni("uproszczony"), 0);
    EXPECT_EQ(IndexStyluKamieni("wschodni"), 1);
    EXPECT_EQ(IndexStyluKamieni("dziecięcy"), 2);
    EXPECT_EQ(IndexStyluKamieni("dzieciecy"), 0);
}

TEST(Wyglad, UkladEkranu) {
    KWygladStolu w;
    w.setPoleGry = "w ramce";
    w.setWidok = "2D";
    EXPECT_EQ(UkladEkranuStolu(w), UkladEkranu::wRamce);
    w.setPoleGry = "powiększone";
    EXPECT_EQ(UkladEkranuStolu(w), UkladEkranu::powiekszone2D);
    w.setWidok = "3D";
    EXPECT_EQ(UkladEkranuStolu(w), UkladEkranu::powiekszone3D);
    // An unknown field of play is not "w ramce": enlarged layout.
    w.setPoleGry = "duże";
    EXPECT_EQ(UkladEkranuStolu(w), UkladEkranu::powiekszone3D);
}

}  // namespace
