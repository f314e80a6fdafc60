#pragma once
// Saved games: the game record and the three settings a game is played with, written to
// an INI file in the games folder and read back. The file keeps the game's own sections
// and keys ("gra", "rozgrywka"), so a game saved by one copy loads in another.
//
// A saved game is outside input (hand-edited, copied in): it is read into a copy of the
// record and replaces the game in memory only when it is whole and sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/play/OknoProgress.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/save/PolaRozgrywki.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

// The step texts of the progress window, for saving and loading alike.
inline constexpr std::string_view tekstDaneRozgrywki = "Dane rozgrywki...";
inline constexpr std::string_view tekstDanePartii = "Dane partii...";
inline constexpr std::string_view tekstDaneGraczy = "Dane graczy...";
inline constexpr std::string_view tekstDaneKamieni = "Dane kamieni...";

// A saved game is some 15 to 60 kB; a far bigger file is no saved game, and is refused
// before it is read into memory.
inline constexpr std::uintmax_t MAKS_ROZMIAR_ZAPISU = 1024 * 1024;

class KZapisGry {
public:
    KZapisGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, KZegaryRozgrywki& zegary,
              std::filesystem::path folderGier);

    // Writes the game under zapisanaGra ("name.ini") in the games folder, replacing an
    // older file of that name only once the new one is complete. Both timers are stopped
    // first so that no move changes the record mid-save; the caller restarts them.
    // False (the old file kept) for a bad name, a record that would not load again, or a
    // failed write.
    bool ZapiszRozgrywke(std::string_view zapisanaGra, IOknoProgress& oknoProgress);

    // Reads the game from zapisanaGra in the games folder and makes it the game in memory,
    // played as a single game (menuTrybRozgrywki pojedyncza). Both timers are stopped
    // first; the caller restarts them. False, with nothing in memory changed, for a bad
    // name, a missing file or section, any value outside its domain, or a record that is no
    // possible game (SprawdzSpojnoscRozgrywki).
    bool WczytajRozgrywke(std::string_view zapisanaGra, IOknoProgress& oknoProgress);

    // What made the last save or load fail; empty after a success.
    const std::string& Blad() const { return blad_; }

private:
    bool Niepowodzenie(std::string blad);

    KRozgrywka& rozgrywka_;
    KUstawienia& ustawienia_;
    KZegaryRozgrywki& zegary_;
    std::filesystem::path folderGier_;
    std::string blad_;
};

// The file's text for a record and its settings, moving the progress window through the
// writing steps. Its own function so that a save can be compared with a file as text.
std::string TekstZapisuGry(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, IOknoProgress& oknoProgress);

// Checks a loaded game needs beyond the record validator's: a non-negative game clock,
// the scoring elements of each played hand as catalogue numbers 1..106 (entry 0 is no
// element) and each result's winning hand empty or a hand text.
// "" when all hold, else the first bad field.
std::string SprawdzWczytanaGre(const KRozgrywka& rozgrywka);

// Neither a saved game nor the host's game data keeps the order the tiles died in: the dead
// list is rebuilt from the tiles' states, in tile-number order, as a resumed hand starts.
void UlozMartweWedlugNumerow(KRozgrywka& rozgrywka);
