#pragma once
// What the install routine reports while it works: the status and path lines of the
// installation screen and the extraction progress bar, and the question it asks between
// its steps and while it extracts: whether the player cancelled. The routine runs off the
// window's thread, so a receiver hands the reports on to the window. Tests record them.
#include <string>

enum class FazaPostepu { Start, Proces, Koniec };

class IOdbiorcaPostepu {
public:
    virtual ~IOdbiorcaPostepu() = default;
    virtual void PokazStatus(const std::string& tekst, const std::string& sciezka) = 0;
    // Start: the bar goes to 0 of 100. Proces: procent is the extracted share (0..100), the
    // bar shows PozycjaPaska(procent). Koniec changes nothing.
    virtual void PostepWypakowania(FazaPostepu faza, double procent) = 0;
    // True once the installation is to stop; asked often, from the routine's thread.
    virtual bool Przerwac() = 0;
};

// The bar position for a percentage: rounded to the nearest whole number, halves to even,
// kept within 0..100.
int PozycjaPaska(double procent);
