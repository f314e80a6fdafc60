#pragma once
// Drives one of the engine's timers with a Qt timer: when the engine switches it on, ticks
// come from the event loop at its interval and call the engine's handler.
#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/play/Zegar.h"

class KZegarQt : public QObject {
    Q_OBJECT
public:
    // The engine's timer must outlive this object.
    KZegarQt(KZegar& zegar, std::function<void()> przyTiku, QObject* rodzic = nullptr);
    ~KZegarQt() override;

    const QTimer& Timer() const { return timer_; }

public slots:
    // One tick, as the event loop gives it.
    void Tik();

private:
    KZegar& zegar_;
    std::function<void()> przyTiku_;
    QTimer timer_;
};
