#include "app/ZegarQt.h"

KZegarQt::KZegarQt(KZegar& zegar, std::function<void()> przyTiku, QObject* rodzic)
    : QObject(rodzic), zegar_(zegar), przyTiku_(std::move(przyTiku)) {
    timer_.setInterval(zegar_.Interwal());
    connect(&timer_, &QTimer::timeout, this, &KZegarQt::Tik);
    zegar_.przyZmianie = [this](bool wlaczony) {
        if (wlaczony)
            timer_.start();
        else
            timer_.stop();
    };
    if (zegar_.CzyWlaczony()) timer_.start();
}

KZegarQt::~KZegarQt() { zegar_.przyZmianie = nullptr; }

void KZegarQt::Tik() {
    // A tick already queued when the engine switched the timer off must not run it.
    if (zegar_.CzyWlaczony()) przyTiku_();
}
