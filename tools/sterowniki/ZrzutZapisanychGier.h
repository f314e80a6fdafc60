#pragma once
// The screenshot harness's "load" state: two games saved into the games folder as a player
// would have saved them, each with its table picture, and the saved-games list open.
void PokazPrzykladoweZapisaneGry();
