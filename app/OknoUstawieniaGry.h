#pragma once
// The game setup screen, embedded in the main window (a stand-in until the screen is built:
// it holds the host/client state the start menu sets).
#include <QString>
#include <QWidget>

class TFOknoUstawieniaGry : public QWidget {
public:
    explicit TFOknoUstawieniaGry(QWidget* wlasciciel) : QWidget(wlasciciel)
    {
        setObjectName("FOknoUstawieniaGry");
        hide();
    }

    QString trybGracza = "host"; // "host" or "klient"
    bool czyTrybHosta = true;    // the host may still change the game
};
