#pragma once
// Loopback tests wait for what the sockets bring: events are run until the condition holds,
// or false once ms milliseconds passed without it (a bound on a fault, not a measure).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// Long enough that only a fault reaches it, however busy the machine: a wait that ends
// sooner on a loaded machine fails a test for nothing.
constexpr int LIMIT_CZEKANIA_MS = 120'000;

template <class F>
bool Czekaj(F warunek, int ms = LIMIT_CZEKANIA_MS) {
    QElapsedTimer t;
    t.start();
    while (!warunek()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
