/*
 * Tests KZasobyTekstur, which finds a texture file by base name and type anywhere under a folder,
 * and KLadowarkaTekstur, which picks a reader by the name's ending. The reader decodes TGA, BMP or
 * JPEG into a KObraz and passes it to a builder that returns the key written into the slot. It
 * reports failures through a KOdbiorcaKomunikatow, and for some BMP cases by exception. SetUp
 * writes good and broken sample files into a temporary folder, and its builder records each image
 * and numbers the keys. The last test checks the order of the table's texture names and the keys
 * taken from that order.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "render/LadowanieTekstur.h"
#include "tests/render/Pliki.h"
#include "render/TeksturyStolu.h"

namespace {

// One reported message, held so tests can compare its text and its title.
struct Komunikat {
    QString tekst, tytul;
};

// Keeps every message instead of showing it, so a test can count them and read them back.
class Zbierz : public KOdbiorcaKomunikatow {
public:
    void Pokaz(const QString& tekst, const QString& tytul) override { lista.push_back({tekst, tytul}); }
    std::vector<Komunikat> lista;
};

// An ASSERT inside a void helper only returns from the helper, so the test goes on and fails
// later, when the file is read.
void Zapisz(const QString& sciezka, const Bajty& b) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
}

// The white corner pixel shows how rows are ordered after decoding, and quality 100 keeps the
// colours within the tolerance the tests use.
void ZapiszJpeg(const QString& sciezka, QColor kolor) {
    QImage obraz(6, 4, QImage::Format_RGB888);
    obraz.fill(kolor);
    obraz.setPixelColor(0, 0, Qt::white);  // top-left corner
    ASSERT_TRUE(obraz.save(sciezka, "JPG", 100));
}

class Ladowanie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("textures/sub"));
        // Mixed-case name and ending, so a lookup must ignore case to find it.
        Zapisz(P("textures/Ramka_Chinski.TGA"), TgaJednolita(2, 2, 9, 8, 7));
        // Image type 10 is run-length TGA. The file sits in a sub-folder, so the search must look
        // below the top folder.
        Zapisz(P("textures/sub/rle.tga"), Tga(10, 0, 1, 1, 32, Bajty(4, 0)));
        // Colour-map flag set.
        Zapisz(P("textures/paleta.tga"), Tga(2, 1, 1, 1, 32, Bajty(4, 0)));
        Zapisz(P("textures/szesnascie.tga"), Tga(2, 0, 1, 1, 16, Bajty(2, 0)));
        // 4 x 4 at 32 bits needs 64 bytes of pixels, but only 10 follow the header.
        Zapisz(P("textures/krotki.tga"), Tga(2, 0, 4, 4, 32, Bajty(10, 0)));
        // Seven bytes are fewer than a TGA header takes.
        Zapisz(P("textures/uciety.tga"), Bajty(7, 0));
        Zapisz(P("textures/obraz.bmp"), Bmp(1, 1, 24, 0, 0, {1, 2, 3, 0}));
        // Compression 1 in a BMP is run-length, which the reader turns down.
        Zapisz(P("textures/rle.bmp"), Bmp(1, 1, 24, 1, 0, {1, 2, 3, 0}));
        // Bytes that do not form a JPEG.
        Zapisz(P("textures/zepsuty.jpg"), Bajty(40, 0x55));
        ZapiszJpeg(P("textures/K1_0.jpg"), QColor(200, 30, 40));
        zasoby = std::make_unique<KZasobyTekstur>(folder.path());
        // The n-th image built gets key 100 + n, so a slot value tells which load filled it: 101
        // is the first.
        ladowarka = std::make_unique<KLadowarkaTekstur>(*zasoby, komunikaty, [this](const KObraz& o) {
            zbudowane.push_back(o);
            return static_cast<unsigned>(100 + zbudowane.size());
        });
    }
    QString P(const char* s) const { return folder.filePath(QString::fromUtf8(s)); }

    QTemporaryDir folder;
    Zbierz komunikaty;
    std::vector<KObraz> zbudowane;
    std::unique_ptr<KZasobyTekstur> zasoby;
    std::unique_ptr<KLadowarkaTekstur> ladowarka;
};

// Lookup compares the upper-cased base name and the resource type. The ending is ignored, so a
// JPEG type does not find the TGA file with the same base name.
TEST_F(Ladowanie, ZasobyBezWzgleduNaWielkoscIPoTypie) {
    EXPECT_TRUE(zasoby->Wczytaj("TGA", "ramka_chinski.tga"));
    EXPECT_TRUE(zasoby->Wczytaj("tga", "RAMKA_CHINSKI.anything"));
    EXPECT_FALSE(zasoby->Wczytaj("JPEG", "ramka_chinski.jpg"));
    EXPECT_TRUE(zasoby->Wczytaj("TGA", "rle.tga"));     // found in a sub-folder
    EXPECT_TRUE(zasoby->Wczytaj("BITMAP", "rle.bmp"));  // same base name, other type
    EXPECT_EQ(KZasobyTekstur::NazwaZasobu("ramka_chinski.tga"), "RAMKA_CHINSKI");
    EXPECT_EQ(KZasobyTekstur::NazwaZasobu("bez_kropki"), "");
}

TEST_F(Ladowanie, UdaneLadowaniaWypelniajaSlot) {
    unsigned slot = 0;
    ladowarka->LoadPictureTexture("ramka_chinski.tga", slot, true);
    EXPECT_EQ(slot, 101u);
    // The reader is picked by the ending after upper-casing, so ".JPG", ".Bmp" and ".tga" all
    // match.
    ladowarka->LoadPictureTexture("k1_0.JPG", slot, true);  // ending compared in upper case
    EXPECT_EQ(slot, 102u);
    ladowarka->LoadPictureTexture("obraz.Bmp", slot, true);
    EXPECT_EQ(slot, 103u);
    ASSERT_EQ(zbudowane.size(), 3u);
    EXPECT_TRUE(zbudowane[0].rgba);
    EXPECT_EQ(zbudowane[0].piksele[0], 9);  // red first after the B/R swap
    EXPECT_EQ(zbudowane[0].piksele[2], 7);
    const KObraz& jpeg = zbudowane[1];
    EXPECT_FALSE(jpeg.rgba);
    EXPECT_EQ(jpeg.szerokosc, 6);
    EXPECT_EQ(jpeg.wysokosc, 4);
    // Bottom row first: the white top-left pixel is in the last row.
    const std::uint8_t* gora = &jpeg.piksele[3 * 6 * 3];
    EXPECT_GT(gora[2], 200);
    // The first pixel is now the bottom-left one, with red first, as filled.
    EXPECT_NEAR(jpeg.piksele[0], 200, 8);
    EXPECT_NEAR(jpeg.piksele[2], 40, 8);
    EXPECT_TRUE(komunikaty.lista.empty());
}

// Neither a ".png" ending nor a name without a dot picks a reader, so nothing is loaded and
// nothing is reported.
TEST_F(Ladowanie, InneKoncowkiNicNieLaduja) {
    unsigned slot = 5;
    ladowarka->LoadPictureTexture("ramka_chinski.png", slot, true);
    ladowarka->LoadPictureTexture("tga", slot, true);
    EXPECT_EQ(slot, 5u);
    EXPECT_TRUE(zbudowane.empty());
    EXPECT_TRUE(komunikaty.lista.empty());
}

// Each failing case keeps the slot unchanged and sends exactly one message. Names looked up as
// resources get different texts and titles from paths read as files.
TEST_F(Ladowanie, KomunikatyBledow) {
    struct Przypadek {
        QString nazwa;
        bool zZasobow;
        QString tekst, tytul;
    };
    const QString plikTga = P("textures/szesnascie.tga");
    const QString plikJpeg = P("textures/zepsuty.jpg");
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"brak.tga", true, "File not found in resource - brak.tga", "TGA Texture"},
        {"brak.bmp", true, "File not found in resource - brak.bmp", "BMP Texture"},
        {"brak.jpg", true, "File not found in resource - brak.jpg", "JPG Texture"},
        {"rle.bmp", true, "Unable to read from resource - rle.bmp", "BMP Unit"},
        {"uciety.tga", true, "Unable to read from resource - uciety.tga", "BMP Unit"},
        {"zepsuty.jpg", true, "Couldn't load JPG Resource - \"zepsuty.jpg\"", "BMP Unit"},
        {"rle.tga", true, "Couldn't load \"rle.tga\". Compressed TGA files not supported.", "TGA File Error"},
        {"paleta.tga", true, "Couldn't load \"paleta.tga\". Colormapped TGA files not supported.", "TGA File Error"},
        {"szesnascie.tga", true, "Couldn't load \"szesnascie.tga\". Only 24 bit TGA files supported.", "TGA File Error"},
        {"krotki.tga", true, "Couldn't read file \"krotki.tga\".", "TGA File Error"},
        {P("nie_ma.tga"), false, "File not found  - " + P("nie_ma.tga"), "TGA Texture"},
        {plikTga, false, "Couldn't load \"" + plikTga + "\". Only 24 bit TGA files supported.", "TGA File Error"},
        {plikJpeg, false, "Couldn't load JPG - \"" + plikJpeg + "\"", "BMP Unit"},
        {P("nie_ma.jpg"), false, "Couldn't load JPG - \"" + P("nie_ma.jpg") + "\"", "BMP Unit"},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        // Cleared for each case, so the count covers only this case's messages.
        komunikaty.lista.clear();
        unsigned slot = 7;
        ladowarka->LoadPictureTexture(p.nazwa, slot, p.zZasobow);
        EXPECT_EQ(slot, 7u) << p.nazwa.toStdString();
        // Stops at the first wrong count, before lista[0] is read.
        ASSERT_EQ(komunikaty.lista.size(), 1u) << p.nazwa.toStdString();
        EXPECT_EQ(komunikaty.lista[0].tekst, p.tekst);
        EXPECT_EQ(komunikaty.lista[0].tytul, p.tytul);
    }
    EXPECT_TRUE(zbudowane.empty());
}

// Without a dot the resource name is empty, so nothing matches and the message repeats the name as
// given.
TEST_F(Ladowanie, NazwaBezKropkiNieZnajdujeZasobu) {
    unsigned slot = 0;
    EXPECT_FALSE(ladowarka->LoadTargaPicture("ramka_chinski", slot, true));
    ASSERT_EQ(komunikaty.lista.size(), 1u);
    EXPECT_EQ(komunikaty.lista[0].tekst, "File not found in resource - ramka_chinski");
}

// Read from a file, a BMP failure is thrown to the caller and not reported as a message, while a
// good file returns true.
TEST_F(Ladowanie, BmpZPlikuZglaszaBladWolajacemu) {
    unsigned slot = 0;
    EXPECT_TRUE(ladowarka->LoadBitmapPicture(P("textures/obraz.bmp"), slot, false));
    EXPECT_THROW(ladowarka->LoadBitmapPicture(P("textures/rle.bmp"), slot, false), std::runtime_error);
    EXPECT_THROW(ladowarka->LoadBitmapPicture(P("nie_ma.bmp"), slot, false), std::runtime_error);
    EXPECT_TRUE(komunikaty.lista.empty());
}

// A key is the 1-based position of its name in nazwy, and 0 means no texture. The glyph tables are
// indexed by character code, so 0x105 = 261, 0x17C = 380 and 0x141 = 321 name their files in
// decimal.
TEST(TeksturyStolu, ListaNazwWKolejnosciLadowania) {
    const KTeksturyStolu t = ZbudujTeksturyStolu();
    ASSERT_EQ(t.nazwy.size(), 389u);
    EXPECT_EQ(t.nazwy.front(), "ramka_chinski.tga");
    EXPECT_EQ(t.nazwy[2], "ramka_richii.tga");
    EXPECT_EQ(t.nazwy[5], "bokMniejszy1.tga");
    EXPECT_EQ(t.nazwy[6], "bokWiekszy1.tga");
    EXPECT_EQ(t.nazwy[7], "spod1.tga");
    EXPECT_EQ(t.nazwy.back(), "zegar.tga");
    const auto klucz = [&](const std::string& n) {
        return static_cast<int>(std::find(t.nazwy.begin(), t.nazwy.end(), n) - t.nazwy.begin()) + 1;
    };
    EXPECT_EQ(t.texRamka[2], klucz("ramka_richii.tga"));
    EXPECT_EQ(t.texKamienie[0][0], klucz("K1_0.jpg"));
    EXPECT_EQ(t.texKamienie[2][41], klucz("Pz_2.jpg"));
    EXPECT_EQ(t.texKamienie[1][27], klucz("Sc_1.jpg"));
    EXPECT_EQ(t.texZnakiC['0'], klucz("48c.tga"));
    EXPECT_EQ(t.texZnakiZ[0x105], klucz("261z.tga"));
    EXPECT_EQ(t.texZnakiZ[0x17C], klucz("380z.tga"));
    EXPECT_EQ(t.texZnakiC['!'], 0);
    EXPECT_EQ(t.texZnakiZ['A'], klucz("65z.tga"));
    EXPECT_EQ(t.texZnakiC[0x141], klucz("321c.tga"));
    EXPECT_EQ(t.texSelfMahjong[1][2], klucz("selfMahjong1_2.tga"));
    EXPECT_EQ(t.texDalej[0][0], klucz("pas0_0.tga"));
    EXPECT_EQ(t.texMenu[0][1], klucz("menu0_1.tga"));
    EXPECT_EQ(t.texMenu[1][1], 0);
    EXPECT_EQ(t.texPomoc[0][0], klucz("help0_0.tga"));
    EXPECT_EQ(t.texOkrzyki[4], klucz("deklMahjong.tga"));
    EXPECT_EQ(t.texKompas[3], klucz("kompas4.tga"));
    // Buttons load state by state, then variant: pas0_0, chow0_0, ..., selfMahjong0_0, pas1_0.
    EXPECT_EQ(t.texDalej[1][0], t.texDalej[0][0] + 8);
    EXPECT_EQ(t.texRiichi[0][0], t.texDalej[0][0] + 6);
    EXPECT_EQ(t.texDalej[0][1], t.texDalej[0][0] + 16);
}

}  // namespace
