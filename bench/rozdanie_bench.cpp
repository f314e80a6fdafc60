// The deal and the wall per hand, headless (null console): what a bot game pays before
// any rule is applied.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/StolRozdania.h"

namespace {

void Rozdanie(benchmark::State& state) {
    UstawZiarnoLosowania(1);
    auto s = std::make_unique<StolRozdania>();
    s->rozdanie.InicjujGre();
    for (auto _ : state) {
        s->rozdanie.InicjujRozgrywke();
        s->rozdanie.NowaRozgrywka();
        s->rozdanie.RozpocznijRozgrywke();
        benchmark::DoNotOptimize(s->r.wyrwaLewa);
    }
    state.SetItemsProcessed(state.iterations());
}

// A deal, then every seat in turn draws and throws the drawn tile away until the wall ends.
void RekaDoKoncaMuru(benchmark::State& state) {
    UstawZiarnoLosowania(2);
    auto s = std::make_unique<StolRozdania>();
    s->rozdanie.InicjujGre();
    for (auto _ : state) {
        s->rozdanie.InicjujRozgrywke();
        s->rozdanie.NowaRozgrywka();
        while (true) {
            s->rozdanie.NastepnyGracz();
            const int a = s->r.aktywnyGracz;
            if (s->rozdanie.DobierzZMuru(a) < 0) break;
            s->r.kamienie[s->r.otrzymany].stan = Stan::mar;
            s->r.gracze[a].UstawRekeKorzystnie(s->r.kamienie);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void SortowanieReki(benchmark::State& state) {
    UstawZiarnoLosowania(3);
    auto s = std::make_unique<StolRozdania>();
    s->rozdanie.InicjujGre();
    s->rozdanie.InicjujRozgrywke();
    s->rozdanie.NowaRozgrywka();
    KGracz& g = s->r.gracze[s->r.aktywnyGracz];
    for (auto _ : state) {
        std::swap(g.reka[0], g.reka[13]);
        g.UstawRekeKorzystnie(s->r.kamienie);
        benchmark::DoNotOptimize(g.reka);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Rozdanie);
BENCHMARK(RekaDoKoncaMuru);
BENCHMARK(SortowanieReki);
