#pragma once
// The look the wizard's windows share: panels of one colour and flat buttons.
#include <QColor>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// A panel filled with kolor, placed at miejsce.
QWidget* PanelKoloru(QWidget* rodzic, QColor kolor, QRect miejsce = {});

// A flat button in the wizard's colour, lighter under the pointer and with the focus.
QPushButton* PlaskiPrzycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce);
