#pragma once
// The texture slots of the table. A slot holds a key: the position (from 1) of its picture
// in the load list, 0 for none. Keys exist from the start, before any GL context; the GL
// texture names are looked up by key when drawing (KNazwyGL), so boxes set up before the
// context exists, or after it was made anew, still draw with the right pictures.
#include <array>
#include <string>
#include <vector>

#include "render/TekstStolu.h"

using KluczTekstury = int;

inline constexpr int LICZBA_STYLOW = 3;
inline constexpr int LICZBA_RODZAJOW_KAMIENI = 42;

struct KTeksturyStolu {
    template <int M, int L>
    using Siatka = std::array<std::array<KluczTekstury, L>, M>;

    std::array<KluczTekstury, 4> texRamka{};
    KluczTekstury texRamkaBoczna = 0;
    std::array<KluczTekstury, 4> texKamienKrotkiBok{}, texKamienDlugiBok{}, texKamienDol{};
    std::array<KluczTekstury, 4> texPlanszaGora{};
    KluczTekstury texPodloga = 0;
    KluczTekstury texStrzalka = 0;
    std::array<KluczTekstury, 5> texOkrzyki{};  // PAS, CHOW, PUNG, KONG, MAHJONG
    KluczTekstury texPilka = 0;
    KluczTekstury texMieszek = 0;
    Siatka<LICZBA_STYLOW, LICZBA_RODZAJOW_KAMIENI> texKamienie{};  // [style][kind]
    std::array<KluczTekstury, 4> texKompas{};
    std::array<KluczTekstury, LICZBA_KODOW_ZNAKOW> texZnakiC{}, texZnakiZ{};
    // [picture variant][state]; only variant 0 of the four menu buttons is loaded.
    Siatka<2, 3> texDalej{}, texChow{}, texPung{}, texKong{}, texSelfKong{}, texMahjong{}, texSelfMahjong{},
        texRiichi{};
    Siatka<2, 2> texMenu{}, texUstawienia{}, texWyniki{}, texPomoc{};
    KluczTekstury texZegar = 0;

    // Picture name of key k at nazwy[k - 1], in load order.
    std::vector<std::string> nazwy;
};

// Every slot with its key, the pictures named in load order (389 of them).
KTeksturyStolu ZbudujTeksturyStolu();
