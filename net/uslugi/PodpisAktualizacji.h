#pragma once
// The signature of an update archive: an Ed25519 detached signature (libsodium) over the
// whole archive, written as 128 hexadecimal digits in the version reply's "podpis". It is
// checked against the release's public key, 64 hexadecimal digits in the file
// "aktualizacja.pub" beside the program. No private key is ever part of the program.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

using KluczPubliczny = std::array<std::uint8_t, 32>;
using Podpis = std::array<std::uint8_t, 64>;

inline constexpr const char* plikKluczaAktualizacji = "aktualizacja.pub";

// Hexadecimal digits (either case), surrounding blanks ignored, of exactly the array's size.
std::optional<KluczPubliczny> KluczZTekstu(std::string_view tekst);
std::optional<Podpis> PodpisZTekstu(std::string_view tekst);

// The public key from its file; nothing when the file is missing or not a key.
std::optional<KluczPubliczny> WczytajKluczPubliczny(const std::filesystem::path& plik);

// Whether the file's whole content carries the signature of the key's owner. A file that
// cannot be read, or is larger than limitBajtow, is refused.
bool CzyPodpisanyPlik(const std::filesystem::path& plik, const Podpis& podpis, const KluczPubliczny& klucz,
                      std::uintmax_t limitBajtow);
