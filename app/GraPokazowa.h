#pragma once
// A single game started directly, without the setup screen: the local player at seat 2
// against three bots, dealt from a seed. The screenshot harness and the whole-game tests
// use it to reach a table in play.
#include <cstdint>
#include <string>

#include "engine/Nazwy.h"

class TFOknoGlowne;

// Deals a new single game of the rule set and starts play on the shown table.
void RozpocznijGrePojedyncza(TFOknoGlowne& okno, std::uint32_t ziarno, TypMahjonga zasady = TypMahjonga::chinski,
                             int ilePartii = 1);

// Plays on without waiting for the bots' delay, the local player passing and discarding
// its drawn tile, until the local player may claim the discard; false when the hand ends
// first or after `limit` steps.
bool GrajDoZgloszenia(TFOknoGlowne& okno, int limit = 2000);
