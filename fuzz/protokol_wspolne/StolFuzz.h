#pragma once
// What the protocol's fuzz targets share: a table with the host's or the client's side of
// the protocol, connections that keep nothing, and the protocol's sources, which are plain
// C++ and built into each target.
#include <string>
#include <string_view>

#include "Losowanie.h"
#include "Nazwy.h"
#include "Konsola.h"
#include "play/OknoRozgrywka.h"
#include "play/RegulyGry.h"
#include "play/WalidatorRuchow.h"
#include "play/Zaznaczenie.h"
#include "play/ZrodloLosowe.h"
#include "protokol/CzesciStolu.h"
#include "protokol/HostGry.h"
#include "protokol/KlientGry.h"
#include "scoring/KatalogPremii.h"

struct KPolaczenieFuzz : IPolaczenie {
    bool WyslijLinie(std::string_view) override { return !przerwane; }
    void Przerwij() override { przerwane = true; }
    bool przerwane = false;
};

struct KStolFuzz : KCzesciStolu {
    IWidokRozgrywki widok;
};

// A dealt hand on a table, bots at seats 1 to 3 played up to seat 0's (a person's) discard.
inline void RozdajDoCzlowieka(KStolFuzz& s, TFOknoRozgrywka& okno) {
    UstawZiarnoLosowania(5);
    okno.InicjujGre();
    for (int g = 0; g < LICZBA_GRACZY; ++g) {
        s.rekord.gracze[g].typ = g == 0 ? RodzajGracza::czlowiek : RodzajGracza::bot;
        s.rekord.gracze[g].poziom = PoziomBota::adept;
        s.rekord.gracze[g].nazwa = NazwaBota(g % 3, PoziomBota::adept);
    }
    okno.InicjujRozgrywke();
    okno.NowaRozgrywka();
    okno.RozpocznijRozgrywke();
    s.ustawienia.menuEtap = "rozgrywka";
    okno.Graj();
    for (int krok = 0; krok < 10000 && !(s.rekord.aktywnyGracz == 0 && s.rekord.stan == StanRozgrywki::odrzucanie);
         ++krok) {
        if (okno.tmOpoznijBota.CzyWlaczony())
            okno.tmOpoznijBotaTimer();
        else if (s.rekord.stan == StanRozgrywki::licytacja)
            okno.LicytujDalej();
        else
            break;
    }
}
