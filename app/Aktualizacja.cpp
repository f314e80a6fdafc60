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
#include "Tekst.h"
#include "ModalOknoKomunikat.h"
#include "Zasoby.h"
#include "uslugi/AdresyUslug.h"
#include "uslugi/OdpowiedziUslug.h"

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
        [](const QString& program, const QString& wersja) {
            QProcess proces;
            proces.start(program, {QStringLiteral("--wersja")});
            // Generous: only a program that hangs reaches it.
            if (!proces.waitForFinished(60000)) {
                proces.kill();
                proces.waitForFinished();
                return false;
            }
            return proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0 &&
                   QString::fromUtf8(proces.readAllStandardOutput()).trimmed() == wersja;
        },
    };
    return srodowisko;
}

QString WersjaPlikuProgramu() { return QStringLiteral(QUORVANE_VERSION_TEXT); }

QString WersjaModulu(const char* wzor) {
    return QString::asprintf(wzor, QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH,
                             QUORVANE_VERSION_TWEAK);
}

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

namespace {

// The offer's "wydanie" when the release key signed it and it names the version offered;
// otherwise nothing, with the reason in `powod`.
std::optional<KWydanie> PodpisaneWydanie(const KOdpowiedzWersji& odpowiedz, const std::string& wersja,
                                         std::string& powod) {
    const std::optional<KluczPubliczny> klucz =
        WczytajKluczPubliczny(SrodowiskoAktualizacji().program.parent_path() / plikKluczaAktualizacji);
    if (!klucz) {
        powod = "no release key beside the program";
        return std::nullopt;
    }
    const std::string linia = odpowiedz.Wartosc("wydanie");
    const std::optional<Podpis> podpis = PodpisZTekstu(odpowiedz.Wartosc("podpis"));
    if (!podpis || !CzyPodpisaneWydanie(linia, *podpis, *klucz)) {
        powod = "\"wydanie\" is not signed by the release key";
        return std::nullopt;
    }
    const std::optional<KWydanie> wydanie = CzytajWydanie(linia);
    if (!wydanie) {
        powod = "the signed \"wydanie\" is not of the form version;bytes;sha256, or the size is over the limit";
        return std::nullopt;
    }
    if (wydanie->wersja != wersja) {
        powod = "the signed version is " + wydanie->wersja;
        return std::nullopt;
    }
    return wydanie;
}

}  // namespace

bool SprawdzAktualizacje() {
    // A download or an unpacking cut short by a crash is of no use to anyone, and a stream
    // of any size could have filled the disk.
    KPodmianaProgramu(SrodowiskoAktualizacji().program).UsunPozostalosci();
    QString tekst;
    if (!ZapytajCentrumSerwisowe(tekst)) return false;
    const KOdpowiedzWersji odpowiedz(tekst.toStdString());
    const std::string wersja = Przytnij(odpowiedz.Wartosc("wersja"));
    const QString adres = QString::fromStdString(odpowiedz.Wartosc("adres_url"));
    // A version of any other form is never shown to the player.
    if (!CzyWersjaCzteroczesciowa(wersja) || !CzyNowszaWersja(QString::fromStdString(wersja)) ||
        adres.trimmed().isEmpty())
        return true;
    // An offer that cannot be checked is no offer; nor is the version then known to be current.
    std::string powod;
    const std::optional<KWydanie> wydanie = PodpisaneWydanie(odpowiedz, wersja, powod);
    if (!wydanie) {
        qWarning("update to %s refused: %s", wersja.c_str(), powod.c_str());
        return false;
    }
    ZaproponujAktualizacje(adres, QString::fromStdString(odpowiedz.Wartosc("rozmiar")), QString::fromStdString(wersja),
                           *wydanie);
    return false;
}

bool ZaproponujAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja,
                            const KWydanie& wydanie) {
    const QString oferta = QString::fromUtf8("Pojawiła się nowa wersja programu  (") + wersja + ").";
    // Installed where this user may not write, the update could only fail half-way.
    if (!KPodmianaProgramu(SrodowiskoAktualizacji().program).CzyMoznaPodmienic()) {
        PokazKomunikat(0, oferta + "\r\n" + QString::fromUtf8(tekstFolderTylkoDoOdczytu), nullptr);
        return false;
    }
    if (PokazKomunikat(2, oferta + "\r\n" + QString::fromUtf8("Czy chcesz ją teraz pobrać?"), nullptr) != 0)
        return false;
    TfrmAktualizacja okno;
    okno.AdresPliku = adres;
    // The signed size is the archive's true one; the reply's "rozmiar" could be anything.
    okno.RozmiarPliku =
        wydanie.bajty > 0 ? static_cast<int>((wydanie.bajty + 1023) / 1024) : RozmiarWBlokach(rozmiar.toStdString());
    okno.WersjaPliku = wersja;
    okno.wydanie = wydanie;
    okno.lblAkcja->setText(QString::fromUtf8("sprawdzam wersję..."));
    okno.prgPostep->setValue(0);
    return okno.exec() == QDialog::Accepted;
}

namespace {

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
    pobieranie_.postep = [this](qint64 bloki) {
        prgPostep->setValue(static_cast<int>(std::min<qint64>(bloki, prgPostep->maximum())));
    };
}

namespace {

const char* KomunikatPrzyczyny(PrzyczynaBledu przyczyna, const char* archiwum) {
    switch (przyczyna) {
        case PrzyczynaBledu::brakMiejsca: return tekstBrakMiejsca;
        case PrzyczynaBledu::brakZapisu: return tekstBrakZapisu;
        case PrzyczynaBledu::archiwum: break;
    }
    return archiwum;
}

}  // namespace

void TfrmAktualizacja::tmrPostepTimer() {
    tmrPostep->stop();
    lblAkcja->setText(QString::fromUtf8("pobieram nową wersję..."));
    const KSrodowiskoAktualizacji& srodowisko = SrodowiskoAktualizacji();
    KPodmianaProgramu podmiana(srodowisko.program);
    prgPostep->setRange(0, std::max(RozmiarPliku, 1));
    prgPostep->setValue(0);
    // Never more than was signed, and never more than the program's own limit.
    pobieranie_.limitBajtow = static_cast<qint64>(std::min(wydanie.bajty, limitArchiwumAktualizacji));
    pobieranie_.czasZastoju = srodowisko.czasZastoju;
    KSkrotStrumienia skrot;
    pobieranie_.dane = [&skrot](std::span<const char> dane) { skrot.Dodaj(dane); };
    pobiera_ = true;
    const WynikPobrania pobrano =
        pobieranie_.Pobierz(QUrl(AdresPliku.trimmed()), QString::fromStdString(podmiana.Archiwum().string()));
    pobiera_ = false;
    pobieranie_.dane = nullptr;
    switch (pobrano) {
        case WynikPobrania::pobrano: break;
        case WynikPobrania::przerwano:
            podmiana.Posprzataj();
            Zakoncz(QDialog::Rejected, nullptr);
            return;
        case WynikPobrania::brakMiejsca: Zakoncz(Abort, tekstBrakMiejsca); return;
        case WynikPobrania::brakZapisu: Zakoncz(Abort, tekstBrakZapisu); return;
        case WynikPobrania::blad: Zakoncz(Abort, tekstNieUdaloSieSciagnac); return;
    }
    instaluje_ = true;
    if (static_cast<std::uint64_t>(pobieranie_.Pobrane()) != wydanie.bajty || skrot.Wynik() != wydanie.sha256) {
        qWarning("update archive refused: not the signed size and digest");
        podmiana.Posprzataj();
        Zakoncz(Abort, tekstNiepodpisanaAktualizacja);
        return;
    }
    prgPostep->setValue(0);
    lblAkcja->setText(QString::fromUtf8("aktualizuję..."));
    QCoreApplication::processEvents();
    std::string blad;
    if (!podmiana.Przygotuj([this](FazaPostepu faza, double procent) { PostepRozpakowania(faza, procent); }, blad)) {
        qWarning("update not unpacked: %s", blad.c_str());
        podmiana.Posprzataj();
        Zakoncz(Abort, KomunikatPrzyczyny(podmiana.Przyczyna(), tekstNiepodpisanaAktualizacja));
        return;
    }
    if (!podmiana.Podmien(blad)) {
        qWarning("update not put in place: %s", blad.c_str());
        podmiana.Posprzataj();
        Zakoncz(Abort, tekstNieUdaloSieZainstalowac);
        return;
    }
    const QString program = QString::fromStdString(srodowisko.program.string());
    if (!srodowisko.sprawdzNowy(program, WersjaPliku)) {
        qWarning("the new program does not start: the previous one is put back");
        podmiana.Wycofaj();
        Zakoncz(Abort, tekstNowaWersjaNieDziala);
        return;
    }
    podmiana.Zatwierdz();
    podmiana.Posprzataj();
    Zakoncz(QDialog::Accepted, nullptr);
    QCoreApplication::processEvents();
    if (!srodowisko.uruchomNowy(program)) PokazKomunikat(0, QString::fromUtf8(tekstUruchomPonownie), nullptr);
}

void TfrmAktualizacja::Zakoncz(int wynik, const char* komunikat) {
    done(wynik);
    if (komunikat != nullptr) PokazKomunikat(0, QString::fromUtf8(komunikat), nullptr);
}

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

void TfrmAktualizacja::reject() { imgZamknijClick(); }

bool TfrmAktualizacja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if ((obiekt == imgZamknij || obiekt == lblX) && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        imgZamknijClick();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
