#pragma once
// The record of the game in progress: seats, tiles, wall pointers, turn state, results,
// the win-situation flags (inherited, so a record can be passed where only the flags are
// needed) and the bonus catalogue. The main window owns one; the engine has no globals.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gracz.h"
#include "engine/Kamien.h"
#include "engine/Premia.h"
#include "engine/Slowa.h"
#include "engine/SytuacjaWygranej.h"
#include "engine/WynikPartii.h"

inline constexpr int LICZBA_PARTII = 4;  // a game has at most four hands

// The turn states, as they stand in files and messages.
inline constexpr std::array<std::string_view, 6> stanyRozgrywki = {"odrzucanie", "licytacja", "dobieranie",
                                                                   "mahjong",    "gulasz",    "koniec"};

// The turn states in the order of stanyRozgrywki.
enum class StanRozgrywki : std::uint8_t { odrzucanie, licytacja, dobieranie, mahjong, gulasz, koniec };
static_assert(static_cast<std::size_t>(StanRozgrywki::koniec) + 1 == stanyRozgrywki.size());

constexpr std::string_view Tekst(StanRozgrywki stan) { return SlowoWartosci(stanyRozgrywki, stan); }
// Nothing for any other text: the readers of files and messages refuse it.
constexpr std::optional<StanRozgrywki> StanZTekstu(std::string_view tekst) {
    return WartoscSlowa<StanRozgrywki>(stanyRozgrywki, tekst);
}
// The word, for logs and for the tests' messages.
std::ostream& operator<<(std::ostream& o, StanRozgrywki stan);

class KRozgrywka : public KSytuacjaWygranej {
public:
    int test_siec_nr_polecenia = 0;  // play updates the host sent in this hand
    int liczCzasRuchu = 0;           // seconds left on the person's move clock
    int czasGry = 0;                 // game clock in seconds
    int nrPartii = 0;                // the current hand, from 0
    bool czyGraZapisana = false;
    std::array<KWynikPartii, LICZBA_PARTII> wynikiPartii;
    StanRozgrywki stan = StanRozgrywki::koniec;  // the turn state; no hand in play before the first deal
    std::array<KGracz, LICZBA_GRACZY> gracze;
    alignas(64) KKamienie kamienie;
    std::array<int, LICZBA_KAMIENI> martwe;  // dead tiles in the order they died, -1 after
    std::vector<std::string> licytacja;      // bids on the current discard, at most three
    int aktywnyGracz = 0;
    int wyrwaLewa = 0;                                                 // front pointer: the next ordinary draw
    int wyrwaPrawa = 0;                                                // back pointer: the next bonus replacement
    int odrzucony = -1;                                                // the current discard
    int otrzymany = -1;                                                // the tile the active seat last drew
    std::array<std::array<std::vector<std::string>, 11>, 3> ukladyBP;  // the analyser's letter combinations
    int graczOdrzucajacy = -1;
    std::array<KPremia, LICZBA_PREMII> premieSpecjalne;

    KRozgrywka() { martwe.fill(-1); }

    // The kind of tile nr; empty when nr is negative. nr above 143 throws std::out_of_range.
    KRodzaj NazwaKamienia(int nr) const;
    // Tiles still in the wall.
    int LiczKamienieMuru() const;
    // The place of the first -1 in martwe, where the next dead tile goes; LICZBA_KAMIENI
    // when there is none.
    int PierwszeWolneMartwe() const;
};
