#include "PanelRozgrywkiGL.h"

#include "GLGrafika.h"
#include "GLInit.h"

KPanelRozgrywkiGL::KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic, const QString& folderZasobow)
    : QOpenGLWidget(rodzic), grafika_(grafika), folderZasobow_(folderZasobow) {
    setFormat(UstawTrybPikseli());
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    grafika_.UstawPanel(this);
}

KPanelRozgrywkiGL::~KPanelRozgrywkiGL() { grafika_.UstawPanel(nullptr); }

void KPanelRozgrywkiGL::initializeGL() {
    const KZasobyTekstur zasoby(folderZasobow_);
    brakujace_ = GLInit(grafika_, zasoby, *komunikaty_);
}

void KPanelRozgrywkiGL::paintGL() { grafika_.RysujKlatke(width(), height()); }
