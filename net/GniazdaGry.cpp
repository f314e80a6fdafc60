/*
 * Owns the listener and client socket of network play and ties them to the protocol objects
 * KHostGry and KKlientGry. Each socket is wrapped in a KPolaczenieTcp that feeds lines to the
 * protocol and reports the connection's end. Hostuj must come before any accepted connection, and
 * Dolacz before the client's connected signal, because each stores the object that the later
 * callbacks use. Two one-second timers drive the host's checks, and two free functions read the
 * port and the time limits from the settings file.
 */
#include "net/GniazdaGry.h"

#include "common/IniFile.h"
#include "net/PolaczenieTcp.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"
#include "net/protokol/Komunikaty.h"

KGniazdaGry::KGniazdaGry(QObject* wlasciciel)
    : QObject(wlasciciel),
      siecSerwer(new QTcpServer(this)),
      siecKlient(new QTcpSocket(this)),
      tmKlientWyszedl(this),
      tmStraz(this) {
    tmKlientWyszedl.setInterval(1000);
    tmStraz.setInterval(1000);
    // The watch runs only after a successful Hostuj and stops in Zamknij.
    connect(&tmStraz, &QTimer::timeout, this, [this] {
        if (host_ != nullptr) host_->Pilnuj();
    });
    connect(&tmKlientWyszedl, &QTimer::timeout, this, [this] {
        // Repeats the host's step every second until it returns false.
        if (host_ != nullptr && !host_->KrokPytaniaONumery()) tmKlientWyszedl.stop();
    });
    connect(siecKlient, &QTcpSocket::connected, this, [this] {
        if (klient_ == nullptr) return;
        KKlientGry* klient = klient_;
        auto* polaczenie = new KPolaczenieTcp(siecKlient);
        polaczenieKlienta_ = polaczenie;
        klient->UstawPolaczenie(polaczenie);
        polaczenie->Uruchom([klient](std::string_view linia) { return klient->CzytajLinie(linia); },
                            [this, klient, polaczenie] {
                                // the socket stays for the next connection; its reader goes
                                polaczenie->deleteLater();
                                // Cleared only while it still names this connection, so a reader
                                // that ends late does not erase a newer one.
                                if (polaczenieKlienta_ == polaczenie) polaczenieKlienta_ = nullptr;
                                klient->PolaczenieUtracone();
                            });
    });
}

bool KGniazdaGry::Hostuj(KHostGry& host, quint16 port, const QHostAddress& adres) {
    host_ = &host;
    // the listener's connections are the protocol's only once it hosts a game
    connect(siecSerwer, &QTcpServer::newConnection, this, &KGniazdaGry::Przyjmij, Qt::UniqueConnection);
    // A repeated Hostuj closes the old listener before binding again.
    if (siecSerwer->isListening()) siecSerwer->close();
    if (!siecSerwer->listen(adres, port)) return false;
    tmStraz.start();
    return true;
}

void KGniazdaGry::Przyjmij() {
    // Drains every pending connection, greeting each with POWITANIE before anything else.
    while (QTcpSocket* gniazdo = siecSerwer->nextPendingConnection()) {
        gniazdo->write(QByteArray(komunikat::POWITANIE.data(), static_cast<qsizetype>(komunikat::POWITANIE.size())) +
                       "\r\n");
        gniazdo->flush();
        KHostGry* host = host_;
        // No protocol connection is made once the game has started; delete on the resulting null
        // pointer below does nothing.
        auto* polaczenie = host->CzyPoStarcie() ? nullptr : new KPolaczenieTcp(gniazdo);
        if (polaczenie == nullptr || !host->DodajPolaczenie(polaczenie)) {
            // During the game, or with every place taken: a lobby's question is answered
            // all the same (the table stays listed), and the connection closed.
            const std::string pokoj = host->TekstPokoju();
            gniazdo->write(QByteArray(pokoj.data(), static_cast<qsizetype>(pokoj.size())) + "\r\n");
            gniazdo->disconnectFromHost();
            connect(gniazdo, &QTcpSocket::disconnected, gniazdo, &QObject::deleteLater);
            delete polaczenie;
            continue;
        }
        // The challenge is sent before reading starts.
        const std::string wyzwanie = TekstWyzwania(polaczenie->wyzwanie);
        gniazdo->write(QByteArray(wyzwanie.data(), static_cast<qsizetype>(wyzwanie.size())) + "\r\n");
        polaczenie->Uruchom(
            [host, polaczenie](std::string_view linia) { return host->CzytajLinie(*polaczenie, linia); },
            [this, host, polaczenie, gniazdo] {
                // A peer whose removal the host reports starts the client-number timer.
                if (host->UsunPolaczenie(polaczenie)) tmKlientWyszedl.start();
                gniazdo->deleteLater();
            });
    }
}

void KGniazdaGry::Dolacz(KKlientGry& klient, const QHostAddress& adres, quint16 port, const QHostAddress& lokalny) {
    klient_ = &klient;
    // Drops any previous connection or attempt before the new one.
    siecKlient->abort();
    if (!lokalny.isNull()) siecKlient->bind(lokalny);
    siecKlient->connectToHost(adres, port);
}

void KGniazdaGry::Zamknij() {
    tmKlientWyszedl.stop();
    tmStraz.stop();
    // Accepted sockets are children of the listener, so this reaches each one that is still
    // connected.
    for (QTcpSocket* p : siecSerwer->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        if (p->state() == QAbstractSocket::ConnectedState) p->disconnectFromHost();
    if (siecSerwer->isListening()) siecSerwer->close();
    if (siecKlient->state() == QAbstractSocket::ConnectedState) siecKlient->disconnectFromHost();
}

void UstawLimityGry(KHostGry& host, const std::filesystem::path& plikUstawien) {
    const IniFile ini(plikUstawien);
    const auto limit = [&](const char* klucz, std::chrono::seconds domyslny) {
        const int s = ini.ReadInteger("siec", klucz, static_cast<int>(domyslny.count()));
        // A value of 30 gives 30 seconds; 0, negative values or 5000 give the default.
        return s >= 1 && s <= 3600 ? std::chrono::seconds(s) : domyslny;
    };
    host.limitGotowosci = limit("limitGotowosci", LIMIT_GOTOWOSCI);
    host.limitPotwierdzenia = limit("limitPotwierdzenia", LIMIT_POTWIERDZENIA);
}

quint16 PortGry(const std::filesystem::path& plikUstawien) {
    const int port = IniFile(plikUstawien).ReadInteger("siec", "port", DOMYSLNY_PORT_GRY);
    // A value of 70000 or 0 falls back to DOMYSLNY_PORT_GRY.
    return port >= 1 && port <= 65535 ? static_cast<quint16>(port) : DOMYSLNY_PORT_GRY;
}
