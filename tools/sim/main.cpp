// quorvane-sim: plays whole games of four bots headless and reports what happened.
//   quorvane-sim --rules R --levels L1,L2,L3,L4 --games N --hands-per-game 1..4 --seed S
//                [--transcript FILE] [--threads T] [--checks every-step|hands]
//   --checks hands checks the record only at each deal and each hand's end, which times the
//   engine without the checks after every move; the games played are the same.
//   quorvane-sim ... --save-at STEP FILE | --load FILE: one game saved or resumed (Wznowienie.cpp)
// Exit code 0 when every rule held, 1 on the first violation (its seed and step are
// printed), 2 on bad arguments.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/Funkcje.h"
#include "engine/scoring/KatalogPremii.h"
#include "engine/Nazwy.h"
#include "tools/sim/Symulator.h"
#include "tools/sim/Wznowienie.h"

namespace {

struct KArgumenty {
    KOpcjeSymulacji opcje;
    std::string plikTranskryptu;
    int watki = 1;
};

template <typename T>
bool Liczba(const std::string& tekst, T& wynik) {
    const auto [p, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik);
    return ec == std::errc() && p == tekst.data() + tekst.size();
}

// Empty when the arguments are good, else what is wrong with them.
std::string CzytajArgumenty(int argc, char** argv, KArgumenty& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string nazwa = argv[i];
        if (i + 1 >= argc) return nazwa + " needs a value";
        const std::string wartosc = argv[++i];
        if (nazwa == "--rules") {
            const std::optional<TypMahjonga> reguly = TypMahjongaZTekstu(wartosc);
            if (!reguly) return "unknown rules \"" + wartosc + "\" (chinski, hongkong, riichi, japonski)";
            a.opcje.reguly = *reguly;
        } else if (nazwa == "--levels") {
            if (std::string blad = CzytajPoziomy(wartosc, a.opcje.poziomy); !blad.empty()) return blad;
        } else if (nazwa == "--games") {
            if (!Liczba(wartosc, a.opcje.gry) || a.opcje.gry < 1) return "--games needs a whole number of at least 1";
        } else if (nazwa == "--hands-per-game") {
            if (!Liczba(wartosc, a.opcje.partieNaGre) || a.opcje.partieNaGre < 1 || a.opcje.partieNaGre > 4)
                return "--hands-per-game needs 1 to 4";
        } else if (nazwa == "--seed") {
            if (!Liczba(wartosc, a.opcje.ziarno)) return "--seed needs a whole number from 0 to 4294967295";
        } else if (nazwa == "--transcript") {
            a.plikTranskryptu = wartosc;
            a.opcje.transkrypt = true;
        } else if (nazwa == "--checks") {
            if (wartosc != "every-step" && wartosc != "hands") return "--checks needs every-step or hands";
            a.opcje.sprawdzajKroki = wartosc == "every-step";
        } else if (nazwa == "--threads") {
            if (!Liczba(wartosc, a.watki) || a.watki < 1 || a.watki > 256) return "--threads needs 1 to 256";
        } else {
            return "unknown option " + nazwa;
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (CzyZapisLubWczytanie(argc, argv)) return SymulujZapisLubWczytanie(argc, argv);
    KArgumenty a;
    const std::string blad = CzytajArgumenty(argc, argv, a);
    if (!blad.empty()) {
        std::cerr << "quorvane-sim: " << blad << "\n"
                  << "usage: quorvane-sim --rules R --levels L1,L2,L3,L4 --games N --hands-per-game 1..4 "
                     "--seed S [--transcript FILE] [--threads T] [--checks every-step|hands]\n";
        return 2;
    }
    const KOpcjeSymulacji& o = a.opcje;

    // Games are handed out one by one; each keeps its result under its own number, so the
    // report and the transcript do not depend on the number of threads.
    std::vector<KWynikGry> wyniki(static_cast<std::size_t>(o.gry));
    std::atomic<int> nastepna{0};
    std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startCpu = std::clock();
    std::vector<std::thread> watki;
    for (int w = 0; w < a.watki; ++w)
        watki.emplace_back([&] {
            for (int g = nastepna++; g < o.gry && !stop; g = nastepna++) {
                wyniki[g] = SymulujGre(o, g);
                if (!wyniki[g].naruszenie.empty()) stop = true;
                if (!o.transkrypt) wyniki[g].transkrypt.clear();
            }
        });
    for (std::thread& w : watki) w.join();
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // processor time of all threads: the rate of one thread on a core of its own
    const double sekundyCpu = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;

    KStatystyki suma;
    std::string naruszenie;
    for (const KWynikGry& w : wyniki) {
        suma.Dodaj(w.statystyki);
        if (naruszenie.empty() && !w.naruszenie.empty()) naruszenie = w.naruszenie;
    }
    if (o.transkrypt) {
        std::ofstream plik(a.plikTranskryptu, std::ios::binary);
        for (const KWynikGry& w : wyniki) plik << w.transkrypt;
        if (!plik) {
            std::cerr << "quorvane-sim: cannot write " << a.plikTranskryptu << "\n";
            return 2;
        }
    }

    std::cout << "rules: " << Tekst(o.reguly) << "  levels: " << Tekst(o.poziomy[0]) << "," << Tekst(o.poziomy[1])
              << "," << Tekst(o.poziomy[2]) << "," << Tekst(o.poziomy[3]) << "  seed: " << o.ziarno
              << "  threads: " << a.watki << "\n";
    if (!o.sprawdzajKroki) std::cout << "checks: at each deal and each hand's end only\n";
    std::cout << "games: " << suma.gry << "\nhands: " << suma.partie << "\ndrawn hands: " << suma.gulasze << "\n";
    for (int s = 0; s < 4; ++s)
        std::cout << "wins seat " << s << " (" << Tekst(o.poziomy[s]) << "): " << suma.wygrane[s] << "\n";
    std::cout << "scoring elements (won hands reaching each):\n";
    for (const auto& [nr, ile] : suma.premie) {
        const KWpisPremii* wpis = PremiaONumerze(nr);
        std::cout << "  " << nr << " " << (wpis ? std::string(wpis->nazwa) : std::string("?")) << ": " << ile << "\n";
    }
    const double naSekunde = sekundy > 0 ? suma.partie / sekundy : 0;
    const double naSekundeCpu = sekundyCpu > 0 ? suma.partie / sekundyCpu : 0;
    char linia[160];
    std::snprintf(linia, sizeof linia, "hands per second: %.0f (per thread: %.0f; per processor second: %.0f)\n",
                  naSekunde, naSekunde / a.watki, naSekundeCpu);
    std::cout << linia;
    if (!naruszenie.empty()) {
        std::cout << "VIOLATION: " << naruszenie << "\n";
        return 1;
    }
    return 0;
}
