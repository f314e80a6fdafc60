#pragma once
// A table's row as a host on the network announced it, checked before the lobby lists it.
#include <QString>
#include <array>

// The row of an UPDATE_ROOM as shown, or false when a value is out of range (hands 1..4,
// move time "∞" or 0..3600 seconds, kind 0 or 1, a name and a known rule set); the name is cut
// to MAKS_NAZWA_STOLU characters.
inline constexpr int MAKS_NAZWA_STOLU = 30;
bool SprawdzWierszStolu(std::array<QString, 8>& wiersz);
