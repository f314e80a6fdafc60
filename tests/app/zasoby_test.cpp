// Every picture the game and the installer load by name exists, with its manifest size and
// file kind; every picture name the code asks the store for is in the manifest.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "tests/app/Manifest.h"
#include "app/Pictures.h"
#include "resources/Zasoby.h"

namespace {

quint16 Slowo(const QByteArray& b, int i) { return quint16(uchar(b[i]) | (uchar(b[i + 1]) << 8)); }

// The table's TGA reader takes an uncompressed true-colour header and the pixels right
// after it; check exactly that.
void SprawdzTga(const ObrazZManifestu& o, const QByteArray& dane) {
    ASSERT_GE(dane.size(), 18) << o.nazwa.toStdString();
    const int bity = o.rodzaj == "tga24" ? 24 : 32;
    EXPECT_EQ(dane[1], 0) << o.nazwa.toStdString();  // no colour map
    EXPECT_EQ(dane[2], 2) << o.nazwa.toStdString();  // uncompressed true colour
    EXPECT_EQ(Slowo(dane, 12), o.rozmiar.width()) << o.nazwa.toStdString();
    EXPECT_EQ(Slowo(dane, 14), o.rozmiar.height()) << o.nazwa.toStdString();
    EXPECT_EQ(uchar(dane[16]), bity) << o.nazwa.toStdString();
    EXPECT_GE(dane.size(), 18 + o.rozmiar.width() * o.rozmiar.height() * bity / 8) << o.nazwa.toStdString();
}

TEST(Zasoby, KazdyObrazManifestuIstniejeWRozmiarzeManifestu) {
    const QList<ObrazZManifestu> obrazy = ObrazyZManifestu();
    ASSERT_GT(obrazy.size(), 600);
    for (const ObrazZManifestu& o : obrazy) {
        // the installer's pictures ship as files; the game's are compiled in
        const QString sciezka = o.folder == "installer" ? FolderZasobowZrodla() + "/installer/" + o.Plik()
                                                        : SciezkaZasobu(o.folder, o.Plik());
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        const QByteArray dane = plik.readAll();
        if (o.rodzaj.startsWith("tga")) {
            SprawdzTga(o, dane);
            continue;
        }
        const QImage img = QImage::fromData(dane);
        ASSERT_FALSE(img.isNull()) << sciezka.toStdString();
        EXPECT_EQ(img.size(), o.rozmiar) << sciezka.toStdString();
        if (o.rodzaj == "bmp32") {
            EXPECT_TRUE(img.hasAlphaChannel()) << sciezka.toStdString();
        }
    }
}

TEST(Zasoby, TeksturyStoluToDokladnie389Nazw) {
    int tekstury = 0;
    QSet<QString> nazwy;
    for (const ObrazZManifestu& o : ObrazyZManifestu()) {
        if (o.folder != "textures") continue;
        ++tekstury;
        nazwy << o.Plik();
    }
    EXPECT_EQ(tekstury, 389);
    for (const char* n :
         {"ramka_richii.tga", "K1_0.jpg", "Pz_2.jpg", "48c.tga", "261z.tga", "380z.tga", "65z.tga", "379c.tga",
          "selfMahjong1_2.tga", "menu0_1.tga", "podloga.tga", "bokWiekszy4.tga", "kompas4.tga"}) {
        EXPECT_TRUE(nazwy.contains(n)) << n;
    }
}

TEST(Zasoby, SklepMaKazdyObrazKatalogowPicturesIKamieniWRozmiarzeManifestu) {
    int sprawdzone = 0;
    for (const ObrazZManifestu& o : ObrazyZManifestu()) {
        const bool kamien = o.rysunek == "tile";
        if (o.folder != "pictures" && !kamien) continue;
        ASSERT_TRUE(FPictures->MaObraz(o.nazwa)) << o.nazwa.toStdString();
        EXPECT_EQ(FPictures->Obraz(o.nazwa).size(), o.rozmiar) << o.nazwa.toStdString();
        ++sprawdzone;
    }
    EXPECT_EQ(sprawdzone, 250);  // with the game's icon
    EXPECT_TRUE(FPictures->Obraz("nieistniejacy").isNull());
}

TEST(Zasoby, KazdaNazwaObrazuUzytaWKodzieJestWManifescie) {
    QSet<QString> wManifescie;
    for (const ObrazZManifestu& o : ObrazyZManifestu()) wManifescie << o.nazwa;
    const QRegularExpression uzycie(R"re((?:UstawObraz|Obraz)\("([^"]+)"\))re");
    int znalezione = 0;
    for (const char* folder : {"app", "render", "net"}) {
        QDirIterator it(QString(QUORVANE_SOURCE_DIR) + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile plik(it.next());
            ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
            const QString tekst = QString::fromUtf8(plik.readAll());
            for (auto m = uzycie.globalMatch(tekst); m.hasNext();) {
                const QString nazwa = m.next().captured(1);
                EXPECT_TRUE(wManifescie.contains(nazwa))
                    << nazwa.toStdString() << " in " << plik.fileName().toStdString();
                ++znalezione;
            }
        }
    }
    EXPECT_GE(znalezione, 10);
}

TEST(Zasoby, GlifyStoluIGlifySklepuMajaTeSameZnaki) {
    // The store's glyphs are drawn at their own widths; the table's are drawn for the cells
    // the table stretches them over (tests/render), so only the characters are shared, and
    // within each the two colour sets have one size.
    QHash<QString, QSize> sklep, stol;
    for (const ObrazZManifestu& o : ObrazyZManifestu()) {
        if (o.rysunek == "glyph" && o.folder == "glyphs") sklep.insert(o.nazwa, o.rozmiar);
        if (o.rysunek == "tableglyph" && o.folder == "textures") stol.insert(o.nazwa, o.rozmiar);
    }
    EXPECT_EQ(sklep.size(), 172);
    EXPECT_EQ(QSet<QString>(sklep.keyBegin(), sklep.keyEnd()), QSet<QString>(stol.keyBegin(), stol.keyEnd()));
    for (const auto& [nazwy, zestaw] : {std::pair{&sklep, "sklep"}, std::pair{&stol, "stol"}})
        for (auto it = nazwy->cbegin(); it != nazwy->cend(); ++it)
            if (it.key().endsWith('z')) {
                EXPECT_EQ(it.value(), nazwy->value(it.key().chopped(1) + 'c'))
                    << zestaw << " " << it.key().toStdString();
            }
}

TEST(Zasoby, Tga32MaPrawdziwaAlfeATga24JejNieMa) {
    // frames must show the table through their window; tile sides must be opaque
    auto alfa = [](const QString& plik, int x, int y) {
        QFile f(SciezkaZasobu("textures", plik));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        const int w = Slowo(d, 12), h = Slowo(d, 14);
        const int wierszOdDolu = h - 1 - y;
        return uchar(d[18 + (wierszOdDolu * w + x) * 4 + 3]);
    };
    EXPECT_EQ(alfa("ramka_chinski.tga", 512, 400), 0);
    EXPECT_EQ(alfa("ramka_chinski.tga", 512, 10), 255);
    EXPECT_EQ(alfa("ramka_boczna.tga", 100, 400), 0);
    EXPECT_EQ(alfa("ramka_boczna.tga", 950, 400), 255);
    EXPECT_EQ(alfa("bokMniejszy1.tga", 0, 0), 255);
    EXPECT_EQ(alfa("pas0_0.tga", 0, 0), 0);
    EXPECT_EQ(alfa("pas0_0.tga", 46, 22), 255);
}

}  // namespace
