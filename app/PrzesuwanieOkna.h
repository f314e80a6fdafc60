#pragma once
// Dragging a borderless window by one of its pictures: the system's move where the window
// manager offers it, else the window follows the mouse while the left button is held.
#include <QObject>
#include <QPoint>

class QWidget;

class PrzesuwanieOkna : public QObject {
public:
    // okno is moved when the left button is pressed on any uchwyt.
    PrzesuwanieOkna(QWidget* okno, std::initializer_list<QWidget*> uchwyty);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* okno_;
    bool reczne_ = false;
    QPoint odstep_;
};

// Centres a top-level window over the main window, or over its screen when there is none.
void WysrodkujNadOknemGlownym(QWidget* okno);
