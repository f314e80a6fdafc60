/*
 * Pins the panel rectangles {x, y, w, h} that ProstokatyPrzyciskow gives each button for every
 * screen layout and rule set. In the framed and enlarged 3D layouts, riichi rules move the action
 * row 50 pixels left and keep the menu group in place. The enlarged 2D layout stacks the action
 * buttons in a column. A rectangle of all zeros stands for the Riichi button under rules without
 * it: Chinese in every layout tested, and Japanese in enlarged 3D.
 */
#include <gtest/gtest.h>

#include "render/Przyciski.h"

namespace {

constexpr TypMahjonga CHINSKI = TypMahjonga::chinski, RIICHI = TypMahjonga::riichi, JAPONSKI = TypMahjonga::japonski;

// One expected rectangle: the layout, the rules, a button index and its rectangle.
struct Przypadek {
    UkladEkranu uklad;
    TypMahjonga zasady;
    int przycisk;
    KProstokat oczekiwany;
};

TEST(Przyciski, ProstokatyKazdegoUkladu) {
    const Przypadek przypadki[] = {
        {UkladEkranu::wRamce, CHINSKI, PRZYCISK_DALEJ, {69, 715, 92, 40}},
        {UkladEkranu::wRamce, RIICHI, PRZYCISK_DALEJ, {19, 715, 92, 40}},
        {UkladEkranu::wRamce, CHINSKI, PRZYCISK_SELFMAHJONG, {760, 715, 197, 40}},
        {UkladEkranu::wRamce, RIICHI, PRZYCISK_SELFMAHJONG, {710, 715, 197, 40}},
        {UkladEkranu::wRamce, CHINSKI, PRZYCISK_RIICHI, {0, 0, 0, 0}},
        {UkladEkranu::wRamce, RIICHI, PRZYCISK_RIICHI, {915, 715, 96, 44}},
        {UkladEkranu::wRamce, JAPONSKI, PRZYCISK_MENU, {914, 9, 90, 32}},
        {UkladEkranu::wRamce, RIICHI, PRZYCISK_POMOC, {914, 33, 90, 32}},
        {UkladEkranu::powiekszone3D, CHINSKI, PRZYCISK_CHOW, {169, 728, 88, 40}},
        {UkladEkranu::powiekszone3D, RIICHI, PRZYCISK_CHOW, {119, 728, 88, 40}},
        {UkladEkranu::powiekszone3D, RIICHI, PRZYCISK_RIICHI, {915, 728, 96, 44}},
        {UkladEkranu::powiekszone3D, JAPONSKI, PRZYCISK_RIICHI, {0, 0, 0, 0}},
        {UkladEkranu::powiekszone3D, CHINSKI, PRZYCISK_USTAWIENIA, {850, 2, 90, 32}},
        {UkladEkranu::powiekszone3D, CHINSKI, PRZYCISK_WYNIKI, {850, 26, 90, 32}},
        {UkladEkranu::powiekszone2D, CHINSKI, PRZYCISK_DALEJ, {848, 462, 174, 40}},
        {UkladEkranu::powiekszone2D, RIICHI, PRZYCISK_DALEJ, {848, 462, 174, 40}},
        {UkladEkranu::powiekszone2D, CHINSKI, PRZYCISK_RIICHI, {0, 0, 0, 0}},
        {UkladEkranu::powiekszone2D, RIICHI, PRZYCISK_RIICHI, {848, 721, 174, 40}},
        {UkladEkranu::powiekszone2D, CHINSKI, PRZYCISK_MENU, {932, 88, 90, 32}},
        {UkladEkranu::powiekszone2D, CHINSKI, PRZYCISK_POMOC, {932, 114, 90, 32}},
    };
    for (const auto& p : przypadki) {
        // The returned set is indexed by button number.
        const KProstokat r = ProstokatyPrzyciskow(p.uklad, p.zasady)[p.przycisk];
        EXPECT_EQ(r, p.oczekiwany) << "layout " << static_cast<int>(p.uklad) << " rules " << Tekst(p.zasady)
                                   << " button " << p.przycisk;
    }
}

// For each action button from Dalej to SelfMahjong, x drops by 50 while y and width stay the same:
// Dalej moves from 69 to 19 and SelfMahjong from 760 to 710. The buttons from Menu to Pomoc match
// exactly.
TEST(Przyciski, Riichi_PrzesuwaRzadAkcjiO50) {
    for (UkladEkranu u : {UkladEkranu::wRamce, UkladEkranu::powiekszone3D}) {
        const auto zwykle = ProstokatyPrzyciskow(u, CHINSKI);
        const auto riichi = ProstokatyPrzyciskow(u, RIICHI);
        for (int i = PRZYCISK_DALEJ; i <= PRZYCISK_SELFMAHJONG; ++i) {
            EXPECT_EQ(riichi[i].x, zwykle[i].x - 50) << i;
            EXPECT_EQ(riichi[i].y, zwykle[i].y);
            EXPECT_EQ(riichi[i].w, zwykle[i].w);
        }
        for (int i = PRZYCISK_MENU; i <= PRZYCISK_POMOC; ++i) EXPECT_EQ(riichi[i], zwykle[i]);
    }
}

// Button i sits at y = 462 + 37i with height 40, so neighbouring rows overlap by 3 pixels. Riichi,
// at i = 7, lands at 462 + 259 = 721.
TEST(Przyciski, Powiekszone2D_KolumnaAkcjiCo37) {
    const auto p = ProstokatyPrzyciskow(UkladEkranu::powiekszone2D, RIICHI);
    for (int i = PRZYCISK_DALEJ; i <= PRZYCISK_RIICHI; ++i)
        EXPECT_EQ(p[i], (KProstokat{848, 462 + 37 * i, 174, 40})) << i;
}

}  // namespace
