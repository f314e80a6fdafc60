#pragma once
// The saved-games list, embedded in the main window (a stand-in until the screen is built).
#include <QWidget>

class TFOknoWczytajGre : public QWidget {
public:
    explicit TFOknoWczytajGre(QWidget* wlasciciel) : QWidget(wlasciciel)
    {
        setObjectName("FOknoWczytajGre");
        hide();
    }
};
