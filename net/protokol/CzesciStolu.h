#pragma once
// What every computer's table is built on besides its view and its side of the protocol:
// the record, the settings, a console that keeps nothing, the random source and the rules.
// The lockstep harness, the tests and the fuzz targets make their tables of it.
#include "Konsola.h"
#include "play/RegulyGry.h"
#include "play/Zaznaczenie.h"
#include "play/ZrodloLosowe.h"
#include "Rozgrywka.h"
#include "scoring/KatalogPremii.h"
#include "Ustawienia.h"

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
