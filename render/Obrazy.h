#pragma once
// The picture readers of the table's textures: BMP and TGA from bytes, into tight pixel
// rows (bottom row first, R G B [A], no padding) ready for an upload with an unpack
// alignment of 1. Sizes and strides are checked, so a damaged picture is refused instead
// of being read past its end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct KObraz {
    int szerokosc = 0;
    int wysokosc = 0;
    bool rgba = false;  // R G B A per pixel, else R G B
    std::vector<std::uint8_t> piksele;
};

// Swaps bytes 0 and 2 of each of n 3-byte groups.
void SwapRedBlue(std::uint8_t* piksele, std::size_t n);
// Over n 4-byte pixels: alpha 0 for every pixel whose four bytes equal the first pixel's
// (compared before any change), 255 for the others; then bytes 0 and 2 swapped.
void SwapRedBlueKeyed(std::uint8_t* piksele, std::size_t n);

inline constexpr const char* BLAD_BMP_KOMPRESJA = "Compressed Bitmaps not handled";

// A BMP file (file header included), 24 or 32 bits per pixel, with a 40-byte information
// header or a later, longer one (V4, V5); the pixels are read from where the file header
// says, rows with their padded stride, bottom-up or (a negative height) top-down. On
// failure gives nothing and fills blad (run-length pictures with BLAD_BMP_KOMPRESJA).
std::optional<KObraz> CzytajBmp(std::span<const std::uint8_t> dane, std::string& blad);

enum class BladTga { brak, kompresja, paleta, bity, krotki };

// An uncompressed true-colour TGA of exactly 24 or 32 bits per pixel; its pixels follow the
// header and the picture's ID.
std::optional<KObraz> CzytajTga(std::span<const std::uint8_t> dane, BladTga& blad);
