#pragma once
// A table that deals headless (null console), for the benchmarks that need a dealt hand.
#include "common/Losowanie.h"
#include "engine/play/Rozdanie.h"

struct StolRozdania {
    KRozgrywka r;
    KUstawienia u;
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    KZegar zegar;
    KRozdanie rozdanie{r, u, konsola, los, zaznaczenie, zegar};
};
