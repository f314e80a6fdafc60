/*
 * Moves a top-level widget when the left button is pressed on one of its handle widgets, and
 * centres windows over the main window. The filter asks the platform to move the window first and
 * tracks the mouse itself only when that is refused, keeping the pointer's offset from the
 * window's corner between press and release.
 */
#include "app/PrzesuwanieOkna.h"

#include <QMouseEvent>
#include <QWidget>
#include <QScreen>
#include <QWindow>

#include "app/Globalne.h"
#include "app/OknoGlowne.h"

PrzesuwanieOkna::PrzesuwanieOkna(QWidget* okno, std::initializer_list<QWidget*> uchwyty) : QObject(okno), okno_(okno) {
    for (QWidget* u : uchwyty) u->installEventFilter(this);
}

bool PrzesuwanieOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    switch (zdarzenie->type()) {
        case QEvent::MouseButtonPress: {
            auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            if (mysz->button() != Qt::LeftButton) return false;
            QWindow* okno = okno_->windowHandle();
            // Without a window manager (a bare X server) the system move is refused.
            reczne_ = !(okno && okno->startSystemMove());
            // Offset of the pointer from the window's top-left; each manual move subtracts it so
            // the window keeps its place under the pointer.
            odstep_ = mysz->globalPosition().toPoint() - okno_->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (!reczne_) return false;
            okno_->move(static_cast<QMouseEvent*>(zdarzenie)->globalPosition().toPoint() - odstep_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!reczne_) return false;
            reczne_ = false;
            return true;
        default: return QObject::eventFilter(obiekt, zdarzenie);
    }
}

void WysrodkujNadOknemGlownym(QWidget* okno) {
    QRect obszar;
    if (FOknoGlowne && FOknoGlowne->isVisible())
        obszar = FOknoGlowne->frameGeometry();
    else if (QScreen* ekran = okno->screen())
        obszar = ekran->availableGeometry();
    else
        return;
    okno->move(obszar.center() - QPoint(okno->width() / 2, okno->height() / 2));
}
