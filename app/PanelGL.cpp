#include "app/PanelGL.h"

#include "render/GLGrafika.h"

namespace {

// Rounds towards minus infinity, unlike the built-in division.
int PolowaWDol(int x) { return x >= 0 ? x / 2 : -((-x + 1) / 2); }

}  // namespace

QPoint PolozeniePaneluGL(QSize ekran) {
    return {PolowaWDol(ekran.width() - SZEROKOSC_STOLU), PolowaWDol(ekran.height() - WYSOKOSC_STOLU)};
}
