/*
 * A QLabel acting as a button: it emits clicked only when a left press and its release both happen
 * on it, and reports the pointer entering and leaving so screens can swap its pictures.
 */
#include "app/PictureButton.h"

#include <QMouseEvent>

#include "app/Pictures.h"

PictureButton::PictureButton(const QString& nazwa, QWidget* rodzic) : QLabel(rodzic) {
    setObjectName(nazwa);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

PictureButton::PictureButton(const QString& nazwa, const QRect& miejsce, QWidget* rodzic)
    : PictureButton(nazwa, rodzic) {
    setGeometry(miejsce);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::UstawObraz(const QString& nazwaObrazu) {
    nazwaObrazu_ = nazwaObrazu;
    setPixmap(FPictures->Obraz(nazwaObrazu));
}

void PictureButton::mousePressEvent(QMouseEvent* e) { wcisniety_ = e->button() == Qt::LeftButton; }

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the button, or one that follows a press of another mouse button, emits
    // nothing; the flag is cleared either way.
    const bool klik = wcisniety_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    wcisniety_ = false;
    if (klik) emit clicked();
}

void PictureButton::enterEvent(QEnterEvent*) { emit entered(); }

void PictureButton::leaveEvent(QEvent*) { emit left(); }

void PictureButton::changeEvent(QEvent* e) {
    // The cursor follows the enabled state; the base handler still runs.
    if (e->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(e);
}
