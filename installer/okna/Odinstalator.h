#pragma once
// The uninstaller's one exchange with the player: it reads the record "bk.dat" in the
// game's folder, asks first, removes what the installation wrote and says how it went.
#include <QString>

// The program's exit code: 0 when it removed the game or the player said no.
int UruchomOdinstalowanie(const QString& folderGry);
