// A version reply of any bytes: its values, the offered version against the program's, the
// archive size and the signed "wydanie" line must neither crash nor leak. A version is never
// newer than itself, and a "wydanie" read is always within the program's own limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/uslugi/OdpowiedziUslug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tresc(reinterpret_cast<const char*>(dane), rozmiar);
    const KOdpowiedzWersji odpowiedz(TekstOdpowiedzi(tresc));
    const std::string wersja = odpowiedz.Wartosc("wersja");
    CzyNowszaWersja(wersja, "1.0.2.0");
    if (CzyNowszaWersja(wersja, wersja)) std::abort();
    if (RozmiarWBlokach(odpowiedz.Wartosc("rozmiar")) <= 0) std::abort();
    odpowiedz.Wartosc("adres_url");
    odpowiedz.Wartosc("podpis");
    CzyWersjaCzteroczesciowa(wersja);
    const auto wydanie = CzytajWydanie(odpowiedz.Wartosc("wydanie"));
    if (wydanie && (wydanie->bajty == 0 || wydanie->bajty > limitArchiwumAktualizacji ||
                    !CzyWersjaCzteroczesciowa(wydanie->wersja)))
        std::abort();
    return 0;
}
