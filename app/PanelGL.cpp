#include "PanelGL.h"

namespace {

// Rounds towards minus infinity, unlike the built-in division.
int PolowaWDol(int x)
{
    return x >= 0 ? x / 2 : -((-x + 1) / 2);
}

} // namespace

QSurfaceFormat FormatGL()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

QPoint PolozeniePaneluGL(QSize ekran)
{
    return {PolowaWDol(ekran.width() - szerokoscPaneluGL), PolowaWDol(ekran.height() - wysokoscPaneluGL)};
}

TPanelRozgrywkaGL::TPanelRozgrywkaGL(QWidget* rodzic) : QOpenGLWidget(rodzic)
{
    setObjectName("panRozgrywkaGL");
    setFixedSize(szerokoscPaneluGL, wysokoscPaneluGL);
}

void TPanelRozgrywkaGL::UtworzKontekst()
{
    // Rendering one frame off screen is the public way to make the widget create its context.
    if (!kontekstGotowy_)
        grabFramebuffer();
}

void TPanelRozgrywkaGL::initializeGL()
{
    initializeOpenGLFunctions();
    kontekstGotowy_ = true;
}

void TPanelRozgrywkaGL::paintGL()
{
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
