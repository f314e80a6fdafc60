#pragma once
// The start menu's decisions, kept free of widgets so they can be checked case by case:
// which buttons are usable and visible, where the keyboard focus walks, the default name of
// a saved game and where each centred control goes.
#include <array>
#include <string>

// Ring indexes of the menu's ten buttons, in the order the keyboard walks them.
enum KPrzyciskMenu {
    pmWybierzGracza = 0,
    pmPowrotDoGry,
    pmPojedyncza,
    pmSieciowa,
    pmWczytajGre,
    pmGracze,
    pmZapiszGre,
    pmInfo,
    pmPomoc,
    pmWyjscie,
    pmIlePrzyciskow
};

struct KStanMenu {
    bool czyPojedynczaEnable = false;
    bool czySieciowaEnable = false;
    bool czyWczytajEnable = false;
    bool czyGraczeEnable = false;
    bool czyWitajWidoczne = false;
    std::array<bool, pmIlePrzyciskow> widoczne{};
};

// The flags from three facts: a profile is chosen, saved games exist, the menu is in-game.
KStanMenu StanMenu(bool czyWybranyProfil, bool czySaZapisy, bool czyWGrze);

// The entry's own enable flag; entries without one are always enabled.
bool CzyWlaczony(const KStanMenu& stan, int nr);

// True when the entry at ring index `nr` may take the keyboard focus.
bool CzyUzywalnyWPierscieniu(const KStanMenu& stan, int nr);

// The next usable entry from `zoom` moved by `przesuw` (-1, 0 or +1; 0 walks forwards).
int UstawZoom(const KStanMenu& stan, int zoom, int przesuw);

// "typ D-M-YYYY H-M-S" with no leading zeros, the hour from 0 to 23.
std::string DomyslnaNazwaZapisu(const std::string& typMahjonga, int dzien, int miesiac, int rok, int godzina,
                                int minuta, int sekunda);

// The left edge that centres a control of width `szerokosc` in a window of `szerokoscOkna`.
int LewaKrawedzWysrodkowana(int szerokoscOkna, int szerokosc);

// The greeting's left edge: the picture, a gap and the painted name are centred together.
int LewaKrawedzPowitania(int szerokoscOkna, int szerokoscWitaj, int szerokoscNazwy);
