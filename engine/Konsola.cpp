/*
 * Two consoles without a screen: one keeps every line of each channel, the other only counts them,
 * so LiczLinie answers the same for both.
 */
#include "engine/Konsola.h"

namespace {
std::size_t Indeks(Kanal kanal) { return static_cast<std::size_t>(kanal); }
}  // namespace

void KKonsolaWPamieci::Dodaj(Kanal kanal, std::string_view linia) { linie_.at(Indeks(kanal)).emplace_back(linia); }

void KKonsolaWPamieci::Wyczysc(Kanal kanal) { linie_.at(Indeks(kanal)).clear(); }

int KKonsolaWPamieci::LiczLinie(Kanal kanal) const { return static_cast<int>(linie_.at(Indeks(kanal)).size()); }

const std::vector<std::string>& KKonsolaWPamieci::Linie(Kanal kanal) const { return linie_.at(Indeks(kanal)); }

void KKonsolaPusta::Dodaj(Kanal kanal, std::string_view) { ++ile_.at(Indeks(kanal)); }

void KKonsolaPusta::Wyczysc(Kanal kanal) { ile_.at(Indeks(kanal)) = 0; }

int KKonsolaPusta::LiczLinie(Kanal kanal) const { return ile_.at(Indeks(kanal)); }
