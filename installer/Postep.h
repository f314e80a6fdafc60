#pragma once
// What the install routine reports while it works: the status and path lines of the
// installation screen, the extraction progress bar, and the chances it gives the window to
// process its messages. Tests record these calls.
#include <chrono>
#include <string>

enum class FazaPostepu { Start, Proces, Koniec };

class IOdbiorcaPostepu {
public:
    virtual ~IOdbiorcaPostepu() = default;
    virtual void PokazStatus(const std::string& tekst, const std::string& sciezka) = 0;
    // Start: the bar goes to 0 of 100. Proces: procent is the extracted share (0..100), the
    // bar shows PozycjaPaska(procent). Koniec changes nothing.
    virtual void PostepWypakowania(FazaPostepu faza, double procent) = 0;
    // Lets the window's pending messages run.
    virtual void Pompuj() = 0;
    // The pause after every progress event.
    virtual void Odczekaj(std::chrono::milliseconds czas) = 0;
};

// The bar position for a percentage: rounded to the nearest whole number, halves to even,
// kept within 0..100.
int PozycjaPaska(double procent);
