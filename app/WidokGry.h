#pragma once
// What the turn controller shows through the main window: the table's redraw, the game's
// message box, the hand-result dialog, the screens between hands and after the game.
#include "engine/play/WidokRozgrywki.h"

class TFOknoGlowne;

class KWidokGry : public IWidokRozgrywki {
public:
    explicit KWidokGry(TFOknoGlowne& okno) : okno_(okno) {}

    void RysujPlansze() override;
    void PokazKomunikat(std::string_view tekst) override;
    int PokazWynikJednejPartii(const KPokazWyniku& pokaz) override;
    void PrzetworzZdarzenia() override;
    void PokazUstawieniaMiedzyPartiami() override;
    void PokazMenuStartowe() override;

private:
    TFOknoGlowne& okno_;
};
