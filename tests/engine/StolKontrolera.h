#pragma once
// Test table for the turn controller and the bots: a record, its settings, the headless
// screens and network that note what they were asked, rules whose analysis a test scripts,
// and a random source that notes every range it is asked for.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Funkcje.h"
#include "common/Losowanie.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"

// The shared generator, except for answers a test queues; every range asked is noted.
class KLosowanieNotowane : public KZrodloLosowe {
public:
    std::deque<int> odpowiedzi;
    std::vector<int> zakresy;

    int Losuj(int n) override {
        zakresy.push_back(n);
        if (!odpowiedzi.empty()) {
            const int d = odpowiedzi.front();
            odpowiedzi.pop_front();
            return d;
        }
        return ::Losuj(n);
    }
    void PotasujTablice(std::span<int> tablica, int n) override { ::PotasujTablice(tablica, n); }
};

// The analysis gives what `analiza` writes (empty lists when unset); the detection gives
// the elements listed for a candidate text; scoring sets the scores `wyniki` holds.
class KRegulySkryptowe : public IRegulyGry {
public:
    std::function<void(KGracz&, int gracz, int odrzucony, bool czyChow)> analiza;
    std::map<std::string, std::vector<std::string>> premie;
    std::vector<int> wynikKoncowy;  // scores the seats have after scoring, when set
    int ileGulaszy = 0;
    int ileMahjongow = 0;

    void ZnajdzMozliweUklady(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) override {
        KGracz& g = gra.gracze[gracz];
        for (auto* l :
             {&g.mozliweUklady, &g.mozliweMahjongi, &g.mozliweKongi, &g.mozliwePungi, &g.mozliweChowy, &g.mozliwePary})
            l->clear();
        if (analiza) analiza(g, gracz, odrzucony, czyChow);
    }
    void ZnajdzMozliwePremie(KRozgrywka& gra, int gracz, std::string_view zestaw, std::string_view,
                             std::string_view) override {
        const auto it = premie.find(std::string(zestaw));
        gra.gracze[gracz].mozliwePremie = it == premie.end() ? std::vector<std::string>{} : it->second;
    }
    void UstawSytuacjeWygranej(KRozgrywka&) override {}
    void PoliczGulasz(KRozgrywka& gra) override {
        ++ileGulaszy;
        UstawWynik(gra);
    }
    void PoliczMahjonga(KRozgrywka& gra) override {
        ++ileMahjongow;
        UstawWynik(gra);
    }

private:
    void UstawWynik(KRozgrywka& gra) {
        for (std::size_t i = 0; i < wynikKoncowy.size(); ++i) gra.gracze[i].punkty = wynikKoncowy[i];
    }
};

class KWidokNotowany : public IWidokRozgrywki {
public:
    std::vector<std::string> komunikaty;
    std::vector<int> pokazanePartie;
    std::vector<std::array<std::string, 4>> pokazaneNazwy;  // the names heading each result shown
    std::deque<int> odpowiedziWynikow;
    int ileUstawien = 0;
    int ileMenu = 0;
    std::function<void()> wKomunikacie;   // runs inside the modal box, like a nested event
    std::function<void()> przyRysowaniu;  // runs at every redraw of the table

    void RysujPlansze() override {
        if (przyRysowaniu) przyRysowaniu();
    }

    void PokazKomunikat(std::string_view tekst) override {
        komunikaty.emplace_back(tekst);
        if (wKomunikacie) wKomunikacie();
    }
    int PokazWynikJednejPartii(const KPokazWyniku& pokaz) override {
        pokazanePartie.push_back(pokaz.nrPartii);
        pokazaneNazwy.push_back(pokaz.wynik->gracze);
        if (odpowiedziWynikow.empty()) return 0;
        const int r = odpowiedziWynikow.front();
        odpowiedziWynikow.pop_front();
        return r;
    }
    void PokazUstawieniaMiedzyPartiami() override { ++ileUstawien; }
    void PokazMenuStartowe() override { ++ileMenu; }
};

class KSiecNotowana : public ISiecRozgrywki {
public:
    std::vector<std::string> wyslane;
    int ileWykonan = 0;

    bool UaktualnijDaneGryKlientom(std::string_view linia) override {
        wyslane.emplace_back(linia);
        return true;
    }
    void WykonajBuforKlientom() override { ++ileWykonan; }
};

struct StolKontrolera {
    KRozgrywka r;
    KUstawienia u;
    KKonsolaWPamieci konsola;
    KLosowanieNotowane los;
    KZaznaczenie zaznaczenie;
    KRegulySkryptowe reguly;
    KWidokNotowany widok;
    KSiecNotowana siec;
    TFOknoRozgrywka okno{r, u, konsola, los, zaznaczenie, reguly, widok, siec};
    std::vector<std::string> ruchy;

    StolKontrolera() {
        u.setTypMahjonga = TypMahjonga::chinski;
        u.trybGracza = TrybGracza::host;
        okno.przyRuchu = [this](const KZapisRuchu& ruch) { ruchy.push_back(ruch.Linia()); };
    }

    // Seat types: 'b' a bot of the given level, 'c' a person.
    void Gracze(std::string_view typy, const std::string& poziom = "amator") {
        for (int i = 0; i < 4; ++i) {
            r.gracze[i].typ = typy[i] == 'b' ? RodzajGracza::bot : RodzajGracza::czlowiek;
            r.gracze[i].poziom = typy[i] == 'b' ? PoziomBotaZTekstu(poziom).value() : PoziomBota::brak;
            r.gracze[i].nazwa = {'G', static_cast<char>('0' + i)};
        }
    }

    // A new game whose dealer is the given seat, then a hand dealt from a seeded wall and
    // started; the first step is left to the test.
    void Rozdaj(int dealer, std::uint32_t ziarno = 7) {
        UstawZiarnoLosowania(ziarno);
        // the dealer is (d1 + d2) mod 4
        los.odpowiedzi = {4, dealer == 0 ? 4 : dealer};
        okno.InicjujGre();
        NastepnaPartia();
    }
    void NastepnaPartia() {
        okno.InicjujRozgrywke();
        okno.NowaRozgrywka();
        okno.RozpocznijRozgrywke();
    }

    // Runs the virtual clock until the hand is over; false when it stands still.
    bool GrajDoKonca(int limit = 100000) {
        for (int i = 0; i < limit && r.stan != StanRozgrywki::koniec; ++i) {
            if (!Tik()) return false;
        }
        return r.stan == StanRozgrywki::koniec;
    }
    // One virtual second: both timers fire if on. False when neither is on.
    bool Tik() {
        const bool gra = okno.tmRozgrywka.CzyWlaczony();
        const bool bot = okno.tmOpoznijBota.CzyWlaczony();
        if (gra) okno.tmRozgrywkaTimer();
        if (bot) okno.tmOpoznijBotaTimer();
        return gra || bot;
    }

    // Gives the tile in the seat's hand slot another kind, to build a situation.
    void Rodzaj(int gracz, int slot, std::string_view rodzaj) {
        r.kamienie[r.gracze[gracz].reka[slot]].nazwa = KRodzaj(rodzaj);
    }
};
