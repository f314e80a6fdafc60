// A version reply of any bytes: its values, the offered version against the program's and
// the archive size must neither crash nor leak. A version is never newer than itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "uslugi/OdpowiedziUslug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tresc(reinterpret_cast<const char*>(dane), rozmiar);
    const KOdpowiedzWersji odpowiedz(TekstOdpowiedzi(tresc));
    const std::string wersja = odpowiedz.Wartosc("wersja");
    CzyNowszaWersja(wersja, "1.0.2.0");
    if (CzyNowszaWersja(wersja, wersja)) std::abort();
    if (RozmiarWBlokach(odpowiedz.Wartosc("rozmiar")) <= 0) std::abort();
    odpowiedz.Wartosc("adres_url");
    odpowiedz.Wartosc("podpis");
    return 0;
}
