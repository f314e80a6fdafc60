#pragma once
// The signature of an update: an Ed25519 detached signature (libsodium) over the reply's
// "wydanie" line (the version, the archive's size and its SHA-256 digest), written as 128
// hexadecimal digits in the version reply's "podpis". It is checked against the release's
// public key, 64 hexadecimal digits in the file "aktualizacja.pub" beside the program. The
// archive itself is checked against the signed digest and size as it is downloaded, so it
// never has to be held in memory. No private key is ever part of the program.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include <sodium.h>

using KluczPubliczny = std::array<std::uint8_t, 32>;
using Podpis = std::array<std::uint8_t, 64>;
using SkrotSha256 = std::array<std::uint8_t, 32>;

inline constexpr const char* plikKluczaAktualizacji = "aktualizacja.pub";

// Hexadecimal digits (either case), surrounding blanks ignored, of exactly the array's size.
std::optional<KluczPubliczny> KluczZTekstu(std::string_view tekst);
std::optional<Podpis> PodpisZTekstu(std::string_view tekst);

// The public key from its file; nothing when the file is missing or not a key.
std::optional<KluczPubliczny> WczytajKluczPubliczny(const std::filesystem::path& plik);

// Whether the "wydanie" line, exactly as the reply gives it (surrounding blanks ignored),
// carries the signature of the key's owner.
bool CzyPodpisaneWydanie(std::string_view wydanie, const Podpis& podpis, const KluczPubliczny& klucz);

// The SHA-256 digest of data that arrive in parts.
class KSkrotStrumienia {
public:
    KSkrotStrumienia();
    void Dodaj(std::span<const char> dane);
    SkrotSha256 Wynik();

private:
    crypto_hash_sha256_state stan_{};
};
