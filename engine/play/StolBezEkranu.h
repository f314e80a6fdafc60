#pragma once
// A turn controller with everything it is built on and nothing shown, sent or logged: the
// host's table of a game played by bots alone, for the simulator and the benchmarks.
#include <array>
#include <string>

#include "engine/scoring/KatalogPremii.h"
#include "engine/Konsola.h"
#include "engine/Nazwy.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/WidokRozgrywki.h"
#include "engine/play/ZrodloLosowe.h"

struct KStolBezEkranu {
    KStolBezEkranu() {
        ustawienia.trybGracza = TrybGracza::host;
        WypelnijPremieSpecjalne(gra->premieSpecjalne);
    }
    // Its parts point at one another (gra at the record, the controller at them all): a
    // copy would act on the original's.
    KStolBezEkranu(const KStolBezEkranu&) = delete;
    KStolBezEkranu& operator=(const KStolBezEkranu&) = delete;

    // Four bots of the given levels, named as the game names its bots.
    void UsadzBoty(const std::array<PoziomBota, 4>& poziomy) {
        for (int s = 0; s < 4; ++s) {
            KGracz& g = gra->gracze[s];
            g.typ = RodzajGracza::bot;
            g.poziom = poziomy[static_cast<std::size_t>(s)];
            g.nazwa = NazwaBota(s % 3, g.poziom) + " " + std::to_string(s);
        }
    }

    // The record is held in the table itself: a simulator plays thousands of games, each on
    // a table of its own, and a record allocated for each came from pages the allocator had
    // just given back to the system, so every game began with their page faults.
    KRozgrywka rekord;
    KRozgrywka* const gra = &rekord;
    KUstawienia ustawienia;
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    KRegulyGry reguly{ustawienia};
    IWidokRozgrywki widok;
    ISiecRozgrywki siec;
    TFOknoRozgrywka okno{*gra, ustawienia, konsola, los, zaznaczenie, reguly, widok, siec};
};
