#pragma once
// The benchmark harness of bench/start (never set by players): when QUORVANE_POMIAR is
// "start" the game prints when its start menu was first drawn and its peak memory, then
// ends; when it is "stol" it starts a single game, waits on the player's turn and prints
// the CPU the idle table used over ten seconds and the peak memory, then ends.
// Lines go to standard output as "key value".

// Call before the start-up steps: the start menu may be drawn during them.
void PrzygotujPomiar();
