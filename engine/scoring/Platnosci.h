#pragma once
// What a won hand is worth and who pays whom, under each rule set: one small function per
// rule set, side by side. The matrix is indexed by wind (E, S, W, N): cell (r, c) is what
// the player of wind r receives from the player of wind c, column 4 the row's total.
#include <array>
#include <string>
#include <vector>

#include "engine/Nazwy.h"
#include "engine/WynikPartii.h"

inline constexpr int ZNACZNIK_PRZEKATNEJ = -999;  // the diagonal, never counted
inline constexpr int POTRACENIE_RIICHI = 1000;    // taken off a riichi declarer's total
inline constexpr int MINIMUM_CHINSKIE = 8;
inline constexpr int PODSTAWA_CHINSKA = 8;
inline constexpr int KARA_CHINSKA = 10;
inline constexpr int LIMIT_JAPONSKI = 500;
inline constexpr int LIMIT_JAPONSKI_WSCHOD = 1000;

// The hongkong amount for a fan count: wiersz 0 is the discarder, 1 another player; the
// self-drawn row when czySelfDrawn. Fan above 10 pays as 10; doubled for an East winner.
int StawkaHongkong(int fan, int wiersz, bool czySelfDrawn, bool czyWschodWygrywa);

// A won hand as the payments see it.
struct KWygranaReka {
    std::vector<std::string> premie;  // reached elements, catalogue numbers as text
    int fu = 0;                       // riichi and japonski
    int premiowych = 0;               // the winner's bonus tiles (chinski)
    int wiatrZwyciezcy = 0;           // wind index 0..3
    int wiatrOdrzucajacego = -1;      // the discarder's wind index; -1 for a self-drawn win
};

struct KPlatnosci {
    int punkty = 0;  // the hand's value: points, fan or han
    tabWynikPartii wyniki{};
};

// The whole matrix of a won hand under rule set typMahjonga: the diagonal marker,
// the payments, and column 4; under riichi a declarer's total (riichiWiatru, by wind) is
// 1000 lower.
KPlatnosci PoliczPlatnosci(TypMahjonga typMahjonga, const KWygranaReka& reka, const std::array<bool, 4>& riichiWiatru);

// The sum of a wind's row, cells 0 to 3 without the diagonal: what its score changes by.
int SumaWiersza(const tabWynikPartii& wyniki, int wiatr);
