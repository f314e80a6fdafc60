#pragma once
// The settings and front-end state the engine reads. The main window owns them and fills
// them from the chosen profile and the menus; the engine never writes them.
#include <cstdint>
#include <string>

#include "engine/Nazwy.h"

// A game at this screen alone, or one played over the network.
enum class TrybRozgrywki : std::uint8_t { pojedyncza, sieciowa };
// This copy's side of a network game; none outside one.
enum class TrybGracza : std::uint8_t { brak, host, klient };

// The screen of the front end shown now; none before the start menu first appears.
enum class EtapMenu { brak, startowe, wczytaj, gracze, sieciowa, ustawienia, rozgrywka };

// The stage's word, for the logs and the test drivers' reports.
constexpr const char* NazwaEtapu(EtapMenu etap) {
    switch (etap) {
        case EtapMenu::brak: return "";
        case EtapMenu::startowe: return "startowe";
        case EtapMenu::wczytaj: return "wczytaj";
        case EtapMenu::gracze: return "gracze";
        case EtapMenu::sieciowa: return "sieciowa";
        case EtapMenu::ustawienia: return "ustawienia";
        case EtapMenu::rozgrywka: return "rozgrywka";
    }
    return "";
}

struct KUstawienia {
    TypMahjonga setTypMahjonga = TypMahjonga::chinski;  // rule set
    int setCzasRuchu = 0;                               // seconds per move of a person, 0 for no limit
    int setIlePartii = 1;                               // hands per game, 1..4
    TrybRozgrywki menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
    EtapMenu menuEtap = EtapMenu::brak;        // the screen shown
    int siecNumerKlienta = 0;                  // this copy's client number in a network game
    TrybGracza trybGracza = TrybGracza::brak;  // the local side of a network game
};
