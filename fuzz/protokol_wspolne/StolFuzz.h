#pragma once
// What the protocol's fuzz targets share: a table with the host's or the client's side of
// the protocol, connections that keep nothing, and the protocol's sources, which are plain
// C++ and built into each target.
#include <string>
#include <string_view>

#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/Konsola.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/WalidatorRuchow.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"
#include "net/protokol/CzesciStolu.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"
#include "engine/scoring/KatalogPremii.h"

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
    s.ustawienia.menuEtap = EtapMenu::rozgrywka;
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
