#pragma once
// The twelve on-screen buttons of the table and their rectangles in panel pixels.
#include <array>

#include "engine/Nazwy.h"
#include "render/Wyglad.h"

inline constexpr int LICZBA_PRZYCISKOW = 12;
// Button numbers, shared by drawing and input.
enum NumerPrzycisku {
    PRZYCISK_DALEJ,
    PRZYCISK_CHOW,
    PRZYCISK_PUNG,
    PRZYCISK_KONG,
    PRZYCISK_SELFKONG,
    PRZYCISK_MAHJONG,
    PRZYCISK_SELFMAHJONG,
    PRZYCISK_RIICHI,
    PRZYCISK_MENU,
    PRZYCISK_USTAWIENIA,
    PRZYCISK_WYNIKI,
    PRZYCISK_POMOC
};

struct KProstokat {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const KProstokat&) const = default;
    bool empty() const { return w <= 0 || h <= 0; }
};

using KProstokatyPrzyciskow = std::array<KProstokat, LICZBA_PRZYCISKOW>;

// Button states under the names the main window gives them: 0 normal, 1 under the pointer,
// 2 disabled (Menu, Ustawienia, Wyniki and Pomoc use 0 and 1 only). Indexed by button number.
struct KStanyPrzyciskow {
    int glStanDalej = 0, glStanChow = 0, glStanPung = 0, glStanKong = 0, glStanSelfKong = 0, glStanMahjong = 0,
        glStanSelfMahjong = 0, glStanRiichi = 0, glStanMenu = 0, glStanUstawienia = 0, glStanWynik = 0, glStanPomoc = 0;

    int& operator[](int nr);
    int operator[](int nr) const;
};

// The rectangles of the layout; the rule set riichi moves the action row left
// to make room for the Riichi button, which is empty in the other rule sets.
KProstokatyPrzyciskow ProstokatyPrzyciskow(UkladEkranu uklad, TypMahjonga typMahjonga);
