#pragma once
// The space an installation needs and the space there is, in bytes.
#include <cstdint>
#include <filesystem>
#include <string_view>

// The game's executable and the optional files present beside the installer, plus the
// unpacked sizes of both archives' entries. Missing or unreadable files count 0.
std::uint64_t PodajPotrzebneMiejsce(const std::filesystem::path& folderInstalatora, std::string_view nazwaBat,
                                    std::string_view nazwaArchiwum);

// The bytes this user may still write on the file system of the path, asked of the nearest
// folder of the path that exists (the target folder is usually not made yet). An empty
// path asks about the current folder; 0 when nothing can be asked.
std::uint64_t PodajWolneMiejsce(const std::filesystem::path& sciezka);
