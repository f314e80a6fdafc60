#pragma once
// The settings and front-end state the engine reads. The main window owns them and fills
// them from the chosen profile and the menus; the engine never writes them.
#include <string>

#include "Nazwy.h"

struct KUstawienia {
    TypMahjonga setTypMahjonga = TypMahjonga::chinski;  // rule set
    int setCzasRuchu = 0;                               // seconds per move of a person, 0 for no limit
    int setIlePartii = 1;                               // hands per game, 1..4
    std::string menuTrybRozgrywki = "pojedyncza";       // "pojedyncza" or "sieciowa"
    std::string menuEtap;                               // the screen shown
    int siecNumerKlienta = 0;                           // this copy's client number in a network game
    std::string trybGracza;                             // the local side of a network game
};
