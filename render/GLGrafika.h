#pragma once
// The table scene: its texture slots, its objects (floor, table, frame, arrow, compass and
// one box per tile), the camera, the button rectangles and the fields through which the
// engine and the table input talk to the drawing. Inicjuj prepares it for the profile's
// look before a hand; Rysuj draws a whole frame on demand.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "render/Kamera.h"
#include "render/Nakladka.h"
#include "render/ObiektyGL.h"
#include "render/Przyciski.h"
#include "engine/Rozgrywka.h"
#include "render/TeksturyStolu.h"
#include "render/UkladStolu.h"
#include "engine/Ustawienia.h"
#include "render/Wyglad.h"
#include "engine/play/Zaznaczenie.h"

class KPanelRozgrywkiGL;

inline constexpr int SZEROKOSC_STOLU = 1024;
inline constexpr int WYSOKOSC_STOLU = 768;

class KGLGrafika {
public:
    // Create: the objects with their sizes; every other number starts at 0. The scene
    // reads the record, the engine's settings and the profile's look, and shares the
    // table's selection (glOdrzucany, glNajechany) with the engine and the table input;
    // the main window owns all four and keeps them alive as long as the scene.
    KGLGrafika(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, const KWygladStolu& wyglad,
               KZaznaczenie& zaznaczenie);

    // Camera, object textures, 144 fresh tile boxes, button rectangles, and no tile chosen.
    void Inicjuj();
    // Draws one frame now: recomputes the button states, and when the panel is shown
    // repaints it at once, so the depth buffer and the boxes picking reads are this frame's.
    void Rysuj();
    // The panel the frame is drawn into (the GL widget calls it from paintGL).
    void UstawPanel(KPanelRozgrywkiGL* panel) { panel_ = panel; }

    // The GL frame, with the panel's context current: 3D pass, then the overlay. Leaves
    // the projection = frustum x camera and the model matrix identity for picking.
    // When the framebuffer still holds the previous frame and only overlay pictures changed
    // (a clock's tick), only their rectangles are drawn again: the same passes, cut to
    // those rectangles, so the picture is the one a full frame would give.
    void RysujKlatke(int szerokosc, int wysokosc);
    // The framebuffer no longer holds the last frame (a new context or size): the next
    // frame is drawn whole.
    void ZapomnijKlatke() { poprzednia_.reset(); }
    // A new context holds none of the old one's names.
    void NowyKontekst() {
        poprzednia_.reset();
        teksturaSceny_ = 0;
        rozmiarTeksturySceny_ = {0, 0};
    }
    // Rectangles (panel pixels, y down) the last frame drew; the whole panel for a full one.
    const std::vector<KProstokat>& OstatnioRysowane() const { return ostatnioRysowane_; }

    // 2D-pass primitives, in panel pixels (context current).
    void RysujProstokat(int x, int y, int w, int h, KluczTekstury tekstura, int razy) const;
    void RysujTekst(const QString& tekst, int x, int y, const QString& zestaw) const;
    static int SzerokoscTekstu(const QString& tekst) { return ::SzerokoscTekstu(tekst); }

    // The frame model without GL: positions every box the frame draws and builds the
    // overlay list. RysujKlatke draws exactly this.
    KKlatkaStolu UlozKamienie();
    std::vector<KElementNakladki> Nakladka() const;
    // The full transform of the 3D pass (projection x model), which picking un-projects.
    Macierz MacierzSceny() const { return MacierzRzutu(kamera); }

    // True for a texture of a look other than the chosen one (another cloth, rule-set
    // frame, tile style or tile colour): it is loaded only once a look needs it.
    bool CzyTeksturaInnegoWygladu(KluczTekstury klucz) const;
    // A texture of the chosen look is not loaded yet.
    bool CzyBrakujeTekstur() const;

    // Texture slots (keys) and their GL names, filled by GLInit.
    KTeksturyStolu tekstury;
    KNazwyGL nazwyGL;

    KProstokatyPrzyciskow glPrzyciski{};  // glPrzyciskiX/Y/W/H
    KGLRamka glRamka;
    KGLObiekt glPlansza;
    KGLObiekt glPodloga;
    KGLObiekt glStrzalka;
    KKamienieGL glKamienie;
    KGLKompas glKompas;
    KKamera kamera;

    // glOdrzucany: the hand tile chosen for discarding; glNajechany: a tile left out of
    // the discard and bonus groups; -1 for none.
    KZaznaczenie& zaznaczenie;
    float swX = 0, swY = 0, swZ = 0;  // light position, set by GLInit

    // Button states in button order (0 normal, 1 under the pointer, 2 disabled); the
    // table input keeps them and recomputes them in aktywujPrzyciski before each frame.
    KStanyPrzyciskow glStany{};
    std::function<void()> aktywujPrzyciski;

private:
    void RysujTrojwymiar(const KKlatkaStolu& klatka) const;
    void RysujTrojwymiarIZapamietaj(const KKlatkaStolu& klatka, int szerokosc, int wysokosc);
    void PrzywrocTrojwymiar(int szerokosc, int wysokosc) const;
    void RysujNakladke(const std::vector<KElementNakladki>& nakladka, int szerokosc, int wysokosc) const;

    // What the framebuffer shows: everything a frame is drawn from.
    struct KStanKlatki {
        KKlatkaStolu klatka;
        std::vector<KElementNakladki> nakladka;
        KKamera kamera;
        KGLObiekt plansza, podloga, strzalka;
        std::vector<unsigned> nazwy;
        int szerokosc = 0, wysokosc = 0;
    };
    std::optional<KStanKlatki> poprzednia_;
    unsigned teksturaSceny_ = 0;  // the last 3D pass, in the current context
    std::pair<int, int> rozmiarTeksturySceny_{0, 0};
    std::vector<KProstokat> ostatnioRysowane_;

    const KRozgrywka& rozgrywka_;
    const KUstawienia& ustawienia_;
    const KWygladStolu& wyglad_;
    KPanelRozgrywkiGL* panel_ = nullptr;
    // Tile faces of a frame gathered by texture, so the tiles go to GL in a few batches.
    struct KPaczka {
        unsigned tekstura = 0;
        std::vector<float> wierzcholki;  // x y z per corner
        std::vector<float> wspolrzedne;  // s t per corner
    };
    mutable std::vector<KPaczka> paczki_;
};

// Position 0..41 of a tile kind in the canonical order; -1 for anything else.
int IndeksNazwyKamienia(std::string_view rodzaj);
