#pragma once
// The OpenGL set-up of the table panel: the surface format, the fixed GL state and the
// loading of every texture of the scene.
#include <QStringList>
#include <QSurfaceFormat>
#include <cstdint>

#include "render/LadowanieTekstur.h"

class KGLGrafika;

// The panel's pixel mode: RGB 8 bits each and no alpha (a grabbed frame stays opaque),
// depth 16, no stencil, no multisampling (picking reads single depth samples), a
// compatibility context for the fixed pipeline.
QSurfaceFormat UstawTrybPikseli();

// A texture from tight pixel rows (unpack alignment 1); linear filters, modulated by the
// current colour. Width and height are taken as unsigned 16-bit numbers.
unsigned BuildTextureFromPixels(int szerokosc, int wysokosc, bool rgba, const std::uint8_t* piksele);

// Fixed state (clockwise front faces, back faces culled, alpha blending, black clear
// colour, the light) and the scene's textures from the resources: every one but those of
// the looks not chosen (the other cloths, frames, tile styles and colours), which
// DoladujTekstury loads when the look changes to them. A picture that does not load gets
// a flat fallback texture; their names are returned.
QStringList GLInit(KGLGrafika& grafika, const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty);
// Loads the textures the current look needs and the context does not hold yet (context
// current); the names of the pictures that did not load.
QStringList DoladujTekstury(KGLGrafika& grafika, const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty);
