#pragma once
// Names to indexes and back: rule sets, bot levels, winds and meld shouts, the bots' names
// and the per-rule-set constants of a game.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What the name lookups give for a name they do not know.
inline constexpr int NIEZNANA_NAZWA = 255;

enum class PoziomBota : std::uint8_t;  // Gracz.h

// The wind letters, also the wind index order.
inline constexpr std::array<std::string_view, 4> strony = {"E", "S", "W", "N"};
// The bots' first names by level (amator, adept, mistrz) and bot number.
inline constexpr std::array<std::array<std::string_view, 3>, 3> imionaBotow = {{
    {"Ela", "Tom", "Bob"}, {"Ron", "Jan", "Iza"}, {"Ala", "Ula", "Sam"}}};
// Wall tiles never drawn, by rule set: the wall has ended when at most this many remain.
inline constexpr std::array<int, 4> progMuru = {14, 0, 0, 0};
// Every seat's score at the start of a game, by rule set.
inline constexpr std::array<int, 4> punktyStartowe = {500, 500, 25000, 2000};

// The rule set is looked up at every step of play, hence inline: one
// letter picks the only candidate, and a whole compare with that known word confirms it.

// "chinski" 0, "hongkong" 1, "riichi" 2, "japonski" 3, anything else 255.
constexpr int IndexTypuMahjonga(std::string_view nazwa) {
    auto jesli = [nazwa](std::string_view slowo, int i) { return nazwa == slowo ? i : NIEZNANA_NAZWA; };
    switch (nazwa.empty() ? '\0' : nazwa[0]) {
        case 'c': return jesli("chinski", 0);
        case 'h': return jesli("hongkong", 1);
        case 'r': return jesli("riichi", 2);
        case 'j': return jesli("japonski", 3);
        default: return NIEZNANA_NAZWA;
    }
}

// "E" 0, "S" 1, "W" 2, "N" 3, anything else 255.
int IndexStrony(std::string_view nazwa);
// "Tom Amator" for bot 1 of "amator"; "None" for a level no game's bot has or an unknown
// bot number.
std::string NazwaBota(int n, PoziomBota poziom);
