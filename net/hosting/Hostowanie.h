#pragma once
// The host's side of a network table, apart from its screens: the table published on the
// game's port with its password, the seats of players who left given back to bots, the
// player list sent to every connection, and the game-data transfer at START with its
// progress. The setup screen drives it from its buttons and timers.
#include <QHostAddress>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Gracz.h"

class KGniazdaGry;
class KHostGry;
struct KZdarzeniaSieci;

class KHostowanie {
public:
    KHostowanie(KGniazdaGry& gniazda, KHostGry& host, KZdarzeniaSieci& zdarzenia)
        : gniazda_(gniazda), host_(host), zdarzenia_(zdarzenia) {}

    // The lobby's search stops and every connection closes (on purpose: nobody is told), then a new
    // table listens on port with the limits of the settings file. False when the port
    // cannot be had.
    bool Nasluchuj(quint16 port, const std::filesystem::path& plikUstawien);
    // The table takes players: each proves haslo against its own challenge; the password
    // itself never leaves this computer.
    void Otworz(std::string haslo);
    bool CzyOtwarty() const;

    // A seat whose connection is gone is a bot again (named by its level).
    void ZwolnijMiejscaOdeszlych(std::array<KGracz, 4>& gracze) const;
    // The list of the three seats, sent to every connection; the line sent.
    std::string WyslijListeGraczy(const std::array<KGracz, 4>& gracze) const;

    // START: the table closes to new players and the game data goes out, one client at a time.
    void RozpocznijTransfer();
    // The transfer's progress for the current client in percent, while it waits for a section.
    std::optional<int> PostepTransferu() const;

    // The host listens on every IPv4 address unless QUORVANE_ADRES_NASLUCHU names one.
    static QHostAddress AdresNasluchu();

private:
    KGniazdaGry& gniazda_;
    KHostGry& host_;
    KZdarzeniaSieci& zdarzenia_;
};

// The seat of player i of the list (0..2): the clients' seats as the host numbers them.
KGracz& GraczMiejsca(std::array<KGracz, 4>& gracze, int i);
const KGracz& GraczMiejsca(const std::array<KGracz, 4>& gracze, int i);
