/*
 * Helpers over meld texts, where each tile is two characters and a meld is a run of them.
 */
#include "engine/Uklad.h"

// Types outside 1..7 read as "PAS".
std::string_view NazwaTypuUkladu(int typ) { return typ >= 1 && typ <= 7 ? nazwyUkladow[typ] : std::string_view("PAS"); }

std::string_view KamienUkladu(std::string_view uklad, int n) {
    // Tiles count from 1, and an n out of range gives an empty view; tile 3 is characters 4 and 5.
    if (n < 1 || n > LiczKamienieUkladu(uklad)) return {};
    return uklad.substr(2 * static_cast<std::size_t>(n) - 2, 2);
}

int LiczKamienieUkladu(std::string_view uklad) { return static_cast<int>(uklad.size() / 2); }

std::string PowtorzTekst(std::string_view tekst, int n) {
    std::string wynik;
    if (n <= 0) return wynik;
    wynik.reserve(tekst.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) wynik += tekst;
    return wynik;
}

std::string TekstChowa(std::string_view litera, int n) {
    std::string wynik;
    for (int i = 0; i < 3; ++i) {
        wynik += litera;
        wynik += std::to_string(n + i);
    }
    return wynik;
}

// True only when a is non-empty and occurs inside b.
bool CzyZawiera(std::string_view a, std::string_view b) { return !a.empty() && b.find(a) != std::string_view::npos; }

bool CzySameRodzaje(std::string_view uklad) {
    if (uklad.empty() || uklad.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < uklad.size(); i += 2)
        if (KodKamienia(uklad.substr(i, 2)) < 0) return false;
    return true;
}
