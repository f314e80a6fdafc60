#pragma once
// The two sockets of network play and their connections: the host's listener with a
// protocol connection for each accepted socket, and the client's connection to its host.
// The lobby owns one for the whole run; the lockstep harness makes one per computer.
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string_view>

class KHostGry;
class KKlientGry;
class KPolaczenieTcp;

// The game's TCP port, unless the settings name another.
inline constexpr quint16 DOMYSLNY_PORT_GRY = 3500;

// The port from the program settings file (section "siec", key "port"); the default when
// the file, the key or a valid port (1..65535) is missing.
quint16 PortGry(const std::filesystem::path& plikUstawien);
// The host's time limits for its peers from the same section, in seconds (keys
// "limitGotowosci": to report ready, "limitPotwierdzenia": to acknowledge a section and to
// enter play); the defaults when missing or outside 1..3600.
void UstawLimityGry(KHostGry& host, const std::filesystem::path& plikUstawien);

class KGniazdaGry : public QObject {
public:
    explicit KGniazdaGry(QObject* wlasciciel = nullptr);

    QTcpServer* siecSerwer;
    QTcpSocket* siecKlient;
    // The client-number timer of the host after a client left during play (1 s).
    QTimer tmKlientWyszedl;
    // The host's watch over peers that let their time for a step pass (1 s, while hosting).
    QTimer tmStraz;

    // Listens for clients of host (on every IPv4 address unless told otherwise). False when
    // the port cannot be had.
    bool Hostuj(KHostGry& host, quint16 port = DOMYSLNY_PORT_GRY, const QHostAddress& adres = QHostAddress::AnyIPv4);
    // Connects to a host for klient; the connection is the client's once it is made.
    // lokalny: the own address to send from (none: the system's choice).
    void Dolacz(KKlientGry& klient, const QHostAddress& adres, quint16 port = DOMYSLNY_PORT_GRY,
                const QHostAddress& lokalny = QHostAddress());
    // OdlaczGreSieciowa: every accepted connection and the listener close, and the client's
    // connection.
    void Zamknij();
    bool CzyKlientPolaczony() const { return polaczenieKlienta_ != nullptr; }

private:
    void Przyjmij();

    KHostGry* host_ = nullptr;
    KKlientGry* klient_ = nullptr;
    KPolaczenieTcp* polaczenieKlienta_ = nullptr;
};
