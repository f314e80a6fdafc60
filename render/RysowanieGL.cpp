// The GL side of the table: boxes, rectangles and the two passes of a frame. Everything
// here runs with the panel's context current.
#include <GL/gl.h>

#include "render/GLGrafika.h"

namespace {

constexpr std::size_t kKamieniNaPorcje = 16;

struct Naroznik {
    double x, y, z, s, t;
};

void Sciana(unsigned tekstura, const Naroznik (&n)[4]) {
    glBindTexture(GL_TEXTURE_2D, tekstura);
    glBegin(GL_QUADS);
    for (const Naroznik& p : n) {
        glTexCoord2d(p.s, p.t);
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
}

void UstawRzut(const KKamera& k) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-glFrustumSzerokosc, glFrustumSzerokosc, -glFrustumWysokosc, glFrustumWysokosc, glFrustumBlisko,
              glFrustumDaleko);
    glTranslated(k.glKameraPrzesuniecieX, k.glKameraPrzesuniecieY, k.glKameraPrzesuniecieZ);
    glRotated(k.glKameraObrotX, 1, 0, 0);
    glRotated(k.glKameraObrotY, 0, 1, 0);
    glRotated(k.glKameraObrotZ, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

void KGLObiekt::Rysuj(const KNazwyGL& nazwy) const {
    glPushMatrix();
    glTranslated(sX + wX / 2, sY + wY / 2, sZ + wZ / 2);
    glRotated(-rX, 1, 0, 0);
    glRotated(-rY, 0, 1, 0);
    glRotated(-rZ, 0, 0, 1);
    glScaled(wX, wY, wZ);
    glColor3f(1, 1, 1);
    const double R = goraRazy;
    // Corners run clockwise seen from outside: with clockwise front faces and back faces
    // culled, only the faces towards the viewer are drawn.
    Sciana(nazwy[texGora],
           {{-0.5, 0.5, 0.5, 0, 0}, {-0.5, 0.5, -0.5, 0, R}, {0.5, 0.5, -0.5, R, R}, {0.5, 0.5, 0.5, R, 0}});
    Sciana(nazwy[texKrotkiBok],
           {{-0.5, 0.5, 0.5, 1, 1}, {0.5, 0.5, 0.5, 0, 1}, {0.5, -0.5, 0.5, 0, 0}, {-0.5, -0.5, 0.5, 1, 0}});
    Sciana(nazwy[texKrotkiBok],
           {{-0.5, 0.5, -0.5, 0, 1}, {-0.5, -0.5, -0.5, 0, 0}, {0.5, -0.5, -0.5, 1, 0}, {0.5, 0.5, -0.5, 1, 1}});
    Sciana(nazwy[texDlugiBok],
           {{-0.5, 0.5, -0.5, 1, 1}, {-0.5, 0.5, 0.5, 0, 1}, {-0.5, -0.5, 0.5, 0, 0}, {-0.5, -0.5, -0.5, 1, 0}});
    Sciana(nazwy[texDlugiBok],
           {{0.5, 0.5, 0.5, 1, 1}, {0.5, 0.5, -0.5, 0, 1}, {0.5, -0.5, -0.5, 0, 0}, {0.5, -0.5, 0.5, 1, 0}});
    Sciana(nazwy[texDol],
           {{-0.5, -0.5, 0.5, 0, 0}, {0.5, -0.5, 0.5, 1, 0}, {0.5, -0.5, -0.5, 1, 1}, {-0.5, -0.5, -0.5, 0, 1}});
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void KGLGrafika::RysujProstokat(int x, int y, int w, int h, KluczTekstury tekstura, int razy) const {
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, nazwyGL[tekstura]);
    // Texture rows run bottom-up, so the picture stands upright in top-down panel pixels.
    glBegin(GL_QUADS);
    glTexCoord2i(0, razy);
    glVertex2i(x, y);
    glTexCoord2i(razy, razy);
    glVertex2i(x + w, y);
    glTexCoord2i(razy, 0);
    glVertex2i(x + w, y + h);
    glTexCoord2i(0, 0);
    glVertex2i(x, y + h);
    glEnd();
}

void KGLGrafika::RysujTekst(const QString& tekst, int x, int y, const QString& zestaw) const {
    for (const KZnakTekstu& z : UlozTekst(tekst, x, y, zestaw))
        RysujProstokat(z.x, z.y, z.w, z.h, z.zestawC ? tekstury.texZnakiC[z.kod] : tekstury.texZnakiZ[z.kod], 1);
}

void KGLGrafika::RysujTrojwymiar(const KKlatkaStolu& klatka) const {
    glPodloga.Rysuj(nazwyGL);
    glPlansza.Rysuj(nazwyGL);
    // A software renderer keeps a copy of the whole texture state for every texture change
    // until the frame is rasterised (some 20 MB for the tiles' faces): the tiles go in
    // portions, each finished before the next, so that only one portion's copies are held.
    std::size_t n = 0;
    for (const KRysowanyKamien& k : klatka.kamienie) {
        k.pudlo.Rysuj(nazwyGL);
        if (++n % kKamieniNaPorcje == 0) glFinish();
    }
    if (klatka.strzalka) glStrzalka.Rysuj(nazwyGL);
}

namespace {

// The overlay rectangles that differ between two frames' lists, a pixel wider each way.
std::vector<KProstokat> ZmienioneProstokaty(const std::vector<KElementNakladki>& stare,
                                            const std::vector<KElementNakladki>& nowe) {
    std::vector<KProstokat> zmienione;
    auto dodaj = [&](const KElementNakladki& e) {
        if (e.w > 0 && e.h > 0) zmienione.push_back({e.x - 1, e.y - 1, e.w + 2, e.h + 2});
    };
    const std::size_t wspolne = std::min(stare.size(), nowe.size());
    for (std::size_t i = 0; i < wspolne; ++i)
        if (!(stare[i] == nowe[i])) {
            dodaj(stare[i]);
            dodaj(nowe[i]);
        }
    for (std::size_t i = wspolne; i < stare.size(); ++i) dodaj(stare[i]);
    for (std::size_t i = wspolne; i < nowe.size(); ++i) dodaj(nowe[i]);
    return zmienione;
}

}  // namespace

void KGLGrafika::RysujTrojwymiarIZapamietaj(const KKlatkaStolu& klatka, int szerokosc, int wysokosc) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_1D);
    UstawRzut(kamera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    RysujTrojwymiar(klatka);

    // The 3D pass is kept in a texture of the panel's size, so that a frame that changes
    // only overlay pictures puts back the scene under them without drawing it again.
    if (teksturaSceny_ == 0) glGenTextures(1, &teksturaSceny_);
    glBindTexture(GL_TEXTURE_2D, teksturaSceny_);
    if (rozmiarTeksturySceny_ != std::pair{szerokosc, wysokosc}) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, szerokosc, wysokosc, 0);
        rozmiarTeksturySceny_ = {szerokosc, wysokosc};
    } else {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, szerokosc, wysokosc);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void KGLGrafika::PrzywrocTrojwymiar(int szerokosc, int wysokosc) const {
    // Texel for pixel: the colours come back as they were; the depth buffer is untouched.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0, szerokosc, 0, wysokosc, -1, 1);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, teksturaSceny_);
    glBegin(GL_QUADS);
    glTexCoord2i(0, 0);
    glVertex2i(0, 0);
    glTexCoord2i(1, 0);
    glVertex2i(szerokosc, 0);
    glTexCoord2i(1, 1);
    glVertex2i(szerokosc, wysokosc);
    glTexCoord2i(0, 1);
    glVertex2i(0, wysokosc);
    glEnd();
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void KGLGrafika::RysujNakladke(const std::vector<KElementNakladki>& nakladka, int szerokosc, int wysokosc) const {
    // The overlay: panel pixels, y downwards; no depth test, so it writes no depth and
    // picking sees only the 3D scene. Culling stays on: the quads run clockwise on screen.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0, szerokosc, wysokosc, 0, -1, 1);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_LIGHTING);
    for (const KElementNakladki& e : nakladka) RysujProstokat(e.x, e.y, e.w, e.h, e.tekstura, e.razy);
}

void KGLGrafika::RysujKlatke(int szerokosc, int wysokosc) {
    if (aktywujPrzyciski) aktywujPrzyciski();
    KStanKlatki stan{UlozKamienie(), Nakladka(),          kamera,    glPlansza, glPodloga,
                     glStrzalka,     nazwyGL.Wszystkie(), szerokosc, wysokosc};

    const bool tylkoNakladka = poprzednia_ && poprzednia_->klatka == stan.klatka &&
                               poprzednia_->kamera == stan.kamera && poprzednia_->plansza == stan.plansza &&
                               poprzednia_->podloga == stan.podloga && poprzednia_->strzalka == stan.strzalka &&
                               poprzednia_->nazwy == stan.nazwy && poprzednia_->szerokosc == szerokosc &&
                               poprzednia_->wysokosc == wysokosc;
    if (tylkoNakladka) {
        ostatnioRysowane_ = ZmienioneProstokaty(poprzednia_->nakladka, stan.nakladka);
        glEnable(GL_SCISSOR_TEST);
        std::vector<KElementNakladki> wProstokacie;
        for (const KProstokat& p : ostatnioRysowane_) {
            // GL counts rows from the bottom.
            glScissor(p.x, wysokosc - p.y - p.h, p.w, p.h);
            PrzywrocTrojwymiar(szerokosc, wysokosc);
            // Only the pictures that reach into the rectangle can change its pixels; they are
            // drawn in the list's order.
            wProstokacie.clear();
            for (const KElementNakladki& e : stan.nakladka)
                if (e.x < p.x + p.w && p.x < e.x + e.w && e.y < p.y + p.h && p.y < e.y + e.h) wProstokacie.push_back(e);
            RysujNakladke(wProstokacie, szerokosc, wysokosc);
        }
        glDisable(GL_SCISSOR_TEST);
    } else {
        ostatnioRysowane_ = {{0, 0, szerokosc, wysokosc}};
        RysujTrojwymiarIZapamietaj(stan.klatka, szerokosc, wysokosc);
        RysujNakladke(stan.nakladka, szerokosc, wysokosc);
    }
    poprzednia_ = std::move(stan);

    UstawRzut(kamera);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glFlush();
}
