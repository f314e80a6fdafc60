#pragma once
// The boxes of the 3D scene (floor, table, arrow, tiles) and the flat pictures of the
// overlay (frame, compass). Boxes hold texture keys; the GL names are looked up in
// KNazwyGL at drawing time.
#include <vector>

#include "render/Macierz.h"
#include "render/TeksturyStolu.h"

// GL texture names by key (0 for a key that was never loaded).
class KNazwyGL {
public:
    void Ustaw(KluczTekstury klucz, unsigned nazwa);
    unsigned operator[](KluczTekstury klucz) const;
    // Forgets every name (the context that held them is gone).
    void Wyczysc() { nazwy_.clear(); }
    const std::vector<unsigned>& Wszystkie() const { return nazwy_; }

private:
    std::vector<unsigned> nazwy_;
};

// One textured box: size, the corner with the smallest coordinates before rotation, and
// the rotation in degrees about its centre.
struct KGLObiekt {
    double wX = 0, wY = 0, wZ = 0;
    double sX = 0, sY = 0, sZ = 0;
    int rX = 0, rY = 0, rZ = 0;
    KluczTekstury texGora = 0;       // top
    KluczTekstury texKrotkiBok = 0;  // the two faces across z
    KluczTekstury texDlugiBok = 0;   // the two faces across x
    KluczTekstury texDol = 0;        // bottom
    int goraRazy = 0;                // repeats of the top picture along each side

    bool operator==(const KGLObiekt&) const = default;

    void UstawRozmiar(double x, double y, double z) {
        wX = x;
        wY = y;
        wZ = z;
    }
    void UstawPolozenie(double x, double y, double z) {
        sX = x;
        sY = y;
        sZ = z;
    }
    void UstawObrot(int x, int y, int z) {
        rX = x;
        rY = y;
        rZ = z;
    }

    // Unit cube centred at the origin to world: centre, -rX about x, -rY about y, -rZ
    // about z, then the size.
    Macierz MacierzModelu() const;
    // The box in the 3D pass (GL context current).
    void Rysuj(const KNazwyGL& nazwy) const;
};

struct KGLKamien : KGLObiekt {};
struct KGLRamka : KGLObiekt {};
struct KGLKompas : KGLObiekt {};

// Tile sizes: small for the wall, discards and bonus tiles; large for hands and melds.
inline constexpr double MALY_X = 0.225, MALY_Y = 0.105, MALY_Z = 0.3;
inline constexpr double DUZY_X = 0.3, DUZY_Y = 0.14, DUZY_Z = 0.4;
