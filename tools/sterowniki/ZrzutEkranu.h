#pragma once
// The screenshot harness of the developers' scripts: when QUORVANE_ZRZUT is "STATE:FILE.png"
// the game brings itself to STATE, saves the whole screen to FILE.png and ends. Players
// never set it; nothing else reads it.
#include <QString>
#include <QStringList>

// The states the harness knows.
QStringList StanyZrzutu();

// Brings the game to the named state at once; false for a state the harness does not know.
bool PrzygotujStanZrzutu(const QString& stan);

// Reads the variable once the start is done; when it is set, schedules the picture and the
// end of the program and returns true. An unknown state or a bad value ends the program
// with code 2.
bool ZaplanujZrzutEkranu();
