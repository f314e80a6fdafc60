#pragma once
// The record of the game in progress: seats, tiles, wall pointers, turn state, results,
// the win-situation flags (inherited, so a record can be passed where only the flags are
// needed) and the bonus catalogue. The main window owns one; the engine has no globals.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Gracz.h"
#include "Kamien.h"
#include "Premia.h"
#include "SytuacjaWygranej.h"
#include "WynikPartii.h"

inline constexpr int LICZBA_PARTII = 4;  // a game has at most four hands

// The turn states, as they stand in files and messages.
inline constexpr std::array<std::string_view, 6> stanyRozgrywki = {
    "odrzucanie", "licytacja", "dobieranie", "mahjong", "gulasz", "koniec"};

// The turn states in the order of stanyRozgrywki; inny for any other text.
enum class StanRozgrywki { odrzucanie, licytacja, dobieranie, mahjong, gulasz, koniec, inny };
// The state word as a value, so a step of play reads its state once rather than comparing
// the text with each word in turn. The six words differ in their first letter, which picks
// the one word to compare; inline, so that compare is with a known word of known length.
constexpr StanRozgrywki StanZTekstu(std::string_view stan) {
    auto jesli = [stan](StanRozgrywki s) {
        return stan == stanyRozgrywki[static_cast<std::size_t>(s)] ? s : StanRozgrywki::inny;
    };
    switch (stan.empty() ? '\0' : stan[0]) {
        case 'o': return jesli(StanRozgrywki::odrzucanie);
        case 'l': return jesli(StanRozgrywki::licytacja);
        case 'd': return jesli(StanRozgrywki::dobieranie);
        case 'm': return jesli(StanRozgrywki::mahjong);
        case 'g': return jesli(StanRozgrywki::gulasz);
        case 'k': return jesli(StanRozgrywki::koniec);
        default: return StanRozgrywki::inny;
    }
}

class KRozgrywka : public KSytuacjaWygranej {
public:
    int test_siec_nr_polecenia = 0;  // play updates the host sent in this hand
    int liczCzasRuchu = 0;           // seconds left on the person's move clock
    int czasGry = 0;                 // game clock in seconds
    int nrPartii = 0;                // the current hand, from 0
    bool czyGraZapisana = false;
    std::array<KWynikPartii, LICZBA_PARTII> wynikiPartii;
    std::string stan;                // the turn state, one of stanyRozgrywki
    std::array<KGracz, LICZBA_GRACZY> gracze;
    KKamienie kamienie;
    std::array<int, LICZBA_KAMIENI> martwe;  // dead tiles in the order they died, -1 after
    std::vector<std::string> licytacja;      // bids on the current discard, at most three
    int aktywnyGracz = 0;
    int wyrwaLewa = 0;               // front pointer: the next ordinary draw
    int wyrwaPrawa = 0;              // back pointer: the next bonus replacement
    int odrzucony = -1;              // the current discard
    int otrzymany = -1;              // the tile the active seat last drew
    std::array<std::array<std::vector<std::string>, 11>, 3> ukladyBP;  // the analyser's letter combinations
    int graczOdrzucajacy = -1;
    std::array<KPremia, LICZBA_PREMII> premieSpecjalne;

    KRozgrywka() { martwe.fill(-1); }

    // The kind of tile nr; empty when nr is negative. nr above 143 throws std::out_of_range.
    KRodzaj NazwaKamienia(int nr) const;
    // The state of tile nr 0..143 (std::out_of_range otherwise).
    KStan StanKamienia(int nr) const;
    // Tiles still in the wall.
    int LiczKamienieMuru() const;
    // -3 when tile nr is in no meld, -2 when it is not exposed, otherwise the type code of
    // meld slot nrUkladu of seat gracz. Out-of-range numbers throw std::out_of_range.
    int TypUkladuKamienia(int nr, int gracz) const;
};
