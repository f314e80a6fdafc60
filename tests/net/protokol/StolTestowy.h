#pragma once
// A table for the protocol's tests: one computer's record, settings and turn controller,
// with the host's or the client's side of the protocol as its network, and connections
// that keep what is sent to them.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/Konsola.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/WalidatorRuchow.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"
#include "net/protokol/CzesciStolu.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/Polaczenie.h"
#include "engine/scoring/KatalogPremii.h"

// A connection whose far end is the test: it keeps the lines written to it.
struct KPolaczenieZapisane : IPolaczenie {
    explicit KPolaczenieZapisane(std::string a = "127.0.0.2") { adres = std::move(a); }
    bool WyslijLinie(std::string_view tekst) override {
        if (przerwane) return false;
        wyslane.emplace_back(tekst);
        return true;
    }
    void Przerwij() override { przerwane = true; }
    std::vector<std::string> wyslane;
    bool przerwane = false;
};

struct KWidokTestowy : IWidokRozgrywki {
    void PokazKomunikat(std::string_view tekst) override { komunikaty.emplace_back(tekst); }
    std::vector<std::string> komunikaty;
};

struct KZdarzeniaHostaTestowe : IZdarzeniaHosta {
    bool CzyStolOtwarty() override { return otwarty; }
    void WlaczTransfer() override { ++wlaczenia; }
    void PokazKomunikat(std::string_view t) override { komunikaty.emplace_back(t); }
    KPokoj Pokoj() override { return pokoj; }
    bool otwarty = false;
    int wlaczenia = 0;
    KPokoj pokoj;
    std::vector<std::string> komunikaty;
};

struct KZdarzeniaKlientaTestowe : IZdarzeniaKlienta {
    void PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) override {
        pokoje.push_back(pokoj);
        adresPokoju = adres;
    }
    void Posadzony() override { ++posadzony; }
    void HasloOdrzucone() override { ++odrzucone; }
    void PokazKomunikat(std::string_view t) override { komunikaty.emplace_back(t); }
    void OpuscGre() override { opuscil = true; }
    std::vector<std::optional<KPokoj>> pokoje;
    std::string adresPokoju;
    int posadzony = 0, odrzucone = 0;
    std::vector<std::string> komunikaty;
    bool opuscil = false;
};

struct KStolTestowy : KCzesciStolu {
    KWidokTestowy widok;
    std::vector<std::string> dziennik;
};

// The host's table: seat 0 a person at connection 0, the others bots; connections 1 and 2
// (if made) hold seats 1 and 3 (a person's place that a bot plays in these tests), any
// later one has no seat.
struct KHostTestowy : KStolTestowy {
    explicit KHostTestowy(int polaczen = 1) {
        host.UstawSterownik(&okno);
        host.dziennik = [this](std::string_view l) { dziennik.emplace_back(l); };
        host.zegar = [this] { return teraz; };
        ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        ustawienia.trybGracza = TrybGracza::host;
        for (int i = 0; i < polaczen; ++i) {
            polaczenia.push_back(std::make_unique<KPolaczenieZapisane>("127.0.0." + std::to_string(i + 2)));
            host.DodajPolaczenie(polaczenia.back().get());
            polaczenia.back()->miejsce = NrKlientaNaNrGracza(i);
        }
    }
    // The host's START up to the LETS_PLAY of every seated connection, each section
    // acknowledged as it comes.
    void Transfer() {
        host.RozpocznijTransfer();
        for (int krok = 0; krok < 1000 && !host.CzyTransferSkonczony(); ++krok) {
            if (host.KrokTransferu() || host.CzyTransferSkonczony()) continue;
            IPolaczenie& p = *host.Polaczenia()[static_cast<std::size_t>(host.AktualnyKlient())];
            if (!host.CzytajLinie(p, TekstGotDataGame(p.sekcjaWToku))) throw std::runtime_error("ack refused");
        }
        zdarzenia.wlaczenia = 0;
    }
    // ... and every seated connection enters play, which starts it.
    void WejdzDoGry() {
        Transfer();
        for (auto& p : polaczenia)
            if (p->nrKlienta > 0 && !host.CzytajLinie(*p, TekstInGame(p->nrKlienta) + "*"))
                throw std::runtime_error("IN_GAME refused");
    }
    // A dealt hand of four bots of one level, not yet started.
    void RozdajBotom(std::uint32_t ziarno, const std::string& poziom = "adept") {
        UstawZiarnoLosowania(ziarno);
        okno.InicjujGre();
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            rekord.gracze[s].typ = RodzajGracza::bot;
            rekord.gracze[s].poziom = PoziomBotaZTekstu(poziom).value();
            rekord.gracze[s].nazwa = NazwaBota(s % 3, rekord.gracze[s].poziom);
        }
        okno.InicjujRozgrywke();
        okno.NowaRozgrywka();
    }
    // A dealt hand played by the bots until the person at seat 0 is to act.
    void RozdajDoCzlowieka(std::uint32_t ziarno, bool czyLicytacja = false) {
        RozdajBotom(ziarno);
        rekord.gracze[0].typ = RodzajGracza::czlowiek;
        rekord.gracze[0].nazwa = "Jan";
        polaczenia[0]->miejsce = 0;
        okno.RozpocznijRozgrywke();
        ustawienia.menuEtap = EtapMenu::rozgrywka;
        // play starts when every connection is in the game
        WejdzDoGry();
        for (int krok = 0; krok < 10000; ++krok) {
            const bool czeka = rekord.aktywnyGracz == 0 &&
                               (czyLicytacja ? rekord.stan == StanRozgrywki::licytacja && rekord.licytacja.size() < 3
                                             : rekord.stan == StanRozgrywki::odrzucanie);
            if (czeka && !okno.tmOpoznijBota.CzyWlaczony()) return;
            if (rekord.stan == StanRozgrywki::koniec) break;
            if (okno.tmOpoznijBota.CzyWlaczony()) {
                okno.tmOpoznijBotaTimer();
            } else if (rekord.stan == StanRozgrywki::odrzucanie) {  // the person, not yet where wanted
                for (int slot = 0; slot < SLOTY_REKI; ++slot)
                    if (CzyRuchPoprawny(rekord, {Polecenie::odrzuc, 0, slot, {}})) {
                        okno.OdrzucWybranyKamien(0, slot);
                        break;
                    }
            } else {
                okno.LicytujDalej();
            }
        }
        throw std::runtime_error("the person never came to act");
    }
    KPolaczenieZapisane& P(int i) { return *polaczenia[static_cast<std::size_t>(i)]; }

    KZdarzeniaHostaTestowe zdarzenia;
    std::chrono::steady_clock::time_point teraz{};
    KHostGry host{rekord, ustawienia, zdarzenia};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, host};
    std::vector<std::unique_ptr<KPolaczenieZapisane>> polaczenia;
};

struct KKlientTestowy : KStolTestowy {
    KKlientTestowy() {
        klient.UstawSterownik(&okno);
        klient.UstawPolaczenie(&polaczenie);
        klient.dziennik = [this](std::string_view l) { dziennik.emplace_back(l); };
        ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        ustawienia.trybGracza = TrybGracza::klient;
    }
    KPolaczenieZapisane polaczenie{"127.0.0.1"};
    KZdarzeniaKlientaTestowe zdarzenia;
    KKlientGry klient{rekord, ustawienia, zdarzenia};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, klient};
};
