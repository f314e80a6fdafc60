/*
 * Parses a 32-bit BMP held in memory into an ObrazBmp32. Liczba reads little-endian integers at
 * fixed offsets, and every offset is checked against the data's length before it is read.
 * CzytajBmp32 checks the file header and the info header, then copies each file row into the pixel
 * vector so that rows run top to bottom, packing each pixel as 0xAARRGGBB.
 */
#include "installer/Bmp32.h"

namespace {

// Reads bajtow bytes little-endian, starting with the highest byte and shifting it up. For
// example, the bytes 36 00 00 00 at offset 10 give 0x36, which is 54. The caller must make sure
// that od + bajtow is within dane.
std::uint32_t Liczba(std::string_view dane, std::size_t od, int bajtow) {
    std::uint32_t wynik = 0;
    for (int i = bajtow - 1; i >= 0; --i)
        wynik = (wynik << 8) | static_cast<unsigned char>(dane[od + static_cast<std::size_t>(i)]);
    return wynik;
}

constexpr std::uint64_t NaglowekPliku = 14;
constexpr std::int32_t NajwiekszyBok = 16384;

}  // namespace

std::optional<ObrazBmp32> CzytajBmp32(std::string_view dane) {
    // Requiring 14 + 40 bytes makes every offset up to 53 readable, so the fields read below need
    // no checks of their own.
    if (dane.size() < NaglowekPliku + 40 || dane[0] != 'B' || dane[1] != 'M') return std::nullopt;
    const std::uint64_t poczatekPikseli = Liczba(dane, 10, 4);
    const std::uint64_t rozmiarNaglowka = Liczba(dane, 14, 4);
    if (rozmiarNaglowka < 40 || NaglowekPliku + rozmiarNaglowka > dane.size()) return std::nullopt;
    const auto szerokosc = static_cast<std::int32_t>(Liczba(dane, 18, 4));
    const auto wysokoscZnak = static_cast<std::int32_t>(Liczba(dane, 22, 4));
    const std::uint32_t bity = Liczba(dane, 28, 2);
    const std::uint32_t kompresja = Liczba(dane, 30, 4);
    // A positive height means rows are stored bottom-up and a negative one top-down. Capping both
    // sides at 16384 leaves out INT_MIN, so negating the height cannot overflow, and it keeps the
    // pixel size computed below small.
    if (szerokosc <= 0 || szerokosc > NajwiekszyBok || wysokoscZnak == 0 || wysokoscZnak < -NajwiekszyBok ||
        wysokoscZnak > NajwiekszyBok || bity != 32)
        return std::nullopt;
    if (kompresja == 3) {  // bit fields: only the plain B, G, R, A order
        // The four masks sit at offsets 54 to 69. A header of at least 56 bytes, together with the
        // length check on 14 + rozmiarNaglowka, makes those offsets readable.
        if (rozmiarNaglowka < 56 || Liczba(dane, 54, 4) != 0x00FF0000 || Liczba(dane, 58, 4) != 0x0000FF00 ||
            Liczba(dane, 62, 4) != 0x000000FF || Liczba(dane, 66, 4) != 0xFF000000)
            return std::nullopt;
    } else if (kompresja != 0) {
        return std::nullopt;
    }
    const int wysokosc = wysokoscZnak < 0 ? -wysokoscZnak : wysokoscZnak;
    const std::uint64_t wiersz = static_cast<std::uint64_t>(szerokosc) * 4;
    // The pixel data must start after the headers. A row is at most 65536 bytes and there are at
    // most 16384 rows, so the end offset cannot overflow 64 bits.
    if (poczatekPikseli < NaglowekPliku + rozmiarNaglowka ||
        poczatekPikseli + wiersz * static_cast<std::uint64_t>(wysokosc) > dane.size())
        return std::nullopt;
    ObrazBmp32 obraz{szerokosc, wysokosc, {}};
    obraz.piksele.reserve(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc));
    for (int y = 0; y < wysokosc; ++y) {
        // In a bottom-up file of height 3, output row y = 0 comes from file row 2.
        const int wierszPliku = wysokoscZnak > 0 ? wysokosc - 1 - y : y;
        std::size_t od = poczatekPikseli + wiersz * static_cast<std::uint64_t>(wierszPliku);
        for (int x = 0; x < szerokosc; ++x, od += 4) {
            const auto b = static_cast<unsigned char>(dane[od]), g = static_cast<unsigned char>(dane[od + 1]),
                       r = static_cast<unsigned char>(dane[od + 2]), a = static_cast<unsigned char>(dane[od + 3]);
            obraz.piksele.push_back(static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
                                    static_cast<std::uint32_t>(g) << 8 | b);
        }
    }
    return obraz;
}
