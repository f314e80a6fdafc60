// Whole hands of four "mistrz" bots through the turn controller, per rule set, with the
// timers fired at once as the simulator does but without its checks and transcript: the
// engine's own speed in hands per second (items per second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "KatalogPremii.h"
#include "Konsola.h"
#include "Losowanie.h"
#include "OknoRozgrywka.h"
#include "RegulyGry.h"

namespace {

class KStolBotow {
public:
    explicit KStolBotow(const std::string& reguly) {
        ustawienia_.setTypMahjonga = reguly;
        ustawienia_.setIlePartii = 1;
        ustawienia_.trybGracza = "host";
        WypelnijPremieSpecjalne(gra_->premieSpecjalne);
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            gra_->gracze[s].typ = "bot";
            gra_->gracze[s].poziom = "mistrz";
            gra_->gracze[s].nazwa = "bot " + std::to_string(s);
        }
        UstawZiarnoLosowania(7);
        okno_.InicjujGre();
    }

    // One hand from the deal to its end; false when it stood still.
    bool GrajPartie() {
        okno_.InicjujRozgrywke();
        okno_.NowaRozgrywka();
        okno_.RozpocznijRozgrywke();
        okno_.Graj();
        for (int sekunda = 0; gra_->stan != "koniec"; ++sekunda) {
            if (sekunda >= 10000 || !okno_.tmOpoznijBota.CzyWlaczony()) return false;
            if (okno_.tmRozgrywka.CzyWlaczony()) okno_.tmRozgrywkaTimer();
            okno_.tmOpoznijBotaTimer();
        }
        return true;
    }

private:
    std::unique_ptr<KRozgrywka> gra_ = std::make_unique<KRozgrywka>();
    KUstawienia ustawienia_;
    KKonsolaPusta konsola_;
    KLosowanieWspolne los_;
    KZaznaczenie zaznaczenie_;
    KRegulyGry reguly_{ustawienia_};
    IWidokRozgrywki widok_;
    ISiecRozgrywki siec_;
    TFOknoRozgrywka okno_{*gra_, ustawienia_, konsola_, los_, zaznaczenie_, reguly_, widok_, siec_};
};

void Partia(benchmark::State& state, const std::string& reguly) {
    KStolBotow stol(reguly);
    for (auto _ : state)
        if (!stol.GrajPartie()) {
            state.SkipWithError("the hand stood still");
            break;
        }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Partia, chinski, std::string("chinski"));
BENCHMARK_CAPTURE(Partia, hongkong, std::string("hongkong"));
BENCHMARK_CAPTURE(Partia, riichi, std::string("riichi"));
BENCHMARK_CAPTURE(Partia, japonski, std::string("japonski"));

}  // namespace
