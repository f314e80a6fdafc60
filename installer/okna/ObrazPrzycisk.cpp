/*
 * Paints an image button from the picture chosen by its state and by the pointer. A left press and
 * release inside it, or Space or Enter while it has focus, emits klikniety. Pages set the state
 * through UstawStan, which also enables or disables the widget and sets the cursor. Enter and
 * leave events keep the hover and pressed flags that Obraz reads when painting.
 */
#include "installer/okna/ObrazPrzycisk.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ObrazPrzycisk::ObrazPrzycisk(QWidget* rodzic, const QString& nazwa, ObrazyPrzycisku obrazy, QRect miejsce, bool reka)
    : QWidget(rodzic), obrazy_(std::move(obrazy)), reka_(reka) {
    setObjectName(nazwa);
    setGeometry(miejsce);
    if (reka_) setCursor(Qt::PointingHandCursor);
}

void ObrazPrzycisk::PrzezKlawiature() { setFocusPolicy(Qt::StrongFocus); }

void ObrazPrzycisk::UstawStan(StanPrzycisku stan) {
    stan_ = stan;
    podWskaznikiem_ = underMouse();  // a disabled button hears of no pointer coming or going
    // Only a working button takes input, since Qt sends no mouse or key events to a disabled
    // widget; Wstrzymany and Wylaczony buttons therefore cannot be clicked.
    setEnabled(stan == StanPrzycisku::Czynny);
    // The empty slot is part of the skin: no hand over it.
    if (reka_ && stan != StanPrzycisku::Wylaczony)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void ObrazPrzycisk::UstawZwykly(const QPixmap& obraz) {
    obrazy_.zwykly = obraz;
    update();
}

QPixmap ObrazPrzycisk::Obraz() const {
    const auto albo = [](const QPixmap& obraz, const QPixmap& zastepczy) { return obraz.isNull() ? zastepczy : obraz; };
    // A working button disabled with its parent looks held.
    switch (stan_ == StanPrzycisku::Czynny && !isEnabled() ? StanPrzycisku::Wstrzymany : stan_) {
        case StanPrzycisku::Czynny: {
            // Hover falls back to the plain picture, and pressed falls back to whatever hover
            // chose, so a button of one picture shows it in every working case.
            const QPixmap nad = podWskaznikiem_ ? albo(obrazy_.nad, obrazy_.zwykly) : obrazy_.zwykly;
            return wcisniety_ ? albo(obrazy_.wcisniety, nad) : nad;
        }
        case StanPrzycisku::Wylaczony:
            if (!obrazy_.wylaczony.isNull()) return obrazy_.wylaczony;
            [[fallthrough]];
        case StanPrzycisku::Wstrzymany: break;
    }
    QStyleOption opcja;
    opcja.initFrom(this);
    // Held buttons, and disabled ones without a picture of their own, show the plain picture
    // greyed the way the style greys a disabled icon.
    return style()->generatedIconPixmap(QIcon::Disabled, obrazy_.zwykly, &opcja);
}

// Presses never reach the window beneath, which would start moving it.
void ObrazPrzycisk::mousePressEvent(QMouseEvent* zdarzenie) {
    zdarzenie->accept();
    // Presses of other mouse buttons are accepted too, so none reaches the window, but only the
    // left button presses it.
    if (zdarzenie->button() != Qt::LeftButton) return;
    wcisniety_ = true;
    update();
}

void ObrazPrzycisk::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() != Qt::LeftButton) return;
    wcisniety_ = false;
    update();
    // Releasing outside the button, after dragging off it, gives no click.
    if (rect().contains(zdarzenie->position().toPoint())) emit klikniety();
}

void ObrazPrzycisk::keyPressEvent(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    // Only the focused button itself; a key passing through a picture goes on up.
    if (hasFocus() && (klawisz == Qt::Key_Space || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
        emit klikniety();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void ObrazPrzycisk::enterEvent(QEnterEvent*) {
    podWskaznikiem_ = true;
    update();
    emit wejscie();
}

void ObrazPrzycisk::leaveEvent(QEvent*) {
    podWskaznikiem_ = false;
    // Leaving clears the pressed look, so the button is not drawn down while the pointer is
    // elsewhere.
    wcisniety_ = false;
    update();
    emit wyjscie();
}

void ObrazPrzycisk::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    style()->drawItemPixmap(&malarz, rect(), Qt::AlignLeft | Qt::AlignVCenter, Obraz());
    if (!hasFocus()) return;
    malarz.setPen(QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DotLine));
    // The dotted focus frame sits 2 pixels inside the edges, on the picture itself.
    malarz.drawRect(rect().adjusted(2, 2, -3, -3));
}
