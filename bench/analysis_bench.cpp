// Hand analysis and scoring per call: the turn controller analyses a seat after every draw
// and for every bidder on every discard, and scores each won hand once.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/scoring/KatalogPremii.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/bots/Boty.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/ZrodloLosowe.h"
#include "engine/scoring/Punktacja.h"

namespace {

// A record whose seat 0 holds the given concealed tiles (kinds separated by blanks).
KRozgrywka Stol(const std::string& reka) {
    KRozgrywka r;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        r.kamienie[nr].nazwa = RodzajNumeru(nr);
        r.kamienie[nr].stan = Stan::mur;
    }
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        r.gracze[s].numer = s;
        r.gracze[s].strona = std::string(1, "ESWN"[s]);
        for (auto& u : r.gracze[s].ukladyOdkryte) u.typ = Stan::zakr;
    }
    std::istringstream slowa(reka);
    std::string rodzaj;
    while (slowa >> rodzaj)
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
            if (r.kamienie[nr].stan == Stan::mur && r.kamienie[nr].nazwa == rodzaj) {
                r.kamienie[nr].stan = Stan::zakr;
                r.kamienie[nr].gracz = 0;
                r.gracze[0].DodajKamienReka(nr);
                break;
            }
    return r;
}

void Analiza(benchmark::State& state, const std::string& reka) {
    KRozgrywka r = Stol(reka);
    KUstawienia u;
    u.setTypMahjonga = TypMahjonga::chinski;
    for (auto _ : state) {
        ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr);
        benchmark::DoNotOptimize(r.gracze[0].mozliweMahjongi.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// A hand in play, one tile from a win.
void TypowaReka(benchmark::State& state) { Analiza(state, "K1 K2 K3 K5 K7 L4 L4 L5 L6 B2 B2 B9 Sc We"); }
// A winning hand.
void WygranaReka(benchmark::State& state) { Analiza(state, "K1 K2 K3 K7 K8 K9 L5 L5 L5 B2 B3 B4 We We"); }
// Seven shifted pairs: 17 listed melds, the largest search.
void NajgorszaReka(benchmark::State& state) { Analiza(state, "K1 K1 K2 K2 K3 K3 K4 K4 K5 K5 K6 K6 K7 K7"); }

// The search alone, without the bonus detection on the raw hand.
void NajgorszaRekaBezPremii(benchmark::State& state) {
    KRozgrywka r = Stol("K1 K1 K2 K2 K3 K3 K4 K4 K5 K5 K6 K6 K7 K7");
    const auto bezPremii = [](std::span<const std::string_view>, std::span<const std::int8_t>,
                              std::uint64_t) -> std::uint64_t { return 0; };
    for (auto _ : state) {
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, bezPremii, nullptr);
        benchmark::DoNotOptimize(r.gracze[0].mozliweMahjongi.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void PunktacjaWygranej(benchmark::State& state) {
    KRozgrywka r = Stol("");
    KGracz& g = r.gracze[1];
    g.mahjong = "WeWe L5L5L5 K1K2K3 K7K8K9 B2B3B4";
    const char* uklady[] = {"WeWe", "L5L5L5", "K1K2K3", "K7K8K9", "B2B3B4"};
    for (int i = 0; i < 5; ++i) g.ukladyOdkryte[i].kamienie = uklady[i];
    r.aktywnyGracz = 1;
    r.czyWygranaZMuru = true;
    KUstawienia u;
    u.setTypMahjonga = static_cast<TypMahjonga>(state.range(0));
    for (auto _ : state) {
        PoliczMahjonga(r, u, nullptr);
        benchmark::DoNotOptimize(r.wynikiPartii[0].wyniki.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// The whole-hand scoring of a winning hand: the analysis lists every winning arrangement,
// the detection scores each and the best is chosen, as a bot does before it declares. The
// hand reads as three pungs or three chows.
void CalaWygrana(benchmark::State& state) {
    KRozgrywka r = Stol("K1 K1 K1 K2 K2 K2 K3 K3 K3 L5 L6 L7 We We");
    WypelnijPremieSpecjalne(r.premieSpecjalne);
    KUstawienia u;
    u.setTypMahjonga = TypMahjonga::chinski;
    KRegulyGry reguly(u);
    KLosowanieWspolne los;
    KBoty boty(r, u, reguly, los);
    for (auto _ : state) {
        ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr);
        benchmark::DoNotOptimize(boty.NajlepszyMahjong(0));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(TypowaReka);
BENCHMARK(CalaWygrana);
BENCHMARK(WygranaReka);
BENCHMARK(NajgorszaReka);
BENCHMARK(NajgorszaRekaBezPremii);
BENCHMARK(PunktacjaWygranej)->DenseRange(0, 3);

}  // namespace
