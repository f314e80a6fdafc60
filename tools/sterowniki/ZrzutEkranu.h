#pragma once
// The screenshot driver of the developers' scripts (quorvane-zrzut STATE:FILE.png): the
// real game brings itself to STATE, saves the whole screen to FILE.png and ends.
#include <QString>
#include <QStringList>

// The states the harness knows.
QStringList StanyZrzutu();

// Brings the game to the named state at once; false for a state the harness does not know.
bool PrzygotujStanZrzutu(const QString& stan);

// Called once the start is done: schedules the state, the picture and the end of the
// program. An unknown state or a value that is not "STATE:FILE.png" ends the program with
// code 2.
void ZaplanujZrzutEkranu(const QString& wartosc);
