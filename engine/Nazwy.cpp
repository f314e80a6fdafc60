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

int IndexStrony(std::string_view nazwa) { return IndeksNazwy(nazwa, {"E", "S", "W", "N"}); }

std::string NazwaBota(int n, std::string_view poziom) {
    const int p = IndexPoziomu(poziom);
    if (p == NIEZNANA_NAZWA || n < 0 || n > 2) return "None";
    std::string wynik(imionaBotow[p][n]);
    wynik += ' ';
    wynik += PierwszaWielka(poziom);
    return wynik;
}
