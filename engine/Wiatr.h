#pragma once
// The four winds: a seat's and a hand's round's. Inside the engine a wind is this enum, in
// the order round the table, which is also the order of the tables kept by wind; files,
// messages, the console and the screens write it as its letter in strony, and Tekst and
// WiatrZTekstu are the one way between the two.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Nazwy.h"

enum class Wiatr : std::uint8_t { wschod, poludnie, zachod, polnoc };

constexpr std::string_view Tekst(Wiatr wiatr) { return SlowoWartosci(strony, wiatr); }
// Nothing for anything but the letters "E", "S", "W" and "N".
constexpr std::optional<Wiatr> WiatrZTekstu(std::string_view litera) { return WartoscSlowa<Wiatr>(strony, litera); }
constexpr std::optional<Wiatr> WiatrZTekstu(char litera) { return WiatrZTekstu(std::string_view(&litera, 1)); }
// The wind's index in the tables kept by wind.
constexpr std::size_t IndeksWiatru(Wiatr wiatr) { return static_cast<std::size_t>(wiatr); }
