// Whole hands of four "mistrz" bots through the turn controller, per rule set, with the
// timers fired at once as the simulator does but without its checks and transcript: the
// engine's own speed in hands per second (items per second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/Losowanie.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/StolBezEkranu.h"

namespace {

class KStolBotow {
public:
    explicit KStolBotow(TypMahjonga reguly) {
        stol_.ustawienia.setTypMahjonga = reguly;
        stol_.ustawienia.setIlePartii = 1;
        stol_.UsadzBoty({PoziomBota::mistrz, PoziomBota::mistrz, PoziomBota::mistrz, PoziomBota::mistrz});
        UstawZiarnoLosowania(7);
        stol_.okno.InicjujGre();
    }

    // One hand from the deal to its end; false when it stood still.
    bool GrajPartie() {
        stol_.okno.InicjujRozgrywke();
        stol_.okno.NowaRozgrywka();
        stol_.okno.RozpocznijRozgrywke();
        stol_.okno.Graj();
        for (int sekunda = 0; stol_.gra->stan != StanRozgrywki::koniec; ++sekunda) {
            if (sekunda >= 10000 || !stol_.okno.tmOpoznijBota.CzyWlaczony()) return false;
            if (stol_.okno.tmRozgrywka.CzyWlaczony()) stol_.okno.tmRozgrywkaTimer();
            stol_.okno.tmOpoznijBotaTimer();
        }
        return true;
    }

private:
    KStolBezEkranu stol_;
};

void Partia(benchmark::State& state, TypMahjonga reguly) {
    KStolBotow stol(reguly);
    for (auto _ : state)
        if (!stol.GrajPartie()) {
            state.SkipWithError("the hand stood still");
            break;
        }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Partia, chinski, TypMahjonga::chinski);
BENCHMARK_CAPTURE(Partia, hongkong, TypMahjonga::hongkong);
BENCHMARK_CAPTURE(Partia, riichi, TypMahjonga::riichi);
BENCHMARK_CAPTURE(Partia, japonski, TypMahjonga::japonski);

}  // namespace
