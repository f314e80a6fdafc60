#pragma once
// quorvane-sim with a saved game: one game played from its seed and saved while it waits
// for a bid (--save-at), or a saved game resumed the way the saved-games list resumes it
// and played to the end (--load). Both write the same transcript lines as a whole game,
// so a resumed game can be compared move for move with the game it was saved from.

// True when the arguments ask for --save-at or --load.
bool CzyZapisLubWczytanie(int argc, char** argv);

// Runs such a game; the exit code is 0 when every rule held, 1 on a broken rule or a
// failed save or load, 2 on bad arguments.
int SymulujZapisLubWczytanie(int argc, char** argv);
