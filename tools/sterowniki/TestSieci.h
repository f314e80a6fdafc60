#pragma once
// The driver of a network game, for the tests that run real copies of the game side by
// side on loopback (quorvane-siec-test PART). PART says what the copy does:
//   "host;<clients to wait for>;<table password>;<profile>[;<moves before a crash>[;<way>]]"
//   (way wroc: once they are seated the host goes back to the lobby instead of START;
//   po_odejsciu: once they are seated the host waits for one of them to leave, then START;
//   bez_obcych: START only when every connection is a seated player)
//   "klient;<table password>;<profile>[;<table name to join>[;<moves before a crash>
//   [;<way>]]]" (moves before a crash -2: it crashes as soon as it enters play; way
//   obserwator: joins and never presses START; wroc: once seated and the table has one more
//   player, it goes back to the lobby)
// The driver makes and chooses the profile, opens network play from the start menu,
// publishes or finds and joins the table, presses START, plays the local person's moves
// (passing every claim and discarding the drawn tile) and ends the program when the hand
// is over. Every box the game would show is written to the standard output instead
// ("SIEC: KOMUNIKAT <text>"), with the driver's own steps ("SIEC: <step>").
// Exit codes: 0 the hand ended (or the player went back as told); 3 the table password was
// refused; 4 the game was left
// (the host lost, every player gone); 5 nothing happened in time; 6 the copy crashed on
// purpose (it ends at once, its sockets closed by the system, as after a kill); 7 the host's
// way back did not close the table.

#include <QString>

// Called once the start is done: the driver's ticks begin half a second later.
void ZaplanujTestSieci(const QString& czesc);
