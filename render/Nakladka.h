#pragma once
// The flat overlay of a table frame as a list of textured rectangles in panel pixels:
// frame picture, players' panel, prevailing wind, hand number, game clock, move clock,
// compass, shout bubbles and the twelve buttons. The GL pass only draws the list.
#include <array>
#include <vector>

#include "render/Przyciski.h"
#include "engine/Rozgrywka.h"
#include "render/TeksturyStolu.h"
#include "engine/Ustawienia.h"
#include "render/Wyglad.h"

struct KElementNakladki {
    int x = 0, y = 0, w = 0, h = 0;
    KluczTekstury tekstura = 0;
    int razy = 1;  // repeats of the picture
    bool operator==(const KElementNakladki&) const = default;
};

struct KDaneNakladki {
    const KRozgrywka& rozgrywka;
    const KUstawienia& ustawienia;
    const KWygladStolu& wyglad;
    const KTeksturyStolu& tekstury;
    KluczTekstury ramka;  // the frame picture the scene was set up with
    const KProstokatyPrzyciskow& przyciski;
    const KStanyPrzyciskow& stany;  // 0 normal, 1 under the pointer, 2 disabled
};

std::vector<KElementNakladki> ZbudujNakladke(const KDaneNakladki& dane);

// The compass picture 0..3 for the view, or -1 when the near seat has no known wind.
int WariantKompasu(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia);
