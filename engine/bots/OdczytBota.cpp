#include "bots/OdczytBota.h"

#include <cstddef>
#include <cstring>

KZakryteBota CzytajZakryte(const std::array<int, 18>& reka, const KKamienie& kamienie) {
    KZakryteBota z;
    for (int s = 0; s < 18; ++s) {
        const int t = reka[s];
        if (t < 0 || kamienie[t].stan != Stan::zakr) continue;
        const int kod = kamienie[t].nazwa.kod();
        z.rodzaje[s] = static_cast<std::uint8_t>(kod);
        z.zakryte |= 1U << s;
        z.wRece |= std::uint64_t{1} << (kod & 63);
    }
    return z;
}

std::uint32_t SlotyZbioru(const KZakryteBota& z, std::uint64_t zbior) {
    std::uint32_t sloty = 0;
    for (std::uint32_t b = z.zakryte; b != 0; b &= b - 1) {
        const int s = __builtin_ctz(b);
        if ((zbior >> (z.rodzaje[s] & 63) & 1U) != 0) sloty |= 1U << s;
    }
    return sloty;
}

std::uint32_t SlotyRodzaju(const KZakryteBota& z, std::uint8_t rodzaj) {
    std::uint32_t sloty = 0;
    for (std::uint32_t b = z.zakryte; b != 0; b &= b - 1) {
        const int s = __builtin_ctz(b);
        if (z.rodzaje[s] == rodzaj) sloty |= 1U << s;
    }
    return sloty;
}

bool CzyTeSameMartwe(const int* martwe, const int* numery, const std::uint32_t* obrazy, int ile,
                     const KKamienie& kamienie) {
    const std::size_t n = static_cast<std::size_t>(ile);
    if (std::memcmp(martwe, numery, n * sizeof(int)) != 0) return false;
    std::uint32_t rozne = 0;
    for (std::size_t i = 0; i < n; ++i) rozne |= SlowoKamienia(kamienie[numery[i]]) ^ obrazy[i];
    return rozne == 0;
}
