#pragma once
// The hand-result dialog and the meld chooser with fixed contents, opened without a modal
// loop over the main window, for the developers' screenshots.
#include "engine/WynikPartii.h"

// A hand won by the South seat on East's discard, scored by the engine under "chinski".
KWynikPartii WygranaPokazowa();

void PokazWynikPokazowy();
// Three chows that fit one discarded tile.
void PokazWyborPokazowy();
