#pragma once
// The host's side of the game protocol: its reader of every connection, the game-data
// transfer, the seats of the clients, the replacement of a client who left, and the
// turn controller's sends to the clients. Plain C++; the socket layer feeds it lines and
// gives it the connections in their order.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/WidokRozgrywki.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/Polaczenie.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

class TFOknoRozgrywka;

// What the host's reader does outside the record and the turn controller (the setup
// screen, the lobby, the boxes). The defaults do nothing.
class IZdarzeniaHosta {
public:
    virtual ~IZdarzeniaHosta() = default;
    // The table as UPDATE_ROOM announces it (the number of people is the host's count).
    virtual KPokoj Pokoj() { return {}; }
    // The table is published and not started: READY_TO_PLAY is taken only then.
    virtual bool CzyStolOtwarty() { return false; }
    // The answer a READY_TO_PLAY carries as its last field ("" when it carries none) proves
    // the table password for the connection's challenge.
    virtual bool CzyOdpowiedzHasla(const std::string& /*wyzwanie*/, const std::string& /*odpowiedz*/) { return true; }
    // A seat changed hands (ListaChange).
    virtual void ListaChange() {}
    // The transfer's timer goes on after an acknowledgement.
    virtual void WlaczTransfer() {}
    // The client-number timer stops (every connection has answered).
    virtual void ZatrzymajPytanieONumery() {}
    // The bot level that replaces the person of connection nrKlienta who left.
    virtual PoziomBota PoziomZastepczy(int /*nrKlienta*/) { return PoziomBota::adept; }
    virtual void PokazKomunikat(std::string_view /*tekst*/) {}
    virtual void OdlaczGreSieciowa() {}
};

// At most three seated connections and four that have not reported ready yet; more are
// told the table (a lobby's question) and closed.
inline constexpr int MAKS_POLACZEN = 3 + 4;
// Wrong answers to the table password a connection may give before it is closed.
inline constexpr int MAKS_ZLYCH_HASEL = 3;
// How long a peer may take over each step before it is closed, unless the settings say
// otherwise: a person joining has the time to type the table password and press START; a
// program acknowledges a section, and sets its table up to enter play, in far less even on
// a slow computer.
inline constexpr std::chrono::seconds LIMIT_GOTOWOSCI{30};
inline constexpr std::chrono::seconds LIMIT_POTWIERDZENIA{30};

class KHostGry : public ISiecRozgrywki {
public:
    KHostGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, IZdarzeniaHosta& zdarzenia);

    void UstawSterownik(TFOknoRozgrywka* sterownik) { sterownik_ = sterownik; }
    // The hidden log's lines.
    std::function<void(std::string_view)> dziennik;

    // The host's clock (the tests set their own) and the peers' time for each step.
    std::function<std::chrono::steady_clock::time_point()> zegar = [] { return std::chrono::steady_clock::now(); };
    std::chrono::seconds limitGotowosci = LIMIT_GOTOWOSCI;
    std::chrono::seconds limitPotwierdzenia = LIMIT_POTWIERDZENIA;

    // The accepted connections, in index order, each given its challenge (which the caller
    // sends after the greeting). False for one over the limit, which the caller then
    // answers with the table and closes.
    bool DodajPolaczenie(IPolaczenie* polaczenie);
    // A connection went away. Before START its seat is a bot's again at once; after START
    // a bot takes it over with the players told, once play has started. True when that
    // happened during play, or when no player is left, when the client-number timer is to
    // start.
    bool UsunPolaczenie(IPolaczenie* polaczenie);
    // Closes every connection whose peer let its time for a step pass (Pilnuj runs every
    // second); the close then goes the way of any lost connection.
    void Pilnuj();
    // A connection holds a seat.
    bool CzySaGracze() const;
    const std::vector<IPolaczenie*>& Polaczenia() const { return polaczenia_; }
    int IndeksPolaczenia(const IPolaczenie* polaczenie) const;

    // The host's reader of one read (one line) from a connection. False on a malformed
    // message: the rest of the read is not handled and the connection is to be closed.
    bool CzytajLinie(IPolaczenie& od, std::string_view linia);

    // The host's START: every seated connection waits for section 0, the first is served;
    // one without a seat is closed (it takes no part in the game).
    void RozpocznijTransfer();
    // From START until the next table is published only the connections there at START
    // take part: a later one (a lobby asking) is told the table and closed.
    bool CzyPoStarcie() const { return czyPoStarcie_; }
    void NowyStol() { czyPoStarcie_ = false; }
    // The UPDATE_ROOM of this table.
    std::string TekstPokoju();
    // One tick of the transfer timer. False when the timer is to stop: a section is in
    // flight (the acknowledgement switches it on again) or every connection was served.
    bool KrokTransferu();
    bool CzyTransferSkonczony() const { return aktualnyKlient_ >= static_cast<int>(polaczenia_.size()); }
    // Sends one section of the game data to the connection of that index.
    void WyslijDaneGry(int nrPolaczenia, int sekcja);

    // One tick of the client-number timer after a client left during play. False when no
    // connection is left (the game cannot go on; the timer stops).
    bool KrokPytaniaONumery();
    // The seats of clients who left become bots of the chosen level, the clients are told,
    // and play goes on.
    void SiecOrganizujKlientow();

    // The turn controller's sends (every accepted connection, in index order).
    bool UaktualnijDaneGryKlientom(std::string_view linia) override;
    bool UaktualnijDaneKlientom(std::string_view linia) override;
    void WykonajBuforKlientom() override;
    void OdlaczGreSieciowa() override { zdarzenia_.OdlaczGreSieciowa(); }

    const std::vector<std::string>& KlienciWGrze() const { return siecKlienciWGrze_; }
    const std::vector<std::string>& DostepniGracze() const { return siecDostepniGracze_; }
    int AktualnyKlient() const { return aktualnyKlient_; }

private:
    // The host's dispatch: every message the host may receive, each read against the
    // message table first.
    bool ObsluzKawalek(IPolaczenie& od, std::vector<std::string> pola);
    bool ZRozgrywki(IPolaczenie& od, const std::vector<std::string>& pola);
    void Potwierdzenie(IPolaczenie& od, int sekcja);
    // READY_TO_PLAY: seated when the table is open and the answer proves its password.
    bool GotowyDoGry(IPolaczenie& od, const std::string& nazwa, const std::string& odpowiedz);
    bool Posadz(IPolaczenie& od, const std::string& nazwa);
    void WGrze(IPolaczenie& od);
    void Odpowiedz(IPolaczenie& od, const std::string& numer);
    // A seat of 0, 1 and 3 that no connection holds, -1 when none is left.
    int WolneMiejsce(const std::string& adres) const;
    // Starts play once every seated connection has entered it, after the seats of those
    // who left before are handed to bots.
    void SprawdzWejscieDoGry();
    // The seats whose connection is gone become bots of the chosen level; everyone is told.
    void ZastapOdeszlych();
    void Loguj(std::string_view linia) const {
        if (dziennik) dziennik(linia);
    }

    KRozgrywka& r_;
    KUstawienia& u_;
    IZdarzeniaHosta& zdarzenia_;
    TFOknoRozgrywka* sterownik_ = nullptr;
    std::vector<IPolaczenie*> polaczenia_;
    std::vector<std::string> siecKlienciWGrze_;
    std::vector<std::string> siecDostepniGracze_;
    int aktualnyKlient_ = 0;
    // The sections' texts of this START, made once for every connection: the record does
    // not change until play starts.
    std::vector<std::string> sekcje_;
    bool czyGraUruchomiona_ = false;  // Graj ran for the IN_GAME of every connection
    bool czyPoStarcie_ = false;
    bool czyPytanie_ = false;  // the client-number question is out (a client left during play)
};
