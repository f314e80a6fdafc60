/*
 * Runs the self-update from the player's side. SprawdzAktualizacje asks the version service and,
 * on an offer, calls ZaproponujAktualizacje. That call refuses early when the program cannot be
 * replaced, asks the player, then runs the update window modally. The window waits 500 ms on a
 * single-shot timer before handing the address, the signed release and the version to its
 * KInstalacjaAktualizacji member, whose signals then drive the bar and the label up to one final
 * result. Zakonczona turns that result into the dialog's result and a message, and on success
 * starts the new program.
 */
#include "app/Aktualizacja.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

#include "app/ModalOknoKomunikat.h"
#include "resources/Zasoby.h"
#include "net/uslugi/PodmianaProgramu.h"

// The callback runs only after any offer's window has closed, because ZaproponujAktualizacje
// blocks in exec(). It gets true only for StanWersji::aktualna, so an offer reports false whether
// it was taken or not.
void SprawdzAktualizacje(const std::function<void(bool aktualna)>& gotowe) {
    SprawdzWersje(QCoreApplication::instance(), [gotowe](StanWersji stan, const KOfertaAktualizacji& oferta) {
        if (stan == StanWersji::oferta)
            ZaproponujAktualizacje(oferta.adres, oferta.rozmiar, oferta.wersja, oferta.wydanie);
        if (gotowe) gotowe(stan == StanWersji::aktualna);
    });
}

bool ZaproponujAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja,
                            const KWydanie& wydanie) {
    const QString oferta = QString::fromUtf8("Pojawiła się nowa wersja programu  (") + wersja + ").";
    // Installed where this user may not write, the update could only fail half-way.
    if (!KPodmianaProgramu(SrodowiskoAktualizacji().program).CzyMoznaPodmienic()) {
        PokazKomunikat(0, oferta + "\r\n" + QString::fromUtf8(tekstFolderTylkoDoOdczytu), nullptr);
        return false;
    }
    // Only an answer of 0 from this message goes on to the window; any other answer declines.
    if (PokazKomunikat(2, oferta + "\r\n" + QString::fromUtf8("Czy chcesz ją teraz pobrać?"), nullptr) != 0)
        return false;
    TfrmAktualizacja okno;
    // The size set next rounds the signed byte count up to 1024-byte blocks: 1025 bytes gives
    // (1025 + 1023) / 1024 = 2. A count of zero or less falls back to RozmiarWBlokach on the
    // reply's text.
    okno.AdresPliku = adres;
    // The signed size is the archive's true one; the reply's "rozmiar" could be anything.
    okno.RozmiarPliku =
        wydanie.bajty > 0 ? static_cast<int>((wydanie.bajty + 1023) / 1024) : RozmiarWBlokach(rozmiar.toStdString());
    okno.WersjaPliku = wersja;
    okno.wydanie = wydanie;
    // This text shows during the 500 ms before tmrPostepTimer starts the download.
    okno.lblAkcja->setText(QString::fromUtf8("sprawdzam wersję..."));
    okno.prgPostep->setValue(0);
    // exec() runs the window's event loop. It returns Accepted only when Zakonczona closed the
    // window after an install; Rejected and Abort give false.
    return okno.exec() == QDialog::Accepted;
}

namespace {

// Builds a bold 10-point label in the given face and colour at a fixed point, with a transparent
// background. Its size is left to the caller (adjustSize or resize).
QLabel* Napis(QWidget* rodzic, const QString& nazwa, const QString& czcionka, const QColor& kolor, QPoint miejsce) {
    auto* napis = new QLabel(rodzic);
    napis->setObjectName(nazwa);
    QFont f(czcionka);
    f.setPointSize(10);
    f.setBold(true);
    napis->setFont(f);
    napis->setStyleSheet(QString("color: %1; background: transparent").arg(kolor.name()));
    napis->move(miejsce);
    return napis;
}

constexpr QColor pomaranczowy(0xFF, 0x8C, 0x00);
constexpr QColor zielony(0x00, 0xC0, 0x00);

}  // namespace

// The timer is started here but fires only inside exec(). That is why the public fields set after
// construction are already in place when tmrPostepTimer reads them. The window is frameless, so
// the X picture and label are its only close controls besides Escape.
TfrmAktualizacja::TfrmAktualizacja(QWidget* wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::FramelessWindowHint),
      img1(new QLabel(this)),
      lTresc(Napis(this, "lTresc", "Tahoma", pomaranczowy, {23, 32})),
      lblAkcja(Napis(this, "lblAkcja", "Arial", zielony, {23, 90})),
      prgPostep(new QProgressBar(this)),
      imgZamknij(new QLabel(this)),
      lblX(Napis(this, "lblX", "Tahoma", pomaranczowy, {311, 10})),
      tmrPostep(new QTimer(this)) {
    setObjectName("frmAktualizacja");
    setFixedSize(335, 123);
    img1->setObjectName("img1");
    // The background fills the fixed 335x123 rect, so it depends on setFixedSize having run first;
    // lower() keeps it behind every other child.
    img1->setGeometry(rect());
    img1->setScaledContents(true);
    img1->setPixmap(QPixmap(SciezkaZasobu("screens", "TfrmAktualizacja_img1.png")));
    img1->lower();
    lTresc->setText("Quorvane - aktualizacja");
    lTresc->adjustSize();
    lblAkcja->resize(290, 20);
    prgPostep->setObjectName("prgPostep");
    prgPostep->setGeometry(23, 69, 273, 17);
    prgPostep->setTextVisible(false);
    prgPostep->setStyleSheet(
        "QProgressBar { background: black; border: none; }"
        "QProgressBar::chunk { background: #E01010; }");
    imgZamknij->setObjectName("imgZamknij");
    imgZamknij->setGeometry(308, 11, 17, 17);
    imgZamknij->setScaledContents(true);
    imgZamknij->setPixmap(QPixmap(SciezkaZasobu("screens", "TfrmAktualizacja_imgZamknij.png")));
    lblX->setText("X");
    lblX->adjustSize();
    // Both the X picture and the X letter send left clicks through eventFilter; lblX is raised so
    // the letter sits on top of the picture.
    for (QLabel* zamykanie : {imgZamknij, lblX}) {
        zamykanie->setCursor(Qt::PointingHandCursor);
        zamykanie->installEventFilter(this);
    }
    lblX->raise();
    tmrPostep->setObjectName("tmrPostep");
    tmrPostep->setSingleShot(true);
    tmrPostep->setInterval(500);
    connect(tmrPostep, &QTimer::timeout, this, &TfrmAktualizacja::tmrPostepTimer);
    tmrPostep->start();
    // Downloaded blocks are clamped to the bar's maximum, since RozmiarPliku may be smaller than
    // the count that actually arrives.
    connect(&aktualizacja_, &KInstalacjaAktualizacji::pobrano, this, [this](qint64 bloki) {
        prgPostep->setValue(static_cast<int>(std::min<qint64>(bloki, prgPostep->maximum())));
    });
    // The range stays 0..RozmiarPliku until the unpacking Start phase switches it to percent.
    connect(&aktualizacja_, &KInstalacjaAktualizacji::instalacjaRozpoczeta, this, [this] {
        prgPostep->setValue(0);
        lblAkcja->setText(QString::fromUtf8("aktualizuję..."));
    });
    connect(&aktualizacja_, &KInstalacjaAktualizacji::postepRozpakowania, this, &TfrmAktualizacja::PostepRozpakowania);
    connect(&aktualizacja_, &KInstalacjaAktualizacji::zakonczona, this, &TfrmAktualizacja::Zakonczona);
}

void TfrmAktualizacja::tmrPostepTimer() {
    tmrPostep->stop();
    lblAkcja->setText(QString::fromUtf8("pobieram nową wersję..."));
    // max(…, 1) keeps the range non-empty when RozmiarPliku is 0 or less.
    prgPostep->setRange(0, std::max(RozmiarPliku, 1));
    prgPostep->setValue(0);
    aktualizacja_.Rozpocznij(QUrl(AdresPliku.trimmed()), wydanie, WersjaPliku);
}

// Every result except zainstalowana returns right after Zakoncz. przerwana closes silently, and
// the failures close with Abort and their message.
void TfrmAktualizacja::Zakonczona(WynikAktualizacji wynik) {
    switch (wynik) {
        case WynikAktualizacji::zainstalowana: break;
        case WynikAktualizacji::przerwana: Zakoncz(QDialog::Rejected, nullptr); return;
        case WynikAktualizacji::bladPobrania: Zakoncz(Abort, tekstNieUdaloSieSciagnac); return;
        case WynikAktualizacji::brakMiejsca: Zakoncz(Abort, tekstBrakMiejsca); return;
        case WynikAktualizacji::brakZapisu: Zakoncz(Abort, tekstBrakZapisu); return;
        case WynikAktualizacji::niepodpisana: Zakoncz(Abort, tekstNiepodpisanaAktualizacja); return;
        case WynikAktualizacji::niezainstalowana: Zakoncz(Abort, tekstNieUdaloSieZainstalowac); return;
        case WynikAktualizacji::nowaNieDziala: Zakoncz(Abort, tekstNowaWersjaNieDziala); return;
    }
    // The window is closed before the new program is started; if starting it fails, the player is
    // told to restart by hand.
    Zakoncz(QDialog::Accepted, nullptr);
    const QString program = QString::fromStdString(SrodowiskoAktualizacji().program.string());
    if (!SrodowiskoAktualizacji().uruchomNowy(program))
        PokazKomunikat(0, QString::fromUtf8(tekstUruchomPonownie), nullptr);
}

// done() hides the window first, so the message that follows does not appear over it.
void TfrmAktualizacja::Zakoncz(int wynik, const char* komunikat) {
    done(wynik);
    if (komunikat != nullptr) PokazKomunikat(0, QString::fromUtf8(komunikat), nullptr);
}

// Start switches the bar to 0..100 percent, and Proces places it with PozycjaPaska. Any other
// phase leaves the bar as it is.
void TfrmAktualizacja::PostepRozpakowania(FazaPostepu faza, double procent) {
    if (faza == FazaPostepu::Start) {
        prgPostep->setRange(0, 100);
        prgPostep->setValue(0);
    } else if (faza == FazaPostepu::Proces) {
        prgPostep->setValue(PozycjaPaska(procent));
    }
}

// When Przerwij reports true the window stays open and is closed later through Zakonczona, where
// przerwana gives Rejected. Otherwise the timer is stopped, so a download not yet started never
// starts, and the window closes at once.
void TfrmAktualizacja::imgZamknijClick() {
    // Once the archive is checked and unpacked the update runs to its end: stopping it
    // half-way is what could leave the player without a program.
    if (aktualizacja_.Instaluje() || aktualizacja_.Przerwij()) return;
    tmrPostep->stop();
    done(QDialog::Rejected);
}

// Escape and other rejections go through the same path, so they too are refused while installing.
void TfrmAktualizacja::reject() { imgZamknijClick(); }

// A left-button release on either X counts as a click and is consumed.
bool TfrmAktualizacja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if ((obiekt == imgZamknij || obiekt == lblX) && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        imgZamknijClick();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
