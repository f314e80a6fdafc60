#pragma once
// Where the table's OpenGL panel sits on the main window and when its context is made.
// A window holding the panel can only be shown where OpenGL works: Qt's offscreen platform
// has none (and Qt 6.4 crashes there), so tests that show the main window run under Xvfb.
#include <QPoint>
#include <QSize>

class QOpenGLWidget;

// Where the 1024 x 768 panel sits on a screen of the given size: centred, the halves
// rounded down, so a screen smaller than the panel gives negative coordinates.
QPoint PolozeniePaneluGL(QSize ekran);

// Makes the panel's context now rather than at its first show, so that the table's set-up
// (textures and their error messages) happens at start-up. Needs the main window to have
// been shown with the panel visible once: only then can the window compose OpenGL.
void UtworzKontekstGL(QOpenGLWidget& panel);
