#pragma once
// Test fixture for the deal: a record, its settings, an in-memory console, a scripted
// random source and the deal module over them.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <numeric>
#include <vector>

#include "common/Funkcje.h"
#include "engine/play/Rozdanie.h"

// Dice from a script and a given permutation (the identity when none is given), or the
// program's shared generator when zWspolnego is set.
class KLosowanieSkryptowe : public KZrodloLosowe {
public:
    std::deque<int> kosci;
    std::vector<int> permutacja;
    bool zWspolnego = false;

    int Losuj(int n) override {
        if (zWspolnego) return ::Losuj(n);
        if (kosci.empty()) {
            ADD_FAILURE() << "no die left in the script";
            return 1;
        }
        const int d = kosci.front();
        kosci.pop_front();
        return d;
    }
    void PotasujTablice(std::span<int> tablica, int n) override {
        if (zWspolnego) return ::PotasujTablice(tablica, n);
        if (permutacja.empty()) {
            std::iota(tablica.begin(), tablica.begin() + n + 1, 0);
        } else {
            std::copy(permutacja.begin(), permutacja.end(), tablica.begin());
        }
    }
};

struct StolRozdania {
    KRozgrywka r;
    KUstawienia u;
    KKonsolaWPamieci konsola;
    KLosowanieSkryptowe los;
    KZaznaczenie zaznaczenie;
    KZegar tmRozgrywka;
    KRozdanie rozdanie{r, u, konsola, los, zaznaczenie, tmRozgrywka};

    // Game start with the dealer from dice (d1 + d2) mod 4, then one hand reset.
    void Start(int d1, int d2) {
        los.kosci = {d1, d2};
        rozdanie.InicjujGre();
        rozdanie.InicjujRozgrywke();
    }
    // Deals with the given break dice and an optional wall order.
    void Rozdaj(int d1, int d2, std::vector<int> permutacja = {}) {
        los.kosci = {d1, d2};
        los.permutacja = std::move(permutacja);
        rozdanie.NowaRozgrywka();
    }
    int IleWStanie(Stan s) const {
        int n = 0;
        for (const auto& k : r.kamienie) n += k.stan == s ? 1 : 0;
        return n;
    }
    int IleWRece(int gracz) const {
        int n = 0;
        for (int nr : r.gracze[gracz].reka) n += nr >= 0 ? 1 : 0;
        return n;
    }
};

inline std::unique_ptr<StolRozdania> NowyStolRozdania() { return std::make_unique<StolRozdania>(); }

// The identity wall with the contents of positions a and b exchanged.
inline std::vector<int> Zamiana(std::vector<std::pair<int, int>> pary) {
    std::vector<int> p(LICZBA_KAMIENI);
    std::iota(p.begin(), p.end(), 0);
    for (auto [a, b] : pary) std::swap(p[a], p[b]);
    return p;
}
