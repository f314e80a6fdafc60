// The simulator's invariant guard on a dealt hand, apart from the rest of a game: a step
// that changes nothing the guard keeps (a bid), a discard and its return (a hand's slots
// moved, a tile's record and the discard changed), and the record's pass alone. In a whole
// game the record is often out of the nearest cache when the guard reads it; here it stays
// there.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "tools/sim/Niezmienniki.h"
#include "tools/sim/PorownanieRekordu.h"
#include "bench/StolRozdania.h"

namespace {

struct StolStraznika : StolRozdania {
    StolStraznika() {
        UstawZiarnoLosowania(7);
        rozdanie.InicjujGre();
        rozdanie.InicjujRozgrywke();
        rozdanie.NowaRozgrywka();
        rozdanie.RozpocznijRozgrywke();
    }
};

void BezZmian(benchmark::State& state) {
    StolStraznika s;
    KStraznikNiezmiennikow straznik;
    if (!straznik.Sprawdz(s.r).empty()) {
        state.SkipWithError("the dealt hand breaks a rule");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(straznik.Sprawdz(s.r).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BezZmian);

// Two steps an iteration: the active seat discards its first tile and takes it back.
void OdrzutIPowrot(benchmark::State& state) {
    StolStraznika s;
    KRozgrywka& r = s.r;
    KGracz& g = r.gracze[r.aktywnyGracz];
    const auto zTym = g.reka;
    auto bezTego = g.reka;
    const int t = bezTego[0];
    std::rotate(bezTego.begin(), bezTego.begin() + 1, bezTego.end());
    bezTego.back() = -1;
    KStraznikNiezmiennikow straznik;
    for (auto _ : state) {
        g.reka = bezTego;
        r.kamienie[t].stan = Stan::odrz;
        r.odrzucony = t;
        r.stan = StanRozgrywki::licytacja;
        bool dobrze = straznik.Sprawdz(r).empty();
        g.reka = zTym;
        r.kamienie[t].stan = Stan::zakr;
        r.odrzucony = -1;
        r.stan = StanRozgrywki::odrzucanie;
        dobrze &= straznik.Sprawdz(r).empty();
        if (!dobrze) {
            state.SkipWithError("a step broke a rule");
            break;
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["pelne"] = static_cast<double>(straznik.IlePelnych());
}
BENCHMARK(OdrzutIPowrot);

// The pass over a record the copy holds, its dead list holding as many entries as the
// argument (the pass reads only their numbers): empty as at the deal, or 40 as late in a hand.
void Przebieg(benchmark::State& state) {
    StolStraznika s;
    const int martwe = static_cast<int>(state.range(0));
    for (int i = 0; i < martwe; ++i) s.r.martwe[i] = i;
    KKopiaRekordu kopia;
    KopiujRekord(s.r, kopia);
    KRoznice roznice;
    for (auto _ : state) benchmark::DoNotOptimize(PorownajRekord(s.r, kopia, roznice));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Przebieg)->Arg(0)->Arg(40);

}  // namespace
