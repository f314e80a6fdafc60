// Meld texts as they come from outside (a saved game's melds and bids, a peer's bid): the
// checks that judge them, and, for a text they pass, its type and a seat showing it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Rozgrywka.h"
#include "engine/Uklad.h"
#include "engine/save/Walidacja.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
    const bool uklad = CzySameRodzaje(tekst);
    const bool reka = CzyTekstUkladu(tekst);
    if (!reka && !uklad) return 0;
    TypUkladu(tekst);
    // A seat whose concealed tiles are one of every kind, four times over, shows the text.
    KRozgrywka r;
    KGracz& g = r.gracze[0];
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        r.kamienie[t].nazwa = RodzajNumeru(t);
        r.kamienie[t].stan = Stan::zakr;
        r.kamienie[t].gracz = 0;
    }
    for (int slot = 0; slot < SLOTY_REKI; ++slot) g.reka[slot] = slot * 7 % LICZBA_KAMIENI;
    g.mozliweMahjongi.emplace_back(tekst);
    g.PokazZakrytyUklad(r.kamienie, tekst, false, false);
    g.PokazZakrytyUklad(r.kamienie, tekst, true, false);
    g.PokazZakrytyUklad(r.kamienie, tekst, false, true);
    g.UstawRekeKorzystnie(r.kamienie);
    return 0;
}
