#pragma once
// The section and key names of a saved game: name parts and decimal numbers run together
// ("wynikiPartii0wyniki2_4", "gracz3zakr17", "kamien143nrUkladu").
#include <array>
#include <string>
#include <string_view>

namespace klucze {

inline constexpr std::string_view sekcjaGra = "gra";
inline constexpr std::string_view sekcjaRozgrywka = "rozgrywka";

// A seat's riichi as a saved game writes it, by whether it was declared.
inline constexpr std::array<std::string_view, 2> slowaRiichi = {"", "jest"};

inline std::string Z(std::string_view a, int n, std::string_view b = {}) {
    std::string k(a);
    k += std::to_string(n);
    k += b;
    return k;
}

inline std::string Wynik(int i, std::string_view pole, int n = -1) {
    return n < 0 ? Z("wynikiPartii", i, pole) : Z("wynikiPartii", i, pole) + std::to_string(n);
}
inline std::string WynikTabeli(int i, int j, int k) { return Wynik(i, "wyniki", j) + "_" + std::to_string(k); }
inline std::string Gracz(int i, std::string_view pole, int n = -1) {
    return n < 0 ? Z("gracz", i, pole) : Z("gracz", i, pole) + std::to_string(n);
}
inline std::string Uklad(int i, int m, std::string_view pole) { return Gracz(i, "uklady", m) + std::string(pole); }
inline std::string Kamien(int t, std::string_view pole) { return Z("kamien", t, pole); }

}  // namespace klucze
