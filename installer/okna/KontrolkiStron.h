#pragma once
// The controls the wizard's pages are made of: labels, check boxes framed in a colour and
// flat buttons in the window's font.
#include <QCheckBox>
#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;

// A label of plain text at miejsce; one with the property "samaRozmiar" takes the size of
// its text (see UstawTekst).
QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QFont& czcionka, bool zawijaj = false);
void UstawTekst(QLabel* etykieta, const QString& tekst);

// A flat button in the window's font.
QPushButton* PrzyciskStrony(QWidget* rodzic, const QString& nazwa, QRect miejsce);

// A check box whose indicator wears a frame of the given colour.
class PoleWyboru : public QCheckBox {
public:
    PoleWyboru(QWidget* rodzic, const QString& nazwa, QPoint miejsce, QColor ramka);

protected:
    // Enter is the wizard's Next, never a press of the box (Space ticks it).
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void keyReleaseEvent(QKeyEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QColor ramka_;
};
