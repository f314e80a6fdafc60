/*
 * Tests the table buttons' logic on plain state. TrafionyPrzycisk hit-tests a click against a
 * layout's rectangles in button order, and NajedzPrzyciski moves the hover mark. AktywujPrzyciski
 * sets the move buttons from the game state, the active seat, the watcher flag and riichi, and
 * DezaktywujWszystkiePrzyciski disables them. KStanyPrzyciskow is indexed by button number, and
 * its named fields alias the same slots. In the tables, 0 is normal, 1 is hovered and 2 is
 * disabled, and a button miss is -1.
 */
#include <gtest/gtest.h>

#include "render/PrzyciskiStolu.h"
#include "tests/render/StolTestowy.h"

namespace {

constexpr TypMahjonga CHINSKI = TypMahjonga::chinski;

// Fills every button slot with the same state. It is used to start from all buttons hovered.
KStanyPrzyciskow Wszystkie(int stan) {
    KStanyPrzyciskow s;
    for (int nr = 0; nr < LICZBA_PRZYCISKOW; ++nr) s[nr] = stan;
    return s;
}

// Writing a slot by index can be read back through its named field, and the reverse also holds. A
// slot left untouched reads 0.
TEST(PrzyciskiStolu, NazwanePolaToTeSameStany) {
    KStanyPrzyciskow s;
    s[PRZYCISK_DALEJ] = 1;
    s[PRZYCISK_RIICHI] = 2;
    s[PRZYCISK_POMOC] = 1;
    EXPECT_EQ(s.glStanDalej, 1);
    EXPECT_EQ(s.glStanRiichi, 2);
    EXPECT_EQ(s.glStanPomoc, 1);
    s.glStanWynik = 1;
    EXPECT_EQ(s[PRZYCISK_WYNIKI], 1);
    EXPECT_EQ(s[PRZYCISK_USTAWIENIA], 0);
}

// A click case: the layout, the panel point, the buttons to disable first, and the expected button
// index or -1.
struct Trafienie {
    const char* opis;
    UkladEkranu uklad;
    int x, y;
    std::vector<int> wylaczone;
    int oczekiwany;
};

TEST(PrzyciskiStolu, TrafieniePierwszegoCzynnegoPrzycisku) {
    // clang-format off
    const Trafienie przypadki[] = {
        {"left edge of Dalej", UkladEkranu::wRamce, 69, 715, {}, PRZYCISK_DALEJ},
        {"right and bottom edges count", UkladEkranu::wRamce, 69 + 92, 715 + 40, {}, PRZYCISK_DALEJ},
        {"one pixel past the right edge", UkladEkranu::wRamce, 69 + 93, 720, {}, -1},
        {"disabled Dalej lets the click through", UkladEkranu::wRamce, 100, 720, {PRZYCISK_DALEJ}, -1},
        {"empty Riichi rectangle, the corner", UkladEkranu::wRamce, 0, 0, {}, -1},
        {"what the key R clicks", UkladEkranu::wRamce, 10, 10, {}, -1},
        {"Menu and Ustawienia overlap: Menu first", UkladEkranu::wRamce, 917, 20, {}, PRZYCISK_MENU},
        {"Ustawienia and Wyniki overlap: Ustawienia first", UkladEkranu::wRamce, 850, 37, {}, PRZYCISK_USTAWIENIA},
        {"a menu button is never disabled", UkladEkranu::wRamce, 850, 50, {PRZYCISK_WYNIKI}, PRZYCISK_WYNIKI},
        {"enlarged 2D overlap: Dalej first", UkladEkranu::powiekszone2D, 900, 500, {}, PRZYCISK_DALEJ},
        {"enlarged 2D overlap, Dalej off: Chow", UkladEkranu::powiekszone2D, 900, 500, {PRZYCISK_DALEJ}, PRZYCISK_CHOW},
        {"enlarged 2D, all action buttons off", UkladEkranu::powiekszone2D, 900, 500,
         {0, 1, 2, 3, 4, 5, 6, 7}, -1},
        {"enlarged 3D SelfMahjong", UkladEkranu::powiekszone3D, 800, 740, {}, PRZYCISK_SELFMAHJONG},
    };
    // clang-format on
    for (const Trafienie& p : przypadki) {
        // Buttons other than the listed ones keep the default state, which is not disabled.
        KStanyPrzyciskow stany;
        for (int nr : p.wylaczone) stany[nr] = STAN_WYLACZONY;
        // Dalej spans x 69 to 161 in the framed layout, because both edges are included: 69 + 92
        // still hits and 69 + 93 misses. Overlapping buttons go to the first one in order.
        // Menu-group buttons are hit even when marked disabled. In the enlarged 2D layout Dalej
        // covers rows 462 to 502, so y 500 hits it, and Chow takes the point once Dalej is off.
        EXPECT_EQ(TrafionyPrzycisk(ProstokatyPrzyciskow(p.uklad, CHINSKI), stany, p.x, p.y), p.oczekiwany) << p.opis;
    }
}

// The button under the pointer becomes hovered and every other enabled button goes back to normal,
// but a disabled button keeps its state. A miss returns -1 and clears all hover.
TEST(PrzyciskiStolu, NajechanieZaznaczaJedenIZdejmujeInne) {
    const KProstokatyPrzyciskow p = ProstokatyPrzyciskow(UkladEkranu::wRamce, CHINSKI);
    KStanyPrzyciskow s = Wszystkie(STAN_NAJECHANY);
    s[PRZYCISK_CHOW] = STAN_WYLACZONY;
    EXPECT_EQ(NajedzPrzyciski(p, s, 300, 730), PRZYCISK_PUNG);
    EXPECT_EQ(s[PRZYCISK_PUNG], STAN_NAJECHANY);
    EXPECT_EQ(s[PRZYCISK_CHOW], STAN_WYLACZONY);  // a disabled button stays disabled
    for (int nr : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(s[nr], STAN_NORMALNY) << nr;

    EXPECT_EQ(NajedzPrzyciski(p, s, 500, 300), -1);
    EXPECT_EQ(s[PRZYCISK_PUNG], STAN_NORMALNY);
    EXPECT_EQ(NajedzPrzyciski(p, s, 920, 12), PRZYCISK_MENU);
    EXPECT_EQ(s.glStanMenu, STAN_NAJECHANY);
}

struct Przejscie {
    const char* opis;
    const char* stan;
    int aktywny;
    bool obserwator;
    bool riichi;
    KStanyPrzyciskow przed;
    bool aktywnePrzed;
    KStanyPrzyciskow po;  // buttons 0..7 matter
    bool aktywnePo;
};

// Bidding enables Dalej through Mahjong and disables SelfKong, SelfMahjong and Riichi. Discarding
// does the reverse and sets the active flag. Hover survives only on buttons left usable. Another
// seat's turn, or a watcher, disables all eight move buttons. Drawing leaves both the states and
// the flag as they were. Declared riichi disables Riichi in every state.
TEST(PrzyciskiStolu, AktywujPrzyciskiWedlugStanu) {
    //                                     Dal Chw Png Kng SKg Mhj SMj Rch
    const KStanyPrzyciskow zero{};
    const KStanyPrzyciskow licytacja{0, 0, 0, 0, 2, 0, 2, 2};
    const KStanyPrzyciskow odrzucanie{2, 2, 2, 2, 0, 2, 0, 0};
    const KStanyPrzyciskow wylaczone{2, 2, 2, 2, 2, 2, 2, 2};
    const KStanyPrzyciskow hover{1, 1, 1, 1, 1, 1, 1, 1};
    // clang-format off
    const Przejscie przypadki[] = {
        {"bidding", "licytacja", 2, false, false, wylaczone, true, licytacja, false},
        {"discarding", "odrzucanie", 2, false, false, wylaczone, false, odrzucanie, true},
        {"hover survives while usable", "licytacja", 2, false, false, hover, false,
         {1, 1, 1, 1, 2, 1, 2, 2}, false},
        {"hover on discard buttons survives", "odrzucanie", 2, false, false, hover, false,
         {2, 2, 2, 2, 1, 2, 1, 1}, true},
        {"another seat's turn", "odrzucanie", 1, false, false, zero, true, wylaczone, false},
        {"a watcher", "odrzucanie", 2, true, false, zero, true, wylaczone, false},
        {"drawing leaves everything", "dobieranie", 2, false, false, licytacja, true, licytacja, true},
        {"declared riichi", "odrzucanie", 2, false, true, wylaczone, false, {2, 2, 2, 2, 0, 2, 0, 2}, true},
        {"declared riichi, other state", "dobieranie", 2, false, true, zero, false, {0, 0, 0, 0, 0, 0, 0, 2}, false},
    };
    // clang-format on
    for (const Przejscie& p : przypadki) {
        KRozgrywka r = PustyStol();
        // StanZTekstu returns an optional, and every name in the table parses.
        r.stan = *StanZTekstu(p.stan);
        r.aktywnyGracz = p.aktywny;
        if (p.riichi) r.gracze[p.aktywny].riichi = true;
        KStanyPrzyciskow s = p.przed;
        // The Menu state is set to hover to show that AktywujPrzyciski never touches the menu
        // group.
        s.glStanMenu = 1;
        bool aktywne = p.aktywnePrzed;
        // Seat 2 is the local seat, so an active seat of 1 means another player's turn.
        AktywujPrzyciski(s, aktywne, r, 2, p.obserwator);
        for (int nr = 0; nr < LICZBA_PRZYCISKOW_RUCHU; ++nr) EXPECT_EQ(s[nr], p.po[nr]) << p.opis << " button " << nr;
        EXPECT_EQ(s.glStanMenu, 1) << p.opis;
        EXPECT_EQ(aktywne, p.aktywnePo) << p.opis;
    }
}

TEST(PrzyciskiStolu, DezaktywujWszystkiePrzyciski) {
    KStanyPrzyciskow s{};
    s.glStanPomoc = 1;
    bool aktywne = true;
    // All move buttons become disabled and the flag false, while the menu group's states, hovered
    // Pomoc and normal Menu, stay as they were.
    DezaktywujWszystkiePrzyciski(s, aktywne);
    EXPECT_FALSE(aktywne);
    for (int nr = 0; nr < LICZBA_PRZYCISKOW_RUCHU; ++nr) EXPECT_EQ(s[nr], STAN_WYLACZONY);
    EXPECT_EQ(s.glStanPomoc, 1);
    EXPECT_EQ(s.glStanMenu, 0);
}

}  // namespace
