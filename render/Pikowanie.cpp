/*
 * Turns a pixel's depth back into a table point. Odwroc inverts a 4x4 matrix. Odrzutuj uses that
 * inverse to carry a window point through the viewport into world space. WierszOkna turns a
 * top-down panel row into GL's bottom-up row. CzyPunktWPudle tests the point against a tile's
 * floor plan.
 */
#include "render/Pikowanie.h"

#include <algorithm>
#include <cmath>

std::optional<Macierz> Odwroc(const Macierz& m) {
    // Gauss-Jordan with partial pivoting on [m | I]; the layout (column-major) does not
    // matter, as the inverse of the transpose is the transpose of the inverse.
    double a[4][8];
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k) {
            // Row w of a is row w of the matrix read from column-major m, with the identity's row
            // w beside it.
            a[w][k] = m[k * 4 + w];
            a[w][k + 4] = w == k ? 1 : 0;
        }
    for (int k = 0; k < 4; ++k) {
        int p = k;
        for (int w = k + 1; w < 4; ++w)
            if (std::abs(a[w][k]) > std::abs(a[p][k])) p = w;
        // The largest pivot left in the column counts as zero below 1e-300, and the matrix is then
        // taken as having no inverse.
        if (std::abs(a[p][k]) < 1e-300) return std::nullopt;
        std::swap(a[p], a[k]);
        const double d = a[k][k];
        for (double& v : a[k]) v /= d;
        for (int w = 0; w < 4; ++w) {
            if (w == k) continue;
            const double f = a[w][k];
            for (int j = 0; j < 8; ++j) a[w][j] -= f * a[k][j];
        }
    }
    Macierz odwrotna{};
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k) odwrotna[k * 4 + w] = a[w][k + 4];
    return odwrotna;
}

std::optional<Punkt3> Odrzutuj(const Macierz& transformacja, const KWidok& widok, double okX, double okY,
                               double glebia) {
    if (widok.w <= 0 || widok.h <= 0) return std::nullopt;
    const std::optional<Macierz> odwrotna = Odwroc(transformacja);
    if (!odwrotna) return std::nullopt;
    // Viewport pixels become normalised coordinates: okX = widok.x + widok.w / 2 gives 0, the
    // viewport's edges give -1 and 1, and depth 0..1 becomes -1..1.
    const double v[4] = {(okX - widok.x) / widok.w * 2 - 1, (okY - widok.y) / widok.h * 2 - 1, glebia * 2 - 1, 1};
    double o[4];
    for (int w = 0; w < 4; ++w) {
        o[w] = 0;
        for (int k = 0; k < 4; ++k) o[w] += (*odwrotna)[k * 4 + w] * v[k];
    }
    // A zero w is a point at infinity.
    if (o[3] == 0) return std::nullopt;
    return Punkt3{o[0] / o[3], o[1] / o[3], o[2] / o[3]};
}

// Example with height 768: row 0 gives 767, and row 800 gives -33, clamped to 0. With height 0 the
// upper bound max(-1, 0) is 0, so every row gives 0.
int WierszOkna(int y, int wysokosc) { return std::clamp(wysokosc - 1 - y, 0, std::max(wysokosc - 1, 0)); }

bool CzyPunktWPudle(const KGLObiekt& pudlo, const Punkt3& punkt) {
    return pudlo.sX <= punkt.x && punkt.x <= pudlo.sX + pudlo.wX && pudlo.sZ <= punkt.z &&
           punkt.z <= pudlo.sZ + pudlo.wZ;
}
