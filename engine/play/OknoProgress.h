#pragma once
// The progress window that long steps (saving and loading a game) move: a bar from 0 to
// 100 and a line naming the current step. The front end shows a real window; tests note
// the calls.
#include <algorithm>
#include <string_view>

class IOknoProgress {
public:
    virtual ~IOknoProgress() = default;

    // Positions outside 0..100 are clamped: a bar widget ignores values past its range,
    // and the tile steps of a save run past 100.
    void UstawPozycje(int pozycja) { PokazPozycje(std::clamp(pozycja, 0, 100)); }
    virtual void UstawTresc(std::string_view tekst) = 0;
    // Lets the window repaint between steps.
    virtual void PrzetworzZdarzenia() {}

protected:
    virtual void PokazPozycje(int pozycja) = 0;
};

// One step: the bar to pozycja, the step text when one is given, then a repaint.
inline void KrokPostepu(IOknoProgress& okno, int pozycja, std::string_view tresc = {}) {
    okno.UstawPozycje(pozycja);
    if (!tresc.empty()) okno.UstawTresc(tresc);
    okno.PrzetworzZdarzenia();
}

// A progress window nobody watches: saves and loads run headless.
class KBezPostepu : public IOknoProgress {
public:
    void UstawTresc(std::string_view) override {}

protected:
    void PokazPozycje(int) override {}
};
