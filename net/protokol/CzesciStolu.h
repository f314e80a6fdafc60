#pragma once
// What every computer's table is built on besides its view and its side of the protocol:
// the record, the settings, a console that keeps nothing, the random source and the rules.
// The lockstep harness, the tests and the fuzz targets make their tables of it.
#include "engine/Konsola.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"
#include "engine/Rozgrywka.h"
#include "engine/scoring/KatalogPremii.h"
#include "engine/Ustawienia.h"

struct KCzesciStolu {
    KCzesciStolu() { WypelnijPremieSpecjalne(rekord.premieSpecjalne); }
    KCzesciStolu(const KCzesciStolu&) = delete;  // the parts point at one another
    KCzesciStolu& operator=(const KCzesciStolu&) = delete;

    KRozgrywka rekord;
    KUstawienia ustawienia;
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    KRegulyGry reguly{ustawienia};
};
