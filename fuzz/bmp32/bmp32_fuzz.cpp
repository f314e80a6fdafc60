// The installer's skin bitmap of any bytes: reading it must neither crash nor read past
// the data, and a picture it accepts holds exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/Bmp32.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const auto obraz = CzytajBmp32(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
    if (obraz &&
        obraz->piksele.size() != static_cast<std::size_t>(obraz->szerokosc) * static_cast<std::size_t>(obraz->wysokosc))
        std::abort();
    return 0;
}
