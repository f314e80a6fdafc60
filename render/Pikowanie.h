#pragma once
// Picking without GL: a panel pixel and the depth the frame left there give the point of
// the table under the pointer, and the point gives the tile whose box holds it. Only the
// depth read needs the GL context (the panel does it).
#include <optional>

#include "render/Macierz.h"
#include "render/ObiektyGL.h"

// A GL viewport: the lower-left corner and the size, in device pixels.
struct KWidok {
    int x = 0, y = 0, w = 0, h = 0;
};

// The inverse of m; nothing when m cannot be inverted.
std::optional<Macierz> Odwroc(const Macierz& m);

// The window point (okX, okY, glebia) back through the full transform (projection x model)
// and the viewport into world space, as GLU's un-projection does; nothing for a transform
// that cannot be inverted or a point at infinity.
std::optional<Punkt3> Odrzutuj(const Macierz& transformacja, const KWidok& widok, double okX, double okY,
                               double glebia);

// The window row (counted from the bottom, as GL counts) of panel row y (from the top);
// rows outside the viewport are taken as its nearest edge row.
int WierszOkna(int y, int wysokosc);

// The point lies in the box's floor plan: x and z within the box, edges included; the
// height is not looked at.
bool CzyPunktWPudle(const KGLObiekt& pudlo, const Punkt3& punkt);
