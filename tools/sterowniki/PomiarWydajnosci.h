#pragma once
// The benchmark harness of bench/start (never set by players): when QUORVANE_POMIAR is
// "start" the game prints when its start menu was first drawn and its peak memory, then
// ends; when it is "stol" it starts a single game, waits on the player's turn and prints
// the CPU the idle table used over ten seconds and the peak memory, then ends.
// Lines go to standard output as "key value".

// Call before the start-up steps: the start menu may be drawn during them.
void PrzygotujPomiar();

// A memory figure of this process in kB as the kernel counts it: "VmHWM" the peak resident
// memory, "VmRSS" the resident memory now; -1 when it cannot be read.
long long PamiecProcesuKb(const char* pole);
