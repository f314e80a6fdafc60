/*
 * Builds and applies 4 x 4 transforms stored column-major, each helper E reading element (row,
 * column) at index column * 4 + row. The builders return fresh matrices and Pomnoz composes them
 * as a * b, so in a product a point meets b first. Przeksztalc and NaEkran carry points through a
 * composed matrix with the divide by w; PrzeksztalcKierunek uses only the upper 3 x 3 block.
 */
#include "render/Macierz.h"

#include <cmath>
#include <numbers>

namespace {
// Example: row 1, column 3 is index 13, the slot Przesun fills with y.
double& E(Macierz& m, int wiersz, int kolumna) { return m[kolumna * 4 + wiersz]; }
double E(const Macierz& m, int wiersz, int kolumna) { return m[kolumna * 4 + wiersz]; }
}  // namespace

Macierz Jednostkowa() {
    Macierz m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

Macierz Pomnoz(const Macierz& a, const Macierz& b) {
    Macierz c{};
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k) {
            double s = 0;
            // Row w of a times column k of b.
            for (int i = 0; i < 4; ++i) s += E(a, w, i) * E(b, i, k);
            E(c, w, k) = s;
        }
    return c;
}

Macierz Frustum(double l, double r, double b, double t, double n, double f) {
    Macierz m{};
    E(m, 0, 0) = 2 * n / (r - l);
    E(m, 0, 2) = (r + l) / (r - l);
    E(m, 1, 1) = 2 * n / (t - b);
    E(m, 1, 2) = (t + b) / (t - b);
    E(m, 2, 2) = -(f + n) / (f - n);
    E(m, 2, 3) = -2 * f * n / (f - n);
    // Row 3 is (0, 0, -1, 0), so the result's w is the negated eye-space z and the later divide by
    // w gives the perspective.
    E(m, 3, 2) = -1;
    return m;
}

Macierz Ortho(double l, double r, double b, double t, double n, double f) {
    Macierz m = Jednostkowa();
    E(m, 0, 0) = 2 / (r - l);
    E(m, 1, 1) = 2 / (t - b);
    E(m, 2, 2) = -2 / (f - n);
    E(m, 0, 3) = -(r + l) / (r - l);
    E(m, 1, 3) = -(t + b) / (t - b);
    E(m, 2, 3) = -(f + n) / (f - n);
    return m;
}

Macierz Przesun(double x, double y, double z) {
    Macierz m = Jednostkowa();
    E(m, 0, 3) = x;
    E(m, 1, 3) = y;
    E(m, 2, 3) = z;
    return m;
}

Macierz Obroc(double stopnie, double x, double y, double z) {
    const double dl = std::sqrt(x * x + y * y + z * z);
    x /= dl;
    y /= dl;
    z /= dl;
    // Degrees to radians: 90 gives pi / 2.
    const double a = stopnie * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    Macierz m = Jednostkowa();
    E(m, 0, 0) = x * x * t + c;
    E(m, 0, 1) = x * y * t - z * s;
    E(m, 0, 2) = x * z * t + y * s;
    E(m, 1, 0) = y * x * t + z * s;
    E(m, 1, 1) = y * y * t + c;
    E(m, 1, 2) = y * z * t - x * s;
    E(m, 2, 0) = x * z * t - y * s;
    E(m, 2, 1) = y * z * t + x * s;
    E(m, 2, 2) = z * z * t + c;
    return m;
}

Macierz Skaluj(double x, double y, double z) {
    Macierz m{};
    m[0] = x;
    m[5] = y;
    m[10] = z;
    m[15] = 1;
    return m;
}

Punkt3 Przeksztalc(const Macierz& m, const Punkt3& p) {
    const double v[4] = {p.x, p.y, p.z, 1};
    double o[4];
    for (int w = 0; w < 4; ++w) o[w] = E(m, w, 0) * v[0] + E(m, w, 1) * v[1] + E(m, w, 2) * v[2] + E(m, w, 3) * v[3];
    // Affine and Ortho matrices leave w at 1, so for them the divide changes nothing.
    return {o[0] / o[3], o[1] / o[3], o[2] / o[3]};
}

Punkt3 PrzeksztalcKierunek(const Macierz& m, const Punkt3& v) {
    return {E(m, 0, 0) * v.x + E(m, 0, 1) * v.y + E(m, 0, 2) * v.z,
            E(m, 1, 0) * v.x + E(m, 1, 1) * v.y + E(m, 1, 2) * v.z,
            E(m, 2, 0) * v.x + E(m, 2, 1) * v.y + E(m, 2, 2) * v.z};
}

Punkt3 NaEkran(const Macierz& m, const Punkt3& p, int szer, int wys) {
    const Punkt3 ndc = Przeksztalc(m, p);
    // From -1..1 to pixels with y flipped: ndc (0, 0, 0) in a 1024 x 768 panel lands at (512, 384)
    // with depth 0.5.
    return {(ndc.x + 1) / 2 * szer, (1 - ndc.y) / 2 * wys, (ndc.z + 1) / 2};
}
