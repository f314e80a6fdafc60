#pragma once
// Where the meld chooser puts its tile pictures: one centred row per candidate, the block of
// rows centred vertically 7 pixels below the middle. Pure, so the layout is tested alone.
#include <QRect>
#include <string>
#include <vector>

inline constexpr int kSzerokoscWyboru = 207;
inline constexpr int kWysokoscWyboru = 186;
inline constexpr int kKamienW = 30, kKamienH = 40;        // a tile of a row at rest
inline constexpr int kKamienWNad = 33, kKamienHNad = 44;  // a tile of the row under the mouse
inline constexpr int kOdstepW = 1, kOdstepH = 3;
// The caption's band at the top, which no row reaches.
inline constexpr int kGoraTytulu = 8, kWysokoscTytulu = 16;
inline constexpr int kDolTytulu = kGoraTytulu + kWysokoscTytulu + 4;
// Rows of resting tiles that the window's height holds below the caption.
inline constexpr int kWierszeWOknie = (kWysokoscWyboru - 2 * (kDolTytulu - 7)) / (kKamienH + kOdstepH);

// Tile j of row i, the row holding n tiles, R rows in a window of the given size, tiles of
// w x h.
QRect MiejsceKamieniaUkladu(int i, int j, int n, int R, int w, int h, int szerokoscOkna = kSzerokoscWyboru,
                            int wysokoscOkna = kWysokoscWyboru);

// The indexes (into uklady) of the rows shown. Every candidate gets its row while they fit;
// beyond that a repeated meld text is shown once, under the index of its first occurrence,
// because a claim of either copy is the same move.
std::vector<int> WierszeWyboru(const std::vector<std::string>& uklady);

// The window's height for R rows: the usual 186, taller only when more rows must be shown
// than it holds, so that no row falls outside the window nor into the caption.
int WysokoscOknaWyboru(int R);
