#pragma once
// The letter combinations the hand analyser tries: list [l][m] holds every choice of l+2
// items out of l+m+2, as letter texts ("ab", "ac", ...).
#include <array>
#include <string>
#include <vector>

using KUkladyBP = std::array<std::array<std::vector<std::string>, 11>, 3>;

void WypelnijUkladyBP(KUkladyBP& ukladyBP);
