// The readings written both an entry at a time and with AVX2 vectors, each way side by side
// on a dealt hand: a vector way is kept only where it pays here.
#include <benchmark/benchmark.h>

#include "bench/StolRozdania.h"
#include "engine/analysis/PamiecReki.h"
#include "engine/analysis/SposobLiczenia.h"
#include "engine/bots/OdczytBota.h"

namespace {

struct Rozdany {
    StolRozdania s;
    Rozdany() {
        s.u.setTypMahjonga = TypMahjonga::chinski;
        s.rozdanie.InicjujGre();
        s.rozdanie.InicjujRozgrywke();
        s.rozdanie.NowaRozgrywka();
        s.rozdanie.RozpocznijRozgrywke();
    }
};

// The entry-at-a-time way always runs; the vector way runs only when NajlepszySposobLiczenia
// reports the vector way as the best, so on a machine without it the vector benchmarks are
// skipped.
bool Dostepny(KSposobLiczenia sposob) {
    return sposob == KSposobLiczenia::poKolei || NajlepszySposobLiczenia() == KSposobLiczenia::wektorami;
}

void Zakryte(benchmark::State& state, KSposobLiczenia sposob) {
    // SkipWithError returns void, so returning its call ends the benchmark before anything is
    // timed.
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    // Both ways share the KOdczytBota interface, so every timed loop below is the same code and
    // only the reader object differs.
    const KOdczytBota& o = OdczytBota(sposob);
    for (auto _ : state) benchmark::DoNotOptimize(o.CzytajZakryte(t.s.r.gracze[0].reka, t.s.r.kamienie));
}

void SlotyZbioru(benchmark::State& state, KSposobLiczenia sposob) {
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    const KOdczytBota& o = OdczytBota(sposob);
    const KZakryteBota z = o.CzytajZakryte(t.s.r.gracze[0].reka, t.s.r.kamienie);
    // DoNotOptimize on the set each iteration stops the compiler from treating it as a constant
    // and hoisting the call out of the loop.
    std::uint64_t zbior = 0x5555555555u;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zbior);
        benchmark::DoNotOptimize(o.SlotyZbioru(z, zbior));
    }
}

void SlotyRodzaju(benchmark::State& state, KSposobLiczenia sposob) {
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    const KOdczytBota& o = OdczytBota(sposob);
    const KZakryteBota z = o.CzytajZakryte(t.s.r.gracze[0].reka, t.s.r.kamienie);
    // The kind is taken from the hand's own reading, so the lookup searches for a kind the hand
    // holds.
    std::uint8_t rodzaj = z.rodzaje[3];
    for (auto _ : state) {
        benchmark::DoNotOptimize(rodzaj);
        benchmark::DoNotOptimize(o.SlotyRodzaju(z, rodzaj));
    }
}

void TeSameMartwe(benchmark::State& state, KSposobLiczenia sposob) {
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    const KOdczytBota& o = OdczytBota(sposob);
    // The first ile entries of the dead list and of its copy are the tile numbers 0 to ile-1, with
    // each tile's word taken from its current record, so the check finds every entry equal and
    // walks all of them; with 8 this is early in a hand, with 40 late.
    const int ile = static_cast<int>(state.range(0));
    std::array<int, LICZBA_KAMIENI> martwe{}, numery{};
    std::array<std::uint32_t, LICZBA_KAMIENI> obrazy{};
    for (int i = 0; i < ile; ++i) {
        martwe[i] = numery[i] = i;
        obrazy[i] = SlowoKamienia(t.s.r.kamienie[i]);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(o.CzyTeSameMartwe(martwe.data(), numery.data(), obrazy.data(), ile, t.s.r.kamienie));
}

void WMurze(benchmark::State& state, KSposobLiczenia sposob) {
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    const KOdczytBota& o = OdczytBota(sposob);
    for (auto _ : state) benchmark::DoNotOptimize(o.LiczWMurze(t.s.r.kamienie));
}

// The kept hand reading's check that its tiles are as they were read.
void KamienieJakWKluczu(benchmark::State& state, KSposobLiczenia sposob) {
    if (!Dostepny(sposob)) return state.SkipWithError("no AVX2");
    Rozdany t;
    KPamiec p;
    // The key is taken from seat 0's hand on the same tiles, and nothing changes them in the loop,
    // so each call times the path where every tile still matches.
    Zapamietaj(p, t.s.r.gracze[0], t.s.r.kamienie);
    for (auto _ : state) benchmark::DoNotOptimize(CzyKamienieJakWKluczu(p, t.s.r.kamienie, sposob));
}

// Each reading is registered once per way, so the two show side by side in the results.
BENCHMARK_CAPTURE(Zakryte, po_kolei, KSposobLiczenia::poKolei);
BENCHMARK_CAPTURE(Zakryte, wektorami, KSposobLiczenia::wektorami);
BENCHMARK_CAPTURE(SlotyZbioru, po_kolei, KSposobLiczenia::poKolei);
BENCHMARK_CAPTURE(SlotyZbioru, wektorami, KSposobLiczenia::wektorami);
BENCHMARK_CAPTURE(SlotyRodzaju, po_kolei, KSposobLiczenia::poKolei);
BENCHMARK_CAPTURE(SlotyRodzaju, wektorami, KSposobLiczenia::wektorami);
BENCHMARK_CAPTURE(TeSameMartwe, po_kolei, KSposobLiczenia::poKolei)->Arg(8)->Arg(40);
BENCHMARK_CAPTURE(TeSameMartwe, wektorami, KSposobLiczenia::wektorami)->Arg(8)->Arg(40);
BENCHMARK_CAPTURE(WMurze, po_kolei, KSposobLiczenia::poKolei);
BENCHMARK_CAPTURE(WMurze, wektorami, KSposobLiczenia::wektorami);
BENCHMARK_CAPTURE(KamienieJakWKluczu, po_kolei, KSposobLiczenia::poKolei);
BENCHMARK_CAPTURE(KamienieJakWKluczu, wektorami, KSposobLiczenia::wektorami);

}  // namespace
