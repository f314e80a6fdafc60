#include "PanelRozgrywkiGL.h"

#include "GLGrafika.h"
#include "GLInit.h"

KPanelRozgrywkiGL::KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic, const QString& folderZasobow)
    : QOpenGLWidget(rodzic), grafika_(grafika), folderZasobow_(folderZasobow) {
    setFormat(UstawTrybPikseli());
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    // A frame drawn by RysujTeraz must survive until Qt composes it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    grafika_.UstawPanel(this);
}

KPanelRozgrywkiGL::~KPanelRozgrywkiGL() { grafika_.UstawPanel(nullptr); }

void KPanelRozgrywkiGL::initializeGL() {
    const KZasobyTekstur zasoby(folderZasobow_);
    brakujace_ = GLInit(grafika_, zasoby, *komunikaty_);
}

void KPanelRozgrywkiGL::RysujTeraz() {
    if (!isValid()) {  // no context yet: the first paint draws
        update();
        return;
    }
    makeCurrent();
    grafika_.RysujKlatke(width(), height());
    doneCurrent();
    klatkaGotowa_ = true;
    update();
}

void KPanelRozgrywkiGL::paintGL() {
    if (klatkaGotowa_) {
        klatkaGotowa_ = false;
        return;
    }
    grafika_.RysujKlatke(width(), height());
}
