// quorvane-net-sim: whole seeded hands played by one host and up to three clients, each
// with its own table, over real TCP connections on loopback; every client's table is held
// to the host's after each run of its command buffer. Reports hands per second, the time
// from the host's EXECUTE_PLAY_BUFFER to its run on the last client, and the same hands on
// one table without the network. A move's time runs from its broadcast to its run on the
// last client; bots' moves wait there for the next catch-up point.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/play/StolBezEkranu.h"
#include "tools/net-sim/SymulacjaSieci.h"

namespace {

[[noreturn]] void Uzycie() {
    std::fprintf(
        stderr,
        "usage: quorvane-net-sim [--hands N] [--seed N] [--clients 0..3] [--rules chinski|hongkong|riichi|japonski]\n"
        "                        [--level amator|adept|mistrz] [--people] [--move-time S] [--port P] [--drop K]\n"
        "                        [--no-compare] [--threads]\n");
    std::exit(2);
}

double Percentyl(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// The same hands on one headless table: the engine's own time for them.
double SekundySilnika(const KOpcjeSieci& o) {
    QElapsedTimer t;
    t.start();
    for (int p = 0; p < o.partie; ++p) {
        KStolBezEkranu stol;
        stol.ustawienia.setTypMahjonga = o.reguly;
        stol.UsadzBoty({o.poziomBotow, o.poziomBotow, o.poziomBotow, o.poziomBotow});
        UstawZiarnoLosowania(o.ziarno + static_cast<std::uint32_t>(p));
        stol.okno.InicjujGre();
        stol.okno.InicjujRozgrywke();
        stol.okno.NowaRozgrywka();
        stol.okno.RozpocznijRozgrywke();
        stol.okno.Graj();
        for (int s = 0; stol.gra->stan != StanRozgrywki::koniec && s < 100000; ++s) stol.okno.tmOpoznijBotaTimer();
    }
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    KOpcjeSieci o;
    o.ludzie = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto wartosc = [&]() -> std::string {
            if (i + 1 >= argc) Uzycie();
            return argv[++i];
        };
        if (a == "--hands")
            o.partie = std::atoi(wartosc().c_str());
        else if (a == "--seed")
            o.ziarno = static_cast<std::uint32_t>(std::strtoul(wartosc().c_str(), nullptr, 10));
        else if (a == "--clients")
            o.klienci = std::atoi(wartosc().c_str());
        else if (a == "--rules") {
            const std::optional<TypMahjonga> reguly = TypMahjongaZTekstu(wartosc());
            if (!reguly) Uzycie();
            o.reguly = *reguly;
        } else if (a == "--level") {
            // a level a game's bot plays at
            const std::optional<PoziomBota> p = PoziomBotaZTekstu(wartosc());
            if (!p || !CzyPoziomGry(*p)) Uzycie();
            o.poziomBotow = *p;
        } else if (a == "--people")
            o.ludzie = true;
        else if (a == "--move-time")
            o.czasRuchu = std::atoi(wartosc().c_str());
        else if (a == "--port")
            o.port = static_cast<quint16>(std::atoi(wartosc().c_str()));
        else if (a == "--drop")
            o.wypadaKlient = std::atoi(wartosc().c_str());
        else if (a == "--no-compare")
            o.porownuj = false;
        else if (a == "--threads")
            o.watki = true;
        else
            Uzycie();
    }
    if (o.partie < 1 || o.klienci < 0 || o.klienci > 3) Uzycie();

    const KWynikSieci w = GrajSiec(o);
    // with people the hands are the script's, which no table of bots plays
    const double silnik = o.ludzie ? 0 : SekundySilnika(o);
    std::printf("hands: %d of %d, compared tables: %d, people's moves: %d, time-outs: %d, replaced: %d\n", w.partie,
                o.partie, w.porownania, w.ruchyLudzi, w.czasyMinely, w.wypadli);
    std::printf("network: %.3f s, %.1f hands/s (transfers %.3f s)\n", w.sekundy, w.partie / std::max(w.sekundy, 1e-9),
                w.sekundyTransferu);
    if (!o.ludzie)
        std::printf("one table without the network: %.3f s, %.1f hands/s; network/engine %.2fx\n", silnik,
                    o.partie / std::max(silnik, 1e-9), w.sekundy / std::max(silnik, 1e-9));
    std::printf("EXECUTE_PLAY_BUFFER to the last client: %zu runs, median %.1f us, p99 %.1f us\n", w.opoznienia.size(),
                Percentyl(w.opoznienia, 0.5), Percentyl(w.opoznienia, 0.99));
    std::printf("a move sent to its run on the last client: %zu moves, median %.1f us, p99 %.1f us\n",
                w.opoznieniaRuchow.size(), Percentyl(w.opoznieniaRuchow, 0.5), Percentyl(w.opoznieniaRuchow, 0.99));
    if (!w.blad.empty()) {
        std::printf("FAILED: %s\n", w.blad.c_str());
        return 1;
    }
    return 0;
}
