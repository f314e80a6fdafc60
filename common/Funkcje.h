#pragma once
// Shared routines of the whole game: random numbers and the wall shuffle, the letter
// combinations of the hand analyser, text splitting and searching, IPv4 address tests,
// the saved-games file list, the program's version and the user's data folder.
// Texts are UTF-8.
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Losowanie.h"

// 1..n uniformly; 0 when n <= 0. Inline: bots and the bot delay draw at every step.
inline int Losuj(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(LosujZakres(static_cast<std::uint32_t>(n))) + 1;
}
// Fills tablica[0..n] with a uniform random permutation of 0..n (tablica needs n+1 slots).
// n = 0 gives [0]; n < 0 leaves the array as it is.
void PotasujTablice(std::span<int> tablica, int n);

// Appends every k-element combination of n items to lista, as letter texts ("a" is item 1),
// in lexicographic order. The top call is GenerujKombinacje(n, k, 1, 1, {}, lista).
// praca is taken by value: the caller's array never changes. k must not exceed 29.
void GenerujKombinacje(int n, int k, int p, int s, std::array<int, 30> praca, std::vector<std::string>& lista);

// Trims characters <= ' ' from both ends, then cuts at every separator; empty fields are
// kept and an empty or blank text gives one empty field.
std::vector<std::string> PodzielTekst(std::string_view tekst, char separator);
// Index of the first element equal (case-sensitive) to tekst, or -1.
int IndeksTekstu(const std::vector<std::string>& tablica, std::string_view tekst);
// The text with its first letter in upper case (ASCII, Latin-1 and Polish letters).
std::string PierwszaWielka(std::string_view tekst);
// The text without runs of znak at its start and its end.
std::string ObetnijZnak(std::string_view tekst, char znak);
// The text padded on the left with znak to szerokosc characters; never shortened.
std::string UzupelnijZLewej(std::string_view tekst, char znak, int szerokosc);
// Four groups of 1 to 3 ASCII digits separated by single dots; values are not range-checked.
bool CzyPoprawnyAdresIp(std::string_view tekst);
// 10.x, 172.16-31.x or 192.168.x; only the first two fields are ever read.
bool CzyAdresPrywatny(std::string_view tekst);
// Bare names of the folder's entries whose names contain ".ini" (any case), sorted
// case-insensitively; empty when the folder is missing.
std::vector<std::string> ListaPlikowIni(const std::filesystem::path& folder);
// The version compiled into the program ("1.0.2.0") when asked about the program itself;
// empty for any other file.
std::string NumerWersjiPliku(const std::filesystem::path& plik);
// The program's own executable file (empty when it cannot be found).
std::filesystem::path SciezkaProgramu();
// $XDG_DATA_HOME, or ~/.local/share; no trailing slash.
std::string FolderDanychLokalnych();
// Strict delimited text: only the delimiter splits, empty fields are kept, a trailing
// delimiter adds an empty field, an empty text gives no field. A field starting with '"'
// is quoted up to its closing quote ("" inside stands for "); text after the closing quote
// starts a new field; an unterminated quote runs to the end.
std::vector<std::string> SplitText(std::string_view tekst, char delimiter);
