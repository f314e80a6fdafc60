#include "render/PanelRozgrywkiGL.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <malloc.h>

#include "render/GLGrafika.h"
#include "render/GLInit.h"
#include "render/Pikowanie.h"

KPanelRozgrywkiGL::KPanelRozgrywkiGL(KGLGrafika& grafika, QWidget* rodzic, const QString& folderZasobow)
    : QWidget(rodzic), grafika_(grafika), folderZasobow_(folderZasobow) {
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    // The picture covers every pixel: nothing under the panel needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hover and choosing a tile by pointing need moves without a pressed button; the keys
    // belong to the main window.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    grafika_.UstawPanel(this);
}

KPanelRozgrywkiGL::~KPanelRozgrywkiGL() {
    grafika_.UstawPanel(nullptr);
    if (kontekst_ && kontekst_->makeCurrent(powierzchnia_.get())) {
        bufor_.reset();
        kontekst_->doneCurrent();
    }
}

bool KPanelRozgrywkiGL::UtworzKontekst() {
    if (kontekst_) return true;
    if (czyProbaKontekstu_) return false;
    czyProbaKontekstu_ = true;
    auto kontekst = std::make_unique<QOpenGLContext>();
    kontekst->setFormat(UstawTrybPikseli());
    if (!kontekst->create()) return false;
    auto powierzchnia = std::make_unique<QOffscreenSurface>(screen());
    powierzchnia->setFormat(kontekst->format());
    powierzchnia->create();
    if (!powierzchnia->isValid()) return false;
    kontekst_ = std::move(kontekst);
    powierzchnia_ = std::move(powierzchnia);
    czyKlatka_ = false;
    czyTekstury_ = false;
    grafika_.NowyKontekst();
    return true;
}

bool KPanelRozgrywkiGL::makeCurrent() {
    if (!UtworzKontekst() || !kontekst_->makeCurrent(powierzchnia_.get())) return false;
    const qreal skala = devicePixelRatioF();
    const QSize rozmiar(static_cast<int>(std::lround(width() * skala)),
                        static_cast<int>(std::lround(height() * skala)));
    if (!bufor_ || bufor_->size() != rozmiar) {
        bufor_ = std::make_unique<QOpenGLFramebufferObject>(rozmiar, QOpenGLFramebufferObject::CombinedDepthStencil);
        obraz_ = QImage(rozmiar, QImage::Format_RGB32);
        obraz_.fill(Qt::black);
        obraz_.setDevicePixelRatio(skala);
        // The new framebuffer holds no frame.
        grafika_.ZapomnijKlatke();
        klatkaGotowa_ = false;
    }
    bufor_->bind();
    glViewport(0, 0, rozmiar.width(), rozmiar.height());
    return true;
}

void KPanelRozgrywkiGL::doneCurrent() {
    if (kontekst_) kontekst_->doneCurrent();
}

void KPanelRozgrywkiGL::ZaladujTeksturyJesliTrzeba() {
    if (!czyTekstury_) {
        czyTekstury_ = true;
        brakujace_ = GLInit(grafika_, KZasobyTekstur(folderZasobow_), *komunikaty_);
        // Loading left the files, the decoded pictures and GLU's scaled levels freed in the
        // heap: given back now, before the first frame needs its own memory.
        malloc_trim(0);
        return;
    }
    // A look chosen since needs its own cloth, frame or tiles.
    if (grafika_.CzyBrakujeTekstur())
        brakujace_ << DoladujTekstury(grafika_, KZasobyTekstur(folderZasobow_), *komunikaty_);
}

void KPanelRozgrywkiGL::WczytajTekstury() {
    if (czyTekstury_ || !makeCurrent()) return;
    ZaladujTeksturyJesliTrzeba();
    doneCurrent();
}

QRegion KPanelRozgrywkiGL::OdczytajRysowane() {
    const int w = obraz_.width(), h = obraz_.height();
    QRegion zmienione;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(obraz_.bytesPerLine() / 4));
    for (const KProstokat& p : grafika_.OstatnioRysowane()) {
        const QRect r = QRect(p.x, p.y, p.w, p.h).intersected(QRect(0, 0, w, h));
        if (r.isEmpty()) continue;
        // GL counts rows from the bottom: the rectangle's rows land upside down and are
        // turned over in place.
        uchar* poczatek = obraz_.scanLine(r.y()) + static_cast<qsizetype>(r.x()) * 4;
        glReadPixels(r.x(), h - r.y() - r.height(), r.width(), r.height(), GL_BGRA, GL_UNSIGNED_BYTE, poczatek);
        const std::size_t bajty = static_cast<std::size_t>(r.width()) * 4;
        for (int i = 0, j = r.height() - 1; i < j; ++i, --j)
            std::swap_ranges(obraz_.scanLine(r.y() + i) + r.x() * 4, obraz_.scanLine(r.y() + i) + r.x() * 4 + bajty,
                             obraz_.scanLine(r.y() + j) + r.x() * 4);
        // The framebuffer's alpha means nothing: the panel is opaque.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* wiersz = reinterpret_cast<quint32*>(obraz_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) wiersz[x] |= 0xFF000000u;
        }
        const qreal skala = obraz_.devicePixelRatio();
        zmienione += QRectF(QPointF(r.topLeft()) / skala, QSizeF(r.size()) / skala).toAlignedRect();
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return zmienione;
}

QRegion KPanelRozgrywkiGL::RysujKlatke() {
    if (odlozTekstury_ && !czyTekstury_) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        grafika_.ZapomnijKlatke();
        obraz_.fill(Qt::black);
        return rect();
    }
    ZaladujTeksturyJesliTrzeba();
    grafika_.RysujKlatke(obraz_.width(), obraz_.height());
    czyKlatka_ = true;
    return OdczytajRysowane();
}

void KPanelRozgrywkiGL::RysujTeraz() {
    if (!makeCurrent()) {
        update();
        return;
    }
    ZaladujTeksturyJesliTrzeba();
    const QRegion zmienione = RysujKlatke();
    doneCurrent();
    klatkaGotowa_ = true;
    update(zmienione);
}

QImage KPanelRozgrywkiGL::grabFramebuffer() {
    if (!makeCurrent()) return {};
    // As a paint: a frame drawn by RysujTeraz is taken as it is, otherwise one is drawn.
    if (!klatkaGotowa_) RysujKlatke();
    klatkaGotowa_ = false;
    doneCurrent();
    QImage kopia = obraz_.copy();
    kopia.setDevicePixelRatio(1);
    return kopia;
}

void KPanelRozgrywkiGL::paintEvent(QPaintEvent* zdarzenie) {
    const bool tylkoPokaz = klatkaGotowa_;
    klatkaGotowa_ = false;
    if (!tylkoPokaz && makeCurrent()) {
        const QRegion zmienione = RysujKlatke();
        doneCurrent();
        // What the frame changed beyond this paint's region is shown by the next paint.
        const QRegion reszta = zmienione - zdarzenie->region();
        if (!reszta.isEmpty()) {
            klatkaGotowa_ = true;
            update(reszta);
        }
    }
    QPainter malarz(this);
    if (obraz_.isNull()) {
        malarz.fillRect(rect(), Qt::black);
        return;
    }
    malarz.setClipRegion(zdarzenie->region());
    malarz.drawImage(0, 0, obraz_);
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
