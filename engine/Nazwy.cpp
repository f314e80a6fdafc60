#include "Nazwy.h"

#include <initializer_list>

#include "Funkcje.h"

namespace {

int IndeksNazwy(std::string_view nazwa, std::initializer_list<std::string_view> nazwy) {
    int i = 0;
    for (auto n : nazwy) {
        if (n == nazwa) return i;
        ++i;
    }
    return NIEZNANA_NAZWA;
}

}  // namespace

// The rule set and the bot level are looked up at every step of play: one letter picks
// the only candidate, and a whole compare with that known word confirms it.
int IndexTypuMahjonga(std::string_view nazwa) {
    auto jesli = [nazwa](std::string_view slowo, int i) { return nazwa == slowo ? i : NIEZNANA_NAZWA; };
    switch (nazwa.empty() ? '\0' : nazwa[0]) {
        case 'c': return jesli("chinski", 0);
        case 'h': return jesli("hongkong", 1);
        case 'r': return jesli("riichi", 2);
        case 'j': return jesli("japonski", 3);
        default: return NIEZNANA_NAZWA;
    }
}

int IndexPoziomu(std::string_view nazwa) {
    auto jesli = [nazwa](std::string_view slowo, int i) { return nazwa == slowo ? i : NIEZNANA_NAZWA; };
    switch (nazwa.size() < 2 ? '\0' : nazwa[1]) {
        case 'm': return jesli("amator", 0);
        case 'd': return jesli("adept", 1);
        case 'i': return jesli("mistrz", 2);
        default: return NIEZNANA_NAZWA;
    }
}

int IndexStrony(std::string_view nazwa) { return IndeksNazwy(nazwa, {"E", "S", "W", "N"}); }

std::string NazwaBota(int n, std::string_view poziom) {
    const int p = IndexPoziomu(poziom);
    if (p == NIEZNANA_NAZWA || n < 0 || n > 2) return "None";
    std::string wynik(imionaBotow[p][n]);
    wynik += ' ';
    wynik += PierwszaWielka(poziom);
    return wynik;
}
