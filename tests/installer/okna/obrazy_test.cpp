/*
 * Tests the installer window's image helpers: ObrazZBmp32 decoding of 32-bit bitmaps built in
 * memory, Premultiplikuj's per-channel arithmetic, and RegionSkory's window shape. They also check
 * that the shipped skin and button images in resources/installer fit the window layout. Bmp
 * assembles each test bitmap with Dopisz, so bad-file cases can patch single header bytes of a
 * known-good file.
 */
#include "installer/okna/Obrazy.h"

#include "tests/installer/okna/Pomocnicy.h"

#include <QFile>

namespace {

// Appends the low bytes of liczba least significant first, because BMP header fields are
// little-endian.
void Dopisz(QByteArray& b, std::uint32_t liczba, int bajtow) {
    for (int i = 0; i < bajtow; ++i) b.append(static_cast<char>((liczba >> (8 * i)) & 0xFF));
}

// A 32-bit bitmap with a 40-byte header; wiersze top to bottom, each pixel B, G, R, A.
QByteArray Bmp(int szerokosc, int wysokosc, const std::vector<std::array<unsigned char, 4>>& piksele, bool odDolu) {
    // The 14-byte file header is the signature, total size, a reserved zero and the pixel offset
    // (54 = 14 + 40). The 40-byte info header follows with size, width, height, one plane, 32 bits
    // per pixel, no compression, pixel byte count and 16 zero bytes.
    QByteArray b("BM");
    Dopisz(b, 54 + static_cast<std::uint32_t>(piksele.size()) * 4, 4);
    Dopisz(b, 0, 4);
    Dopisz(b, 54, 4);
    Dopisz(b, 40, 4);
    Dopisz(b, static_cast<std::uint32_t>(szerokosc), 4);
    // A negative height marks top-down row order, a positive one bottom-up.
    Dopisz(b, static_cast<std::uint32_t>(odDolu ? wysokosc : -wysokosc), 4);
    Dopisz(b, 1, 2);
    Dopisz(b, 32, 2);
    Dopisz(b, 0, 4);
    Dopisz(b, static_cast<std::uint32_t>(piksele.size()) * 4, 4);
    Dopisz(b, 0, 16);
    for (int y = 0; y < wysokosc; ++y) {
        // Bottom-up files store the last row first: with wysokosc 2, y = 0 writes row 1.
        const int wiersz = odDolu ? wysokosc - 1 - y : y;
        for (int x = 0; x < szerokosc; ++x)
            for (unsigned char bajt : piksele[static_cast<std::size_t>(wiersz * szerokosc + x)])
                b.append(static_cast<char>(bajt));
    }
    return b;
}

// Both row orders must decode to the same image, and alpha must stay unpremultiplied: bytes {1, 2,
// 3, 0} read as B, G, R, A give qRgba(3, 2, 1, 0), not black.
TEST(CzytajBmp32, KolejnoscWierszyIAlfa) {
    // top-left red half transparent, top-right green, bottom-left blue, bottom-right clear
    const std::vector<std::array<unsigned char, 4>> piksele = {
        {0, 0, 255, 128}, {0, 255, 0, 255}, {255, 0, 0, 255}, {1, 2, 3, 0}};
    for (const bool odDolu : {true, false}) {
        const QImage obraz = ObrazZBmp32(Bmp(2, 2, piksele, odDolu));
        ASSERT_FALSE(obraz.isNull()) << odDolu;
        EXPECT_EQ(obraz.pixel(0, 0), qRgba(255, 0, 0, 128));
        EXPECT_EQ(obraz.pixel(1, 0), qRgba(0, 255, 0, 255));
        EXPECT_EQ(obraz.pixel(0, 1), qRgba(0, 0, 255, 255));
        EXPECT_EQ(obraz.pixel(1, 1), qRgba(3, 2, 1, 0));
    }
}

// Starts from a valid 2×2 file and breaks one thing at a time.
TEST(CzytajBmp32, ZlePlikiOdrzucone) {
    const QByteArray dobry = Bmp(2, 2, std::vector<std::array<unsigned char, 4>>(4, {1, 2, 3, 4}), true);
    EXPECT_TRUE(ObrazZBmp32(dobry.left(dobry.size() - 1)).isNull()) << "truncated";
    EXPECT_TRUE(ObrazZBmp32(dobry.left(30)).isNull()) << "header only";
    EXPECT_TRUE(ObrazZBmp32(QByteArray()).isNull());
    QByteArray bity24 = dobry;
    // Byte 28 is the low byte of the bits-per-pixel field, so this turns the file into a 24-bit
    // one.
    bity24[28] = 24;
    EXPECT_TRUE(ObrazZBmp32(bity24).isNull());
    QByteArray przesuniecie = dobry;
    // Bytes 10–11 set the pixel offset to 0xFFF0, far past the 70-byte file.
    przesuniecie[10] = static_cast<char>(0xF0);
    przesuniecie[11] = static_cast<char>(0xFF);
    EXPECT_TRUE(ObrazZBmp32(przesuniecie).isNull()) << "pixels beyond the file";
    QByteArray ogromny = dobry;
    // Byte 21 is the top byte of the width, which becomes 0x7F000002.
    ogromny[21] = 0x7F;  // width 2^31-ish
    EXPECT_TRUE(ObrazZBmp32(ogromny).isNull());
}

// Each colour channel is scaled by alpha/255: 255×128/255 = 128 and 10×128/255 ≈ 5.02 → 5.
// 1×128/255 ≈ 0.50 is expected as 1, so halves round up, and 100×51/255 = 20. Alpha 0 zeroes every
// channel, and alpha 255 leaves it unchanged.
TEST(Premultiplikuj, KanalyRazyAlfa) {
    QImage obraz(5, 1, QImage::Format_ARGB32);
    obraz.setPixel(0, 0, qRgba(255, 10, 0, 128));
    obraz.setPixel(1, 0, qRgba(1, 0, 0, 128));
    obraz.setPixel(2, 0, qRgba(100, 0, 0, 51));
    obraz.setPixel(3, 0, qRgba(200, 100, 50, 0));
    obraz.setPixel(4, 0, qRgba(200, 100, 50, 255));
    const QImage wynik = Premultiplikuj(obraz);
    ASSERT_EQ(wynik.format(), QImage::Format_ARGB32_Premultiplied);
    const auto piksel = [&](int x) { return reinterpret_cast<const QRgb*>(wynik.constScanLine(0))[x]; };
    EXPECT_EQ(piksel(0), qRgba(128, 5, 0, 128));
    EXPECT_EQ(piksel(1), qRgba(1, 0, 0, 128));
    EXPECT_EQ(piksel(2), qRgba(20, 0, 0, 51));
    EXPECT_EQ(piksel(3), qRgba(0, 0, 0, 0));
    EXPECT_EQ(piksel(4), qRgba(200, 100, 50, 255));
}

// The region holds every pixel with alpha above zero plus the given control rectangles. The
// transparent hole spans x 10–29 and y 10–19, and the control at (12, 12, 4, 4) reopens part of
// it.
TEST(RegionSkory, DziuraPrzepuszczaKontrolkiNie) {
    QImage skora(40, 30, QImage::Format_ARGB32);
    skora.fill(qRgba(90, 20, 10, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x) skora.setPixel(x, y, qRgba(0, 0, 0, 0));
    skora.setPixel(2, 2, qRgba(0, 0, 0, 1));  // barely visible still counts
    const QRegion region = RegionSkory(skora, {QRect(12, 12, 4, 4)});
    EXPECT_TRUE(region.contains(QPoint(0, 0)));
    EXPECT_TRUE(region.contains(QPoint(2, 2)));
    EXPECT_TRUE(region.contains(QPoint(39, 29)));
    EXPECT_FALSE(region.contains(QPoint(20, 15))) << "the hole";
    EXPECT_TRUE(region.contains(QPoint(13, 13))) << "a control in the hole";
}

TEST(Skora, DostarczonaSkoraPrzezroczystaNadKontrolkami) {
    // Zrodla() is the root of the source tree, so this reads the real skin file.
    QFile plik(QString::fromStdString((Zrodla() / "resources/installer/tlo.bmp").string()));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QImage skora = ObrazZBmp32(plik.readAll());
    ASSERT_EQ(skora.size(), QSize(900, 700));
    // The window draws its controls over the skin, so the skin must not cover any of them.
    const QRect kontrolki[] = {{804, 47, 18, 18},   {828, 47, 18, 18},   {471, 633, 83, 30},  {649, 633, 83, 30},
                               {747, 633, 83, 30},  {66, 448, 166, 170}, {803, 607, 13, 13},  {503, 149, 109, 71},
                               {660, 149, 116, 71}, {497, 262, 121, 58}, {650, 262, 134, 58}, {490, 375, 320, 208}};
    // Counts pixels inside each control rectangle whose alpha is not zero; any such pixel would
    // draw skin over that control.
    for (const QRect& r : kontrolki) {
        int zakryte = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) zakryte += qAlpha(skora.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_EQ(zakryte, 0) << r.x() << "," << r.y();
    }
    int przezroczyste = 0;
    // Only the top row is scanned for fully transparent pixels.
    for (int x = 0; x < 900; ++x) przezroczyste += qAlpha(skora.pixel(x, 0)) == 0 ? 1 : 0;
    EXPECT_GT(przezroczyste, 0) << "the corners let the desktop through";
}

TEST(Skora, ObrazyOknaMajaSwojeRozmiary) {
    // clang-format off
    const std::pair<const char*, QSize> obrazy[] = {
            {"prz_minimize.jpg", {18, 18}}, {"prz_close.jpg", {18, 18}},   {"prz_anulujB.jpg", {83, 30}},
            {"prz_wsteczB.jpg", {83, 30}},  {"prz_dalejB.jpg", {83, 30}},  {"prz_anuluj.jpg", {83, 30}},
            {"prz_wstecz.jpg", {83, 30}},   {"prz_dalej.jpg", {83, 30}},   {"prz_zakoncz.jpg", {83, 30}},
            {"prz_seria.jpg", {166, 170}},  {"prz_bk1.jpg", {109, 71}},    {"prz_bk2.jpg", {109, 71}},
            {"prz_bkr1.jpg", {116, 71}},    {"prz_bkr2.jpg", {116, 71}},   {"prz_bk_qn1.jpg", {121, 58}},
            {"prz_bk_qn2.jpg", {121, 58}},  {"prz_vd1.jpg", {134, 58}},    {"prz_vd2.jpg", {134, 58}},
            {"paginacja.jpg", {13, 13}},    {"panel.jpg", {320, 208}},
    };
    // clang-format on
    const fs::path folder = Zrodla() / "resources/installer";
    // These sizes match the control rectangles in the previous test, so each image fills its slot
    // exactly.
    for (const auto& [nazwa, rozmiar] : obrazy)
        EXPECT_EQ(QImage(QString::fromStdString((folder / nazwa).string())).size(), rozmiar) << nazwa;
}

}  // namespace
