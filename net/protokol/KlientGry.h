#pragma once
// The client's side of the game protocol: its reader of the host's messages, the game data
// it receives, the command buffer of the host's play updates and their execution, and the
// turn controller's sends to the host. Plain C++; the socket layer feeds it lines.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/WidokRozgrywki.h"
#include "net/protokol/DaneGry.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/Polaczenie.h"
#include "net/protokol/TabelaKomunikatow.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

class TFOknoRozgrywka;

// What the client's reader does outside the record and the turn controller. The defaults
// do nothing.
class IZdarzeniaKlienta {
public:
    virtual ~IZdarzeniaKlienta() = default;
    // An UPDATE_ROOM from the host at adres: its table, or nothing when a value was out of
    // range; the connection is aborted right after.
    virtual void PrzyjmijPokoj(const std::optional<KPokoj>& /*pokoj*/, const std::string& /*adres*/) {}
    // The host's verdict on READY_TO_PLAY: seated, or the table password was wrong.
    virtual void Posadzony() {}
    virtual void HasloOdrzucone() {}
    virtual void ListaChange() {}
    // The setup screen closes and the table shows (UruchomGreKlienta).
    virtual void PokazStol() {}
    virtual void PokazKomunikat(std::string_view /*tekst*/) {}
    // The game is left after the host was lost (the start menu shows).
    virtual void OpuscGre() {}
    virtual void OdlaczGreSieciowa() {}
};

// The host lost because it sent what the game cannot take.
inline constexpr std::string_view tekstZleDaneHosta =
    "Połączenie z hostem zostało przerwane: host przysłał nieprawidłowe dane i gra nie może być kontynuowana.";

// More play updates than a hand has moves, or one longer than any move: a host that sends
// that is no host of ours.
inline constexpr std::size_t MAKS_BUFOR_POLECEN = 4096;
inline constexpr std::size_t MAKS_DLUGOSC_POLECENIA = 256;

class KKlientGry : public ISiecRozgrywki {
public:
    KKlientGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, IZdarzeniaKlienta& zdarzenia);

    void UstawSterownik(TFOknoRozgrywka* sterownik) { sterownik_ = sterownik; }
    // The connection to the host (siecKlient); none while not connected.
    void UstawPolaczenie(IPolaczenie* host) {
        host_ = host;
        czyZleDane_ = false;
        wyzwanie_.clear();
        gotowoscCzeka_.reset();
        czyWGrze_ = false;
    }
    std::function<void(std::string_view)> dziennik;
    // Joined without pressing START: watches only.
    bool czyObserwator = false;
    // Told after every run of the command buffer, with the number of pieces it ran (the
    // lockstep harness compares the tables then); unset in the game.
    std::function<void(int)> poWykonaniuBufora;

    // The client's reader of one read (one line). False when the host broke the protocol
    // or sent what the game cannot hold: nothing of that message is applied, and the
    // connection is to be closed as lost.
    bool CzytajLinie(std::string_view linia);
    // The host is gone: during play (unless the hand is over) a message, and the game is
    // left.
    void PolaczenieUtracone();

    // The client's START: the hand is reset and the host told the name and the answer the
    // typed table password gives to the host's challenge.
    bool ZglosGotowosc(std::string_view nazwa, std::string_view haslo = {});
    // Play has begun on this table (LETS_PLAY came): only then do the messages of play count.
    bool CzyWGrze() const { return czyWGrze_; }

    // The turn controller's sends to the host.
    bool WyslijDaneHostowi(std::string_view linia) override;
    bool WyslijDaneZGryHostowi(std::string_view linia) override;
    bool UaktualnijDaneGryKlientom(std::string_view) override { return false; }
    bool UaktualnijDaneKlientom(std::string_view) override { return false; }
    void OdlaczGreSieciowa() override { zdarzenia_.OdlaczGreSieciowa(); }

    const std::vector<std::string>& siecKlientBuforPolecen() const { return bufor_; }
    const KOdbiorDanychGry& OdbiorDanych() const { return odbior_; }

private:
    // Reads a piece against the message table and hands it to the lobby's dispatch or the
    // client's; what neither receives is refused here.
    bool ObsluzKawalek(const std::string& kawalek, std::vector<std::string> pola, std::string_view odczyt);
    bool ObsluzPokoj(const std::string& kawalek, const KKomunikat& k, std::string_view odczyt);
    bool ObsluzKomunikat(const std::string& kawalek, const KKomunikat& k, std::string_view odczyt);
    std::string Krotko(const std::string& kawalek, std::string_view odczyt) const;
    bool DaneGry(int sekcja, const std::vector<std::string>& pola);
    bool ListaGraczy(const std::vector<std::string>& pola);
    bool DaneGracza(int miejsce, const std::vector<std::string>& pola);
    bool WykonajBufor(int& wykonane);
    void UruchomGreKlienta();
    void Loguj(std::string_view linia) const {
        if (dziennik) dziennik(linia);
    }
    std::string Adres() const;

    struct Gotowosc {
        std::string nazwa;
        std::string haslo;
    };
    bool WyslijGotowosc(const Gotowosc& g);

    KRozgrywka& r_;
    KUstawienia& u_;
    IZdarzeniaKlienta& zdarzenia_;
    TFOknoRozgrywka* sterownik_ = nullptr;
    IPolaczenie* host_ = nullptr;
    std::vector<std::string> bufor_;  // siecKlientBuforPolecen
    KOdbiorDanychGry odbior_;
    std::string wyzwanie_;                   // the host's challenge on this connection
    std::optional<Gotowosc> gotowoscCzeka_;  // START pressed before the challenge came
    bool czyWGrze_ = false;                  // from LETS_PLAY until the connection ends or START is pressed again
    bool czyZleDane_ = false;                // the connection was closed over what the host sent
};
