#pragma once
// The network side of what the protocol's two sides ask: the published table's state and
// password, the lobby's rooms, the sockets' close. What shows on screen (the table as set
// up, the seats redrawn, the transfer timer, the boxes, the table shown at a client's
// start, the game left when the host is gone) goes to the screens through IEkranySieci;
// without screens (the protocol's tests) nothing is shown and a left seat gets an adept.
// The program's own closes set czyZamykanieCelowe, so they never tell the player the host
// was lost.
#include <string>
#include <string_view>

#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"

class KGniazdaGry;
class KLobby;

// What a network game asks of the program's screens.
struct IEkranySieci {
    virtual ~IEkranySieci() = default;
    // The table as the setup screen has it: its name, rule set, hands and move time.
    virtual void OpiszPokoj(KPokoj& pokoj) = 0;
    virtual void ListaChange() = 0;
    virtual void WlaczTransfer() = 0;
    virtual PoziomBota PoziomZastepczy(int nrKlienta) = 0;
    virtual void PokazKomunikat(std::string_view tekst) = 0;
    virtual void Posadzony() = 0;
    virtual void HasloOdrzucone() = 0;
    virtual void PokazStol() = 0;
    virtual void OpuscGre() = 0;
};

struct KZdarzeniaSieci : IZdarzeniaHosta, IZdarzeniaKlienta {
    KGniazdaGry* gniazda = nullptr;
    KLobby* lobby = nullptr;
    IEkranySieci* ekrany = nullptr;
    bool czyStolOtwarty = false;  // published and not started
    bool czyZamykanieCelowe = false;
    std::string hasloStolu;  // the published table's password, checked against each challenge

    KPokoj Pokoj() override;
    bool CzyStolOtwarty() override { return czyStolOtwarty; }
    bool CzyOdpowiedzHasla(const std::string& wyzwanie, const std::string& odpowiedz) override;
    void ListaChange() override;
    void WlaczTransfer() override;
    void ZatrzymajPytanieONumery() override;
    PoziomBota PoziomZastepczy(int nrKlienta) override;
    void PokazKomunikat(std::string_view tekst) override;
    void OdlaczGreSieciowa() override;
    void PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) override;
    void Posadzony() override;
    void HasloOdrzucone() override;
    void PokazStol() override;
    void OpuscGre() override;
};
