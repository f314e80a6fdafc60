#pragma once
// The 1024 x 768 GL panel of the table, panRozgrywkaGL of the main window. It loads the
// textures when its context is made (first show, or again after a reparent) and draws the
// scene's frame in paintGL.
#include <QOpenGLWidget>
#include <QStringList>
#include <memory>

#include "LadowanieTekstur.h"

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

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    KGLGrafika& grafika_;
    QString folderZasobow_;
    KKomunikatyOkienkowe okienka_;
    KOdbiorcaKomunikatow* komunikaty_ = &okienka_;
    QStringList brakujace_;
    bool klatkaGotowa_ = false;  // RysujTeraz drew it; the next paintGL only shows it
};
