// Bonus detection per call: the bots evaluate every candidate winning hand with it.
#include "engine/scoring/WykrywaniePremii.h"

#include <benchmark/benchmark.h>

namespace {

// The hand is taken by value so its rule set can be set from the argument; DenseRange(0, 3) below
// runs each hand under the values 0 to 3 cast to TypMahjonga.
void Wykrywaj(benchmark::State& state, KOcenianaReka reka) {
    reka.typMahjonga = static_cast<TypMahjonga>(state.range(0));
    // One default situation serves every call, so only the hand and its rule set vary.
    const KSytuacjaWygranej sytuacja;
    for (auto _ : state) {
        KWynikPremii wynik = ZnajdzPremie(reka, sytuacja);
        benchmark::DoNotOptimize(wynik);
    }
    state.SetItemsProcessed(state.iterations());
}

void ZwyklaReka(benchmark::State& state) {
    Wykrywaj(state,
             {"K1K2K3 L4L5L6 B7B7B7 K5K6K7 WeWe", "zakr zakr odkr zakr zakr", "Cs", TypMahjonga::chinski, 1, 'S'});
}
void RekaZPungami(benchmark::State& state) {
    Wykrywaj(state, {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", "zakr zakr zakr zakr zakr", "", TypMahjonga::chinski, 0, 'E'});
}
void RekaSpecjalna(benchmark::State& state) {
    Wykrywaj(state, {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", "zakr zakr zakr zakr zakr", "PwPl", TypMahjonga::chinski, 2, 'N'});
}

// Four runs per hand, one per value from 0 to 3.
BENCHMARK(ZwyklaReka)->DenseRange(0, 3);
BENCHMARK(RekaZPungami)->DenseRange(0, 3);
BENCHMARK(RekaSpecjalna)->DenseRange(0, 3);

}  // namespace
