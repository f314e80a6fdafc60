#pragma once
// Whole games of four bots, headless and deterministic: every game gets its own seed from
// the run's seed and its number, a virtual clock fires the controller's timers at once, and
// the record is checked after every move and every tick (or, to time the engine alone,
// only at each deal and each hand's end).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Gracz.h"

#include "engine/Nazwy.h"

struct KOpcjeSymulacji {
    TypMahjonga reguly = TypMahjonga::chinski;
    std::array<PoziomBota, 4> poziomy = {PoziomBota::mistrz, PoziomBota::mistrz, PoziomBota::mistrz,
                                         PoziomBota::mistrz};
    int gry = 1;
    int partieNaGre = 4;
    std::uint32_t ziarno = 1;
    bool transkrypt = false;
    // false: the record is checked only at each deal and each hand's end, not after every
    // move; the games are the same either way
    bool sprawdzajKroki = true;
};

struct KStatystyki {
    long gry = 0;
    long partie = 0;
    long gulasze = 0;
    std::array<long, 4> wygrane{};  // by seat
    std::map<int, long> premie;     // scoring element -> won hands that reached it

    void Dodaj(const KStatystyki& inne);
};

struct KWynikGry {
    KStatystyki statystyki;
    std::string transkrypt;  // one move a line, when asked for
    std::string naruszenie;  // the first broken rule, with the seed and the step
};

// The four levels of --levels ("mistrz,adept,amator,losowy") into poziomy: empty when they
// are good, else what is wrong with them (and poziomy as it was).
std::string CzytajPoziomy(std::string_view tekst, std::array<PoziomBota, 4>& poziomy);

// The seed of game nrGry of a run.
std::uint32_t ZiarnoGry(std::uint32_t ziarno, int nrGry);

// Plays game nrGry of the run to its end or to the first broken rule.
KWynikGry SymulujGre(const KOpcjeSymulacji& opcje, int nrGry);
