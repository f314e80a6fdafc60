#include "uslugi/PodpisAktualizacji.h"

#include <sodium.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Tekst.h"

namespace {

int Cyfra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ZSzesnastkowych(std::string_view tekst) {
    const std::string cyfry = Przytnij(tekst);
    if (cyfry.size() != 2 * N) return std::nullopt;
    std::array<std::uint8_t, N> bajty{};
    for (std::size_t i = 0; i < N; ++i) {
        const int wyzsza = Cyfra(cyfry[2 * i]);
        const int nizsza = Cyfra(cyfry[2 * i + 1]);
        if (wyzsza < 0 || nizsza < 0) return std::nullopt;
        bajty[i] = static_cast<std::uint8_t>(wyzsza * 16 + nizsza);
    }
    return bajty;
}

}  // namespace

std::optional<KluczPubliczny> KluczZTekstu(std::string_view tekst) { return ZSzesnastkowych<32>(tekst); }

std::optional<Podpis> PodpisZTekstu(std::string_view tekst) { return ZSzesnastkowych<64>(tekst); }

std::optional<KluczPubliczny> WczytajKluczPubliczny(const std::filesystem::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    if (!wejscie) return std::nullopt;
    // A key file is one line; anything much longer is not one.
    std::string tekst(256, '\0');
    wejscie.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    tekst.resize(static_cast<std::size_t>(wejscie.gcount()));
    return KluczZTekstu(tekst);
}

bool CzyPodpisanyPlik(const std::filesystem::path& plik, const Podpis& podpis, const KluczPubliczny& klucz,
                      std::uintmax_t limitBajtow) {
    if (sodium_init() < 0) return false;
    std::error_code blad;
    const std::uintmax_t rozmiar = std::filesystem::file_size(plik, blad);
    if (blad || rozmiar > limitBajtow) return false;
    std::ifstream wejscie(plik, std::ios::binary);
    std::vector<unsigned char> dane(static_cast<std::size_t>(rozmiar));
    if (!wejscie || !wejscie.read(reinterpret_cast<char*>(dane.data()), static_cast<std::streamsize>(dane.size())))
        return false;
    return crypto_sign_verify_detached(podpis.data(), dane.data(), dane.size(), klucz.data()) == 0;
}
