#include "OknoStartowe.h"

#include <QPainter>
#include <QPixmap>

#include "Globalne.h"
#include "OknoGlowne.h"
#include "Pictures.h"
#include "Zasoby.h"

TFOknoStartowe::TFOknoStartowe(QWidget* wlasciciel) : QWidget(wlasciciel)
{
    setObjectName("FOknoStartowe");
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    hide();
}

void TFOknoStartowe::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    // Over the table's area, wherever the main window has put it.
    move(FOknoGlowne->panRozgrywkaGL->pos());
    FOknoGlowne->ustawienia.menuEtap = "startowe";
}

void TFOknoStartowe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap tlo(SciezkaZasobu("screens", "TFOknoStartowe_Image2.png"));
    const QPoint rog((width() - tlo.width()) / 2, (height() - tlo.height()) / 2);
    p.drawPixmap(rog, tlo);
    p.setPen(FPictures->kolorZlotyTekst);
    p.drawText(QRect(rog.x(), rog.y() + tlo.height() - 40, tlo.width() - 24, 30),
               Qt::AlignRight | Qt::AlignVCenter, FOknoGlowne->wersjaExe);
}
