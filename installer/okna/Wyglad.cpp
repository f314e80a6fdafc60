/*
 * Builders for the wizard's look: coloured panels and flat buttons created as children of the
 * given widget, which then owns them.
 */
#include "installer/okna/Wyglad.h"

#include "installer/okna/Komunikat.h"

#include <QPushButton>
#include <QWidget>

QWidget* PanelKoloru(QWidget* rodzic, QColor kolor, QRect miejsce) {
    auto* panel = new QWidget(rodzic);
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, kolor);
    panel->setPalette(paleta);
    // The default, invalid rectangle leaves the panel's geometry to the caller or a layout.
    if (miejsce.isValid()) panel->setGeometry(miejsce);
    return panel;
}

QPushButton* PlaskiPrzycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce) {
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setGeometry(miejsce);
    // Without auto-default the button does not become a dialog's default, so Enter does not press
    // it.
    przycisk->setAutoDefault(false);
    przycisk->setCursor(Qt::PointingHandCursor);
    przycisk->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #8a8a8a; border-radius: 3px; }"
                       "QPushButton:hover, QPushButton:focus { background: #ffffff; }")
            .arg(Kolor.name()));
    return przycisk;
}
