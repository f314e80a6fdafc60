#pragma once
// Everything the turn controller shows or asks of the screens, and the network sends it
// makes. The defaults do nothing (a headless game: tests and the simulator), so a front
// end overrides only what it has.
#include <string>
#include <string_view>

#include "engine/WynikPartii.h"

// What the dialog of one hand's result is given.
struct KPokazWyniku {
    bool czyPartiaTrwa = false;  // opened during play (the results button), not at its end
    const KWynikPartii* wynik = nullptr;
    int nrPartii = 0;        // the hand shown
    int ostatniaPartia = 0;  // the hand being played
    int liczbaPartii = 1;    // hands in the game
};

// The screens and modal boxes of the game.
class IWidokRozgrywki {
public:
    virtual ~IWidokRozgrywki() = default;

    virtual void RysujPlansze() {}
    // A message with a single OK button; modal in the game.
    virtual void PokazKomunikat(std::string_view /*tekst*/) {}
    // One hand's result dialog, modal and used once: 0 close, 1 previous hand, 2 next hand.
    virtual int PokazWynikJednejPartii(const KPokazWyniku& /*pokaz*/) { return 0; }
    // Lets the events that waited behind a modal box run.
    virtual void PrzetworzZdarzenia() {}
    // Between hands: the setup screen in its in-game form opens and the table is hidden.
    virtual void PokazUstawieniaMiedzyPartiami() {}
    // After the game: the table is hidden and the start menu opens.
    virtual void PokazMenuStartowe() {}
};

// The play messages of a network game. A single game sends nothing; the host's sends
// then report success so that moves decided here are applied, the client's report
// failure because there is no host to reach.
class ISiecRozgrywki {
public:
    virtual ~ISiecRozgrywki() = default;

    virtual bool WyslijDaneHostowi(std::string_view /*linia*/) { return false; }
    virtual bool WyslijDaneZGryHostowi(std::string_view /*linia*/) { return false; }
    virtual bool UaktualnijDaneGryKlientom(std::string_view /*linia*/) { return true; }
    virtual bool UaktualnijDaneKlientom(std::string_view /*linia*/) { return true; }
    virtual void WykonajBuforKlientom() {}
    // Closes the connections at the end of a network game.
    virtual void OdlaczGreSieciowa() {}
};
