#pragma once
// The game setup screen's background: the window with the captions of its option groups
// and the recessed plates the controls sit on.
#include <QImage>
#include <QSize>
#include <QString>

QImage RysujEkranUstawien(QSize rozmiar, const QString& tytul);
