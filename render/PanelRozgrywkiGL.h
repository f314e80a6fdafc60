#pragma once
// The 1024 x 768 GL panel of the table, panRozgrywkaGL of the main window. It loads the
// textures after its context is made (first show, or again after a reparent): when asked
// (WczytajTekstury) or at the latest before the first frame; it draws the scene's frame in
// paintGL.
#include <QOpenGLWidget>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "LadowanieTekstur.h"
#include "Macierz.h"

class KGLGrafika;

class KPanelRozgrywkiGL : public QOpenGLWidget {
    Q_OBJECT
public:
    // folderZasobow: where the pictures are (the compiled-in resources by default).
    KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic = nullptr, const QString& folderZasobow = QStringLiteral(":/textures"));
    ~KPanelRozgrywkiGL() override;

    // Where the loader's messages go (a message box unless set).
    void UstawKomunikaty(KOdbiorcaKomunikatow* komunikaty) { komunikaty_ = komunikaty; }
    // Draws the frame into the panel's framebuffer now, so the depth buffer and the boxes
    // that picking reads belong to this frame; Qt shows it at its next composition.
    void RysujTeraz();
    // Loads the textures into the current context now, unless they are there already or
    // there is no context yet.
    void WczytajTekstury();
    // With true, the frames Qt asks for on its own (the first show, a resize) only clear the
    // panel until the textures are loaded by WczytajTekstury or RysujTeraz: a hidden panel
    // then costs no texture loading at the window's first show.
    void OdlozTekstury(bool odloz) { odlozTekstury_ = odloz; }
    // Pictures that did not load at the last context set-up.
    const QStringList& BrakujaceTekstury() const { return brakujace_; }

    // The table point under panel pixel (x, y): the depth the last frame left there, back
    // through that frame's matrices. Nothing before the first frame.
    std::optional<Punkt3> PunktEkranuNaSwiat(int x, int y);

    // Pointer moves (true back: a button is under the pointer) and presses of any mouse
    // button, in panel pixels; the table input handles them.
    std::function<bool(int x, int y)> przyRuchuMyszy;
    std::function<void(int x, int y)> przyNacisnieciuMyszy;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    KGLGrafika& grafika_;
    QString folderZasobow_;
    KKomunikatyOkienkowe okienka_;
    KOdbiorcaKomunikatow* komunikaty_ = &okienka_;
    QStringList brakujace_;
    // The textures and GL state of the current context; false until loaded.
    bool czyTekstury_ = false;
    bool odlozTekstury_ = false;
    void ZaladujTeksturyJesliTrzeba();
    bool klatkaGotowa_ = false;  // RysujTeraz drew it; the next paintGL only shows it
    bool czyKlatka_ = false;     // a frame has been drawn since the context was made
};
