#include "Nazwy.h"

#include <initializer_list>

#include "Funkcje.h"
#include "Gracz.h"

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

std::string NazwaBota(int n, PoziomBota poziom) {
    if (!CzyPoziomGry(poziom) || n < 0 || n > 2) return "None";
    std::string wynik(imionaBotow[static_cast<std::size_t>(poziom)][n]);
    wynik += ' ';
    wynik += PierwszaWielka(Tekst(poziom));
    return wynik;
}
