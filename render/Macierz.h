#pragma once
// 4 x 4 matrices in OpenGL's column-major order, built the way the fixed pipeline builds
// them (glFrustum, glTranslated, glRotated, ...). The table keeps its geometry here, out of
// GL, so the camera, the box transforms and screen positions can be checked without a
// display, and drawing and picking share one transform.
#include <array>

using Macierz = std::array<double, 16>;

struct Punkt3 {
    double x = 0, y = 0, z = 0;
};

Macierz Jednostkowa();
Macierz Pomnoz(const Macierz& a, const Macierz& b);  // a * b
Macierz Frustum(double lewo, double prawo, double dol, double gora, double blisko, double daleko);
Macierz Ortho(double lewo, double prawo, double dol, double gora, double blisko, double daleko);
Macierz Przesun(double x, double y, double z);
// Rotation by stopnie degrees about the axis (x, y, z), as glRotated.
Macierz Obroc(double stopnie, double x, double y, double z);
Macierz Skaluj(double x, double y, double z);

// m * (p, 1), divided by w.
Punkt3 Przeksztalc(const Macierz& m, const Punkt3& p);
// m * (v, 0): a direction, no division.
Punkt3 PrzeksztalcKierunek(const Macierz& m, const Punkt3& v);

// Where a world point lands in a panel of szer x wys pixels through the full transform m
// (projection * model): x to the right, y downwards from the top-left corner, z the depth
// in 0..1.
Punkt3 NaEkran(const Macierz& m, const Punkt3& p, int szer, int wys);
