#pragma once
// The start menu, embedded in the main window over the table's area (a stand-in until the
// menu is built: it shows the game's name and version).
#include <QWidget>

class TFOknoStartowe : public QWidget {
public:
    explicit TFOknoStartowe(QWidget* wlasciciel);

    int zoom = 0; // the button that has the keyboard focus

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;
};
