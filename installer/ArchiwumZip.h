#pragma once
// The game's ZIP archives: their unpacked size, and their extraction under the game's
// folder with the archive's folders, replacing existing files. Archives are opened
// read-only; a missing one is never created.
#include "installer/Postep.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

// The sum of the unpacked sizes the archive declares for its entries (kept at the largest
// 64-bit value rather than wrapping); nothing when it cannot be read as a ZIP archive.
std::optional<std::uint64_t> RozmiarRozpakowany(const std::filesystem::path& archiwum);

using ZdarzeniePostepu = std::function<void(FazaPostepu faza, double procent)>;

// Extracts every entry under folderBazowy (which must exist). Before anything is written the
// whole archive is checked: a name that could leave the folder or a symbolic link refuses
// it. An entry whose data is not exactly its declared size, a damaged archive or a failed
// write stops the extraction; files written before stay. Progress: Start, then Proces each
// time the bar position (PozycjaPaska of the share of bytes written) moves, so at most 100
// times, then Koniec. Failures throw BladInstalacji.
void RozpakujArchiwum(const std::filesystem::path& archiwum, const std::filesystem::path& folderBazowy,
                      const ZdarzeniePostepu& postep);
