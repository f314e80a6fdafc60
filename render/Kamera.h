#pragma once
// The camera of the four views (framed or enlarged, 3D or 2D) and the fixed frustum.
#include "render/Macierz.h"
#include "render/Wyglad.h"

// The frustum every frame uses: half-width, half-height, near and far plane.
inline constexpr double glFrustumSzerokosc = 1.2;
inline constexpr double glFrustumWysokosc = 1.0;
inline constexpr double glFrustumBlisko = 4.0;
inline constexpr double glFrustumDaleko = 30.0;

struct KKamera {
    int glKameraObrotX = 0, glKameraObrotY = 0, glKameraObrotZ = 0;  // degrees
    double glKameraPrzesuniecieX = 0, glKameraPrzesuniecieY = 0, glKameraPrzesuniecieZ = 0;
    bool operator==(const KKamera&) const = default;
};

// The camera of the profile's field of play and view.
KKamera KameraWidoku(const KWygladStolu& wyglad);

// Frustum, then the camera's translation and its rotations about x, y and z: the
// projection of the 3D pass, which picking un-projects through as well.
Macierz MacierzRzutu(const KKamera& kamera);
