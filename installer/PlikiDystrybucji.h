#pragma once
// The files that lie beside the installer and what becomes of them.
#include <string>
#include <string_view>
#include <vector>

// The game's executable, copied under its installed name.
inline constexpr std::string_view PlikProgramuGry = "control.bk_";
// The second archive, extracted after the one named by the wizard.
inline constexpr std::string_view DrugieArchiwum = "Wolkrand.cab";

// The optional files copied into the game's folder when present, in this order.
inline std::vector<std::string> PlikiDodatkowe(std::string_view nazwaBat) {
    return {"libMySql.dll", "BKUnInstall.exe", std::string(nazwaBat), "wPDF300A.dll"};
}

// The menu entry of the uninstaller, made beside the game's when the menu entry is asked for.
inline constexpr std::string_view NazwaSkrotuOdinstalowania = "Odinstaluj Quorvane";
// The section of "bk.dat" after its shortcuts: every file the installation wrote ("plik=")
// and every folder it made ("folder="), the uninstaller's list.
inline constexpr std::string_view SekcjaZapisanych = "ZAPISANE";

// The game's icon among its files (from the archive), named by its shortcuts.
inline constexpr std::string_view PlikIkonyGry = "quorvane.png";
