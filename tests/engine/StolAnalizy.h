#pragma once
// Test fixture for the hand analysis and scoring: a seat set up from one line such as
// "K1 K1 K2 K3 | L1L1L1 ScScScSc:zakr | K4" (free tiles | declared melds | the discard on
// offer), and the analysis lists read back as one text each.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Konsola.h"
#include "tests/engine/Stol.h"

namespace analiza_test {

inline std::vector<std::string> Slowa(std::string_view tekst) {
    std::istringstream s{std::string(tekst)};
    std::vector<std::string> wynik;
    std::string slowo;
    while (s >> slowo) wynik.push_back(slowo);
    return wynik;
}

inline std::string_view Czesc(std::string_view opis, int n) {
    for (int i = 0; i < n; ++i) {
        const auto kreska = opis.find('|');
        if (kreska == std::string_view::npos) return {};
        opis.remove_prefix(kreska + 1);
    }
    return opis.substr(0, opis.find('|'));
}

// Gives seat gracz its tiles: the free tiles concealed, each declared meld (":zakr" marks a
// concealed kong) exposed in the next meld slot, the hand sorted as the game sorts it. The
// discard, if any, is taken from the wall as seat (gracz + 1) % 4's discard; its number is
// returned, -1 when there is none or no tile of its kind is left in the wall.
inline int Przygotuj(KRozgrywka& r, int gracz, std::string_view opis) {
    KGracz& g = r.gracze[gracz];
    g.numer = gracz;
    if (g.strona.empty()) g.strona = std::string("S");
    for (auto& u : g.ukladyOdkryte) u.typ = Stan::zakr;
    for (const auto& rodzaj : Slowa(Czesc(opis, 0))) Daj(r, gracz, rodzaj);
    int slot = 0;
    for (const auto& slowo : Slowa(Czesc(opis, 1))) {
        const auto dwukropek = slowo.find(':');
        const std::string uklad = slowo.substr(0, dwukropek);
        KUklad& u = g.ukladyOdkryte[slot];
        u.kamienie = uklad;
        u.typ = dwukropek == std::string::npos ? Stan::odkr : Stan::zakr;
        for (int n = 1; n <= LiczKamienieUkladu(uklad); ++n) {
            const int nr = Daj(r, gracz, KamienUkladu(uklad, n), Stan::odkr);
            r.kamienie[nr].nrUkladu = slot;
        }
        ++slot;
    }
    g.UstawRekeKorzystnie(r.kamienie);
    const auto odrzucony = Slowa(Czesc(opis, 2));
    if (odrzucony.empty()) return -1;
    const int inny = (gracz + 1) % 4;
    const int nr = Daj(r, inny, odrzucony[0], Stan::odrz);
    if (nr < 0) return -1;  // no tile of the kind is left in the wall
    r.gracze[inny].reka[r.gracze[inny].NumerKamieniaNaRece(nr)] = -1;
    return nr;
}

inline std::string Polacz(const std::vector<std::string>& lista) {
    std::string wynik;
    for (const auto& t : lista) {
        if (!wynik.empty()) wynik += '|';
        wynik += t;
    }
    return wynik;
}

// A seat analysed while the console records gets every list the full analysis (pelna)
// fills, and the trace: the seat's side, then each meld it lists.
inline void OczekujPelnejAnalizyZeSladem(const KGracz& sledzona, const KGracz& pelna, const KKonsolaWPamieci& konsola) {
    EXPECT_EQ(sledzona.mozliweUklady, pelna.mozliweUklady);
    EXPECT_EQ(sledzona.mozliwePary, pelna.mozliwePary);
    EXPECT_EQ(sledzona.mozliweMahjongi, pelna.mozliweMahjongi);
    EXPECT_EQ(sledzona.mozliweKongi, pelna.mozliweKongi);
    EXPECT_EQ(sledzona.mozliwePungi, pelna.mozliwePungi);
    EXPECT_EQ(sledzona.mozliweChowy, pelna.mozliweChowy);
    std::vector<std::string> slad = {"Gracz: " + pelna.strona};
    slad.insert(slad.end(), pelna.mozliweUklady.begin(), pelna.mozliweUklady.end());
    EXPECT_EQ(konsola.Linie(Kanal::analiza), slad);
}

}  // namespace analiza_test
