#pragma once
// Loopback tests wait for what the sockets bring: events are run until the condition holds,
// or false once ms milliseconds passed without it (a bound on a fault, not a measure).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

template <class F>
bool Czekaj(F warunek, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!warunek()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
