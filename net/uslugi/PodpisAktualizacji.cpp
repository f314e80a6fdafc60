/*
 * Reads the release key and a signature from hexadecimal text, verifies a signature over the
 * trimmed release line with libsodium, and hashes a download that arrives in parts. A
 * KSkrotStrumienia object is constructed, fed through any number of Dodaj calls, and finished with
 * Wynik. Every failure to read or verify comes back as nothing or false.
 */
#include "net/uslugi/PodpisAktualizacji.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "common/Tekst.h"
#include "net/uslugi/OdpowiedziUslug.h"

std::optional<KluczPubliczny> KluczZTekstu(std::string_view tekst) { return BajtyZSzesnastkowych<32>(tekst); }

std::optional<Podpis> PodpisZTekstu(std::string_view tekst) { return BajtyZSzesnastkowych<64>(tekst); }

std::optional<KluczPubliczny> WczytajKluczPubliczny(const std::filesystem::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    if (!wejscie) return std::nullopt;
    // A key file is one line; anything much longer is not one.
    std::string tekst(256, '\0');
    // At most 256 bytes are read, and resizing to gcount keeps only what was read, so no zero
    // padding reaches the exact 64-digit length check.
    wejscie.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    tekst.resize(static_cast<std::size_t>(wejscie.gcount()));
    return KluczZTekstu(tekst);
}

bool CzyPodpisaneWydanie(std::string_view wydanie, const Podpis& podpis, const KluczPubliczny& klucz) {
    // If libsodium cannot be initialised, the line counts as unsigned.
    if (sodium_init() < 0) return false;
    const std::string linia = Przytnij(wydanie);
    // The trimmed line is verified; a result of 0 means the signature is valid for that key.
    return crypto_sign_verify_detached(podpis.data(), reinterpret_cast<const unsigned char*>(linia.data()),
                                       linia.size(), klucz.data()) == 0;
}

KSkrotStrumienia::KSkrotStrumienia() {
    // It throws because a constructor has no other way to report that libsodium is unusable.
    if (sodium_init() < 0) throw std::runtime_error("libsodium");
    crypto_hash_sha256_init(&stan_);
}

void KSkrotStrumienia::Dodaj(std::span<const char> dane) {
    crypto_hash_sha256_update(&stan_, reinterpret_cast<const unsigned char*>(dane.data()), dane.size());
}

SkrotSha256 KSkrotStrumienia::Wynik() {
    SkrotSha256 skrot{};
    crypto_hash_sha256_final(&stan_, skrot.data());
    return skrot;
}
