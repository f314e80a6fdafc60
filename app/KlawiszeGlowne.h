#pragma once
// The main window's keys as decisions: which table key a platform key is, and what the
// keys that work on every screen do. The main window carries them out.
#include <optional>
#include <string>

#include "WejscieStolu.h"

// The table key of a Qt key code (letters whatever the case, both Enter keys).
std::optional<KlawiszStolu> KlawiszStoluQt(int klawisz);

enum class AkcjaOgolna { brak, pomoc, info };

// The rows that hold on every screen, tried after the screen's own row: F1 the help
// window, I the window of the maker's other programs.
AkcjaOgolna AkcjaKlawiszaOgolna(int klawisz);
