#pragma once
// Where the installer puts things on a Linux desktop. The Windows places of the original
// (Program Files, local application data, the shell folders of the Start menu and the
// desktop) map here, and only here, to XDG folders:
//   Program Files      -> $XDG_DATA_HOME (default ~/.local/share), /opt for root
//   PROGRAMS, START MENU -> $XDG_DATA_HOME/applications; for root the first folder of
//                           $XDG_DATA_DIRS (default /usr/local/share), then "applications"
//   DESKTOP            -> XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, default ~/Desktop
// Folder texts carry no trailing "/" unless said otherwise; without HOME they are empty.
#include <string>
#include <string_view>

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string FolderDanychUzytkownika();

// The default parent of the game's folder, ending in "/".
std::string KatalogProgramow();

// "PROGRAMS", "START MENU" or "DESKTOP" (any letter case); empty text for any other name.
std::string CzytajFolderPowloki(std::string_view nazwa);

// The folders the install routine writes to besides the game's own folder. Tests fill
// them with their own places.
struct FolderyPowloki {
    std::string Programy;
    std::string Pulpit;
    std::string MenuStart;
};

FolderyPowloki FolderyZSystemu();
