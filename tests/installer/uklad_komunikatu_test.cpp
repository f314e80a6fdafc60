/*
 * Tests the message box's layout arithmetic without widgets: colour blending by percent, a mask
 * percent taken from a blue component, placement of the picture, the text and up to four buttons,
 * and the result chosen from the pressed button and the cancel value.
 */
#include "installer/UkladKomunikatu.h"

#include "tests/installer/Srodowisko.h"

namespace {

TEST(MieszajKolory, ProcentyIZaokraglenie) {
    const KolorRgb a{0, 0, 0};
    const KolorRgb b{255, 253, 1};
    EXPECT_EQ(MieszajKolory(a, b, 0), a);
    // The percent is clamped: -5 acts as 0 and 150 acts as 100.
    EXPECT_EQ(MieszajKolory(a, b, -5), a);
    EXPECT_EQ(MieszajKolory(a, b, 100), b);
    EXPECT_EQ(MieszajKolory(a, b, 150), b);
    // 127.5 -> 128, 126.5 -> 126, 0.5 -> 0: halves to even
    EXPECT_EQ(MieszajKolory(a, b, 50), (KolorRgb{128, 126, 0}));
    EXPECT_EQ(MieszajKolory({10, 200, 100}, {20, 100, 100}, 25), (KolorRgb{12, 175, 100}));  // 2.5 -> 2, -25
}

TEST(ProcentMaski, NiebieskiRazy100Przez256) {
    const std::pair<int, int> przypadki[] = {{0, 0},   {1, 0},    {2, 1},    {32, 12},
                                             {96, 38}, {160, 62}, {224, 88}, {255, 100}};
    // The value is blue × 100 / 256, rounded to nearest with halves to even: 32 gives 12.5 and
    // becomes 12, 224 gives 87.5 and becomes 88, 96 gives 37.5 and becomes 38, and 255 gives 99.6
    // and becomes 100.
    for (const auto& [niebieski, procent] : przypadki) EXPECT_EQ(ProcentMaski(niebieski), procent) << niebieski;
}

const std::array<std::string, 4> JedenOk = {"OK", "", "", ""};

TEST(UlozKomunikat, JedenPrzyciskNaSrodku) {
    // The picture column is 48 + 20 = 68 and the width is 68 + 300 + 10 = 378. The height is the
    // larger of 48 + 35 = 83 and 16 + 55 = 71. The single button row is 4 + 72 + 4 = 80 wide, so
    // it is centred at 4 + (378 − 80) / 2 = 153.
    const UkladKomunikatu u = UlozKomunikat(Rozmiar{48, 48}, {300, 16}, JedenOk, {20, 0, 0, 0});
    EXPECT_EQ(u.szerokoscRysunku, 68);
    EXPECT_EQ(u.szerokosc, 68 + 300 + 10);
    EXPECT_EQ(u.wysokosc, 35 + 48);
    EXPECT_EQ(u.widoczny, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(u.szerokoscPrzycisku[0], 72);
    EXPECT_EQ(u.lewa[0], 4 + (378 - 80) / 2);
    EXPECT_EQ(u.gornaKrawedzTekstu, (48 - 16) / 2);
}

TEST(UlozKomunikat, SzerokoscPrzyciskuOdPodpisu) {
    const UkladKomunikatu u = UlozKomunikat(Rozmiar{48, 48}, {400, 16}, {"a", "b", "", ""}, {57, 58, 0, 0});
    EXPECT_EQ(u.szerokoscPrzycisku[0], 72) << "57 + 15 does not exceed 72";
    EXPECT_EQ(u.szerokoscPrzycisku[1], 93) << "58 + 35";
    // Each button has a 4-pixel gap before it, and the row ends with a 4-pixel right margin: 4 +
    // 72 + 4 + 93 + 4 = 177.
    const int x = 4 + 72 + 4 + 93 + 4;
    EXPECT_EQ(u.lewa[0], 4 + (u.szerokosc - x) / 2);
    EXPECT_EQ(u.lewa[1], u.lewa[0] + 72 + 4);
}

TEST(UlozKomunikat, RzadPrzyciskowSzerszyNizOkno) {
    const UkladKomunikatu u = UlozKomunikat(Rozmiar{12, 12}, {10, 16}, {"1", "2", "3", "4"}, {10, 10, 10, 10});
    // The picture and text need only 32 + 10 + 10 = 52, so the row of four 72-pixel buttons, 308
    // wide, sets the width; the buttons start at the margin and each one is 76 further.
    EXPECT_EQ(u.szerokosc, 4 + 4 * (72 + 4)) << "the window takes the row, right margin 4";
    EXPECT_EQ(u.lewa[0], 4);
    EXPECT_EQ(u.lewa[3], 4 + 3 * 76);
}

TEST(UlozKomunikat, RodzajeRysunkowIWysokoscTekstu) {
    // The picture column is always the picture plus 20, and 20 with no picture. The height is the
    // larger of picture + 35 and text + 55: 120 gives 155, 12 against 16 gives 71, and an 80-high
    // text gives 135 with its top at 10.
    const UkladKomunikatu duzy = UlozKomunikat(Rozmiar{120, 120}, {100, 16}, JedenOk, {20, 0, 0, 0});
    EXPECT_EQ(duzy.szerokoscRysunku, 140);
    EXPECT_EQ(duzy.wysokosc, 155);
    const UkladKomunikatu maly = UlozKomunikat(Rozmiar{12, 12}, {100, 16}, JedenOk, {20, 0, 0, 0});
    EXPECT_EQ(maly.szerokoscRysunku, 32);
    EXPECT_EQ(maly.wysokosc, 16 + 55) << "the text's height decides";
    const UkladKomunikatu wiersze = UlozKomunikat(Rozmiar{48, 48}, {100, 80}, JedenOk, {20, 0, 0, 0});
    EXPECT_EQ(wiersze.wysokosc, 80 + 20 + 35);
    EXPECT_EQ(wiersze.gornaKrawedzTekstu, 10);
    const UkladKomunikatu bez = UlozKomunikat(std::nullopt, {100, 16}, JedenOk, {20, 0, 0, 0});
    EXPECT_EQ(bez.szerokoscRysunku, 20);
    EXPECT_EQ(bez.wysokosc, 16 + 55);
}

TEST(UlozKomunikat, PustePodpisyZostawiajaPierwszyPrzycisk) {
    const UkladKomunikatu u = UlozKomunikat(Rozmiar{48, 48}, {0, 16}, {"", "", "", ""}, {0, 0, 0, 0});
    EXPECT_EQ(u.widoczny, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(u.szerokosc, 4 + 72 + 4) << "68 + 0 + 10 is narrower than the button row";
}

// A pressed button from 1 to 4 wins, even over a cancel value. Pressed 0 yields the cancel value.
// An out-of-range 7 with cancel 0 yields 0.
TEST(WynikKomunikatu, PrzyciskiIZamkniecie) {
    struct Przypadek {
        int przycisk, anuluj, wynik;
    };
    const Przypadek przypadki[] = {
        {1, 1, 1}, {0, 1, 1}, {1, 2, 1}, {2, 2, 2}, {0, 2, 2}, {3, 0, 3}, {4, 0, 4}, {0, 0, 0}, {7, 0, 0},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(WynikKomunikatu(p.przycisk, p.anuluj), p.wynik) << p.przycisk << " cancel " << p.anuluj;
}

}  // namespace
