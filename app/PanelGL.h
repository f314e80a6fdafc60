#pragma once
// The table's OpenGL surface: a fixed 1024 x 768 panel of the main window, hidden until play.
// A window holding it can only be shown where OpenGL works: Qt's offscreen platform has none
// (and Qt 6.4 crashes there), so tests that show the main window run under Xvfb.
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPoint>
#include <QSize>
#include <QSurfaceFormat>

inline constexpr int szerokoscPaneluGL = 1024;
inline constexpr int wysokoscPaneluGL = 768;

// The context the table is drawn with: fixed-function OpenGL (a compatibility profile), RGBA8,
// 16-bit depth, double buffered. It must be the default format before the application exists.
QSurfaceFormat FormatGL();

// Where the panel sits on a screen of the given size: centred, the halves rounded down, so a
// screen smaller than the panel gives negative coordinates.
QPoint PolozeniePaneluGL(QSize ekran);

class TPanelRozgrywkaGL : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit TPanelRozgrywkaGL(QWidget* rodzic);

    // Creates the context now rather than at the first show, so that set-up failures show up
    // at start-up. Needs the main window to have been shown once.
    void UtworzKontekst();
    bool czyKontekstGotowy() const { return kontekstGotowy_; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    bool kontekstGotowy_ = false;
};
