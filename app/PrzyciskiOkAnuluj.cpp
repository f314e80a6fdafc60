/*
 * Builds and drives the OK and Cancel picture buttons of a dialog, swapping their pictures on
 * hover and routing clicks and keys to the derived class's pOkClick and pAnulujClick.
 * UtworzPrzyciski must run before any other method, since they all use pOk and pAnuluj.
 */
#include "app/PrzyciskiOkAnuluj.h"

namespace {
constexpr int kOdstep = 16;
}  // namespace

void PrzyciskiOkAnuluj::UtworzPrzyciski(QDialog* okno, const QRect& ok, const QRect& anuluj, const QLineEdit* pole) {
    pOk = new PictureButton("pOk", okno);
    pOk->setGeometry(ok);
    pAnuluj = new PictureButton("pAnuluj", okno);
    pAnuluj->setGeometry(anuluj);
    // Neither button takes the keyboard focus, so clicking one leaves the focus where it was.
    for (PictureButton* p : {pOk, pAnuluj}) p->setFocusPolicy(Qt::NoFocus);
    // The pressed picture shows only while the field has text, so the greyed picture set by
    // UstawOk stays over an empty field.
    QObject::connect(pOk, &PictureButton::entered, okno, [this, pole] {
        if (!pole->text().isEmpty()) pOk->UstawObraz("pOkDown");
    });
    QObject::connect(pOk, &PictureButton::left, okno, [this, pole] {
        if (!pole->text().isEmpty()) pOk->UstawObraz("pOkUp");
    });
    QObject::connect(pAnuluj, &PictureButton::entered, okno, [this] { pAnuluj->UstawObraz("pAnulujDown"); });
    QObject::connect(pAnuluj, &PictureButton::left, okno, [this] { pAnuluj->UstawObraz("pAnulujUp"); });
    QObject::connect(pOk, &PictureButton::clicked, okno, [this] { pOkClick(); });
    QObject::connect(pAnuluj, &PictureButton::clicked, okno, [this] { pAnulujClick(); });
}

void PrzyciskiOkAnuluj::RozmiescPrzyciski(int opcja, int szerokoscOkna, int goraOk, int goraAnuluj) {
    pOk->move(pOk->x(), goraOk);
    pAnuluj->move(pAnuluj->x(), goraAnuluj);
    if (opcja == 0) {
        pOk->move((szerokoscOkna - pOk->width()) / 2, goraOk);
        pAnuluj->hide();
    } else if (opcja == 1) {
        pAnuluj->show();
        // Example: a 300-wide dialog with two 80-wide buttons gives lewy = (300-80-80-16)/2 = 62,
        // and Cancel at 62+80+16 = 158.
        const int lewy = (szerokoscOkna - pOk->width() - pAnuluj->width() - kOdstep) / 2;
        pOk->move(lewy, goraOk);
        pAnuluj->move(lewy + pOk->width() + kOdstep, goraAnuluj);
    }
}

void PrzyciskiOkAnuluj::PokazPrzyciski() {
    pOk->UstawObraz("pOkUp");
    pAnuluj->UstawObraz("pAnulujUp");
}

void PrzyciskiOkAnuluj::UstawOk(bool poleWypelnione) { pOk->UstawObraz(poleWypelnione ? "pOkUp" : "pOkDisabled"); }

bool PrzyciskiOkAnuluj::NacisnijKlawiszem(int klawisz) {
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        pOkClick();
        return true;
    }
    if (klawisz == Qt::Key_Escape) {
        pAnulujClick();
        return true;
    }
    return false;
}
