/*
 * Turns the profile's look names into the table's screen layout and into texture-set indexes, by
 * comparing each name exactly against fixed name tables.
 */
#include "render/Wyglad.h"

#include <array>

#include "engine/Nazwy.h"

namespace {

constexpr std::array<std::string_view, 4> koloryStolu = {"zielony", "niebieski", "czerwony", "szary"};
constexpr std::array<std::string_view, 3> styleKamieni = {"uproszczony", "wschodni", "dziecięcy"};

// Linear search that returns the first matching position.
template <std::size_t N>
int IndeksWTabeli(const std::array<std::string_view, N>& tabela, std::string_view nazwa) {
    for (std::size_t i = 0; i < N; ++i)
        if (tabela[i] == nazwa) return static_cast<int>(i);
    // An unknown name gets index 0, the same as the table's first name.
    return 0;
}

}  // namespace

// "w ramce" gives the framed layout whatever the view; any other value counts as enlarged.
UkladEkranu UkladEkranuStolu(const KWygladStolu& wyglad) {
    if (wyglad.setPoleGry == "w ramce") return UkladEkranu::wRamce;
    return CzyWidok2D(wyglad) ? UkladEkranu::powiekszone2D : UkladEkranu::powiekszone3D;
}

bool CzyWidok2D(const KWygladStolu& wyglad) { return wyglad.setWidok == "2D"; }

int IndexKoloruStolu(std::string_view nazwa) { return IndeksWTabeli(koloryStolu, nazwa); }
// Tile colours are looked up in the same colour table as the table colour.
int IndexKoloruKamieni(std::string_view nazwa) { return IndeksWTabeli(koloryStolu, nazwa); }
int IndexStyluKamieni(std::string_view nazwa) { return IndeksWTabeli(styleKamieni, nazwa); }
