// The art generator's file writers and manifest reader.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/artgen/Manifest.h"
#include "tools/artgen/Rysownik.h"
#include "tools/artgen/Zapis.h"

namespace {

// 2 x 2: top row red, green; bottom row blue, half-transparent white.
QImage Probka() {
    // The pixel values are chosen so that each channel and the alpha byte can be told apart in the
    // written bytes; (1, 1) has alpha 128, written as 0x80.
    QImage img(2, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 255));
    img.setPixel(1, 0, qRgba(0, 255, 0, 255));
    img.setPixel(0, 1, qRgba(0, 0, 255, 255));
    img.setPixel(1, 1, qRgba(255, 255, 255, 128));
    return img;
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a
    // value; a failed open yields an empty array, which the callers' size checks then catch.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(Artgen, Tga32NaglowekIWierszeOdDoluWBgra) {
    QTemporaryDir dir;
    const QString plik = dir.filePath("a.tga");
    ASSERT_TRUE(ZapiszTga(Probka(), plik, 32));
    const QByteArray d = Czytaj(plik);
    // An 18-byte TGA header, then 2 x 2 pixels at 4 bytes each, then the 26-byte TGA 2.0 footer.
    ASSERT_EQ(d.size(), 18 + 16 + 26);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 2);
    EXPECT_EQ(d[12], 2);
    EXPECT_EQ(d[14], 2);
    EXPECT_EQ(uchar(d[16]), 32);
    // Descriptor 8 declares eight alpha bits and no top-left origin flag, so rows run bottom-up.
    EXPECT_EQ(uchar(d[17]), 8);
    // first pixel: bottom left, blue, as B, G, R, A
    EXPECT_EQ(d.mid(18, 4), QByteArray("\xFF\x00\x00\xFF", 4));
    // Second pixel: bottom right, white with alpha 0x80.
    EXPECT_EQ(d.mid(22, 4), QByteArray("\xFF\xFF\xFF\x80", 4));
    // Third pixel begins the top row: red, stored as B, G, R, A.
    EXPECT_EQ(d.mid(26, 4), QByteArray("\x00\x00\xFF\xFF", 4));
    EXPECT_TRUE(d.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18)));
}

TEST(Artgen, Tga24BezAlfy) {
    QTemporaryDir dir;
    const QString plik = dir.filePath("b.tga");
    ASSERT_TRUE(ZapiszTga(Probka(), plik, 24));
    const QByteArray d = Czytaj(plik);
    // Three bytes per pixel: 4 x 3 = 12 bytes of pixel data.
    ASSERT_EQ(d.size(), 18 + 12 + 26);
    EXPECT_EQ(uchar(d[16]), 24);
    // No alpha bits in the descriptor.
    EXPECT_EQ(uchar(d[17]), 0);
    // The bottom row, blue then white, has no alpha byte between them.
    EXPECT_EQ(d.mid(18, 6), QByteArray("\xFF\x00\x00\xFF\xFF\xFF", 6));
}

TEST(Artgen, Bmp32ZachowujeAlfe) {
    QTemporaryDir dir;
    const QString plik = dir.filePath("c.bmp");
    ASSERT_TRUE(ZapiszBmp32(Probka(), plik));
    // Reading back through Qt's BMP reader shows that alpha survives, including the
    // half-transparent pixel.
    const QImage wczytany(plik);
    ASSERT_FALSE(wczytany.isNull());
    EXPECT_TRUE(wczytany.hasAlphaChannel());
    const QImage oczekiwany = Probka();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(wczytany.pixel(x, y), oczekiwany.pixel(x, y)) << x << "," << y;
    }
}

TEST(Artgen, ManifestRozwijaStanyIOdrzucaZleWiersze) {
    QTemporaryDir dir;
    const QString plik = dir.filePath("m.tsv");
    // WriteOnly truncates, so each call replaces the whole manifest.
    auto zapisz = [&](const QByteArray& tekst) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    };
    // Lines starting with # are skipped; "Up,Down" expands into one image per state, and "-" gives
    // a single image under the bare name.
    zapisz("# comment\npictures\tpOk\tUp,Down\t28x14\tpng\tbutton\tOK\ntextures\tpodloga\t-\t64x75\ttga24\tfloor\t\n");
    QString blad;
    const QList<WpisManifestu> wpisy = WczytajManifest(plik, &blad);
    ASSERT_EQ(wpisy.size(), 2);
    EXPECT_EQ(wpisy[0].NazwyObrazow(), (QStringList{"pOkUp", "pOkDown"}));
    EXPECT_EQ(wpisy[0].rozmiar, QSize(28, 14));
    EXPECT_EQ(wpisy[1].NazwyObrazow(), QStringList{"podloga"});
    // With an empty state the path is folder/name, and the tga24 format gives the .tga extension.
    EXPECT_EQ((ObrazManifestu{&wpisy[1], ""}.Sciezka()), "textures/podloga.tga");

    // Rows with a size lacking its height, an unknown format, or too few columns.
    for (const QByteArray& zly :
         {QByteArray("pictures\tpOk\tUp\t28x\tpng\tbutton\tOK\n"),
          QByteArray("pictures\tpOk\tUp\t28x14\tgif\tbutton\tOK\n"), QByteArray("pictures\tpOk\tUp\t28x14\tpng\n")}) {
        zapisz(zly);
        // Cleared so that the check below proves this row set the error.
        blad.clear();
        EXPECT_TRUE(WczytajManifest(plik, &blad).isEmpty()) << zly.toStdString();
        EXPECT_FALSE(blad.isEmpty());
    }
}

TEST(Artgen, KazdyRodzajRysunkuZManifestuRysujeObrazSwojegoRozmiaru) {
    QString blad;
    const QList<WpisManifestu> wpisy = WczytajManifest(QUORVANE_MANIFEST, &blad);
    ASSERT_FALSE(wpisy.isEmpty()) << blad.toStdString();
    QSet<QString> rodzaje;
    for (const WpisManifestu& w : wpisy) {
        // Only the first entry of each drawing kind is drawn, with its first state or a null one.
        if (rodzaje.contains(w.rysunek)) continue;
        rodzaje << w.rysunek;
        const QImage img = RysujObraz({&w, w.stany.isEmpty() ? QString() : w.stany.front()}, wpisy);
        EXPECT_EQ(img.size(), w.rozmiar) << w.nazwa.toStdString() << " (" << w.rysunek.toStdString() << ")";
    }
    for (const char* nowy : {"menubutton", "setupscreen"}) EXPECT_TRUE(rodzaje.contains(nowy)) << nowy;
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is set, so the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
