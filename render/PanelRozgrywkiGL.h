#pragma once
// The 1024 x 768 GL panel of the table, panRozgrywkaGL of the main window. It loads the
// textures when its context is made (first show, or again after a reparent) and draws the
// scene's frame in paintGL.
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
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    KGLGrafika& grafika_;
    QString folderZasobow_;
    KKomunikatyOkienkowe okienka_;
    KOdbiorcaKomunikatow* komunikaty_ = &okienka_;
    QStringList brakujace_;
    bool klatkaGotowa_ = false;  // RysujTeraz drew it; the next paintGL only shows it
    bool czyKlatka_ = false;     // a frame has been drawn since the context was made
};
