#pragma once
// The record's fields that leave this program, listed once for the two forms that carry
// them: a saved game (INI keys such as "wynikiPartii0wyniki2_4") and the network's game
// data (items such as "wP0w2_4"). Each field is named in both forms side by side, with the
// values it may take; a reader or writer of either form is a visitor walked over the list.
//
// A visitor V has:
//   static constexpr bool czyCzyta;                 // reads into the record, else writes
//   void Tekst(const KKlucz&, std::string&, bool minusJedenGdyPusty = false);
//   void Liczba(const KKlucz&, int&, int domyslna, int min, int max);
//   void Licznik(const KKlucz&, int&, int domyslna, int max);   // bounds a loop: 0..max
//   void Rodzaj(const KKlucz&, KRodzaj&);
//   void StanKamienia(const KKlucz&, KStan&);
//   void Bajt(const KKlucz&, std::int8_t&, int min, int max);
//   template <class E, std::size_t N>                // a value written as its word in slowa;
//   void Slowo(const KKlucz&, E&, const std::array<std::string_view, N>& slowa,
//              std::string_view co);                 // a reader refuses another word, naming co
// "domyslna" is a saved game's value for an absent key; min..max the values the game can
// hold, which the record validator checks as well. minusJedenGdyPusty: the network sends
// this text as "-1" when it is empty.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Rozgrywka.h"
#include "engine/save/KluczeZapisu.h"
#include "engine/Ustawienia.h"

// More scoring elements than any hand lists; a longer list from outside is refused.
inline constexpr int MAKS_PREMII_WYNIKU = 200;

struct KKlucz {
    std::string zapis;  // the saved game's key
    std::string siec;   // the network's key
};

namespace pola {

inline constexpr int MIN_INT = std::numeric_limits<int>::min();
inline constexpr int MAX_INT = std::numeric_limits<int>::max();

// Network keys: the parts run together with decimal numbers, e.g. S("wP", 0, "w") + "3_4".
inline std::string S(std::string_view a, int n, std::string_view b = {}) { return klucze::Z(a, n, b); }

// The game's settings and the results of the hands played (the saved game's section
// "gra", the network's section 0 up to the results).
template <class V>
void PolaGry(V& v, KRozgrywka& r, KUstawienia& u) {
    using namespace klucze;
    v.Liczba({"czasGry", "cG"}, r.czasGry, 0, 0, MAX_INT);
    v.Liczba({"czasRuchu", "cR"}, u.setCzasRuchu, 15, 0, MAX_INT);
    v.Liczba({"ilePartii", "iP"}, u.setIlePartii, 0, 1, LICZBA_PARTII);
    // bounds the loop over the four results
    v.Licznik({"nrPartii", "nP"}, r.nrPartii, 0, LICZBA_PARTII - 1);
    v.Slowo({"typMahjonga", "tM"}, u.setTypMahjonga, slowaTypuMahjonga, "chinski, hongkong, riichi lub japonski");
    for (int i = 0; i <= r.nrPartii; ++i) {
        KWynikPartii& w = r.wynikiPartii[static_cast<std::size_t>(i)];
        v.Tekst({Wynik(i, "gracz"), S("wP", i, "g")}, w.gracz, true);
        for (int j = 0; j < 4; ++j)
            v.Tekst({Wynik(i, "gracze", j), S("wP", i, "ge") + std::to_string(j)}, w.gracze[j], true);
        v.Liczba({Wynik(i, "punkty"), S("wP", i, "p")}, w.punkty, 0, MIN_INT, MAX_INT);
        v.Tekst({Wynik(i, "mahjong"), S("wP", i, "m")}, w.mahjong, true);
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 5; ++k)
                v.Liczba({WynikTabeli(i, j, k), S("wP", i, "w") + std::to_string(j) + "_" + std::to_string(k)},
                         w.wyniki[static_cast<std::size_t>(j * 5 + k)], 0, MIN_INT, MAX_INT);
        int ile = static_cast<int>(w.premie.size());
        v.Licznik({Wynik(i, "ilePremii"), S("wP", i, "iP")}, ile, 0, MAKS_PREMII_WYNIKU);
        w.premie.resize(static_cast<std::size_t>(ile));
        for (int n = 0; n < ile; ++n)
            v.Tekst({Wynik(i, "premie", n), S("wP", i, "pr") + std::to_string(n)},
                    w.premie[static_cast<std::size_t>(n)]);
        v.Liczba({Wynik(i, "punktyBazowe"), S("wP", i, "pB")}, w.punktyBazowe, 0, MIN_INT, MAX_INT);
    }
}

// The turn's state (the head of the saved game's section "rozgrywka", the end of the
// network's section 0).
template <class V>
void PolaStanu(V& v, KRozgrywka& r) {
    v.Slowo({"stan", "s"}, r.stan, stanyRozgrywki, "stan rozgrywki");
    v.Liczba({"odrz", "o"}, r.odrzucony, 0, -1, LICZBA_KAMIENI - 1);
    // the bids in order, up to the first absent or empty one
    if constexpr (V::czyCzyta) {
        r.licytacja.clear();
        for (int n = 0; n < 3; ++n) {
            std::string bid;
            v.Tekst({klucze::Z("licytacja", n), S("l", n)}, bid);
            if (bid.empty()) break;
            r.licytacja.push_back(std::move(bid));
        }
    } else {
        for (std::size_t n = 0; n < r.licytacja.size(); ++n)
            v.Tekst({klucze::Z("licytacja", static_cast<int>(n)), S("l", static_cast<int>(n))}, r.licytacja[n]);
    }
    v.Liczba({"aktywnyGracz", "aG"}, r.aktywnyGracz, -1, 0, LICZBA_GRACZY - 1);
    v.Liczba({"wyrwaLewa", "wyL"}, r.wyrwaLewa, -1, 0, LICZBA_KAMIENI - 1);
    v.Liczba({"wyrwaPrawa", "wyP"}, r.wyrwaPrawa, -1, 0, LICZBA_KAMIENI - 1);
    v.Liczba({"graczOdrzucajacy", "gO"}, r.graczOdrzucajacy, -1, -1, LICZBA_GRACZY - 1);
}

// One seat (the network's sections 1 to 4; a saved game adds the seat's riichi).
template <class V>
void PolaGracza(V& v, int i, KGracz& g) {
    using namespace klucze;
    v.Tekst({Gracz(i, "nazwa"), S("g", i, "n")}, g.nazwa);
    v.Liczba({Gracz(i, "punkty"), S("g", i, "p")}, g.punkty, 0, MIN_INT, MAX_INT);
    v.Slowo({Gracz(i, "typ"), S("g", i, "t")}, g.typ, slowaRodzajuGracza, "rodzaj gracza");
    v.Slowo({Gracz(i, "poziom"), S("g", i, "po")}, g.poziom, slowaPoziomuBota, "poziom gracza");
    v.Tekst({Gracz(i, "strona"), S("g", i, "s")}, g.strona);
    v.Tekst({Gracz(i, "licytuje"), S("g", i, "l")}, g.licytuje);
    for (int k = 0; k < SLOTY_REKI; ++k)
        v.Liczba({Gracz(i, "zakr", k), S("g", i, "z") + std::to_string(k)}, g.reka[static_cast<std::size_t>(k)], -1, -1,
                 LICZBA_KAMIENI - 1);
    for (int k = 0; k < SLOTY_PREMIOWE; ++k)
        v.Liczba({Gracz(i, "premiowe", k), S("g", i, "pr") + std::to_string(k)},
                 g.premiowe[static_cast<std::size_t>(k)], -1, -1, LICZBA_KAMIENI - 1);
    for (int m = 0; m < SLOTY_UKLADOW; ++m) {
        KUklad& u = g.ukladyOdkryte[static_cast<std::size_t>(m)];
        const std::string siec = S("g", i, "u") + std::to_string(m);
        v.Tekst({Uklad(i, m, "kamienie"), siec + "k"}, u.kamienie);
        v.StanKamienia({Uklad(i, m, "typ"), siec + "t"}, u.typ);
    }
}

// The four fields of a tile: a saved game writes them tile by tile, the network field by
// field (sections 5 to 8).
inline constexpr int POLA_KAMIENIA = 4;

template <class V>
void PoleKamienia(V& v, int t, KKamien& k, int pole) {
    using namespace klucze;
    switch (pole) {
        case 0: v.Rodzaj({Kamien(t, "nazwa"), S("k", t, "n")}, k.nazwa); break;
        case 1: v.StanKamienia({Kamien(t, "stan"), S("k", t, "s")}, k.stan); break;
        case 2: v.Bajt({Kamien(t, "gracz"), S("k", t, "g")}, k.gracz, -1, LICZBA_GRACZY - 1); break;
        default: v.Bajt({Kamien(t, "nrUkladu"), S("k", t, "nU")}, k.nrUkladu, -1, SLOTY_UKLADOW - 1); break;
    }
}

}  // namespace pola
