/*
 * Makes the controls of the wizard's pages. Labels show plain text pinned top-left in a given
 * rectangle, and buttons are flat and use the window's font. Check boxes pass Enter on to their
 * parent and draw a frame of their own colour over their indicator.
 */
#include "installer/okna/KontrolkiStron.h"

#include "installer/okna/Czcionki.h"
#include "installer/okna/Wyglad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace {

// Both the main Return key and the keypad's Enter count.
bool Enter(const QKeyEvent* zdarzenie) {
    return zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter;
}

}  // namespace

QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QFont& czcionka, bool zawijaj) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(nazwa);
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setFont(czcionka);
    etykieta->setGeometry(miejsce);
    etykieta->setWordWrap(zawijaj);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etykieta;
}

void UstawTekst(QLabel* etykieta, const QString& tekst) {
    etykieta->setText(tekst);
    // Only a non-wrapping label marked samaRozmiar resizes to its new text. A wrapping label keeps
    // the rectangle it was given, so its lines wrap inside it.
    if (!etykieta->wordWrap() && etykieta->property("samaRozmiar").toBool()) etykieta->adjustSize();
}

QPushButton* PrzyciskStrony(QWidget* rodzic, const QString& nazwa, QRect miejsce) {
    QPushButton* przycisk = PlaskiPrzycisk(rodzic, nazwa, QString(), miejsce);
    przycisk->setFont(CzcionkaOkna());
    return przycisk;
}

PoleWyboru::PoleWyboru(QWidget* rodzic, const QString& nazwa, QPoint miejsce, QColor ramka)
    : QCheckBox(rodzic), ramka_(ramka) {
    setObjectName(nazwa);
    move(miejsce);
    setFont(CzcionkaOkna());
    setCursor(Qt::PointingHandCursor);
}

void PoleWyboru::keyPressEvent(QKeyEvent* zdarzenie) {
    // Ignoring Enter lets the event travel on to the parent widgets instead of stopping at the
    // box.
    if (Enter(zdarzenie))
        zdarzenie->ignore();
    else
        QCheckBox::keyPressEvent(zdarzenie);
}

void PoleWyboru::keyReleaseEvent(QKeyEvent* zdarzenie) {
    if (Enter(zdarzenie))
        zdarzenie->ignore();
    else
        QCheckBox::keyReleaseEvent(zdarzenie);
}

void PoleWyboru::paintEvent(QPaintEvent* zdarzenie) {
    QCheckBox::paintEvent(zdarzenie);
    QStyleOptionButton opcja;
    initStyleOption(&opcja);
    const QRect wskaznik = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcja, this);
    QPainter malarz(this);
    malarz.setPen(ramka_);
    // The frame is painted after the style's own painting, on top of it. A one-pixel pen covers
    // one pixel more than the rectangle, so a 13 x 13 indicator is drawn as a 12 x 12 rectangle
    // that stays inside it.
    malarz.drawRect(wskaznik.adjusted(0, 0, -1, -1));
}
