#pragma once
// Where every tile of a hand in progress lies on the table, from the game record: the
// wall, the hands and melds, the discards, the bonus tiles, the current discard, the tile
// chosen for discarding and the arrow of the active seat. Plain arithmetic, no GL: the
// frame draws what this gives, and picking reads the same boxes.
#include <array>
#include <vector>

#include "render/ObiektyGL.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"
#include "render/Wyglad.h"

using KKamienieGL = std::array<KGLKamien, LICZBA_KAMIENI>;

// The table's corner: positions on the table are measured from it.
inline constexpr double ROG_STOLU = -3.5;

// A tile as drawn: its number and its box at the moment the group drew it (a tile drawn by
// two groups, as the current discard still held in a hand, is drawn at both places).
struct KRysowanyKamien {
    int nr;
    KGLKamien pudlo;
    bool operator==(const KRysowanyKamien&) const = default;
};

struct KKlatkaStolu {
    std::vector<KRysowanyKamien> kamienie;  // in drawing order
    bool strzalka = false;                  // the arrow is drawn
    bool operator==(const KKlatkaStolu&) const = default;
};

// Sets position, size and rotation of every tile box the frame draws, and the arrow's.
// Tiles no group draws keep their last box values. Tile numbers and seats read from the
// record are checked: an entry out of range is skipped.
KKlatkaStolu UlozKlatke(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, const KWygladStolu& wyglad,
                        int glOdrzucany, int glNajechany, KKamienieGL& kamienie, KGLObiekt& strzalka);

// The side of the table a seat is drawn on: 0 far, 1 right, 2 near (the local seat), 3 left.
int StronaStolu(int gracz, int przesuniecie);
