// The bit and vector tricks of the hot paths against the plain code they replace: each is
// kept only where it pays here.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>

#include "engine/Bity.h"
#include "engine/Rozgrywka.h"

namespace {

std::array<std::uint64_t, 256> Slowa() {
    std::mt19937_64 los(25);
    std::array<std::uint64_t, 256> s{};
    for (auto& x : s) x = los() & los();  // sets of kinds: a few bits each
    return s;
}

void LiczBityWlasne(benchmark::State& state) {
    const auto slowa = Slowa();
    for (auto _ : state) {
        int n = 0;
        for (const std::uint64_t x : slowa) n += LiczBity(x);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}

void LiczBityBiblioteki(benchmark::State& state) {
    const auto slowa = Slowa();
    for (auto _ : state) {
        int n = 0;
        for (const std::uint64_t x : slowa) {
            benchmark::DoNotOptimize(x);
            n += std::popcount(x);
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}

// A record whose dead list holds the given number of entries, as a hand leaves it.
KRozgrywka ZMartwymi(int ile) {
    KRozgrywka r;
    r.martwe.fill(-1);
    for (int i = 0; i < ile; ++i) r.martwe[i] = i;
    return r;
}

void PierwszeWolneWektorami(benchmark::State& state) {
    const KRozgrywka r = ZMartwymi(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(r.PierwszeWolneMartwe());
}

void PierwszeWolnePoKolei(benchmark::State& state) {
    const KRozgrywka r = ZMartwymi(static_cast<int>(state.range(0)));
    const auto poKolei = [](const KRozgrywka& g) {
        for (int i = 0; i < LICZBA_KAMIENI; ++i)
            if (g.martwe[i] == -1) return i;
        return LICZBA_KAMIENI;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(&r);
        benchmark::DoNotOptimize(poKolei(r));
    }
}

BENCHMARK(LiczBityWlasne);
BENCHMARK(LiczBityBiblioteki);
BENCHMARK(PierwszeWolneWektorami)->Arg(0)->Arg(40)->Arg(80);
BENCHMARK(PierwszeWolnePoKolei)->Arg(0)->Arg(40)->Arg(80);

}  // namespace
