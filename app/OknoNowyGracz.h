#pragma once
// The profiles screen, embedded in the main window (a stand-in until the screen is built).
#include <QWidget>

class TFOknoNowyGracz : public QWidget {
public:
    explicit TFOknoNowyGracz(QWidget* wlasciciel) : QWidget(wlasciciel)
    {
        setObjectName("FOknoNowyGracz");
        hide();
    }
};
