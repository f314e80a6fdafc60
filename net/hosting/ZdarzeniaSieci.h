#pragma once
// What the protocol's two sides ask of the program's screens in a network game: the table
// as announced, the seats redrawn, the transfer timer, the boxes, the table shown at a
// client's start, and the game left when the host is gone. The program's own closes set
// czyZamykanieCelowe, so they never tell the player the host was lost.
#include <string>
#include <string_view>

#include "protokol/HostGry.h"
#include "protokol/KlientGry.h"

class KGniazdaGry;
class KLobby;

struct KZdarzeniaSieci : IZdarzeniaHosta, IZdarzeniaKlienta {
    KGniazdaGry* gniazda = nullptr;
    KLobby* lobby = nullptr;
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

// Closes every message box still open (the host went: what they said is out of date).
void ZamknijKomunikaty();

// A network game is given up (every player left, the host lost): the turn controller's
// timers stop, the hand ends, the sockets close and the start menu shows.
void PorzucGreSieciowa();
