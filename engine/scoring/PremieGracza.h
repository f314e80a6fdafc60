#pragma once
// Bonus detection for a seat of the game in progress, and the words that go with the melds
// of a winning hand. Bots and scoring call these.
#include <array>
#include <string>
#include <string_view>

#include "engine/Gracz.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

// The words of a winning hand, one per meld of its text, each followed by one blank:
// "zakr" for the concealed part, the slot's "zakr" or "odkr" for each meld that stands in
// a meld slot (matched by text, so a concealed kong keeps "zakr"). A hand that is not five
// melds and has no exposed meld is concealed: it gets "zakr" per three tiles plus one, the
// words the hand analysis gives, so that its special patterns count as concealed.
std::string SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte);
// The same words written over slowa, whose storage a caller weighing many hands keeps.
void SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte,
                       std::string& slowa);

// KGracz.ZnajdzMozliwePremie: refills the seat's mozliwePremie (element numbers as decimal
// text, highest first) and, under riichi and japonski, its punktyBazowe. The rule set comes
// from the settings, the round wind from nrPartii and the seat wind from the active seat,
// as every caller evaluates that seat. An unknown rule set leaves an empty list and the fu
// as it was.
void ZnajdzMozliwePremie(KGracz& gracz, const KRozgrywka& rozgrywka, const KUstawienia& ustawienia,
                         std::string_view zestaw, std::string_view zakryteOdkryte, std::string_view premiowe);
