#pragma once
// Taking an installation away again by its record "bk.dat": exactly the files the
// installation wrote and the folders it made, then the game's folder if nothing else is left
// in it. The player's profiles and saves live in the player's data folder, which no
// installation may use, so they stay; so does anything the player put into the game's
// folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZapisInstalacji {
    std::string FolderGry;             // "skasuj="
    std::vector<std::string> Pliki;    // "plik=" of the written-files section
    std::vector<std::string> Foldery;  // "folder=" of that section
};

// The record's text read; nothing when it names no absolute game folder. Lines end in CR LF
// or LF; lines of other keys and sections are passed over.
std::optional<ZapisInstalacji> CzytajZapisInstalacji(std::string_view tekst);

struct WynikOdinstalowania {
    std::vector<std::string> Nieusuniete;  // listed files that are still there
};

// Removes what the record lists. A file is removed only where it lies in the game's folder,
// or is a menu or desktop entry (".desktop") elsewhere; never a folder in a file's place,
// never through a link. Folders, the record's and then the game's own, go only when empty.
WynikOdinstalowania Odinstaluj(const ZapisInstalacji& zapis);
