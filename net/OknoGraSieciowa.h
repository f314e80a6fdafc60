#pragma once
// The network lobby, embedded in the main window. It owns the two sockets of network play
// for the whole run (the host's listener, whose accepted connections are its children, and
// the client's connection) and the game protocol's two sides over them, which the turn
// controller and the table input reach through siec. Its screen comes with the lobby;
// until then it is hidden.
#include <QWidget>

#include "GniazdaGry.h"
#include "protokol/SiecGry.h"
#include "Sciezki.h"

class TFOknoGraSieciowa : public QWidget {
public:
    TFOknoGraSieciowa(QWidget* wlasciciel, KRozgrywka& rozgrywka, KUstawienia& ustawienia)
        : QWidget(wlasciciel), gniazda(new KGniazdaGry(this)), siecSerwer(gniazda->siecSerwer),
          siecKlient(gniazda->siecKlient), siec(rozgrywka, ustawienia, zdarzenia_, zdarzenia_)
    {
        setObjectName("FOknoGraSieciowa");
        zdarzenia_.gniazda = gniazda;
        hide();
    }

    KGniazdaGry* gniazda;
    QTcpServer* siecSerwer;
    QTcpSocket* siecKlient;
    quint16 siecPort = PortGry(sciezki.plikUstawien);  // the game's port, from the settings
    bool czyObserwator = false; // joined a table without pressing START: watches only

private:
    // What the protocol asks of the screens; the setup screen and the lobby answer more.
    struct KZdarzenia : IZdarzeniaHosta, IZdarzeniaKlienta {
        void OdlaczGreSieciowa() override { gniazda->Zamknij(); }
        KGniazdaGry* gniazda = nullptr;
    } zdarzenia_;

public:
    KSiecGry siec;
};
