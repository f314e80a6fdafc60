#pragma once
// The network as the turn controller and the table input reach it: the host's side of the
// protocol on a network host, the client's on a client, and nothing on a single game (the
// host's sends then report success so moves decided here are applied, the client's
// failure as there is no host). The settings say which, at every call.
#include <functional>
#include <string_view>

#include "engine/play/WidokRozgrywki.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"

class KSiecGry : public ISiecRozgrywki {
public:
    KSiecGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, IZdarzeniaHosta& zdarzeniaHosta,
             IZdarzeniaKlienta& zdarzeniaKlienta)
        : host(rozgrywka, ustawienia, zdarzeniaHosta),
          klient(rozgrywka, ustawienia, zdarzeniaKlienta),
          ustawienia_(ustawienia) {}

    void UstawSterownik(TFOknoRozgrywka* sterownik) {
        host.UstawSterownik(sterownik);
        klient.UstawSterownik(sterownik);
    }
    // The hidden log's lines of both sides.
    void UstawDziennik(const std::function<void(std::string_view)>& dziennik) {
        host.dziennik = dziennik;
        klient.dziennik = dziennik;
    }

    bool WyslijDaneHostowi(std::string_view linia) override { return Strona().WyslijDaneHostowi(linia); }
    bool WyslijDaneZGryHostowi(std::string_view linia) override { return Strona().WyslijDaneZGryHostowi(linia); }
    bool UaktualnijDaneGryKlientom(std::string_view linia) override {
        return Strona().UaktualnijDaneGryKlientom(linia);
    }
    bool UaktualnijDaneKlientom(std::string_view linia) override { return Strona().UaktualnijDaneKlientom(linia); }
    void WykonajBuforKlientom() override { Strona().WykonajBuforKlientom(); }
    void OdlaczGreSieciowa() override { Strona().OdlaczGreSieciowa(); }

    KHostGry host;
    KKlientGry klient;

private:
    ISiecRozgrywki& Strona() {
        if (ustawienia_.menuTrybRozgrywki != TrybRozgrywki::sieciowa) return pojedyncza_;
        return ustawienia_.trybGracza == TrybGracza::host ? static_cast<ISiecRozgrywki&>(host) : klient;
    }

    const KUstawienia& ustawienia_;
    ISiecRozgrywki pojedyncza_;
};
