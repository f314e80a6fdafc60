/*
 * Sets up GL for the table. It picks the surface format, fixes the blend, cull and light state
 * once per context, and turns decoded pictures into textures. GLInit clears every stored GL name
 * and then calls DoladujTekstury. That function is also called alone after a look changes, and it
 * loads only the textures of the chosen look that hold no name yet. Each loaded picture goes
 * through KLadowarkaTekstur into BuildTextureFromPixels. Every picture that fails shares one
 * fallback texture, and the names of the failed pictures are returned.
 */
#include "render/GLInit.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "render/GLGrafika.h"

QSurfaceFormat UstawTrybPikseli() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    f.setDepthBufferSize(16);
    f.setStencilBufferSize(0);
    f.setSamples(0);
    return f;
}

namespace {

// A power of two has exactly one bit set: 256 & 255 is 0, while 300 & 299 is not.
bool CzyPotegaDwojki(GLsizei n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

unsigned BuildTextureFromPixels(int szerokosc, int wysokosc, bool rgba, const std::uint8_t* piksele) {
    GLuint nazwa = 0;
    glGenTextures(1, &nazwa);
    glBindTexture(GL_TEXTURE_2D, nazwa);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Example: 640 stays 640, while 70000 becomes 4464.
    const GLsizei w = szerokosc & 0xFFFF, h = wysokosc & 0xFFFF;
    // In the legacy GL call, an internal format of 3 means three components, that is RGB.
    const GLint wewnetrzny = rgba ? GL_RGBA : 3;
    const GLenum format = rgba ? GL_RGBA : GL_RGB;
    // Both filters are linear: only the full-size level is sampled, so a picture whose sides
    // are powers of two is loaded as it is, without the smaller levels. Any other picture
    // keeps GLU's own scaling to powers of two, which gives the table its look; of the levels
    // GLU builds only the full-size one is kept.
    if (CzyPotegaDwojki(w) && CzyPotegaDwojki(h)) {
        glTexImage2D(GL_TEXTURE_2D, 0, wewnetrzny, w, h, 0, format, GL_UNSIGNED_BYTE, piksele);
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, wewnetrzny, w, h, format, GL_UNSIGNED_BYTE, piksele);
        GLint sw = 0, sh = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sw);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &sh);
        // If GL reports no size, the mipmapped texture from GLU is kept as it is.
        if (sw > 0 && sh > 0) {
            // Pack alignment 1 makes the read rows tight, matching this buffer of width × height ×
            // channels.
            std::vector<std::uint8_t> poziom(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) *
                                             (rgba ? 4 : 3));
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, poziom.data());
            // 4 is GL's default pack alignment.
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glBindTexture(GL_TEXTURE_2D, 0);
            // A fresh name holds only the full-size level. Deleting the old one drops the smaller
            // levels GLU built.
            glDeleteTextures(1, &nazwa);
            glGenTextures(1, &nazwa);
            glBindTexture(GL_TEXTURE_2D, nazwa);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexImage2D(GL_TEXTURE_2D, 0, wewnetrzny, sw, sh, 0, format, GL_UNSIGNED_BYTE, poziom.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return nazwa;
}

namespace {

// A plain magenta-grey square: a missing picture stands out without breaking the frame.
unsigned TeksturaZastepcza() {
    const std::uint8_t piksele[2 * 2 * 3] = {200, 60, 200, 150, 150, 150, 150, 150, 150, 200, 60, 200};
    return BuildTextureFromPixels(2, 2, false, piksele);
}

}  // namespace

QStringList GLInit(KGLGrafika& g, const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty) {
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 0);

    // The light and material are set as the table always had them; frames draw unlit.
    glEnable(GL_LIGHTING);
    const GLfloat otoczenie[4] = {0.3f, 0.3f, 0.3f, 1}, jedynki[4] = {1, 1, 1, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, otoczenie);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, jedynki);
    glLightfv(GL_LIGHT0, GL_SPECULAR, jedynki);
    g.swX = 0.5f;
    g.swY = 5;
    g.swZ = 30;
    const GLfloat pozycja[4] = {g.swX, g.swY, g.swZ, 1};
    // A w of 1 makes the light positional. GL takes the position through the modelview matrix
    // current at this call.
    glLightfv(GL_LIGHT0, GL_POSITION, pozycja);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, jedynki);
    glMateriali(GL_FRONT, GL_SHININESS, 128);

    // Every key reads 0 afterwards, so all of the chosen look's textures load again, as a new
    // context needs.
    g.nazwyGL.Wyczysc();
    return DoladujTekstury(g, zasoby, komunikaty);
}

QStringList DoladujTekstury(KGLGrafika& g, const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty) {
    KLadowarkaTekstur ladowarka(zasoby, komunikaty, [](const KObraz& o) {
        // The builder's 0 means failure. The loader then leaves the slot at 0.
        return BuildTextureFromPixels(o.szerokosc, o.wysokosc, o.rgba, o.piksele.data());
    });
    QStringList brakujace;
    unsigned zastepcza = 0;
    const auto& nazwy = g.tekstury.nazwy;
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        // Slot i of the name list is key i + 1, and key 0 stays unused.
        const auto klucz = static_cast<KluczTekstury>(i + 1);
        if (g.nazwyGL[klucz] != 0 || g.CzyTeksturaInnegoWygladu(klucz)) continue;
        const QString nazwa = QString::fromStdString(nazwy[i]);
        unsigned slot = 0;
        // A name with an unknown extension loads nothing and leaves slot at 0, so it gets the
        // fallback as well.
        ladowarka.LoadPictureTexture(nazwa, slot, true);
        if (slot == 0) {
            // The fallback is made on the first failure only, and shared by every failed picture
            // of this call.
            if (zastepcza == 0) zastepcza = TeksturaZastepcza();
            slot = zastepcza;
            brakujace << nazwa;
        }
        g.nazwyGL.Ustaw(klucz, slot);
    }
    return brakujace;
}
