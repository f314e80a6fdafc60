#pragma once
// The network lobby, embedded in the main window (a stand-in until the lobby is built). It
// owns the two sockets of network play for the whole run: the host's listener and the
// client's connection; the host's accepted connections are children of the listener.
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

class TFOknoGraSieciowa : public QWidget {
public:
    explicit TFOknoGraSieciowa(QWidget* wlasciciel)
        : QWidget(wlasciciel), siecSerwer(new QTcpServer(this)), siecKlient(new QTcpSocket(this))
    {
        setObjectName("FOknoGraSieciowa");
        hide();
    }

    QTcpServer* siecSerwer;
    QTcpSocket* siecKlient;
    bool czyObserwator = false; // joined a table without pressing START: watches only
};
