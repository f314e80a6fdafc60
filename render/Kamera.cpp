/*
 * Picks one of four fixed cameras from the field of play and the view, and composes the 3D pass's
 * projection: frustum first, then translation, then rotations about x, y and z.
 */
#include "render/Kamera.h"

KKamera KameraWidoku(const KWygladStolu& wyglad) {
    const bool powiekszone = wyglad.setPoleGry == "powiększone";
    const bool widok2D = CzyWidok2D(wyglad);
    // The 2D views tilt 90 degrees about x, against 46 in 3D. A z turn of 360 leaves the picture
    // unturned.
    if (powiekszone && widok2D) return {90, 0, 360, -0.7, 0, -14.1};
    if (powiekszone) return {46, 0, 360, 0, 0.6, -10.7};
    if (widok2D) return {90, 0, 360, 0, 0, -15.3};
    return {46, 0, 360, 0, 0.2, -12.3};
}

Macierz MacierzRzutu(const KKamera& k) {
    Macierz m = Frustum(-glFrustumSzerokosc, glFrustumSzerokosc, -glFrustumWysokosc, glFrustumWysokosc, glFrustumBlisko,
                        glFrustumDaleko);
    m = Pomnoz(m, Przesun(k.glKameraPrzesuniecieX, k.glKameraPrzesuniecieY, k.glKameraPrzesuniecieZ));
    m = Pomnoz(m, Obroc(k.glKameraObrotX, 1, 0, 0));
    m = Pomnoz(m, Obroc(k.glKameraObrotY, 0, 1, 0));
    return Pomnoz(m, Obroc(k.glKameraObrotZ, 0, 0, 1));
}
