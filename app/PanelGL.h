#pragma once
// Where the table's OpenGL panel sits on the main window.
#include <QPoint>
#include <QSize>

// Where the 1024 x 768 panel sits on a screen of the given size: centred, the halves
// rounded down, so a screen smaller than the panel gives negative coordinates.
QPoint PolozeniePaneluGL(QSize ekran);
