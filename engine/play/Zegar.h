#pragma once
// A timer the engine switches on and off. The engine never waits: the front end drives a
// running timer with a real clock, the simulator with a virtual one, and each tick calls
// the engine's step for that timer.
#include <functional>

class KZegar {
public:
    explicit KZegar(int interwalMs = 1000) : interwalMs_(interwalMs) {}

    void Wlacz() { Ustaw(true); }
    void Wylacz() { Ustaw(false); }
    bool CzyWlaczony() const { return wlaczony_; }
    int Interwal() const { return interwalMs_; }

    // Told of every switch, so a driver can start or stop its clock.
    std::function<void(bool)> przyZmianie;

private:
    void Ustaw(bool wlaczony) {
        wlaczony_ = wlaczony;
        if (przyZmianie) przyZmianie(wlaczony);
    }

    int interwalMs_;
    bool wlaczony_ = false;
};
