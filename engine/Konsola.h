#pragma once
// The developer console: the engine's trace of a game in five logs. Nothing in the game
// reads them back. The engine writes through KKonsola; tests keep the lines in memory,
// headless play drops them, and the front end may show them in a developer window.
#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class Kanal {
    konsola,     // "Konsola:" dice, dealer and break of the deal
    kamienie,    // "Kamienie:" the tiles with their kinds before the shuffle
    braneZMuru,  // "Brane z muru:" every kind taken from the wall in the hand
    analiza,     // "Znajdz Mozliwe Uklady" the hand analysis' trace
    wyniki       // "Wyniki:" one line per finished hand, never cleared
};
inline constexpr int LICZBA_KANALOW = 5;

class KKonsola {
public:
    virtual ~KKonsola() = default;
    virtual void Dodaj(Kanal kanal, std::string_view linia) = 0;
    virtual void Wyczysc(Kanal kanal) = 0;
    // Lines of the channel so far (needed for numbering the finished hands).
    virtual int LiczLinie(Kanal kanal) const = 0;
    // False when lines are dropped, so a caller can skip building them. Fixed for the
    // console's life and read on every analysis, so a plain field rather than a call.
    bool CzyZapisuje() const { return zapisuje_; }

protected:
    explicit KKonsola(bool zapisuje = true) : zapisuje_(zapisuje) {}

private:
    const bool zapisuje_;
};

// Keeps every line; for tests and for a developer window that shows them later.
class KKonsolaWPamieci : public KKonsola {
public:
    void Dodaj(Kanal kanal, std::string_view linia) override;
    void Wyczysc(Kanal kanal) override;
    int LiczLinie(Kanal kanal) const override;
    const std::vector<std::string>& Linie(Kanal kanal) const;

private:
    std::array<std::vector<std::string>, LICZBA_KANALOW> linie_;
};

// Drops every line but still counts them, for headless play.
class KKonsolaPusta : public KKonsola {
public:
    KKonsolaPusta() : KKonsola(false) {}
    void Dodaj(Kanal kanal, std::string_view linia) override;
    void Wyczysc(Kanal kanal) override;
    int LiczLinie(Kanal kanal) const override;

protected:
    // One that says it records, as a developer window does, though it drops the lines.
    explicit KKonsolaPusta(bool zapisuje) : KKonsola(zapisuje) {}

private:
    std::array<int, LICZBA_KANALOW> ile_{};
};
