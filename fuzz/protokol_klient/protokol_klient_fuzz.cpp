// What a host sends a client, from the game data to the moves and their execution: the
// client's reader must neither crash nor leak, must stop at the first message it refuses,
// and what it applied must leave a sound table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/protokol/Ramki.h"
#include "engine/save/Walidacja.h"
#include "fuzz/protokol_wspolne/StolFuzz.h"

namespace {

struct KKlientFuzz : KStolFuzz, IZdarzeniaKlienta {
    KKlientFuzz() {
        klient.UstawSterownik(&okno);
        klient.UstawPolaczenie(&polaczenie);
        ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        ustawienia.trybGracza = TrybGracza::klient;
        okno.InicjujRozgrywke();
    }
    KPolaczenieFuzz polaczenie;
    KKlientGry klient{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, klient};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    KKlientFuzz k;
    KBuforLinii bufor;
    std::vector<std::string> linie;
    bufor.Dodaj(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), linie);
    for (const std::string& l : linie) {
        if (k.polaczenie.przerwane) break;
        if (!k.klient.CzytajLinie(l)) break;  // the connection would close here
    }
    // what was applied leaves a sound table
    if (k.klient.OdbiorDanych().CzyKompletne()) {
        const std::string blad = SprawdzRozgrywke(k.rekord);
        if (!blad.empty() && k.rekord.stan != StanRozgrywki::koniec) {
            std::fprintf(stderr, "unsound table: %s\n", blad.c_str());
            std::abort();
        }
    }
    return 0;
}
