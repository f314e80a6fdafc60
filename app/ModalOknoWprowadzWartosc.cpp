/*
 * Holds the single-line input dialog and the rule for which characters a name may use.
 * PobierzWartosc builds a fresh window on each call, or calls a substitute from ZastepczeDialogi
 * if one is set. It calls Inicjuj, runs the window modally, and returns the text only when wynik
 * is 0. Each edit updates wartosc and whether OK is allowed. pOkClick applies the character rule
 * only to text that is not masked.
 */
#include "app/ModalOknoWprowadzWartosc.h"

#include <QKeyEvent>

#include "app/ModalOknoKomunikat.h"
#include "app/OdpowiedziDialogow.h"
#include "app/Pictures.h"

namespace {
constexpr int kGora = 90;

bool CzyDozwolony(QChar z) {
    static const QString polskie = QString::fromUtf8("ĄĆĘŁŃÓŚŻŹ");
    if (z == ' ' || z == '-') return true;
    if ((z >= '0' && z <= '9') || (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z')) return true;
    // The letter is compared in upper case, so lower-case Polish letters are allowed as well.
    // Example: "Gra_1!" gives "_!".
    return polskie.contains(z.toUpper());
}
}  // namespace

QString NiedozwoloneZnaki(const QString& tekst) {
    QString zebrane;
    for (const QChar z : tekst) {
        if (!CzyDozwolony(z)) zebrane += z;
    }
    return zebrane;
}

TFModalOknoWprowadzWartosc::TFModalOknoWprowadzWartosc(QWidget* wlasciciel)
    : OknoSkorki("TFModalOknoWprowadzWartosc", wlasciciel) {
    setObjectName("FModalOknoWprowadzWartosc");
    lOpis = NowaEtykieta(QRect(48, 30, 241, 13), true);
    lOpis->setObjectName("lOpis");
    edWartosc = new QLineEdit(this);
    edWartosc->setObjectName("edWartosc");
    edWartosc->setGeometry(48, 49, 238, 21);
    // the password character is fixed to "*", whatever the style would draw
    edWartosc->setStyleSheet(QString("QLineEdit { background: black; color: %1; border: 1px solid %1;"
                                     " lineedit-password-character: 42; }")
                                 .arg(FPictures->kolorZlotyTekst.name()));
    // The field's key presses pass through eventFilter first, so NacisnijKlawiszem sees Return or
    // Escape before the field does.
    edWartosc->installEventFilter(this);
    UtworzPrzyciski(this, QRect(94, 88, 28, 14), QRect(158, 87, 83, 15), edWartosc);
    connect(edWartosc, &QLineEdit::textChanged, this, &TFModalOknoWprowadzWartosc::edWartoscChange);
}

void TFModalOknoWprowadzWartosc::Inicjuj(int opcja, const QString& wartoscPoczatkowa, int maksDlugosc,
                                         const QString& pytanie, int tryb) {
    lOpis->setText(pytanie);
    // The limit is set before the text, so QLineEdit cuts an initial value that is too long down
    // to maksDlugosc.
    edWartosc->setMaxLength(maksDlugosc);
    wartosc = wartoscPoczatkowa;
    zamaskowany_ = tryb == 1;
    if (zamaskowany_) edWartosc->setEchoMode(QLineEdit::Password);
    // The OK and Cancel buttons share one top edge at kGora.
    RozmiescPrzyciski(opcja, kSzerokosc, kGora, kGora);
    edWartosc->setText(wartosc);
}

void TFModalOknoWprowadzWartosc::showEvent(QShowEvent* e) {
    PokazPrzyciski();
    // Sets the OK state for the initial text, which was filled in before the dialog was shown.
    edWartoscChange();
    edWartosc->setFocus();
    OknoSkorki::showEvent(e);
}

void TFModalOknoWprowadzWartosc::edWartoscChange() {
    wartosc = edWartosc->text();
    UstawOk(!wartosc.isEmpty());
}

bool TFModalOknoWprowadzWartosc::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == edWartosc && e->type() == QEvent::KeyPress) {
        if (NacisnijKlawiszem(static_cast<QKeyEvent*>(e)->key())) return true;
    }
    return OknoSkorki::eventFilter(obiekt, e);
}

void TFModalOknoWprowadzWartosc::keyPressEvent(QKeyEvent* e) {
    // Keys that NacisnijKlawiszem does not handle are accepted here rather than passed to the base
    // class, so they go no further.
    if (!NacisnijKlawiszem(e->key())) e->accept();
}

void TFModalOknoWprowadzWartosc::pOkClick() {
    // A password is not a name: any character may be typed, or a profile could be locked by
    // a password that cannot be entered here.
    if (!zamaskowany_) {
        const QString zle = NiedozwoloneZnaki(edWartosc->text());
        if (!zle.isEmpty()) {
            PokazKomunikat(0, "Niedozwolone znaki w nazwie: " + zle, this);
            return;
        }
    }
    // An empty text keeps the dialog open without a message.
    if (edWartosc->text().isEmpty()) return;
    wynik = 0;
    zamknietyPrzyciskiem_ = true;
    accept();
}

void TFModalOknoWprowadzWartosc::pAnulujClick() {
    wynik = 1;
    zamknietyPrzyciskiem_ = true;
    accept();
}

void TFModalOknoWprowadzWartosc::reject() {
    // a system close is a refusal: the unchecked text must not reach a file name
    if (!zamknietyPrzyciskiem_) wynik = 1;
    QDialog::reject();
}

QString PobierzWartosc(int opcja, const QString& pytanie, const QString& wartoscPoczatkowa, int maksDlugosc, int tryb,
                       QWidget* wlasciciel) {
    // A substitute answer, when one is set, replaces the dialog completely, and its return value
    // is passed on as it is.
    if (const auto& zastepczy = ZastepczeDialogi::Wartosc()) {
        return zastepczy(opcja, pytanie, wartoscPoczatkowa, maksDlugosc, tryb, wlasciciel);
    }
    TFModalOknoWprowadzWartosc okno(wlasciciel);
    okno.Inicjuj(opcja, wartoscPoczatkowa, maksDlugosc, pytanie, tryb);
    okno.exec();
    // Cancel and a system close both give the empty string, so a caller cannot tell them apart
    // from each other.
    return okno.wynik == 0 ? okno.wartosc : QString();
}
