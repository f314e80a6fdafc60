/*
 * Decodes uncompressed BMP and TGA bytes into KObraz pixel rows with red and blue in RGB order.
 * Each reader checks header fields and byte counts before copying anything, and on failure returns
 * nullopt with a reason in its error out-parameter. BMP rows come back bottom row first whatever
 * the file's order; TGA rows keep the file's order. A 32-bit BMP also gets its alpha from a colour
 * key, the first pixel's value.
 */
#include "render/Obrazy.h"

#include <cstring>
#include <utility>

namespace {

// Little-endian reads of two and four bytes.
std::uint32_t Czytaj16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Czytaj32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr std::size_t NAGLOWEK_PLIKU_BMP = 14;
constexpr std::size_t NAGLOWEK_INFORMACJI_BMP = 40;
constexpr std::size_t NAGLOWEK_TGA = 18;
// Pictures of the table are at most a few thousand pixels a side; anything larger is a
// damaged header, and refusing it keeps the size arithmetic far from overflow.
constexpr std::int64_t NAJWIEKSZY_BOK = 16384;

}  // namespace

void SwapRedBlue(std::uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i, p += 3) std::swap(p[0], p[2]);
}

// The first pixel's four bytes are the key; each pixel equal to it, compared before its own swap,
// gets alpha 0 and every other 255, so the first pixel is always transparent.
void SwapRedBlueKeyed(std::uint8_t* p, std::size_t n) {
    if (n == 0) return;
    std::uint8_t klucz[4];
    std::memcpy(klucz, p, 4);
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        p[3] = std::memcmp(p, klucz, 4) == 0 ? 0 : 255;
        std::swap(p[0], p[2]);
    }
}

std::optional<KObraz> CzytajBmp(std::span<const std::uint8_t> dane, std::string& blad) {
    if (dane.size() < NAGLOWEK_PLIKU_BMP + NAGLOWEK_INFORMACJI_BMP) {
        blad = "Bitmap header too short";
        return std::nullopt;
    }
    const std::uint32_t poczatekPikseli = Czytaj32(dane.data() + 10);
    const std::uint8_t* info = dane.data() + NAGLOWEK_PLIKU_BMP;
    // 40 bytes, or a later form (52, 56, V4's 108, V5's 124) that adds fields after them
    const std::uint32_t rozmiarInformacji = Czytaj32(info);
    // The size check is written as a subtraction so a huge header length cannot wrap; the test
    // above guarantees the 14 bytes being subtracted.
    if (rozmiarInformacji < NAGLOWEK_INFORMACJI_BMP || dane.size() - NAGLOWEK_PLIKU_BMP < rozmiarInformacji) {
        blad = "Bitmap header too short";
        return std::nullopt;
    }
    const auto szerokosc = static_cast<std::int32_t>(Czytaj32(info + 4));
    const auto wysokoscZeZnakiem = static_cast<std::int32_t>(Czytaj32(info + 8));
    std::uint32_t bity = Czytaj16(info + 14);
    const std::uint32_t kompresja = Czytaj32(info + 16);
    const std::uint32_t rozmiarObrazu = Czytaj32(info + 20);
    const std::uint32_t kolorowPalety = Czytaj32(info + 32);
    // 1- and 4-bit depths count as 8, which the true-colour check below then refuses.
    if (bity == 1 || bity == 4) bity = 8;

    std::size_t pozycja = NAGLOWEK_PLIKU_BMP + rozmiarInformacji;
    std::uint32_t maskaCzerwona = 0;
    // Compression 1 and 2 are the run-length forms.
    if (kompresja == 1 || kompresja == 2) {
        blad = BLAD_BMP_KOMPRESJA;
        return std::nullopt;
    }
    if (kompresja == 0) {
        if (bity == 24)
            maskaCzerwona = 0x0000FF;
        else if (bity == 32)
            maskaCzerwona = 0xFF0000;
    } else if (kompresja == 3 && (bity == 15 || bity == 16 || bity == 32)) {
        // the masks follow a 40-byte header; a longer header holds them itself
        const std::size_t maski =
            rozmiarInformacji > NAGLOWEK_INFORMACJI_BMP ? NAGLOWEK_PLIKU_BMP + NAGLOWEK_INFORMACJI_BMP : pozycja;
        if (dane.size() < maski + 12) {
            blad = "Bitmap masks missing";
            return std::nullopt;
        }
        maskaCzerwona = Czytaj32(dane.data() + maski);
        // The 12 mask bytes are skipped only when they sit after a 40-byte header.
        if (maski == pozycja) pozycja += 12;
    }
    // Only true-colour pictures describe their pixels with the masks above; the program
    // loads no other kind.
    if (bity != 24 && bity != 32) {
        blad = "Only 24 and 32 bit bitmaps are handled";
        return std::nullopt;
    }
    // A negative height: the rows are stored top row first.
    const bool odGory = wysokoscZeZnakiem < 0;
    // Negated in 64 bits, so the most negative 32-bit height does not overflow.
    const std::int64_t wysokosc64 = odGory ? -static_cast<std::int64_t>(wysokoscZeZnakiem) : wysokoscZeZnakiem;
    if (szerokosc <= 0 || wysokosc64 <= 0 || szerokosc > NAJWIEKSZY_BOK || wysokosc64 > NAJWIEKSZY_BOK) {
        blad = "Bitmap size out of range";
        return std::nullopt;
    }
    const int wysokosc = static_cast<int>(wysokosc64);
    // Each palette entry takes 4 bytes.
    pozycja += 4 * static_cast<std::size_t>(kolorowPalety);
    // The file header says where the pixels start; a writer that leaves it 0 puts them
    // right after the headers and palette. Pixels never start inside the headers.
    if (poczatekPikseli != 0) {
        if (poczatekPikseli < NAGLOWEK_PLIKU_BMP + rozmiarInformacji) {
            blad = "Bitmap pixel data inside its header";
            return std::nullopt;
        }
        pozycja = poczatekPikseli;
    }

    const std::size_t bajtyPiksela = bity / 8;
    const std::size_t wiersz = static_cast<std::size_t>(szerokosc) * bajtyPiksela;
    // Rows pad to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, of which wiersz
    // uses 9.
    const std::size_t krok = (static_cast<std::size_t>(szerokosc) * bity + 31) / 32 * 4;
    const std::size_t potrzeba = krok * static_cast<std::size_t>(wysokosc);
    if ((rozmiarObrazu != 0 && rozmiarObrazu < potrzeba) || pozycja > dane.size() || dane.size() - pozycja < potrzeba) {
        blad = "Bitmap data shorter than its header says";
        return std::nullopt;
    }

    KObraz obraz;
    obraz.szerokosc = szerokosc;
    obraz.wysokosc = wysokosc;
    obraz.rgba = bity != 24;
    obraz.piksele.resize(wiersz * static_cast<std::size_t>(wysokosc));
    for (int w = 0; w < wysokosc; ++w) {
        // Top-down files are read in reverse so the result is bottom row first.
        const int zrodlo = odGory ? wysokosc - 1 - w : w;
        std::memcpy(obraz.piksele.data() + w * wiersz, dane.data() + pozycja + zrodlo * krok, wiersz);
    }

    const std::size_t n = static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc);
    if (bity == 24 && maskaCzerwona != 0xFF0000) SwapRedBlue(obraz.piksele.data(), n);
    // 32-bit pictures are always keyed, whatever their masks say.
    if (bity == 32) SwapRedBlueKeyed(obraz.piksele.data(), n);
    return obraz;
}

std::optional<KObraz> CzytajTga(std::span<const std::uint8_t> dane, BladTga& blad) {
    blad = BladTga::brak;
    if (dane.size() < NAGLOWEK_TGA) {
        blad = BladTga::krotki;
        return std::nullopt;
    }
    const std::uint8_t* n = dane.data();
    const int typMapy = n[1];
    const int typObrazu = n[2];
    const int szerokosc = static_cast<int>(Czytaj16(n + 12));
    const int wysokosc = static_cast<int>(Czytaj16(n + 14));
    const int bity = n[16];
    // Only type 2, uncompressed true colour, with no colour map and 24 or 32 bits passes; the
    // first failing test names the error.
    if (typObrazu != 2)
        blad = BladTga::kompresja;
    else if (typMapy != 0)
        blad = BladTga::paleta;
    else if (bity != 24 && bity != 32)
        blad = BladTga::bity;
    if (blad != BladTga::brak) return std::nullopt;

    // The picture's ID (n[0] bytes of it) lies between the header and the pixels.
    const std::size_t poczatek = NAGLOWEK_TGA + n[0];
    const std::size_t bajtyPiksela = static_cast<std::size_t>(bity / 8);
    const std::size_t pikseli = static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc);
    // An empty picture counts as short; the byte check is done by subtraction after confirming
    // poczatek fits.
    if (pikseli == 0 || dane.size() < poczatek || dane.size() - poczatek < pikseli * bajtyPiksela) {
        blad = BladTga::krotki;
        return std::nullopt;
    }
    KObraz obraz;
    obraz.szerokosc = szerokosc;
    obraz.wysokosc = wysokosc;
    obraz.rgba = bity == 32;
    // Rows are copied in file order; the header's origin bits are not read.
    obraz.piksele.assign(n + poczatek, n + poczatek + pikseli * bajtyPiksela);
    std::uint8_t* p = obraz.piksele.data();
    // BGR or BGRA to RGB or RGBA in place.
    for (std::size_t i = 0; i < pikseli; ++i, p += bajtyPiksela) std::swap(p[0], p[2]);
    return obraz;
}
