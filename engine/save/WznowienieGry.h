#pragma once
// Loading a saved game to play it on, as the saved-games list does. The hand reset and the
// read both happen on a copy of the game: a file that fails leaves the game in memory
// (which the in-game menu may still resume) exactly as it was, timers included.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/play/OknoProgress.h"
#include "engine/play/OknoRozgrywka.h"

// True when the game in zapisanaGra ("name.ini" in folderGier) was read whole: both timers
// of the controller are then off, its hand state is reset, and the record and settings are
// the loaded game's (a single game), ready for RozpocznijRozgrywke and Graj. False, with
// nothing changed, otherwise; blad then says why.
bool WczytajDoWznowienia(TFOknoRozgrywka& okno, KRozgrywka& rozgrywka, KUstawienia& ustawienia,
                         const std::filesystem::path& folderGier, std::string_view zapisanaGra,
                         IOknoProgress& oknoProgress, std::string& blad);
