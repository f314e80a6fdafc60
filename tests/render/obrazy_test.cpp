#include <gtest/gtest.h>

#include "render/Obrazy.h"
#include "tests/render/Pliki.h"

namespace {

TEST(CzytajBmp, Wiersze24BitoweZDopelnieniem) {
    // Width 5: 15 bytes of pixels and one byte of padding per row. Each row its own colour,
    // stored B, G, R.
    Bajty piksele;
    for (int w = 0; w < 2; ++w) {
        for (int x = 0; x < 5; ++x) piksele.insert(piksele.end(), {std::uint8_t(10 + w), std::uint8_t(20 + x), 200});
        piksele.push_back(0xEE);
    }
    std::string blad;
    const auto o = CzytajBmp(Bmp(5, 2, 24, 0, 32, piksele), blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_FALSE(o->rgba);
    ASSERT_EQ(o->piksele.size(), 30u);
    for (int w = 0; w < 2; ++w)
        for (int x = 0; x < 5; ++x) {
            const std::uint8_t* p = &o->piksele[(w * 5 + x) * 3];
            EXPECT_EQ(p[0], 200) << w << "," << x;
            EXPECT_EQ(p[1], 20 + x);
            EXPECT_EQ(p[2], 10 + w);
        }
}

TEST(CzytajBmp, RozmiarZeroBierzeSzerokoscRazyWysokosc) {
    Bajty piksele;
    for (int i = 0; i < 4 * 2; ++i) piksele.insert(piksele.end(), {1, 2, 3});
    std::string blad;
    const auto o = CzytajBmp(Bmp(4, 2, 24, 0, 0, piksele), blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->piksele.size(), 24u);
    EXPECT_EQ(o->piksele[0], 3);
    EXPECT_EQ(o->piksele[2], 1);
}

TEST(CzytajBmp, KluczPrzezroczystosci32Bity) {
    const Bajty piksele = {10, 20, 30, 0, 10, 20, 30, 5, 10, 20, 30, 0, 1, 2, 3, 4};
    std::string blad;
    const auto o = CzytajBmp(Bmp(2, 2, 32, 0, 0, piksele), blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_TRUE(o->rgba);
    const Bajty oczekiwane = {30, 20, 10, 0, 30, 20, 10, 255, 30, 20, 10, 0, 3, 2, 1, 255};
    EXPECT_EQ(o->piksele, oczekiwane);
}

TEST(CzytajBmp, Odrzucenia) {
    struct P {
        const char* opis;
        Bajty plik;
        const char* blad;  // nullptr: any text
    };
    const P przypadki[] = {
        {"run-length", Bmp(2, 2, 24, 1, 0, Bajty(16, 0)), BLAD_BMP_KOMPRESJA},
        {"run-length 4", Bmp(2, 2, 4, 2, 0, Bajty(16, 0)), BLAD_BMP_KOMPRESJA},
        {"header size smaller than the rows", Bmp(2, 2, 24, 0, 12, Bajty(16, 0)), nullptr},
        {"data shorter than the rows", Bmp(5, 2, 24, 0, 0, Bajty(30, 0)), nullptr},
        {"16 bits", Bmp(2, 2, 16, 0, 0, Bajty(8, 0)), nullptr},
        {"no pixels", Bmp(0, 2, 24, 0, 0, {}), nullptr},
        {"pixels said to start inside the header",
         [] {
             Bajty b = BmpDluzszy(1, 1, 24, 0, 124, 0, Bajty(4, 0));
             b[10] = 54;  // where the pixels of a 40-byte header would start
             return b;
         }(),
         nullptr},
        {"information header past the file's end",
         [] {
             Bajty b = BmpDluzszy(1, 1, 24, 0, 124, 0, {});
             b.resize(100);
             return b;
         }(),
         nullptr},
        {"information header of 12 bytes", BmpDluzszy(1, 1, 24, 0, 12, 40, Bajty(4, 0)), nullptr},
        {"header cut", Bajty(30, 0), nullptr},
    };
    for (const auto& p : przypadki) {
        std::string blad;
        EXPECT_FALSE(CzytajBmp(p.plik, blad)) << p.opis;
        EXPECT_FALSE(blad.empty()) << p.opis;
        if (p.blad) {
            EXPECT_EQ(blad, p.blad) << p.opis;
        }
    }
}

// The pixels are read where the file header says, whatever lies before them: a V4 or V5
// header, or a gap after a 40-byte one; rows stored top-down are read as such.
TEST(CzytajBmp, PikseleOdMiejscaZNaglowkaIWierszeOdGory) {
    // 2 x 2, 24 bits: rows of 6 bytes and 2 of padding, B G R, the bottom row first
    const Bajty odDolu = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    const Bajty odGory = {7, 8, 9, 10, 11, 12, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0};
    const Bajty oczekiwane = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10};
    const struct {
        const char* opis;
        Bajty plik;
    } przypadki[] = {
        {"40 bytes, pixels right after", BmpDluzszy(2, 2, 24, 0, 40, 0, odDolu)},
        {"40 bytes and a gap", BmpDluzszy(2, 2, 24, 0, 40, 10, odDolu)},
        {"V4", BmpDluzszy(2, 2, 24, 0, 108, 0, odDolu)},
        {"V5 and a gap", BmpDluzszy(2, 2, 24, 0, 124, 6, odDolu)},
        {"top-down", BmpDluzszy(2, -2, 24, 0, 40, 0, odGory)},
        {"V5 top-down", BmpDluzszy(2, -2, 24, 0, 124, 0, odGory)},
    };
    for (const auto& p : przypadki) {
        std::string blad;
        const auto o = CzytajBmp(p.plik, blad);
        ASSERT_TRUE(o) << p.opis << ": " << blad;
        EXPECT_EQ(o->szerokosc, 2) << p.opis;
        EXPECT_EQ(o->wysokosc, 2) << p.opis;
        EXPECT_EQ(o->piksele, oczekiwane) << p.opis;
    }
}

// A V5 picture of 32 bits with bit fields keeps its masks in the header, not after it.
TEST(CzytajBmp, MaskiWNaglowkuV5) {
    const Bajty piksele = {10, 20, 30, 0, 1, 2, 3, 4};
    std::string blad;
    const auto o = CzytajBmp(BmpDluzszy(2, 1, 32, 3, 124, 0, piksele), blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->piksele, (Bajty{30, 20, 10, 0, 3, 2, 1, 255}));
}

// The picture's ID lies between the header and the pixels.
TEST(CzytajTga, IdPrzedPikselami) {
    BladTga blad;
    const auto o = CzytajTga(Tga(2, 0, 2, 1, 24, {1, 2, 3, 4, 5, 6}, {'q', 'u', 'o', 'r', 'v'}), blad);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->piksele, (Bajty{3, 2, 1, 6, 5, 4}));
    // an ID that leaves too few bytes for the pixels
    EXPECT_FALSE(CzytajTga(Tga(2, 0, 2, 1, 24, {1, 2, 3, 4, 5}, Bajty(200, 7)), blad));
    EXPECT_EQ(blad, BladTga::krotki);
}

TEST(CzytajTga, ZamianaKanalow) {
    BladTga blad;
    const auto o24 = CzytajTga(Tga(2, 0, 2, 1, 24, {1, 2, 3, 4, 5, 6}), blad);
    ASSERT_TRUE(o24);
    EXPECT_FALSE(o24->rgba);
    EXPECT_EQ(o24->piksele, (Bajty{3, 2, 1, 6, 5, 4}));
    const auto o32 = CzytajTga(Tga(2, 0, 1, 2, 32, {1, 2, 3, 4, 5, 6, 7, 8}), blad);
    ASSERT_TRUE(o32);
    EXPECT_TRUE(o32->rgba);
    EXPECT_EQ(o32->piksele, (Bajty{3, 2, 1, 4, 7, 6, 5, 8}));
    EXPECT_EQ(blad, BladTga::brak);
}

TEST(CzytajTga, OdrzuceniaWKolejnosci) {
    struct P {
        Bajty plik;
        BladTga blad;
    };
    // clang-format off
    const P przypadki[] = {
        {Tga(10, 1, 1, 1, 16, Bajty(4, 0)), BladTga::kompresja},  // type checked first
        {Tga(2, 1, 1, 1, 16, Bajty(4, 0)), BladTga::paleta},      // then the colour map
        {Tga(2, 0, 1, 1, 16, Bajty(4, 0)), BladTga::bity},
        {Tga(2, 0, 1, 1, 25, Bajty(8, 0)), BladTga::bity},        // only 24 and 32 are whole pixels
        {Tga(2, 0, 1, 1, 40, Bajty(8, 0)), BladTga::bity},
        {Tga(2, 0, 2, 2, 32, Bajty(15, 0)), BladTga::krotki},
        {Bajty(10, 0), BladTga::krotki},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        BladTga blad = BladTga::brak;
        EXPECT_FALSE(CzytajTga(p.plik, blad));
        EXPECT_EQ(blad, p.blad);
    }
}

}  // namespace
