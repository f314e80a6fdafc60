#pragma once
// The table's selection, written by the engine and read by the renderer: the engine
// never calls into drawing, it only says which tile to show raised or highlighted.
struct KZaznaczenie {
    int glOdrzucany = -1;  // the selected tile of the local hand
    int glNajechany = -1;  // the tile under the pointer
};
