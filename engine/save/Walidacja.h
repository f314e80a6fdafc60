#pragma once
// Outside data (a saved game, the host's game data) is read into a copy of the record and
// checked whole before it replaces the live one. The engine indexes its arrays with these
// numbers, so a record that fails is refused with a message naming the first bad field,
// and nothing of it is applied.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Rozgrywka.h"
#include "engine/Slowa.h"
#include "engine/Ustawienia.h"

class KBladDanych : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "" when every index-like field and every word of the record is sound; otherwise what
// is wrong, e.g. "gracze[2].reka[5] = 150 (dozwolone -1..143)".
std::string SprawdzRozgrywke(const KRozgrywka& r);
// The same for the settings the engine reads (hands per game, move time).
std::string SprawdzUstawienia(const KUstawienia& u);

// Replaces the live record with the loaded one when its fields are sound and it is a
// possible game (SprawdzSpojnoscRozgrywki); otherwise throws KBladDanych with the reason
// and leaves the live record as it was.
void PrzyjmijRozgrywke(KRozgrywka& cel, KRozgrywka wczytana);

// A whole decimal number of outside text within min..max; KBladDanych naming the field
// otherwise (also for empty text, spaces or trailing characters).
int CzytajLiczbe(std::string_view tekst, int min, int max, std::string_view pole);
// A word of outside text as its value in slowa; KBladDanych naming the field, the word and
// what it should be (co) otherwise.
template <class E, std::size_t N>
E CzytajSlowo(std::string_view tekst, const std::array<std::string_view, N>& slowa, std::string_view pole,
              std::string_view co) {
    const std::optional<E> wartosc = WartoscSlowa<E>(slowa, tekst);
    if (!wartosc) throw KBladDanych(std::string(pole) + " = \"" + std::string(tekst) + "\" (" + std::string(co) + ")");
    return *wartosc;
}

// Meld texts as they come from outside: a single meld is a non-empty run of known kinds;
// a hand is such melds joined by single spaces.
bool CzyTekstUkladu(std::string_view tekst);
