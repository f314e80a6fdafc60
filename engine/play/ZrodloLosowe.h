#pragma once
// Where the engine's dice and shuffles come from. The game uses the program's shared
// generator; tests script the dice, and the simulator can give each game its own source.
#include <span>

class KZrodloLosowe {
public:
    virtual ~KZrodloLosowe() = default;
    // 1..n uniformly.
    virtual int Losuj(int n) = 0;
    // tablica[0..n] := a random permutation of 0..n.
    virtual void PotasujTablice(std::span<int> tablica, int n) = 0;
};

// The program's shared generator (seeded with UstawZiarnoLosowania).
class KLosowanieWspolne : public KZrodloLosowe {
public:
    int Losuj(int n) override;
    void PotasujTablice(std::span<int> tablica, int n) override;
};
