/*
 * Computes, for each frame, where every tile lies from the game record. UlozKlatke works out the
 * seat rotation and builds an Uklad helper holding references to the record, the tile boxes and
 * the frame. It runs the helper's groups (the wall, each hand with its melds, the dead discards,
 * the bonus tiles), then places the current discard, the tile chosen for discarding and the arrow.
 * Each group sets boxes through Poloz and appends the tile number with a copy of its box, so the
 * drawing order is the call order. StronaStolu maps seats to sides, so one layout per side serves
 * whichever seat sits there.
 */
#include "render/UkladStolu.h"

#include <charconv>
#include <exception>
#include <string>

#include "engine/play/Miejsca.h"
#include "engine/Uklad.h"
#include "render/Wyglad.h"

namespace {

// riichi and japonski play without bonus tiles
bool CzyPremiowe(TypMahjonga typ) { return typ == TypMahjonga::chinski || typ == TypMahjonga::hongkong; }

// Range checks applied to every tile number and seat read from the record before it indexes an
// array.
bool CzyKamien(int nr) { return nr >= 0 && nr < LICZBA_KAMIENI; }
bool CzyGracz(int nr) { return nr >= 0 && nr < LICZBA_GRACZY; }

// u and v are distances from ROG_STOLU and are added to both the x and the z corner; duzy selects
// the hand size rather than the small size used for the wall, dead and bonus tiles.
void Poloz(KGLKamien& k, double u, double y, double v, int rX, int rY, int rZ, bool duzy) {
    if (duzy)
        k.UstawRozmiar(DUZY_X, DUZY_Y, DUZY_Z);
    else
        k.UstawRozmiar(MALY_X, MALY_Y, MALY_Z);
    k.UstawPolozenie(ROG_STOLU + u, y, ROG_STOLU + v);
    k.UstawObrot(rX, rY, rZ);
}

// Per-frame layout state. glOdrzucany is left out of the hand rows and glNajechany out of the dead
// and bonus rows; the record and the boxes are read and written through references.
struct Uklad {
    const KRozgrywka& r;
    const KWygladStolu& wyglad;
    int przesuniecie;
    int nrWiodacego;
    int glOdrzucany;
    int glNajechany;
    KKamienieGL& kamienie;
    KKlatkaStolu& klatka;

    // Copies the box as it is now; later changes to kamienie[nr] do not alter this frame entry.
    void Rysuj(int nr) { klatka.kamienie.push_back({nr, kamienie[nr]}); }

    void Mur() {
        for (int i = 0; i < LICZBA_KAMIENI; ++i) {
            if (r.kamienie[i].stan != Stan::mur) continue;
            // Tiles 0 to 35 form the first wall side, 36 to 71 the next, and so on, rotated like
            // the seats.
            const int strona = StronaStolu(i / 36, przesuniecie);
            // Integer division happens before the conversion, so two tiles share each stack
            // position. Tile 41 gets side index 1, q 2, and y 0 because it is odd; on side 1 that
            // puts it at u 5.3825, v 1.665.
            const double q = (i % 36) / 2;
            const double y = i % 2 == 0 ? 0.105 : 0.0;
            double u = 0, v = 0;
            int rY = 0;
            switch (strona) {
                case 0:
                    u = 1.205 + 0.23 * q;
                    v = 1.4;
                    rY = 180;
                    break;
                case 1:
                    u = 5.3825;
                    v = 1.205 + 0.23 * q;
                    rY = 270;
                    break;
                case 2:
                    u = 5.5775 - 0.23 * q;
                    v = 5.3825;
                    rY = 0;
                    break;
                default:
                    u = 1.4;
                    v = 5.5775 - 0.23 * q;
                    rY = 90;
                    break;
            }
            Poloz(kamienie[i], u, y, v, 0, rY, 180, false);
            Rysuj(i);
        }
    }

    void Reka(int gracz) {
        const KGracz& g = r.gracze[gracz];
        const int strona = StronaStolu(gracz, przesuniecie);
        // Lays out slots 0 to n-1, where n is the concealed count, so concealed tiles are expected
        // to fill the front of reka.
        const int n = g.LiczZakryte(r.kamienie);
        for (int j = 0; j < n && j < SLOTY_REKI; ++j) {
            const int nr = g.reka[j];
            if (!CzyKamien(nr)) continue;
            double u = 0, v = 0, y = 0.15;
            int rX = 270, rZ = 0;
            // Side 2 (the near one) stands upright facing the viewer at y 0; the other sides lie
            // tipped by rX 270 at y 0.15. Tiles are 0.31 apart.
            switch (strona) {
                case 0:
                    u = 5.39 - 0.31 * j;
                    v = 0.9;
                    rZ = 180;
                    break;
                case 1:
                    u = 5.85;
                    v = 5.39 - 0.31 * j;
                    rZ = 90;
                    break;
                case 2:
                    u = 1.3 + 0.31 * j;
                    v = 5.95;
                    y = 0;
                    rX = 0;
                    break;
                default:
                    u = 0.86;
                    v = 1.3 + 0.31 * j;
                    rZ = 270;
                    break;
            }
            // The leading seat's just-received tile is set at 0.14.
            if (gracz == nrWiodacego && nr == r.otrzymany) y = 0.14;
            Poloz(kamienie[nr], u, y, v, rX, 0, rZ, true);
            // The chosen tile still gets its box here; UlozKlatke draws it at the end with its
            // raised sY.
            if (nr != glOdrzucany) Rysuj(nr);
        }
        // Melds continue the row at position n, right after the concealed tiles.
        Uklady(gracz, strona, n);
    }

    // The melds continue the hand's row. The winner's pair is drawn like any meld: its
    // tiles are exposed and no longer counted with the concealed ones.
    void Uklady(int gracz, int strona, int p) {
        const KGracz& g = r.gracze[gracz];
        std::vector<std::string> numery;
        for (int s = 0; s < SLOTY_UKLADOW; ++s) {
            const KUklad& uklad = g.ukladyOdkryte[s];
            if (uklad.kamienie.empty()) continue;
            const bool kong = TypUkladu(uklad.kamienie) == UKLAD_KONG;
            // A kong stored as concealed is drawn turned over.
            const int rZ = kong && uklad.typ == Stan::zakr ? 180 : 0;
            g.ZnajdzNumeryOdkrytegoUkladu(r.kamienie, s, numery);
            for (std::size_t m = 0; m < numery.size(); ++m) {
                int nr = -1;
                // If parsing fails, nr stays -1 and the range check skips the entry.
                std::from_chars(numery[m].data(), numery[m].data() + numery[m].size(), nr);
                if (!CzyKamien(nr)) continue;
                double y = 0;
                // A kong's third tile takes the previous position, raised, so it sits on the
                // second. Starting at p 5: the tiles go to 5, 6, 6 raised and 7, and the next meld
                // starts at 8.
                if (kong && m == 2) {
                    --p;
                    y = 0.14;
                }
                double u = 0, v = 0;
                int rY = 0;
                switch (strona) {
                    case 0:
                        // Meld positions start 0.1 further along than hand positions for the same
                        // p, leaving a gap after the hand.
                        u = 5.29 - 0.31 * p;
                        v = 0.9;
                        rY = 180;
                        break;
                    case 1:
                        u = 5.85;
                        v = 5.29 - 0.31 * p;
                        rY = 270;
                        break;
                    case 2:
                        u = 1.4 + 0.31 * p;
                        v = 5.95;
                        rY = 0;
                        break;
                    default:
                        u = 0.86;
                        v = 1.4 + 0.31 * p;
                        rY = 90;
                        break;
                }
                Poloz(kamienie[nr], u, y, v, 0, rY, rZ, true);
                Rysuj(nr);
                ++p;
            }
        }
    }

    void Martwe() {
        std::array<int, LICZBA_GRACZY> ile{};
        for (int e = 0; e < LICZBA_KAMIENI; ++e) {
            const int t = r.martwe[e];
            if (!CzyKamien(t)) continue;
            const int wlasciciel = r.kamienie[t].gracz;
            if (!CzyGracz(wlasciciel)) continue;
            // Each owner's discards are counted in the order of martwe and laid in rows of 10: the
            // 14th (k 13) goes to column 3 of row 1.
            const int k = ile[wlasciciel]++;
            const double c = k % 10, w = k / 10;
            double u = 0, v = 0;
            int rY = 0;
            switch (StronaStolu(wlasciciel, przesuniecie)) {
                case 0:
                    u = 4.8875 - 0.23 * c;
                    v = 2.42 - 0.305 * w;
                    rY = 180;
                    break;
                case 1:
                    u = 4.4275 + 0.305 * w;
                    v = 4.9175 - 0.23 * c;
                    rY = 270;
                    break;
                case 2:
                    u = 1.93 + 0.23 * c;
                    v = 4.4625 + 0.305 * w;
                    rY = 0;
                    break;
                default:
                    u = 2.31 - 0.305 * w;
                    v = 1.965 + 0.23 * c;
                    rY = 90;
                    break;
            }
            Poloz(kamienie[t], u, 0, v, 0, rY, 0, false);
            if (t != glNajechany) Rysuj(t);
        }
    }

    void Premiowe() {
        for (int gracz = 0; gracz < LICZBA_GRACZY; ++gracz) {
            const int strona = StronaStolu(gracz, przesuniecie);
            for (int s = 0; s < SLOTY_PREMIOWE; ++s) {
                const int nr = r.gracze[gracz].premiowe[s];
                if (!CzyKamien(nr)) continue;
                double u = 0, v = 0;
                int rY = 0;
                switch (strona) {
                    case 0:
                        u = 5.465 - 0.235 * s;
                        // On the far side, the bonus row moves nearer the table in the 2D view.
                        v = CzyWidok2D(wyglad) ? 0.55 : 0.2;
                        rY = 180;
                        break;
                    case 1:
                        u = 6.3;
                        v = 1.3 + 0.235 * s;
                        rY = 270;
                        break;
                    case 2:
                        u = 1.3 + 0.235 * s;
                        v = 6.4;
                        rY = 0;
                        break;
                    default:
                        u = 0.41;
                        v = 1.3 + 0.235 * s;
                        rY = 90;
                        break;
                }
                Poloz(kamienie[nr], u, 0, v, 0, rY, 0, false);
                if (nr != glNajechany) Rysuj(nr);
            }
        }
    }
};

}  // namespace

// The double modulo keeps the side in 0..3 for negative sums: seat 0 with przesuniecie -1 gives 3.
int StronaStolu(int gracz, int przesuniecie) { return ((gracz + przesuniecie) % 4 + 4) % 4; }

KKlatkaStolu UlozKlatke(const KRozgrywka& r, const KUstawienia& ustawienia, const KWygladStolu& wyglad, int glOdrzucany,
                        int glNajechany, KKamienieGL& kamienie, KGLObiekt& strzalka) {
    KKlatkaStolu klatka;
    // Start values passed to LiczPrzesuniecieWiodacego, which fills both by reference.
    int przesuniecie = 0, nrWiodacego = 2;
    LiczPrzesuniecieWiodacego(ustawienia, przesuniecie, nrWiodacego);
    Uklad uklad{r, wyglad, przesuniecie, nrWiodacego, glOdrzucany, glNajechany, kamienie, klatka};

    // A record from a file or the network may still hold a bad entry the checks here do not
    // see (the model's own look-ups refuse it by throwing): it ends only its own group.
    const auto grupa = [](auto&& krok) {
        try {
            krok();
        } catch (const std::exception&) {}
    };
    grupa([&] { uklad.Mur(); });
    // Each seat's hand is its own group, so one bad seat does not hide the others.
    for (int gracz = 0; gracz < LICZBA_GRACZY; ++gracz) grupa([&] { uklad.Reka(gracz); });
    grupa([&] { uklad.Martwe(); });
    if (CzyPremiowe(ustawienia.setTypMahjonga)) grupa([&] { uklad.Premiowe(); });

    // The current discard goes to a fixed spot near the table's centre, not measured from the
    // corner. It is appended after every group, so it draws last, and it also appears wherever a
    // group drew it.
    if (CzyKamien(r.odrzucony)) {
        KGLKamien& k = kamienie[r.odrzucony];
        k.UstawRozmiar(DUZY_X, DUZY_Y, DUZY_Z);
        k.UstawPolozenie(-0.15, 0, -0.2);
        k.UstawObrot(0, 0, 0);
        klatka.kamienie.push_back({r.odrzucony, k});
    }
    // The chosen tile keeps the position Reka gave it, or its last values if no hand placed it,
    // and only its height is raised.
    if (CzyKamien(glOdrzucany) && glOdrzucany != r.odrzucony) {
        KGLKamien& k = kamienie[glOdrzucany];
        k.UstawRozmiar(DUZY_X, DUZY_Y, DUZY_Z);
        k.sY = 0.14;
        klatka.kamienie.push_back({glOdrzucany, k});
    }
    if (CzyGracz(r.aktywnyGracz)) {
        // Arrow placement per side, indexed by StronaStolu of the active seat.
        static constexpr double x[4] = {-0.25, 0.17, -0.25, -0.67};
        static constexpr double z[4] = {-0.72, -0.25, 0.22, -0.25};
        static constexpr int rY[4] = {270, 0, 90, 180};
        const int strona = StronaStolu(r.aktywnyGracz, przesuniecie);
        strzalka.UstawPolozenie(x[strona], 0.01, z[strona]);
        strzalka.UstawObrot(0, rY[strona], 0);
        klatka.strzalka = true;
    }
    return klatka;
}
