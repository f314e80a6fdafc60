/*
 * Gives each page its object name, its fixed place in the window and its background picture, and
 * sets Back's default state.
 */
#include "installer/okna/StronaKreatora.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

StronaKreatora::StronaKreatora(QWidget* okno, Strona strona, const QPixmap& tlo, StanKreatora& stan)
    : QWidget(okno), stan_(stan), strona_(strona), tlo_(tlo) {
    // The name is "pnlKrok" followed by NumerStrony of the page.
    setObjectName(QStringLiteral("pnlKrok%1").arg(NumerStrony(strona)));
    setGeometry(490, 375, 320, 208);
}

void StronaKreatora::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    // The picture keeps its own size, aligned left and centred vertically, rather than being
    // stretched to the page.
    style()->drawItemPixmap(&malarz, rect(), Qt::AlignLeft | Qt::AlignVCenter, tlo_);
}

// A press on the page never reaches the window, which would start moving it.
void StronaKreatora::mousePressEvent(QMouseEvent* zdarzenie) { zdarzenie->accept(); }

StanPrzycisku StronaKreatora::Wstecz() const { return Poprzednia() ? StanPrzycisku::Czynny : StanPrzycisku::Wylaczony; }
