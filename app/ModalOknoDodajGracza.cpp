/*
 * Shows and reads back the dialog that creates a profile or edits an existing one. Inicjuj must
 * run before the dialog is shown. It fills the fields and, when editing, keeps the stored password
 * digests. While the dialog is open, each edit to the name or to a profile password field
 * re-checks whether OK is allowed. pOkClick checks the name and the repeated password, then turns
 * the passwords into digests in nazwa, hasloProfilu, login and haslo, with wynik 0. Cancel, Escape
 * and a system close all end in pAnulujClick with wynik 1.
 */
#include "app/ModalOknoDodajGracza.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "common/MD5.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/Pictures.h"
#include "app/PlikProfili.h"
#include "app/ZnakiXml.h"

namespace {

QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

// A field left showing the stored digest keeps it; anything typed there is a new password.
QString NowySkrot(const QString& pole, const QString& zapisany) { return pole == zapisany ? zapisany : Skrot(pole); }

constexpr int kGoraOk = 255;
constexpr int kGoraAnuluj = 254;

// The background drawn for a taller dialog: its framed top and bottom as they are, the
// plain middle stretched between them.
QPixmap Tlo(const QPixmap& obraz, int wysokosc) {
    // A missing picture, or one already tall enough, comes back unchanged; imgTlo scales it to the
    // dialog's size.
    if (obraz.isNull() || obraz.height() >= wysokosc) return obraz;
    constexpr int kBrzeg = 48;
    QPixmap tlo(obraz.width(), wysokosc);
    tlo.fill(Qt::black);
    QPainter p(&tlo);
    const int szer = obraz.width(), wys = obraz.height();
    p.drawPixmap(QRect(0, 0, szer, kBrzeg), obraz, QRect(0, 0, szer, kBrzeg));
    // Example: for a picture 200 pixels tall and a dialog 287 tall, the top 48 rows are copied as
    // they are. The middle 104 rows (200 - 96) are stretched to 191 (287 - 96). The bottom 48 rows
    // are drawn from y 239.
    p.drawPixmap(QRect(0, kBrzeg, szer, wysokosc - 2 * kBrzeg), obraz, QRect(0, kBrzeg, szer, wys - 2 * kBrzeg));
    p.drawPixmap(QRect(0, wysokosc - kBrzeg, szer, kBrzeg), obraz, QRect(0, wys - kBrzeg, szer, kBrzeg));
    return tlo;
}

}  // namespace

TFModalOknoDodajGracza::TFModalOknoDodajGracza(QWidget* wlasciciel)
    : QDialog(wlasciciel ? wlasciciel->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("FModalOknoDodajGracza");
    setFixedSize(kSzerokosc, kWysokosc);
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    imgTlo = new QLabel(this);
    imgTlo->setObjectName("imgTlo");
    imgTlo->setGeometry(0, 0, kSzerokosc, kWysokosc);
    imgTlo->setScaledContents(true);

    edNazwa = NowePole("edNazwa", 52, 10, false);
    edHasloProfilu = NowePole("edHasloProfilu", 85, 40, true);
    edHasloProfilu2 = NowePole("edHasloProfilu2", 118, 40, true);
    lNazwa = NowaEtykieta("lNazwa", QString::fromUtf8("Nazwa:"), edNazwa);
    lHasloProfilu = NowaEtykieta("lHasloProfilu", QString::fromUtf8("Hasło:"), edHasloProfilu);
    lHasloProfilu2 = NowaEtykieta("lHasloProfilu2", QString::fromUtf8("Powtórz hasło:"), edHasloProfilu2);
    // The forum account the online service's tables ask for, under a heading of its own.
    edLogin = NowePole("edLogin", 188, 32767, false);
    edHaslo = NowePole("edHaslo", 221, 40, true);
    lLogin = NowaEtykieta("lLogin", QString::fromUtf8("Login forum:"), edLogin);
    lHaslo = NowaEtykieta("lHaslo", QString::fromUtf8("Hasło forum:"), edHaslo);
    lKontoSerwisu = new QLabel(QString::fromUtf8("Konto w serwisie internetowym mahjonga"), this);
    lKontoSerwisu->setObjectName("lKontoSerwisu");
    lKontoSerwisu->setGeometry(12, 156, kSzerokosc - 24, 17);
    lKontoSerwisu->setAlignment(Qt::AlignCenter);
    lKontoSerwisu->setStyleSheet(lNazwa->styleSheet());
    // The tab order runs down the dialog, from the name through the profile passwords to the forum
    // login and password.
    setTabOrder(edNazwa, edHasloProfilu);
    setTabOrder(edHasloProfilu, edHasloProfilu2);
    setTabOrder(edHasloProfilu2, edLogin);
    setTabOrder(edLogin, edHaslo);

    UtworzPrzyciski(this, QRect(153, kGoraOk, 28, 14), QRect(148, kGoraAnuluj, 83, 15), edNazwa);
    // Only the name and the two profile password fields decide whether OK is allowed, so only they
    // are connected to edNazwaChange. The forum fields are not connected.
    for (QLineEdit* pole : {edNazwa, edHasloProfilu, edHasloProfilu2, edLogin, edHaslo}) UsuwajZnakiSpozaXml(pole);
    for (QLineEdit* pole : {edNazwa, edHasloProfilu, edHasloProfilu2})
        connect(pole, &QLineEdit::textChanged, this, &TFModalOknoDodajGracza::edNazwaChange);
}

QLineEdit* TFModalOknoDodajGracza::NowePole(const QString& nazwa, int gora, int maksDlugosc, bool zamaskowane) {
    auto* pole = new QLineEdit(this);
    pole->setObjectName(nazwa);
    // Every field starts at x 100 and is 170 wide and 15 tall. Only its vertical position differs.
    pole->setGeometry(100, gora, 170, 15);
    pole->setMaxLength(maksDlugosc);
    pole->setFrame(false);
    pole->setStyleSheet(QString("QLineEdit { background: black; color: %1; border: none;"
                                " lineedit-password-character: 42; }")
                            .arg(FPictures->kolorZlotyTekst.name()));
    if (zamaskowane) pole->setEchoMode(QLineEdit::Password);
    // Key presses in a field pass through eventFilter first, so the dialog's keys work while a
    // field has the focus.
    pole->installEventFilter(this);
    return pole;
}

QLabel* TFModalOknoDodajGracza::NowaEtykieta(const QString& nazwa, const QString& tekst, const QLineEdit* pole) {
    auto* etykieta = new QLabel(tekst, this);
    etykieta->setObjectName(nazwa);
    // The label sits to the left of its field, ending 6 pixels before the field, and is 1 pixel
    // taller at each edge. Example: a field at x 100, y 52, height 15 gives a label at (12, 51)
    // that is 82 wide and 17 tall.
    etykieta->setGeometry(12, pole->y() - 1, pole->x() - 18, pole->height() + 2);
    etykieta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etykieta->setStyleSheet(
        QString("QLabel { color: %1; background: transparent; }").arg(FPictures->kolorZlotyTekst.name()));
    etykieta->setBuddy(const_cast<QLineEdit*>(pole));
    return etykieta;
}

void TFModalOknoDodajGracza::Inicjuj(int opcja, const QString& tresc, int nowyTryb, const QString& plikProfili) {
    tryb = nowyTryb;
    RozmiescPrzyciski(opcja, kSzerokosc, kGoraOk, kGoraAnuluj);
    nazwa = tresc;
    edNazwa->setText(tresc);
    if (tryb == 1) {
        // The stored digests are kept in zapisaneHasloProfilu_ and zapisaneHaslo_ so that
        // NowySkrot can tell an untouched field from a new password.
        zapisaneHasloProfilu_ = XMLPobierzUstawienieGracza(plikProfili, tresc, usHasloProfilu);
        zapisaneHaslo_ = XMLPobierzUstawienieGracza(plikProfili, tresc, usHasloGracza);
        edHasloProfilu->setText(zapisaneHasloProfilu_);
        edHasloProfilu2->setText(zapisaneHasloProfilu_);
        edLogin->setText(XMLPobierzUstawienieGracza(plikProfili, tresc, usLoginGracza));
        edHaslo->setText(zapisaneHaslo_);
        imgTlo->setPixmap(Tlo(FPictures->Obraz("pEdycjaProfilu"), kWysokosc));
    } else {
        // A new profile starts with every password and login field empty, even if an earlier call
        // filled them.
        for (QLineEdit* pole : {edHasloProfilu, edHasloProfilu2, edLogin, edHaslo}) pole->clear();
        imgTlo->setPixmap(Tlo(FPictures->Obraz("pDodawanieProfilu"), kWysokosc));
    }
}

void TFModalOknoDodajGracza::showEvent(QShowEvent* e) {
    // The dialog is centred on the primary screen's available area. If there is no primary screen,
    // it is not moved.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - QPoint(kSzerokosc / 2, kWysokosc / 2));
    PokazPrzyciski();
    // Sets the OK state for the name that Inicjuj put in the field, because setText ran before the
    // connection could matter to a dialog that was not yet visible.
    edNazwaChange();
    edNazwa->setFocus();
    QDialog::showEvent(e);
}

void TFModalOknoDodajGracza::edNazwaChange() {
    // a name of blanks only is no name
    nazwa = edNazwa->text().trimmed();
    // The name is trimmed here, so OK stays disabled for a name made only of spaces.
    UstawOk(!nazwa.isEmpty());
}

void TFModalOknoDodajGracza::pOkClick() {
    // The settings file trims its values, so a name keeps no outer blanks.
    const QString tekst = BezZnakowSpozaXml(edNazwa->text()).trimmed();
    const QString zle = NiedozwoloneZnaki(tekst);
    if (!zle.isEmpty()) {
        PokazKomunikat(0, "Niedozwolone znaki w nazwie: " + zle, this);
        return;
    }
    // The password mismatch is checked before the empty-name check, so its message can appear even
    // when the name is empty.
    if (edHasloProfilu->text() != edHasloProfilu2->text()) {
        PokazKomunikat(0, tekstHaslaRozne, this);
        return;
    }
    // An empty name closes nothing and shows no message.
    if (tekst.isEmpty()) return;
    nazwa = tekst;
    login = edLogin->text();
    if (tryb == 1) {
        hasloProfilu = NowySkrot(edHasloProfilu->text(), zapisaneHasloProfilu_);
        haslo = NowySkrot(edHaslo->text(), zapisaneHaslo_);
    } else {
        // A new profile always stores a digest, even of an empty password.
        hasloProfilu = Skrot(edHasloProfilu->text());
        haslo = Skrot(edHaslo->text());
    }
    wynik = 0;
    accept();
}

void TFModalOknoDodajGracza::pAnulujClick() {
    wynik = 1;
    // This calls the base class's reject directly, because this class's reject calls pAnulujClick
    // and calling it here would loop.
    QDialog::reject();
}

// Escape and a system close both end up in pAnulujClick, so wynik is always 1 for them.
void TFModalOknoDodajGracza::reject() { pAnulujClick(); }

void TFModalOknoDodajGracza::keyPressEvent(QKeyEvent* e) {
    // Keys that NacisnijKlawiszem does not handle go to QDialog's own handling.
    if (!NacisnijKlawiszem(e->key())) QDialog::keyPressEvent(e);
}

bool TFModalOknoDodajGracza::eventFilter(QObject* obiekt, QEvent* e) {
    // A key press is consumed here only when NacisnijKlawiszem handles it. Every other event
    // reaches the watched field as usual.
    if (e->type() == QEvent::KeyPress && NacisnijKlawiszem(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::eventFilter(obiekt, e);
}
