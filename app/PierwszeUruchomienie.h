#pragma once
// The player's data folder on the first run and on every later one: the program's shipped
// "dane" copied over once, the folders the game writes into, and an empty profile file.
#include <QDateTime>
#include <QString>

#include "common/Sciezki.h"

// Copies the program folder's "dane" tree into the user folder when the program ships a
// profile file and the user has none yet. Runs to the end before anything else looks at the
// user's files and never overwrites one. Returns the message to show on failure, else "".
QString KopiujDaneProgramu(const KSciezki& s);

// Creates the user folder, its "dane" and "dane/games" where they are missing, with every
// folder above them that is missing too.
void UtworzFolderyUzytkownika(const KSciezki& s);

// Creates the profile file with its empty root "gracze" when it is missing, readable by its
// owner only (it will hold password digests). False when it is missing and cannot be made.
bool UtworzPlikProfili(const KSciezki& s);

// A profile file that exists but cannot be read as one (cut short, empty, not a profile
// list) is moved aside beside itself under a dated name, so that a fresh one can be made and
// nothing of the old one is lost. Returns the message naming both files, else "". A file
// that cannot even be opened is left where it is: it may be fine and only out of reach.
QString OdlozUszkodzonyPlikProfili(const KSciezki& s, const QDateTime& teraz);

inline const char* const tekstBladPlikuProfilu = "Błąd tworzenia pliku profilu.";
