/*
 * Drives a progress window through the IOknoProgress calls: a description above the bar, a line of
 * detail below it, and an optional Cancel. Inicjuj must run before each use. It clears the old
 * detail and the old cancel action, so one use never inherits another's callback.
 */
#include "app/ModalOknoProgress.h"

#include <QCoreApplication>

#include "app/Pictures.h"

TFModalOknoProgress::TFModalOknoProgress(QWidget* wlasciciel) : OknoSkorki("TFModalOknoProgress", wlasciciel) {
    setObjectName("FModalOknoProgress");
    lOpis = NowaEtykieta(QRect(31, 28, 273, 13), true);
    lOpis->setObjectName("lOpis");
    lTresc = NowaEtykieta(QRect(31, 72, 273, 13), false);
    lTresc->setObjectName("lTresc");
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName("pbProgress");
    pbProgress->setGeometry(31, 47, 273, 17);
    pbProgress->setRange(0, 100);
    pbProgress->setTextVisible(false);
    pbProgress->setStyleSheet(QString("QProgressBar { background: black; border: none; }"
                                      "QProgressBar::chunk { background: %1; }")
                                  .arg(FPictures->kolorKrewSmoka.name()));
    pAnuluj = new PictureButton("pAnuluj", this);
    pAnuluj->setGeometry(126, 90, 83, 15);
    // The Cancel picture changes when the mouse enters and leaves it.
    connect(pAnuluj, &PictureButton::entered, this, [this] { pAnuluj->UstawObraz("pAnulujDown"); });
    connect(pAnuluj, &PictureButton::left, this, [this] { pAnuluj->UstawObraz("pAnulujUp"); });
    connect(pAnuluj, &PictureButton::clicked, this, [this] {
        // Until przyAnulowaniu is set, clicking Cancel neither hides the window nor does anything
        // else.
        if (!przyAnulowaniu) return;
        // The window hides before the callback runs, so anything the callback shows is not covered
        // by it.
        hide();
        przyAnulowaniu();
    });
}

void TFModalOknoProgress::Inicjuj(int opcja, const QString& opis, int styl) {
    pAnuluj->setVisible(opcja == 1);
    przyAnulowaniu = nullptr;
    lTresc->clear();
    if (styl == 0)
        pbProgress->setRange(0, 100);
    else if (styl == 1)
        pbProgress->setRange(0, 0);  // a running bar ignores its position
    lOpis->setText(opis);
}

void TFModalOknoProgress::showEvent(QShowEvent* e) {
    // The resting picture is restored on each show, so Cancel does not appear pressed because of a
    // mouse-over from an earlier use.
    pAnuluj->UstawObraz("pAnulujUp");
    OknoSkorki::showEvent(e);
}

void TFModalOknoProgress::UstawTresc(std::string_view tekst) {
    // The view is not null-terminated, so its length is passed explicitly.
    lTresc->setText(QString::fromUtf8(tekst.data(), qsizetype(tekst.size())));
}

// QProgressBar ignores a value outside its range.
void TFModalOknoProgress::PokazPozycje(int pozycja) { pbProgress->setValue(pozycja); }

void TFModalOknoProgress::PrzetworzZdarzenia() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
