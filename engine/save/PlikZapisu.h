#pragma once
// Where a saved game's file lies, and writing it so that a failure never costs the
// previous save.
#include <filesystem>
#include <optional>
#include <string_view>

// The path of the file named nazwa inside the games folder, or nothing for a name that
// could leave it: empty, ".", "..", a path separator, a control character, or a name
// whose resolved path (symbolic links followed) is not directly inside the folder.
std::optional<std::filesystem::path> SciezkaZapisu(const std::filesystem::path& folder, std::string_view nazwa);

// Writes tresc as the whole new content of plik: a temporary file in the same folder is
// written, flushed to the disk and renamed over plik. False on any failure, and then plik
// is as it was and no temporary file is left. The temporary name holds no ".ini", so a
// listing of saved games never shows it.
bool ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view tresc);
