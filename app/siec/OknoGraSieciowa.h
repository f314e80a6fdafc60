#pragma once
// The network lobby, embedded in the main window. It owns the two sockets of network play
// for the whole run (the host's listener, whose accepted connections are its children, and
// the client's connection) and the game protocol's two sides over them, which the turn
// controller and the table input reach through siec. Its screen comes with the lobby;
// until then it is hidden.
#include <QWidget>

#include "net/GniazdaGry.h"
#include "net/hosting/Hostowanie.h"
#include "net/hosting/ZdarzeniaSieci.h"
#include "net/protokol/SiecGry.h"
#include "common/Sciezki.h"
#include "app/siec/EkranySieci.h"

class KEkranLobby;
class KLobby;

class TFOknoGraSieciowa : public QWidget {
public:
    TFOknoGraSieciowa(QWidget* wlasciciel, KRozgrywka& rozgrywka, KUstawienia& ustawienia)
        : QWidget(wlasciciel),
          gniazda(new KGniazdaGry(this)),
          siecSerwer(gniazda->siecSerwer),
          siecKlient(gniazda->siecKlient),
          siec(rozgrywka, ustawienia, zdarzenia_, zdarzenia_),
          hostowanie(*gniazda, siec.host, zdarzenia_) {
        setObjectName("FOknoGraSieciowa");
        zdarzenia_.gniazda = gniazda;
        zdarzenia_.ekrany = &ekrany_;
        UtworzLobby();
        hide();
    }

    KGniazdaGry* gniazda;
    QTcpServer* siecSerwer;
    QTcpSocket* siecKlient;
    quint16 siecPort = PortGry(sciezki.plikUstawien);  // the game's port, from the settings
    bool czyObserwator = false;                        // joined a table without pressing START: watches only
    KLobby* lobby = nullptr;                           // the search and the join (lobby/Lobby.h)
    KEkranLobby* ekran = nullptr;
    // The lobby shows, with a new search (lobby/EkranLobby.cpp).
    void Inicjuj();
    KZdarzeniaSieci& Zdarzenia() { return zdarzenia_; }

private:
    void UtworzLobby();
    // What the protocol asks: the table's state here, the rest of the screens.
    KZdarzeniaSieci zdarzenia_;
    KEkranySieci ekrany_;

public:
    KSiecGry siec;
    KHostowanie hostowanie;  // the host's table: publishing, the player list, START's transfer
};
