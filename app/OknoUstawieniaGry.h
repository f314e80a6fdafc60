#pragma once
// The game setup screen, embedded in the main window (a stand-in until the screen is built).
#include <QWidget>

class TFOknoUstawieniaGry : public QWidget {
public:
    explicit TFOknoUstawieniaGry(QWidget* wlasciciel) : QWidget(wlasciciel)
    {
        setObjectName("FOknoUstawieniaGry");
        hide();
    }
};
