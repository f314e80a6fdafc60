/*
 * Looks up the twelve buttons' rectangles in a fixed table, choosing the column from the layout
 * and the rule set. It also maps each button number to its named state field in KStanyPrzyciskow,
 * so that rectangles and states are both indexed by button number.
 */
#include "render/Przyciski.h"

namespace {

// Columns: framed, framed riichi, enlarged 3D, enlarged 3D riichi, enlarged 2D,
// enlarged 2D riichi.
// clang-format off
constexpr KProstokat tabela[LICZBA_PRZYCISKOW][6] = {
    {{69, 715, 92, 40}, {19, 715, 92, 40}, {69, 728, 92, 40}, {19, 728, 92, 40}, {848, 462, 174, 40}, {848, 462, 174, 40}},
    {{169, 715, 88, 40}, {119, 715, 88, 40}, {169, 728, 88, 40}, {119, 728, 88, 40}, {848, 499, 174, 40}, {848, 499, 174, 40}},
    {{267, 715, 90, 40}, {217, 715, 90, 40}, {267, 728, 90, 40}, {217, 728, 90, 40}, {848, 536, 174, 40}, {848, 536, 174, 40}},
    {{365, 715, 90, 40}, {315, 715, 90, 40}, {365, 728, 90, 40}, {315, 728, 90, 40}, {848, 573, 174, 40}, {848, 573, 174, 40}},
    {{463, 715, 156, 40}, {413, 715, 156, 40}, {463, 728, 156, 40}, {413, 728, 156, 40}, {848, 610, 174, 40}, {848, 610, 174, 40}},
    {{627, 715, 125, 40}, {577, 715, 125, 40}, {627, 728, 125, 40}, {577, 728, 125, 40}, {848, 647, 174, 40}, {848, 647, 174, 40}},
    {{760, 715, 197, 40}, {710, 715, 197, 40}, {760, 728, 197, 40}, {710, 728, 197, 40}, {848, 684, 174, 40}, {848, 684, 174, 40}},
    {{0, 0, 0, 0}, {915, 715, 96, 44}, {0, 0, 0, 0}, {915, 728, 96, 44}, {0, 0, 0, 0}, {848, 721, 174, 40}},
    {{914, 9, 90, 32}, {914, 9, 90, 32}, {934, 2, 90, 32}, {934, 2, 90, 32}, {932, 88, 90, 32}, {932, 88, 90, 32}},
    {{830, 9, 90, 32}, {830, 9, 90, 32}, {850, 2, 90, 32}, {850, 2, 90, 32}, {848, 88, 90, 32}, {848, 88, 90, 32}},
    {{830, 33, 90, 32}, {830, 33, 90, 32}, {850, 26, 90, 32}, {850, 26, 90, 32}, {848, 114, 90, 32}, {848, 114, 90, 32}},
    {{914, 33, 90, 32}, {914, 33, 90, 32}, {934, 26, 90, 32}, {934, 26, 90, 32}, {932, 114, 90, 32}, {932, 114, 90, 32}},
};
// clang-format on

// clang-format off
constexpr int KStanyPrzyciskow::*polaStanow[LICZBA_PRZYCISKOW] = {
    &KStanyPrzyciskow::glStanDalej,     &KStanyPrzyciskow::glStanChow,        &KStanyPrzyciskow::glStanPung,
    &KStanyPrzyciskow::glStanKong,      &KStanyPrzyciskow::glStanSelfKong,    &KStanyPrzyciskow::glStanMahjong,
    &KStanyPrzyciskow::glStanSelfMahjong, &KStanyPrzyciskow::glStanRiichi,    &KStanyPrzyciskow::glStanMenu,
    &KStanyPrzyciskow::glStanUstawienia, &KStanyPrzyciskow::glStanWynik,      &KStanyPrzyciskow::glStanPomoc,
};
// clang-format on

int KolumnaUkladu(UkladEkranu uklad) {
    // Each layout takes an even column; the riichi variant of a layout is the column after it.
    switch (uklad) {
        case UkladEkranu::wRamce: return 0;
        case UkladEkranu::powiekszone3D: return 2;
        case UkladEkranu::powiekszone2D: return 4;
    }
    // Reached only for a value outside the three enumerators, which falls back to the framed
    // layout.
    return 0;
}

}  // namespace

KProstokatyPrzyciskow ProstokatyPrzyciskow(UkladEkranu uklad, TypMahjonga typMahjonga) {
    // Example: powiekszone3D under riichi gives column 2 + 1 = 3, so Dalej is {19, 728, 92, 40}
    // and Riichi is {915, 728, 96, 44}. In the other rule sets the Riichi row is {0, 0, 0, 0},
    // which empty() reports.
    const int kolumna = KolumnaUkladu(uklad) + (typMahjonga == TypMahjonga::riichi ? 1 : 0);
    KProstokatyPrzyciskow wynik;
    for (int i = 0; i < LICZBA_PRZYCISKOW; ++i) wynik[i] = tabela[i][kolumna];
    return wynik;
}

// nr is not checked and must lie in 0..11. polaStanow follows NumerPrzycisku's order, so
// stany[PRZYCISK_WYNIKI] is glStanWynik.
int& KStanyPrzyciskow::operator[](int nr) { return this->*polaStanow[nr]; }

int KStanyPrzyciskow::operator[](int nr) const { return this->*polaStanow[nr]; }
