#pragma once
// The skin's bitmap format: 32 bits per pixel, the fourth byte alpha, not premultiplied.
// The file lies beside the installer, so it is read with every size checked.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct ObrazBmp32 {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<std::uint32_t> piksele;  // 0xAARRGGBB, rows top to bottom
};

// A file header, an info header of at least 40 bytes, no compression or bit fields of the
// plain B, G, R, A layout, rows bottom-up or top-down, at most 16384 pixels a side.
// Nothing when the data is anything else or shorter than its headers say.
std::optional<ObrazBmp32> CzytajBmp32(std::string_view dane);
