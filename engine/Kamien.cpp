#include "Kamien.h"

namespace {

int KodCyfry(char c) { return c >= '1' && c <= '9' ? c - '1' : -1; }

int IndeksW(std::string_view litery, char c) {
    const auto p = litery.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

}  // namespace

int KodKamienia(std::string_view rodzaj) {
    if (rodzaj.size() != 2) return -1;
    const char a = rodzaj[0];
    const char b = rodzaj[1];
    int i = -1;
    switch (a) {
    case 'K': i = KodCyfry(b); return i < 0 ? -1 : i;
    case 'L': i = KodCyfry(b); return i < 0 ? -1 : 9 + i;
    case 'B': i = KodCyfry(b); return i < 0 ? -1 : 18 + i;
    case 'S': i = IndeksW("cbz", b); return i < 0 ? -1 : 27 + i;
    case 'W': i = IndeksW("nswe", b); return i < 0 ? -1 : 30 + i;
    case 'C': i = IndeksW("socb", b); return i < 0 ? -1 : 34 + i;
    case 'P': i = IndeksW("wljz", b); return i < 0 ? -1 : 38 + i;
    default: return -1;
    }
}

KStan::KStan(std::string_view tekst) {
    for (std::size_t i = 1; i < nazwyStanow.size(); ++i)
        if (nazwyStanow[i] == tekst) s_ = static_cast<Stan>(i);
}

bool CzyZnanyStan(std::string_view tekst) { return !KStan(tekst).empty(); }

bool CzyKamienNumerowany(std::string_view rodzaj) {
    return rodzaj.size() >= 2 && rodzaj[1] >= '1' && rodzaj[1] <= '9';
}

bool CzyKamienPremiowy(std::string_view rodzaj) {
    return !rodzaj.empty() && (rodzaj[0] == 'C' || rodzaj[0] == 'P');
}

bool CzyHonor(std::string_view rodzaj) { return CzyKodHonor(KodKamienia(rodzaj)); }

bool CzyTerminal(std::string_view rodzaj) { return CzyKodTerminal(KodKamienia(rodzaj)); }
