/*
 * Maps a wind letter to its index, or NIEZNANA_NAZWA when unknown, and builds a bot's display name
 * from its first name and level word.
 */
#include "engine/Nazwy.h"

#include <optional>

#include "common/Funkcje.h"
#include "engine/Gracz.h"
#include "engine/Wiatr.h"

int IndexStrony(std::string_view nazwa) {
    const std::optional<Wiatr> wiatr = WiatrZTekstu(nazwa);
    return wiatr ? static_cast<int>(IndeksWiatru(*wiatr)) : NIEZNANA_NAZWA;
}

std::string NazwaBota(int n, PoziomBota poziom) {
    // Bot numbers outside 0 to 2, or levels CzyPoziomGry rejects, would index imionaBotow out of
    // range, so they give "None".
    if (!CzyPoziomGry(poziom) || n < 0 || n > 2) return "None";
    std::string wynik(imionaBotow[static_cast<std::size_t>(poziom)][n]);
    wynik += ' ';
    wynik += PierwszaWielka(Tekst(poziom));
    return wynik;
}
