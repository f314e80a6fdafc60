#pragma once
// The main window's keys as decisions: which table key a platform key is, and what the
// keys that work on every screen do. The main window carries them out.
#include <optional>

#include "engine/Ustawienia.h"
#include "render/WejscieStolu.h"

// The table key of a Qt key code (letters whatever the case, both Enter keys).
std::optional<KlawiszStolu> KlawiszStoluQt(int klawisz);

enum class AkcjaOgolna { brak, pomoc, info, chat };

// The rows that hold on every screen, tried after the screen's own row: F1 the help
// window, I the window of the maker's other programs, Ctrl the chat window of a network
// game announced on the internet, from its setup screen or its table.
AkcjaOgolna AkcjaKlawiszaOgolna(int klawisz, EtapMenu menuEtap, bool czySieciowa, bool czyUpubliczniona);
