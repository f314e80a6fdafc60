#include "app/ModalOknoKomunikat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/OdpowiedziDialogow.h"

namespace {
constexpr int kGora = 90;
constexpr int kOdstep = 16;
constexpr int kMargines = 10;  // the least room above and below the text
constexpr int kOdstepOdGoryStolu = 8;
}  // namespace

TFModalOknoKomunikat::TFModalOknoKomunikat(QWidget* wlasciciel) : OknoSkorki("TFModalOknoKomunikat", wlasciciel) {
    setObjectName("FModalOknoKomunikat");
    pOk = new PictureButton("pOk", this);
    pOk->setGeometry(94, 88, 35, 14);
    pAnuluj = new PictureButton("pAnuluj", this);
    pAnuluj->setGeometry(158, 87, 83, 15);
    lTresc = NowaEtykieta(QRect(0, 0, 275, 13), true);
    lTresc->setObjectName("lTresc");
    for (PictureButton* p : {pOk, pAnuluj}) {
        connect(p, &PictureButton::entered, this, &TFModalOknoKomunikat::PrzyciskiEnter);
        connect(p, &PictureButton::left, this, &TFModalOknoKomunikat::PrzyciskiLeave);
    }
    connect(pOk, &PictureButton::clicked, this, &TFModalOknoKomunikat::pOkClick);
    connect(pAnuluj, &PictureButton::clicked, this, &TFModalOknoKomunikat::pAnulujClick);
}

void TFModalOknoKomunikat::Inicjuj(int tryb_, const QString& tekst) {
    tryb = tryb_;
    const int szer = kSzerokosc - 60;
    lTresc->setText(tekst);
    const int wys = lTresc->heightForWidth(szer);
    // A text too tall for the box (a message naming long paths) makes the box taller instead
    // of being cut off at its top; the usual messages keep the box as it is.
    const int dodatek = std::max(0, wys - (kGora - 2 * kMargines));
    setFixedSize(kSzerokosc, kWysokosc + dodatek);
    Image1->setGeometry(rect());
    const int gora = kGora + dodatek;
    pOk->move(pOk->x(), gora);
    pAnuluj->move(pAnuluj->x(), gora);
    if (tryb == 0) {
        pOk->move((kSzerokosc - pOk->width()) / 2, gora);
        pAnuluj->hide();
    } else if (tryb == 1 || tryb == 2) {
        pAnuluj->show();
    }
    lTresc->setGeometry(int(std::floor((kSzerokosc - szer) / 2.0)), int(std::floor((gora - wys) / 2.0)), szer, wys);
}

void TFModalOknoKomunikat::showEvent(QShowEvent* e) {
    // FormShow: the pictures and final places of the buttons
    if (tryb == 0) {
        pOk->UstawObraz("pOkUp");
        pOk->setGeometry((kSzerokosc - 28) / 2, pOk->y(), 28, pOk->height());
    } else if (tryb == 1 || tryb == 2) {
        const bool takNie = tryb == 2;
        pOk->UstawObraz(takNie ? "pTakUp" : "pOkUp");
        pAnuluj->UstawObraz(takNie ? "pNieUp" : "pAnulujUp");
        pOk->resize(takNie ? 34 : 28, pOk->height());
        pAnuluj->resize(takNie ? 30 : 83, pAnuluj->height());
        const int lewy = (kSzerokosc - pOk->width() - pAnuluj->width() - kOdstep) / 2;
        pOk->move(lewy, pOk->y());
        pAnuluj->move(lewy + pOk->width() + kOdstep, pAnuluj->y());
    }
    OknoSkorki::showEvent(e);
    // A box over the table is about what lies on it (the discard, the winning tile): it
    // stands in the table's top band instead of over the table's centre.
    const QWidget* wlasciciel = parentWidget();
    const auto* stol =
        wlasciciel != nullptr ? wlasciciel->findChild<QWidget*>("panRozgrywkaGL", Qt::FindDirectChildrenOnly) : nullptr;
    if (stol != nullptr && stol->isVisible())
        move(MiejsceKomunikatuPrzyStole(QRect(stol->mapToGlobal(QPoint(0, 0)), stol->size()), size()));
}

void TFModalOknoKomunikat::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_T: pOkClick(); break;
        case Qt::Key_Escape:
        case Qt::Key_N: pAnulujClick(); break;
        default: e->accept();
    }
}

void TFModalOknoKomunikat::pOkClick() {
    wynik = 0;
    zamknietyPrzyciskiem_ = true;
    accept();
}

void TFModalOknoKomunikat::pAnulujClick() {
    wynik = 1;
    zamknietyPrzyciskiem_ = true;
    accept();
}

void TFModalOknoKomunikat::reject() {
    // closed by the system: a question counts as refused, never as confirmed
    if (!zamknietyPrzyciskiem_) wynik = (tryb == 1 || tryb == 2) ? 1 : 0;
    QDialog::reject();
}

QString TFModalOknoKomunikat::ObrazPrzycisku(const QObject* przycisk, const QString& stan) const {
    const bool ok = przycisk->objectName() == "pOk";
    if (tryb == 2) return (ok ? "pTak" : "pNie") + stan;
    return (ok ? "pOk" : "pAnuluj") + stan;
}

void TFModalOknoKomunikat::PrzyciskiEnter() {
    auto* p = qobject_cast<PictureButton*>(sender());
    p->UstawObraz(ObrazPrzycisku(p, "Down"));
}

void TFModalOknoKomunikat::PrzyciskiLeave() {
    auto* p = qobject_cast<PictureButton*>(sender());
    p->UstawObraz(ObrazPrzycisku(p, "Up"));
}

QPoint MiejsceKomunikatuPrzyStole(const QRect& stol, QSize okno) {
    return {stol.x() + (stol.width() - okno.width()) / 2, stol.y() + kOdstepOdGoryStolu};
}

int PokazKomunikat(int tryb, const QString& tekst, QWidget* wlasciciel) {
    if (const auto& zastepczy = ZastepczeDialogi::Komunikat()) return zastepczy(tryb, tekst, wlasciciel);
    // The field or window that had the keys gets them back when the box closes: after a
    // refusal the player types on where they were, without reaching for the mouse.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    TFModalOknoKomunikat okno(wlasciciel);
    okno.Inicjuj(tryb, tekst);
    okno.exec();
    if (fokus != nullptr && fokus->isVisible()) {
        fokus->activateWindow();
        fokus->setFocus();
    }
    return okno.wynik;
}
