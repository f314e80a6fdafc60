#pragma once
// Names to indexes and back: rule sets, bot levels, winds and meld shouts, the bots' names
// and the per-rule-set constants of a game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Slowa.h"

// What the name lookups give for a name they do not know.
inline constexpr int NIEZNANA_NAZWA = 255;

enum class PoziomBota : std::uint8_t;  // Gracz.h

// The wind letters, also the wind index order.
inline constexpr std::array<std::string_view, 4> strony = {"E", "S", "W", "N"};
// The bots' first names by level (amator, adept, mistrz) and bot number.
inline constexpr std::array<std::array<std::string_view, 3>, 3> imionaBotow = {
    {{"Ela", "Tom", "Bob"}, {"Ron", "Jan", "Iza"}, {"Ala", "Ula", "Sam"}}};
// Wall tiles never drawn, by rule set: the wall has ended when at most this many remain.
inline constexpr std::array<int, 4> progMuru = {14, 0, 0, 0};
// Every seat's score at the start of a game, by rule set.
inline constexpr std::array<int, 4> punktyStartowe = {500, 500, 25000, 2000};

// The rule sets, spelt as files, messages and the console write them.
enum class TypMahjonga : std::uint8_t { chinski, hongkong, riichi, japonski };
inline constexpr std::array<std::string_view, 4> slowaTypuMahjonga = {"chinski", "hongkong", "riichi", "japonski"};
inline constexpr std::array<TypMahjonga, 4> typyMahjonga = {TypMahjonga::chinski, TypMahjonga::hongkong,
                                                            TypMahjonga::riichi, TypMahjonga::japonski};
constexpr std::string_view Tekst(TypMahjonga typ) { return SlowoWartosci(slowaTypuMahjonga, typ); }
// Nothing for a word that is none of the four.
constexpr std::optional<TypMahjonga> TypMahjongaZTekstu(std::string_view slowo) {
    return WartoscSlowa<TypMahjonga>(slowaTypuMahjonga, slowo);
}
// The rule set's index in the tables kept by rule set.
constexpr std::size_t IndeksZasad(TypMahjonga typ) { return static_cast<std::size_t>(typ); }

// "E" 0, "S" 1, "W" 2, "N" 3, anything else 255.
int IndexStrony(std::string_view nazwa);
// "Tom Amator" for bot 1 of "amator"; "None" for a level no game's bot has or an unknown
// bot number.
std::string NazwaBota(int n, PoziomBota poziom);
