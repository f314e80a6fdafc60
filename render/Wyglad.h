#pragma once
// The profile's look of the table (colours, tile style, field of play, view) and the
// look-ups that turn its names into texture-set indexes. The main window fills it from the
// chosen profile; the table only reads it.
#include <string>
#include <string_view>

struct KWygladStolu {
    std::string setPoleGry = "w ramce";  // "w ramce" or "powiększone"
    std::string setWidok = "3D";         // "3D" or "2D"
    std::string setKolorStolu = "zielony";
    std::string setKolorKamieni = "zielony";
    std::string setStylKamieni = "uproszczony";
};

// The three overlay and button layouts.
enum class UkladEkranu { wRamce, powiekszone2D, powiekszone3D };

// Framed when the field of play is "w ramce" (either view), else enlarged 2D or 3D by the
// view. Note the camera tests "powiększone" instead, so an unknown field of play gets the
// framed camera but the enlarged layout.
UkladEkranu UkladEkranuStolu(const KWygladStolu& wyglad);
bool CzyWidok2D(const KWygladStolu& wyglad);

// "zielony" 0, "niebieski" 1, "czerwony" 2, "szary" 3, anything else 0 (compared exactly).
int IndexKoloruStolu(std::string_view nazwa);
int IndexKoloruKamieni(std::string_view nazwa);
// "uproszczony" 0, "wschodni" 1, "dziecięcy" 2, anything else 0 (compared exactly).
int IndexStyluKamieni(std::string_view nazwa);
