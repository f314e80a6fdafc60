/*
 * Keeps a growable table of GL names by texture key, where non-positive or unseen keys read as 0,
 * and composes a box's model matrix: translate to its centre, rotate, then scale the unit cube.
 */
#include "render/ObiektyGL.h"

void KNazwyGL::Ustaw(KluczTekstury klucz, unsigned nazwa) {
    if (klucz <= 0) return;
    if (static_cast<std::size_t>(klucz) >= nazwy_.size()) nazwy_.resize(klucz + 1, 0);
    nazwy_[klucz] = nazwa;
}

unsigned KNazwyGL::operator[](KluczTekstury klucz) const {
    if (klucz <= 0 || static_cast<std::size_t>(klucz) >= nazwy_.size()) return 0;
    return nazwy_[klucz];
}

Macierz KGLObiekt::MacierzModelu() const {
    Macierz m = Przesun(sX + wX / 2, sY + wY / 2, sZ + wZ / 2);
    m = Pomnoz(m, Obroc(-rX, 1, 0, 0));
    m = Pomnoz(m, Obroc(-rY, 0, 1, 0));
    m = Pomnoz(m, Obroc(-rZ, 0, 0, 1));
    return Pomnoz(m, Skaluj(wX, wY, wZ));
}
