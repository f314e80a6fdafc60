#pragma once
// The 1024 x 768 GL panel of the table, panRozgrywkaGL of the main window. The table is
// drawn with its own OpenGL context into an off-screen framebuffer; what a frame changed
// is read back into a picture that the panel paints like any other widget. The main
// window so stays a plain raster window: a clock's tick repaints and sends to the screen
// only the clock's rectangle, and the start menu needs no OpenGL at all.
// The context is made at the first call that needs it (WczytajTekstury, RysujTeraz, a
// paint, makeCurrent); the textures are loaded then, or at the latest before the first
// frame.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "render/LadowanieTekstur.h"
#include "render/Macierz.h"

class KGLGrafika;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class KPanelRozgrywkiGL : public QWidget {
    Q_OBJECT
public:
    // folderZasobow: where the pictures are (the compiled-in resources by default).
    KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic = nullptr,
                      const QString& folderZasobow = QStringLiteral(":/textures"));
    ~KPanelRozgrywkiGL() override;

    // Where the loader's messages go (a message box unless set).
    void UstawKomunikaty(KOdbiorcaKomunikatow* komunikaty) { komunikaty_ = komunikaty; }
    // Draws the frame into the panel's framebuffer now, so the depth buffer and the boxes
    // that picking reads belong to this frame; the rectangles it changed are repainted.
    void RysujTeraz();
    // Loads the textures into the context now (making it first), unless they are there
    // already or no context can be made.
    void WczytajTekstury();
    // With true, the frames the panel draws on its own (a paint before any frame) only
    // clear the panel until the textures are loaded by WczytajTekstury or RysujTeraz.
    void OdlozTekstury(bool odloz) { odlozTekstury_ = odloz; }
    // Pictures that did not load at the last context set-up.
    const QStringList& BrakujaceTekstury() const { return brakujace_; }

    // The context, made on first need; null until then or when OpenGL is not available.
    QOpenGLContext* context() const { return kontekst_.get(); }
    // Makes the context (if need be) and makes it current with the panel's framebuffer
    // bound and the viewport over it; false when there is no OpenGL.
    bool makeCurrent();
    void doneCurrent();
    bool isValid() const { return kontekst_ != nullptr; }
    // The panel's picture as the last frame left it, drawing a frame first when the
    // table changed since (an empty picture without OpenGL).
    QImage grabFramebuffer();

    // The table point under panel pixel (x, y): the depth the last frame left there, back
    // through that frame's matrices. Nothing before the first frame.
    std::optional<Punkt3> PunktEkranuNaSwiat(int x, int y);

    // Pointer moves (true back: a button is under the pointer) and presses of any mouse
    // button, in panel pixels; the table input handles them.
    std::function<bool(int x, int y)> przyRuchuMyszy;
    std::function<void(int x, int y)> przyNacisnieciuMyszy;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    KGLGrafika& grafika_;
    QString folderZasobow_;
    KKomunikatyOkienkowe okienka_;
    KOdbiorcaKomunikatow* komunikaty_ = &okienka_;
    QStringList brakujace_;
    std::unique_ptr<QOpenGLContext> kontekst_;
    std::unique_ptr<QOffscreenSurface> powierzchnia_;
    std::unique_ptr<QOpenGLFramebufferObject> bufor_;
    bool czyProbaKontekstu_ = false;  // a failed attempt is not repeated
    // The framebuffer's pixels, top row first, as the panel paints them.
    QImage obraz_;
    // The textures and GL state of the current context; false until loaded.
    bool czyTekstury_ = false;
    bool odlozTekstury_ = false;
    bool klatkaGotowa_ = false;  // the picture holds the table as it is; a paint only shows it
    bool czyKlatka_ = false;     // a frame has been drawn since the context was made

    bool UtworzKontekst();
    void ZaladujTeksturyJesliTrzeba();
    // Draws a frame (as a paint asks for it) with the context current; the region it changed.
    QRegion RysujKlatke();
    // Copies the rectangles the last frame drew from the framebuffer into the picture.
    QRegion OdczytajRysowane();
};
