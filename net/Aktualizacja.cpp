/*
 * Checks the service for a newer program version and, with the player's consent, downloads,
 * verifies and installs it, then starts the new program. SprawdzAktualizacje asks the service,
 * compares versions and checks the offer's signature with the public key beside the program.
 * ZaproponujAktualizacje then asks the player and opens TfrmAktualizacja. The dialog does all its
 * work in one timer slot: download into the archive path of KPodmianaProgramu, signature check,
 * unpacking and replacement. The flags pobiera_ and instaluje_ tell the close control whether to
 * abort the download, close the dialog or do nothing.
 */
#include "Aktualizacja.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include "Funkcje.h"
#include "ModalOknoKomunikat.h"
#include "Zasoby.h"
#include "uslugi/AdresyUslug.h"
#include "uslugi/OdpowiedziUslug.h"

// Built on the first call and shared afterwards; the launch step returns false, leaving the
// application running, when the program cannot be started.
KSrodowiskoAktualizacji& SrodowiskoAktualizacji() {
    static KSrodowiskoAktualizacji srodowisko{
        SciezkaProgramu(),
        [](const QString& program) {
            if (!QProcess::startDetached(program, {})) return false;
            // Ends the event loop that runs; at start-up, before the main loop runs, the
            // posted call ends it as soon as it starts. No window is asked: the new program
            // is already on its way.
            QCoreApplication::exit(0);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return true;
        },
    };
    return srodowisko;
}

QString WersjaPlikuProgramu() { return QStringLiteral(QUORVANE_VERSION_TEXT); }

// wzor is a printf pattern that receives the four version numbers in the order major, minor,
// patch, tweak.
QString WersjaModulu(const char* wzor) {
    return QString::asprintf(wzor, QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH,
                             QUORVANE_VERSION_TWEAK);
}

// False only when PobierzTresc returned nothing; otherwise odpowiedz holds the text
// TekstOdpowiedzi makes of the body.
bool ZapytajCentrumSerwisowe(QString& odpowiedz) {
    const std::optional<QByteArray> tresc =
        PobierzTresc(AdresZapytaniaOWersje(WczytajAdresyUslug(), WersjaPlikuProgramu()));
    if (!tresc) return false;
    odpowiedz = QString::fromStdString(TekstOdpowiedzi(tresc->toStdString()));
    return true;
}

bool CzyNowszaWersja(const QString& oferowana) {
    return CzyNowszaWersja(oferowana.toStdString(), WersjaModulu().toStdString());
}

// True when the service answered and offers nothing newer or gives an empty address; false when
// the service gave no answer and whenever a newer version is offered, whether or not it was shown
// or taken.
bool SprawdzAktualizacje() {
    QString tekst;
    if (!ZapytajCentrumSerwisowe(tekst)) return false;
    const KOdpowiedzWersji odpowiedz(tekst.toStdString());
    const QString wersja = QString::fromStdString(odpowiedz.Wartosc("wersja"));
    const QString adres = QString::fromStdString(odpowiedz.Wartosc("adres_url"));
    if (!CzyNowszaWersja(wersja) || adres.trimmed().isEmpty()) return true;
    // An offer that cannot be checked is no offer; nor is the version then known to be current.
    const std::optional<Podpis> podpis = PodpisZTekstu(odpowiedz.Wartosc("podpis"));
    const std::optional<KluczPubliczny> klucz =
        WczytajKluczPubliczny(SrodowiskoAktualizacji().program.parent_path() / plikKluczaAktualizacji);
    // Without a signature that parses or a key that loads, the offer is dropped with no message.
    if (podpis && klucz)
        ZaproponujAktualizacje(adres, QString::fromStdString(odpowiedz.Wartosc("rozmiar")), wersja, *podpis, *klucz);
    return false;
}

bool ZaproponujAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja, const Podpis& podpis,
                            const KluczPubliczny& klucz) {
    const QString oferta = QString::fromUtf8("Pojawiła się nowa wersja programu  (") + wersja + ").";
    // Installed where this user may not write, the update could only fail half-way.
    if (!KPodmianaProgramu(SrodowiskoAktualizacji().program).CzyMoznaPodmienic()) {
        PokazKomunikat(0, oferta + "\r\n" + QString::fromUtf8(tekstFolderTylkoDoOdczytu), nullptr);
        return false;
    }
    // Any answer other than 0 declines the download.
    if (PokazKomunikat(2, oferta + "\r\n" + QString::fromUtf8("Czy chcesz ją teraz pobrać?"), nullptr) != 0)
        return false;
    TfrmAktualizacja okno;
    okno.AdresPliku = adres;
    // RozmiarPliku is counted in blocks; tmrPostepTimer turns it into the download's byte limit.
    okno.RozmiarPliku = RozmiarWBlokach(rozmiar.toStdString());
    okno.WersjaPliku = wersja;
    okno.podpis = podpis;
    okno.klucz = klucz;
    okno.lblAkcja->setText(QString::fromUtf8("sprawdzam wersję..."));
    okno.prgPostep->setValue(0);
    return okno.exec() == QDialog::Accepted;
}

namespace {

// A 10-point bold label in the given colour with a transparent background, so the dialog's
// background picture shows through.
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

// The layout is absolute over img1, which is lowered behind everything; the single-shot 500 ms
// timer started here fires once exec runs the event loop, and its slot does the whole update.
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
    // Both the picture and the X act as the close control through eventFilter.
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
    // Download progress arrives in blocks and is clamped to the bar's maximum, so a file longer
    // than its stated size leaves the bar full.
    pobieranie_.postep = [this](qint64 bloki) {
        prgPostep->setValue(static_cast<int>(std::min<qint64>(bloki, prgPostep->maximum())));
    };
}

void TfrmAktualizacja::tmrPostepTimer() {
    tmrPostep->stop();
    lblAkcja->setText(QString::fromUtf8("pobieram nową wersję..."));
    const KSrodowiskoAktualizacji& srodowisko = SrodowiskoAktualizacji();
    KPodmianaProgramu podmiana(srodowisko.program);
    // A size of 0 would give a 0..0 range, which QProgressBar shows as a busy indicator; a maximum
    // of at least 1 keeps it a normal bar.
    prgPostep->setRange(0, std::max(RozmiarPliku, 1));
    prgPostep->setValue(0);
    // The stated size with a margin for its rounding to whole blocks.
    const qint64 bloki = RozmiarPliku;
    // With 1000 stated blocks the limit is (1000 + 100 + 64) * 1024 = 1191936 bytes; the same
    // limit bounds the signature check below.
    pobieranie_.limitBajtow = (bloki + bloki / 10 + 64) * 1024;
    pobieranie_.czasZastoju = srodowisko.czasZastoju;
    // While pobiera_ is set, the close control aborts the download instead of closing the dialog.
    pobiera_ = true;
    const WynikPobrania pobrano =
        pobieranie_.Pobierz(QUrl(AdresPliku.trimmed()), QString::fromStdString(podmiana.Archiwum().string()));
    pobiera_ = false;
    // An abort by the player closes without a message and removes what was downloaded; any other
    // download failure shows a message.
    if (pobrano == WynikPobrania::przerwano) {
        podmiana.Posprzataj();
        Zakoncz(QDialog::Rejected, nullptr);
        return;
    }
    if (pobrano != WynikPobrania::pobrano) {
        Zakoncz(Abort, tekstNieUdaloSieSciagnac);
        return;
    }
    // From here on the close control does nothing.
    instaluje_ = true;
    if (!CzyPodpisanyPlik(podmiana.Archiwum(), podpis, klucz, static_cast<std::uintmax_t>(pobieranie_.limitBajtow))) {
        podmiana.Posprzataj();
        Zakoncz(Abort, tekstNiepodpisanaAktualizacja);
        return;
    }
    prgPostep->setValue(0);
    lblAkcja->setText(QString::fromUtf8("aktualizuję..."));
    // Lets the label and bar repaint before unpacking starts.
    QCoreApplication::processEvents();
    std::string blad;
    if (!podmiana.Przygotuj([this](FazaPostepu faza, double procent) { PostepRozpakowania(faza, procent); }, blad)) {
        podmiana.Posprzataj();
        Zakoncz(Abort, tekstNiepodpisanaAktualizacja);
        return;
    }
    if (!podmiana.Podmien(blad)) {
        podmiana.Posprzataj();
        Zakoncz(Abort, tekstNieUdaloSieZainstalowac);
        return;
    }
    podmiana.Posprzataj();
    // The dialog closes as accepted before the new program starts; processEvents lets it disappear
    // first, and a launch that fails only shows a message.
    Zakoncz(QDialog::Accepted, nullptr);
    QCoreApplication::processEvents();
    if (!srodowisko.uruchomNowy(QString::fromStdString(srodowisko.program.string())))
        PokazKomunikat(0, QString::fromUtf8(tekstUruchomPonownie), nullptr);
}

// done comes first, so the message appears after the dialog has closed.
void TfrmAktualizacja::Zakoncz(int wynik, const char* komunikat) {
    done(wynik);
    if (komunikat != nullptr) PokazKomunikat(0, QString::fromUtf8(komunikat), nullptr);
}

// Start resets the bar to 0..100, Proces moves it to PozycjaPaska(procent), and other phases only
// repaint; each call then pumps events and sleeps for pauzaPostepu.
void TfrmAktualizacja::PostepRozpakowania(FazaPostepu faza, double procent) {
    if (faza == FazaPostepu::Start) {
        prgPostep->setRange(0, 100);
        prgPostep->setValue(0);
    } else if (faza == FazaPostepu::Proces) {
        prgPostep->setValue(PozycjaPaska(procent));
    }
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(SrodowiskoAktualizacji().pauzaPostepu.count()));
}

void TfrmAktualizacja::imgZamknijClick() {
    // Once the archive is checked and unpacked the update runs to its end: stopping it
    // half-way is what could leave the player without a program.
    if (instaluje_) return;
    if (pobiera_) {
        pobieranie_.Przerwij();
        return;
    }
    tmrPostep->stop();
    done(QDialog::Rejected);
}

// Escape and the window's close button follow the same rules as the close control.
void TfrmAktualizacja::reject() { imgZamknijClick(); }

// Only a left-button release on the picture or the X is consumed; every other event goes on to
// QDialog.
bool TfrmAktualizacja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if ((obiekt == imgZamknij || obiekt == lblX) && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        imgZamknijClick();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
