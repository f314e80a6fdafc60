#include <gtest/gtest.h>

#include "Obrazy.h"
#include "Pliki.h"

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
        {"top-down rows", Bmp(1, -1, 24, 0, 0, Bajty(4, 0)), nullptr},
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
    const P przypadki[] = {
        {Tga(10, 1, 1, 1, 16, Bajty(4, 0)), BladTga::kompresja},  // type checked first
        {Tga(2, 1, 1, 1, 16, Bajty(4, 0)), BladTga::paleta},      // then the colour map
        {Tga(2, 0, 1, 1, 16, Bajty(4, 0)), BladTga::bity},
        {Tga(2, 0, 1, 1, 25, Bajty(8, 0)), BladTga::bity},        // only 24 and 32 are whole pixels
        {Tga(2, 0, 1, 1, 40, Bajty(8, 0)), BladTga::bity},
        {Tga(2, 0, 2, 2, 32, Bajty(15, 0)), BladTga::krotki},
        {Bajty(10, 0), BladTga::krotki},
    };
    for (const auto& p : przypadki) {
        BladTga blad = BladTga::brak;
        EXPECT_FALSE(CzytajTga(p.plik, blad));
        EXPECT_EQ(blad, p.blad);
    }
}

}  // namespace
