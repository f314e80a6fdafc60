#pragma once
// Measuring operations the scoring-element tests are written in, on texts: tiles are kinds
// run together ("K1K2K3ScSc"), a set is a text of kinds, a meld is a meld text. Detection
// itself runs on counted tile codes through the same counting cores (KodyKamieni.h).
#include <string>
#include <string_view>
#include <vector>

// The meld's first tile is a terminal (1 or 9 of a suit) or an honour.
bool CzyUkladBrzegowyLubHonor(std::string_view uklad);
int LiczKamienieRodzaju(std::string_view kamienie, std::string_view rodzaj);
// 0 unless the first tile is a wind (a dragon); else the tiles equal to the first one.
int LiczWiatryUkladu(std::string_view uklad);
int LiczSmokiUkladu(std::string_view uklad);
int LiczKamienieZeZbioru(std::string_view kamienie, std::string_view zbior);
int LiczRozneZeZbioru(std::string_view kamienie, std::string_view zbior);
int LiczPowtorzoneZeZbioru(std::string_view kamienie, std::string_view zbior);
// Size of the multiset intersection of the tiles and the pattern's tiles.
int LiczWspolneKamienie(std::string_view kamienie, std::string_view wzor);
// Texts of the second list matched one to one with equal texts of the first.
int LiczWspolneUklady(const std::vector<std::string>& pierwsza, const std::vector<std::string>& druga);
int LiczZieloneKamienie(std::string_view kamienie);
// Distinct numbers 2..8 of the suit; tiles of those numbers beyond the first of each.
int LiczRozneProsteKoloru(std::string_view kamienie, char kolor);
int LiczPowtorzoneProsteKoloru(std::string_view kamienie, char kolor);
// Kinds held at least twice.
int LiczPary(std::string_view kamienie);
// 14 when a window of seven consecutive numbers of the suit (from 1, 2 or 3) is seven
// pairs and nothing else is paired; below 14 otherwise.
int LiczSiedemPar(std::string_view kamienie, char kolor);
bool CzyJestKolor(std::string_view kamienie, char litera);
