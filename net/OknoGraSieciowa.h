#pragma once
// The network lobby, embedded in the main window. It owns the two sockets of network play
// for the whole run: the host's listener (its accepted connections are its children) and
// the client's connection. Its screen comes with the lobby; until then it is hidden.
#include <QWidget>

#include "GniazdaGry.h"
#include "Sciezki.h"

class TFOknoGraSieciowa : public QWidget {
public:
    explicit TFOknoGraSieciowa(QWidget* wlasciciel)
        : QWidget(wlasciciel), gniazda(new KGniazdaGry(this)), siecSerwer(gniazda->siecSerwer),
          siecKlient(gniazda->siecKlient)
    {
        setObjectName("FOknoGraSieciowa");
        hide();
    }

    KGniazdaGry* gniazda;
    QTcpServer* siecSerwer;
    QTcpSocket* siecKlient;
    quint16 siecPort = PortGry(sciezki.plikUstawien);  // the game's port, from the settings
    bool czyObserwator = false; // joined a table without pressing START: watches only
};
