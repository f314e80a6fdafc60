// A picture of any bytes read as a BMP and as a TGA: no crash, no read past its end, and a
// picture that reads holds exactly its width times height pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "render/Obrazy.h"

namespace {

void SprawdzRozmiar(const KObraz& o) {
    const std::size_t bajty = o.rgba ? 4 : 3;
    if (o.szerokosc <= 0 || o.wysokosc <= 0 ||
        o.piksele.size() != static_cast<std::size_t>(o.szerokosc) * static_cast<std::size_t>(o.wysokosc) * bajty)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::span<const std::uint8_t> bajty(dane, rozmiar);
    std::string blad;
    if (const auto bmp = CzytajBmp(bajty, blad)) SprawdzRozmiar(*bmp);
    BladTga bladTga = BladTga::brak;
    if (const auto tga = CzytajTga(bajty, bladTga)) SprawdzRozmiar(*tga);
    return 0;
}
