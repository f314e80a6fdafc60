#include "common/Tekst.h"

#include <cstdint>

namespace {

struct ParaLiter {
    char32_t mala;
    char32_t wielka;
};

// Latin-1 letters map by a fixed offset of 0x20; the Polish letters outside Latin-1 are
// listed one by one.
// clang-format off
constexpr ParaLiter polskie[] = {
    {U'ą', U'Ą'}, {U'ć', U'Ć'}, {U'ę', U'Ę'}, {U'ł', U'Ł'}, {U'ń', U'Ń'},
    {U'ś', U'Ś'}, {U'ź', U'Ź'}, {U'ż', U'Ż'},
};
// clang-format on

char32_t wielka(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    for (const auto& p : polskie)
        if (p.mala == c) return p.wielka;
    return c;
}

char32_t mala(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    for (const auto& p : polskie)
        if (p.wielka == c) return p.mala;
    return c;
}

// Decodes one UTF-8 character at position i; invalid bytes come back as themselves so
// that nothing is lost when text is not valid UTF-8.
char32_t dekoduj(std::string_view t, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    int dlugosc = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (dlugosc == 0 || i + dlugosc > t.size()) {
        ++i;
        return 0x110000 + b0;  // marks a raw byte
    }
    char32_t c = dlugosc == 1 ? b0 : b0 & (0x7F >> dlugosc);
    for (int k = 1; k < dlugosc; ++k) {
        const auto b = static_cast<unsigned char>(t[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0x110000 + b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // An overlong form, a surrogate or a number past Unicode is no character: read as it
    // stood, it would compare equal to the character it spells out.
    constexpr char32_t najmniejsze[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < najmniejsze[dlugosc] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return 0x110000 + b0;
    }
    i += dlugosc;
    return c;
}

void koduj(char32_t c, std::string& wynik) {
    if (c >= 0x110000) {
        wynik += static_cast<char>(c - 0x110000);
    } else if (c < 0x80) {
        wynik += static_cast<char>(c);
    } else if (c < 0x800) {
        wynik += static_cast<char>(0xC0 | (c >> 6));
        wynik += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        wynik += static_cast<char>(0xE0 | (c >> 12));
        wynik += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        wynik += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        wynik += static_cast<char>(0xF0 | (c >> 18));
        wynik += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        wynik += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        wynik += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <typename F>
std::string mapuj(std::string_view tekst, F f, std::size_t ile = std::string_view::npos) {
    std::string wynik;
    wynik.reserve(tekst.size());
    std::size_t i = 0;
    for (std::size_t n = 0; i < tekst.size() && n < ile; ++n) koduj(f(dekoduj(tekst, i)), wynik);
    wynik.append(tekst.substr(i));
    return wynik;
}

}  // namespace

std::string DoWielkich(std::string_view tekst) { return mapuj(tekst, wielka); }

std::string DoMalych(std::string_view tekst) { return mapuj(tekst, mala); }

std::string PierwszaWielkaLitera(std::string_view tekst) { return mapuj(tekst, wielka, 1); }

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool ascii = true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto ca = static_cast<unsigned char>(a[i]);
            const auto cb = static_cast<unsigned char>(b[i]);
            if (ca >= 0x80 || cb >= 0x80) {
                ascii = false;
                break;
            }
            if (mala(ca) != mala(cb)) return false;
        }
        if (ascii) return true;
    }
    return DoMalych(a) == DoMalych(b);
}

std::string Przytnij(std::string_view tekst) {
    std::size_t b = 0;
    std::size_t e = tekst.size();
    while (b < e && static_cast<unsigned char>(tekst[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(tekst[e - 1]) <= ' ') --e;
    return std::string(tekst.substr(b, e - b));
}
