#pragma once
// The program's own driver of a network game, for the tests that run real copies of the
// program side by side on loopback. QUORVANE_TEST_SIECI says the part:
//   "host;<clients to wait for>;<table password>;<profile>[;<moves before a crash>[;wroc]]"
//   (wroc: once they are seated the host goes back to the lobby instead of START)
//   "klient;<table password>;<profile>[;<table name to join>[;<moves before a crash>
//   [;obserwator]]]" (a watcher joins and never presses START)
// The driver makes and chooses the profile, opens network play from the start menu,
// publishes or finds and joins the table, presses START, plays the local person's moves
// (passing every claim and discarding the drawn tile) and ends the program when the hand
// is over. Every box the game would show is written to the standard output instead
// ("SIEC: KOMUNIKAT <text>"), with the driver's own steps ("SIEC: <step>").
// Exit codes: 0 the hand ended; 3 the table password was refused; 4 the game was left
// (the host lost, every player gone); 5 nothing happened in time; 6 the copy crashed on
// purpose (it ends at once, its sockets closed by the system, as after a kill); 7 the host's
// way back did not close the table.

// False when the variable is not set; the driver then stays out of the way.
bool ZaplanujTestSieci();
