#include "PanelRozgrywkiGL.h"

#include <GL/gl.h>

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "GLGrafika.h"
#include "GLInit.h"
#include "Pikowanie.h"

KPanelRozgrywkiGL::KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic, const QString& folderZasobow)
    : QOpenGLWidget(rodzic), grafika_(grafika), folderZasobow_(folderZasobow) {
    setFormat(UstawTrybPikseli());
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    // A frame drawn by RysujTeraz must survive until Qt composes it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // Hover and choosing a tile by pointing need moves without a pressed button; the keys
    // belong to the main window.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    grafika_.UstawPanel(this);
}

KPanelRozgrywkiGL::~KPanelRozgrywkiGL() { grafika_.UstawPanel(nullptr); }

void KPanelRozgrywkiGL::initializeGL() {
    czyKlatka_ = false;
    czyTekstury_ = false;
    grafika_.NowyKontekst();
}

void KPanelRozgrywkiGL::resizeGL(int, int) { grafika_.ZapomnijKlatke(); }

void KPanelRozgrywkiGL::ZaladujTeksturyJesliTrzeba() {
    if (!czyTekstury_) {
        czyTekstury_ = true;
        brakujace_ = GLInit(grafika_, KZasobyTekstur(folderZasobow_), *komunikaty_);
        return;
    }
    // A look chosen since needs its own cloth, frame or tiles.
    if (grafika_.CzyBrakujeTekstur())
        brakujace_ << DoladujTekstury(grafika_, KZasobyTekstur(folderZasobow_), *komunikaty_);
}

void KPanelRozgrywkiGL::WczytajTekstury() {
    if (!isValid() || czyTekstury_) return;
    makeCurrent();
    ZaladujTeksturyJesliTrzeba();
    doneCurrent();
}

void KPanelRozgrywkiGL::RysujTeraz() {
    if (!isValid()) {  // no context yet: the first paint draws
        update();
        return;
    }
    makeCurrent();
    ZaladujTeksturyJesliTrzeba();
    grafika_.RysujKlatke(width(), height());
    doneCurrent();
    klatkaGotowa_ = true;
    czyKlatka_ = true;
    update();
}

void KPanelRozgrywkiGL::paintGL() {
    if (klatkaGotowa_) {
        klatkaGotowa_ = false;
        return;
    }
    if (odlozTekstury_ && !czyTekstury_) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        grafika_.ZapomnijKlatke();
        return;
    }
    ZaladujTeksturyJesliTrzeba();
    grafika_.RysujKlatke(width(), height());
    czyKlatka_ = true;
}

std::optional<Punkt3> KPanelRozgrywkiGL::PunktEkranuNaSwiat(int x, int y) {
    if (!isValid() || !czyKlatka_) return std::nullopt;
    makeCurrent();
    GLdouble rzut[16], model[16];
    GLint v[4];
    glGetDoublev(GL_PROJECTION_MATRIX, rzut);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetIntegerv(GL_VIEWPORT, v);
    // The viewport and the depth buffer count device pixels; the pointer, logical ones.
    const double skala = devicePixelRatioF();
    const int px = std::clamp(static_cast<int>(std::lround(x * skala)), 0, std::max(v[2] - 1, 0)) + v[0];
    const int wiersz = WierszOkna(static_cast<int>(std::lround(y * skala)), v[3]) + v[1];
    GLfloat glebia = 1;
    glReadPixels(px, wiersz, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &glebia);
    doneCurrent();
    Macierz p{}, m{};
    std::copy(std::begin(rzut), std::end(rzut), p.begin());
    std::copy(std::begin(model), std::end(model), m.begin());
    // The pixel's centre, where its depth was sampled.
    return Odrzutuj(Pomnoz(p, m), {v[0], v[1], v[2], v[3]}, px + 0.5, wiersz + 0.5, glebia);
}

void KPanelRozgrywkiGL::mouseMoveEvent(QMouseEvent* zdarzenie) {
    const QPoint p = zdarzenie->position().toPoint();
    const bool naPrzycisku = przyRuchuMyszy && przyRuchuMyszy(p.x(), p.y());
    setCursor(naPrzycisku ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KPanelRozgrywkiGL::mousePressEvent(QMouseEvent* zdarzenie) {
    const QPoint p = zdarzenie->position().toPoint();
    if (przyNacisnieciuMyszy) przyNacisnieciuMyszy(p.x(), p.y());
}
