#pragma once
// Test pictures written byte by byte: BMP and TGA files with chosen headers and pixels.
#include <cstdint>
#include <vector>

using Bajty = std::vector<std::uint8_t>;

inline void Dopisz16(Bajty& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
inline void Dopisz32(Bajty& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

// A BMP: file header, 40-byte information header, then the given pixel bytes as stored.
inline Bajty Bmp(int w, int h, int bity, std::uint32_t kompresja, std::uint32_t rozmiarObrazu, const Bajty& piksele) {
    Bajty b = {'B', 'M'};
    Dopisz32(b, 54 + static_cast<std::uint32_t>(piksele.size()));
    Dopisz32(b, 0);
    Dopisz32(b, 54);
    Dopisz32(b, 40);
    Dopisz32(b, static_cast<std::uint32_t>(w));
    Dopisz32(b, static_cast<std::uint32_t>(h));
    Dopisz16(b, 1);
    Dopisz16(b, bity);
    Dopisz32(b, kompresja);
    Dopisz32(b, rozmiarObrazu);
    Dopisz32(b, 2835);
    Dopisz32(b, 2835);
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    b.insert(b.end(), piksele.begin(), piksele.end());
    return b;
}

// A BMP whose information header is rozmiarInformacji bytes long (40, or V4's 108, V5's
// 124, the fields past the first 40 zero but the three masks of a bit-field picture), with
// przerwa bytes of 0xAB between the headers and the pixels, which the file header points to.
inline Bajty BmpDluzszy(int w, int h, int bity, std::uint32_t kompresja, std::uint32_t rozmiarInformacji,
                        std::uint32_t przerwa, const Bajty& piksele) {
    const std::uint32_t poczatek = 14 + rozmiarInformacji + przerwa;
    Bajty b = {'B', 'M'};
    Dopisz32(b, poczatek + static_cast<std::uint32_t>(piksele.size()));
    Dopisz32(b, 0);
    Dopisz32(b, poczatek);
    Dopisz32(b, rozmiarInformacji);
    Dopisz32(b, static_cast<std::uint32_t>(w));
    Dopisz32(b, static_cast<std::uint32_t>(h));
    Dopisz16(b, 1);
    Dopisz16(b, bity);
    Dopisz32(b, kompresja);
    Dopisz32(b, 0);
    Dopisz32(b, 2835);
    Dopisz32(b, 2835);
    Dopisz32(b, 0);
    Dopisz32(b, 0);
    if (rozmiarInformacji > 40) {
        for (std::uint32_t maska : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) Dopisz32(b, maska);
        b.resize(14 + rozmiarInformacji, 0);
    }
    b.resize(poczatek, 0xAB);
    b.insert(b.end(), piksele.begin(), piksele.end());
    return b;
}

// A TGA header with the given fields, then the pixel bytes.
inline Bajty Tga(int typObrazu, int typMapy, int w, int h, int bity, const Bajty& piksele, const Bajty& id = {}) {
    Bajty b = {static_cast<std::uint8_t>(id.size()),
               static_cast<std::uint8_t>(typMapy),
               static_cast<std::uint8_t>(typObrazu),
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0};
    Dopisz16(b, w);
    Dopisz16(b, h);
    b.push_back(static_cast<std::uint8_t>(bity));
    b.push_back(bity == 32 ? 8 : 0);
    b.insert(b.end(), id.begin(), id.end());
    b.insert(b.end(), piksele.begin(), piksele.end());
    return b;
}

// A solid 32-bit TGA (B, G, R, A per pixel as stored).
inline Bajty TgaJednolita(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t bl, std::uint8_t a = 255) {
    Bajty p;
    for (int i = 0; i < w * h; ++i) {
        p.push_back(bl);
        p.push_back(g);
        p.push_back(r);
        p.push_back(a);
    }
    return Tga(2, 0, w, h, 32, p);
}
