/*
 * Builds the frame shared by the game's dialogs. Each dialog gets a fixed size, a small font its
 * children inherit, and a full-size label holding its background picture, looked up by name among
 * the screen resources. NowaEtykieta adds golden-text labels on that frame, and showEvent
 * recentres the dialog on the primary screen each time it is shown.
 */
#include "app/OknoSkorki.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Pictures.h"
#include "resources/Zasoby.h"

OknoSkorki::OknoSkorki(const QString& tlo, QWidget* wlasciciel)
    : OknoSkorki(tlo, QSize(kSzerokosc, kWysokosc), wlasciciel) {}

OknoSkorki::OknoSkorki(const QString& tlo, QSize rozmiar, QWidget* wlasciciel)
    : QDialog(wlasciciel ? wlasciciel->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(rozmiar);
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(SciezkaZasobu("screens", tlo + "_Image1.png")));
}

QLabel* OknoSkorki::NowaEtykieta(const QRect& miejsce, bool pogrubiona) {
    auto* etykieta = new QLabel(this);
    etykieta->setGeometry(miejsce);
    etykieta->setWordWrap(true);
    // Plain text, so whatever is set is shown as written and never read as markup.
    etykieta->setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setBold(pogrubiona);
    etykieta->setFont(f);
    QPalette paleta = etykieta->palette();
    paleta.setColor(QPalette::WindowText, FPictures->kolorZlotyTekst);
    etykieta->setPalette(paleta);
    return etykieta;
}

void OknoSkorki::showEvent(QShowEvent* e) {
    // centred on the screen, not over the owner as Qt would place it
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        move(obszar.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
}
