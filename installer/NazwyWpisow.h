#pragma once
// What an archive entry may be: its name becomes a path under the base folder only when it
// cannot leave it, and its stored attributes give the mode it is written with.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder names and file name of an entry, "\" read as "/", with empty and "."
// components dropped. Nothing (refused) for an absolute name, a drive letter or a ".."
// component. A name ending in "/" or "\" names a folder; all its components are returned.
std::optional<std::vector<std::string>> CzesciNazwyWpisu(std::string_view nazwa);

enum class RodzajWpisu { Plik, Folder, Dowiazanie };

// From the entry's name and, when it was made on Unix, its stored mode.
RodzajWpisu RodzajZAtrybutow(std::string_view nazwa, std::uint8_t system, std::uint32_t atrybuty);

// 0755 when a Unix mode with an execute bit is stored, else 0644; never set-id or sticky.
mode_t TrybPlikuWpisu(std::uint8_t system, std::uint32_t atrybuty);
