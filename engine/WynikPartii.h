#pragma once
// The result of one hand. The payment matrix is indexed by wind (E, S, W, N), not by seat:
// cell (r, c) at r*5+c is what the player of wind r receives from the player of wind c,
// column 4 is the row's total.
#include <array>
#include <string>
#include <vector>

using tabWynikPartii = std::array<int, 20>;

struct KWynikPartii {
    std::string gracz;                  // the winner's name
    std::array<std::string, 4> gracze;  // the players' names by wind
    int punkty = 0;
    std::string mahjong;  // the winning melds
    tabWynikPartii wyniki{};
    std::vector<std::string> premie;  // catalogue numbers of the elements reached, as text
    int punktyBazowe = 0;             // fu

    // Back to the state of a hand not yet played.
    void Wyczysc();
};
