#pragma once
// What the installer checks of its distribution folder before it shows anything: its texts,
// the licence, the game's program and its archive. Without them the wizard would show blank
// screens, let a missing licence be "accepted" or report a successful installation of a game
// without its files.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A file the installer cannot do without is missing or damaged; the text is Polish and
// names the file.
class BladDystrybucji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The keys of the language file no screen can do without.
inline constexpr std::string_view KluczeJezykaKonieczne[] = {
    "FolderDoc",
    "NazwaExeca",
    "NazwaSkrotu",
    "lblEkran1_1",
    "cbEkran2_lic",
    "lblEkran6_1",
    "lblEkran7_1",
    "Komunikat4",
    "PrzyciskKomunikat4_1",
    "PrzyciskKomunikat4_2",
    "PrzyciskKomunikat8_1",
    "PrzyciskKomunikat8_2",
};

// The first fault of the folder, or nothing when it is whole.
std::optional<std::string> BladFolderuDystrybucji(const std::filesystem::path& folder, std::string_view nazwaArchiwum);
