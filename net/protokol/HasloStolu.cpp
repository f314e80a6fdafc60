/*
 * Builds and checks the challenge and response for the table password with libsodium: a random
 * challenge and an HMAC-SHA256 answer, both carried as hexadecimal text. The functions that
 * produce text call sodium_init first and return an empty text when it fails.
 */
#include "net/protokol/HasloStolu.h"

#include <sodium.h>

#include <array>

namespace {

std::string Szesnastkowo(const unsigned char* bajty, std::size_t ile) {
    // sodium_bin2hex needs two digits per byte plus a terminating NUL. For 16 bytes the buffer is
    // 33 characters, and pop_back leaves 32.
    std::string tekst(ile * 2 + 1, '\0');
    sodium_bin2hex(tekst.data(), tekst.size(), bajty, ile);
    tekst.pop_back();
    return tekst;
}

}  // namespace

std::string NoweWyzwanie() {
    if (sodium_init() < 0) return {};
    std::array<unsigned char, 16> bajty{};
    randombytes_buf(bajty.data(), bajty.size());
    return Szesnastkowo(bajty.data(), bajty.size());
}

std::string OdpowiedzNaWyzwanie(std::string_view wyzwanie, std::string_view haslo) {
    if (sodium_init() < 0) return {};
    crypto_auth_hmacsha256_state stan;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> skrot{};
    // The password is the key and the challenge is the message.
    crypto_auth_hmacsha256_init(&stan, reinterpret_cast<const unsigned char*>(haslo.data()), haslo.size());
    crypto_auth_hmacsha256_update(&stan, reinterpret_cast<const unsigned char*>(wyzwanie.data()), wyzwanie.size());
    crypto_auth_hmacsha256_final(&stan, skrot.data());
    return Szesnastkowo(skrot.data(), skrot.size());
}

bool CzyOdpowiedzPoprawna(std::string_view wyzwanie, std::string_view haslo, std::string_view odpowiedz) {
    const std::string dobra = OdpowiedzNaWyzwanie(wyzwanie, haslo);
    // no challenge was given: nothing can be proved
    if (wyzwanie.empty() || dobra.empty() || odpowiedz.size() != dobra.size()) return false;
    return sodium_memcmp(dobra.data(), odpowiedz.data(), dobra.size()) == 0;
}
