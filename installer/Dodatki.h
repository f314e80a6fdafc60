#pragma once
// Small path and text helpers of the installer. Paths are UTF-8 texts with "/" separators.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Every occurrence of stary, found from the left without overlap, replaced by nowy;
// replaced text is not scanned again. An empty stary changes nothing.
std::string ZamienWszystkie(std::string_view tekst, std::string_view stary, std::string_view nowy);

// Empty text stays empty; a path ending in "/" is returned as it is; anything else gets "/".
std::string DodajUkosnik(std::string_view sciezka);

// Removes one trailing "/", then characters from the end up to the last "/"; that text
// (ending in "/") goes to wynik. "/" is its own parent. A path without "/" leaves wynik as
// it was.
void KatalogNadrzedny(std::string_view sciezka, std::string& wynik);

// The size in bytes of the file (a folder counts 0), or -1 when nothing is there.
std::int64_t PodajRozmiarPliku(const std::filesystem::path& plik);

// True when the folder is missing, cannot be listed, or holds no entry at all.
bool KatalogPusty(const std::filesystem::path& folder);
