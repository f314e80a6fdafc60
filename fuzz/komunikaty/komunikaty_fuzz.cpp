// A news list reply of any bytes: taking it as lines and reading it must neither crash nor
// leak, and what it accepts must hold a usable size or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/uslugi/OdpowiedziUslug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tresc(reinterpret_cast<const char*>(dane), rozmiar);
    const auto odpowiedz = CzytajOdpowiedzKomunikatow(TekstOdpowiedzi(tresc));
    if (odpowiedz && ((odpowiedz->szerokosc > 0) != (odpowiedz->wysokosc > 0) || odpowiedz->szerokosc < 0))
        std::abort();
    CzytajOdpowiedzKomunikatow(tresc);
    return 0;
}
