/*
 * Runs the version check and the self-update. SprawdzWersje clears leftovers of an earlier update,
 * asks the version service and passes the reply to OcenOdpowiedzWersji, which accepts an offer
 * only when its "wydanie" line is signed by the release key kept beside the program and names the
 * offered version. KInstalacjaAktualizacji then downloads the archive while hashing it, compares
 * size and SHA-256 with the signed values, and runs Zainstaluj on its own QThread: unpack, swap,
 * run the new program with "--wersja", then commit or roll back. File and process work goes
 * through SrodowiskoAktualizacji, one static instance returned by reference so its fields can be
 * replaced.
 */
#include "net/uslugi/AktualizacjaProgramu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "common/Funkcje.h"
#include "common/Tekst.h"
#include "net/uslugi/AdresyUslug.h"
#include "net/uslugi/PodmianaProgramu.h"

KSrodowiskoAktualizacji& SrodowiskoAktualizacji() {
    // A function-local static, built once on first call; every caller shares and can modify the
    // same instance.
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
            // Runs on the installation thread, so the blocking wait below does not stall the
            // window.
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

bool CzyNowszaWersja(const QString& oferowana) {
    return CzyNowszaWersja(oferowana.toStdString(), WersjaModulu().toStdString());
}

namespace {

// The offer's "wydanie" when the release key signed it and it names the version offered;
// otherwise nothing, with the reason in `powod`.
std::optional<KWydanie> PodpisaneWydanie(const KOdpowiedzWersji& odpowiedz, const std::string& wersja,
                                         std::string& powod) {
    // The key is looked up beside the program file in the environment, so changing `program` also
    // changes which key is used.
    const std::optional<KluczPubliczny> klucz =
        WczytajKluczPubliczny(SrodowiskoAktualizacji().program.parent_path() / plikKluczaAktualizacji);
    if (!klucz) {
        powod = "no release key beside the program";
        return std::nullopt;
    }
    const std::string linia = odpowiedz.Wartosc("wydanie");
    const std::optional<Podpis> podpis = PodpisZTekstu(odpowiedz.Wartosc("podpis"));
    // The signature is checked over the raw line before anything in it is parsed.
    if (!podpis || !CzyPodpisaneWydanie(linia, *podpis, *klucz)) {
        powod = "\"wydanie\" is not signed by the release key";
        return std::nullopt;
    }
    const std::optional<KWydanie> wydanie = CzytajWydanie(linia);
    if (!wydanie) {
        powod = "the signed \"wydanie\" is not of the form version;bytes;sha256, or the size is over the limit";
        return std::nullopt;
    }
    // A properly signed line of another version is refused, so the version shown and the archive
    // installed cannot differ.
    if (wydanie->wersja != wersja) {
        powod = "the signed version is " + wydanie->wersja;
        return std::nullopt;
    }
    return wydanie;
}

}  // namespace

void SprawdzWersje(QObject* odbiorca, WynikSprawdzeniaWersji gotowe) {
    // A download or an unpacking cut short by a crash is of no use to anyone, and a stream
    // of any size could have filled the disk.
    KPodmianaProgramu(SrodowiskoAktualizacji().program).UsunPozostalosci();
    PobierzTresc(AdresZapytaniaOWersje(WczytajAdresyUslug(), WersjaPlikuProgramu()), odbiorca,
                 [gotowe = std::move(gotowe)](const std::optional<QByteArray>& tresc) {
                     KOfertaAktualizacji oferta;
                     // No reply: the offer stays empty.
                     if (!tresc) return gotowe(StanWersji::brakOdpowiedzi, oferta);
                     const QString tekst = QString::fromStdString(TekstOdpowiedzi(tresc->toStdString()));
                     const StanWersji stan = OcenOdpowiedzWersji(tekst, oferta);
                     gotowe(stan, oferta);
                 });
}

StanWersji OcenOdpowiedzWersji(const QString& tekst, KOfertaAktualizacji& oferta) {
    const KOdpowiedzWersji odpowiedz(tekst.toStdString());
    // Only the version is trimmed; the address is checked trimmed but kept as sent.
    const std::string wersja = Przytnij(odpowiedz.Wartosc("wersja"));
    const QString adres = QString::fromStdString(odpowiedz.Wartosc("adres_url"));
    // A version of any other form is never shown to the player.
    if (!CzyWersjaCzteroczesciowa(wersja) || !CzyNowszaWersja(QString::fromStdString(wersja)) ||
        adres.trimmed().isEmpty())
        return StanWersji::aktualna;
    // An offer that cannot be checked is no offer; nor is the version then known to be current.
    std::string powod;
    const std::optional<KWydanie> wydanie = PodpisaneWydanie(odpowiedz, wersja, powod);
    if (!wydanie) {
        qWarning("update to %s refused: %s", wersja.c_str(), powod.c_str());
        // Distinct from aktualna, so a rejected offer does not count as proof the program is
        // current.
        return StanWersji::odrzucona;
    }
    // The offer is written only here; on every other state it keeps what the caller passed.
    oferta = {adres, QString::fromStdString(odpowiedz.Wartosc("rozmiar")), QString::fromStdString(wersja), *wydanie};
    return StanWersji::oferta;
}

KInstalacjaAktualizacji::KInstalacjaAktualizacji(QObject* rodzic) : QObject(rodzic) {
    connect(&pobieranie_, &KPobieraniePliku::postep, this, &KInstalacjaAktualizacji::pobrano);
    connect(&pobieranie_, &KPobieraniePliku::zakonczone, this, &KInstalacjaAktualizacji::PoPobraniu);
    // Each downloaded block goes into the digest, so it is ready when the download ends without
    // rereading the archive.
    pobieranie_.dane = [this](std::span<const char> dane) { skrot_.Dodaj(dane); };
}

KInstalacjaAktualizacji::~KInstalacjaAktualizacji() {
    // The thread's lambda uses `this`, so the object must outlive Zainstaluj.
    if (instalacja_ != nullptr) instalacja_->wait();
}

void KInstalacjaAktualizacji::Rozpocznij(const QUrl& adres, const KWydanie& wydanie, const QString& wersja) {
    wydanie_ = wydanie;
    wersja_ = wersja;
    // Resets the digest so a second Rozpocznij does not hash bytes of the first.
    skrot_ = KSkrotStrumienia();
    // Never more than was signed, and never more than the program's own limit.
    pobieranie_.limitBajtow = static_cast<qint64>(std::min(wydanie.bajty, limitArchiwumAktualizacji));
    pobieranie_.czasZastoju = SrodowiskoAktualizacji().czasZastoju;
    // Set before the download starts so Przerwij works at once.
    pobiera_ = true;
    pobieranie_.Pobierz(
        adres, QString::fromStdString(KPodmianaProgramu(SrodowiskoAktualizacji().program).Archiwum().string()));
}

bool KInstalacjaAktualizacji::Przerwij() {
    if (!pobiera_) return false;
    pobieranie_.Przerwij();
    return true;
}

namespace {

WynikAktualizacji WynikNieudanegoPobrania(WynikPobrania wynik) {
    switch (wynik) {
        case WynikPobrania::przerwano: return WynikAktualizacji::przerwana;
        case WynikPobrania::brakMiejsca: return WynikAktualizacji::brakMiejsca;
        case WynikPobrania::brakZapisu: return WynikAktualizacji::brakZapisu;
        // pobrano never arrives here, since PoPobraniu handles success first; it falls through to
        // the network error.
        case WynikPobrania::pobrano:
        case WynikPobrania::blad: break;
    }
    return WynikAktualizacji::bladPobrania;
}

// An archive that could not be unpacked: its own fault, or this computer's.
WynikAktualizacji WynikRozpakowania(PrzyczynaBledu przyczyna) {
    switch (przyczyna) {
        case PrzyczynaBledu::brakMiejsca: return WynikAktualizacji::brakMiejsca;
        case PrzyczynaBledu::brakZapisu: return WynikAktualizacji::brakZapisu;
        case PrzyczynaBledu::archiwum: break;
    }
    // A fault of the archive itself counts as not the signed archive.
    return WynikAktualizacji::niepodpisana;
}

}  // namespace

void KInstalacjaAktualizacji::PoPobraniu(WynikPobrania wynik) {
    pobiera_ = false;
    const KPodmianaProgramu podmiana(SrodowiskoAktualizacji().program);
    if (wynik != WynikPobrania::pobrano) {
        // Only a stop by the player calls Posprzataj here.
        if (wynik == WynikPobrania::przerwano) podmiana.Posprzataj();
        emit zakonczona(WynikNieudanegoPobrania(wynik));
        return;
    }
    // Both must match: the right digest with one byte more is refused, as is the right size with
    // another digest.
    if (static_cast<std::uint64_t>(pobieranie_.Pobrane()) != wydanie_.bajty || skrot_.Wynik() != wydanie_.sha256) {
        qWarning("update archive refused: not the signed size and digest");
        podmiana.Posprzataj();
        emit zakonczona(WynikAktualizacji::niepodpisana);
        return;
    }
    emit instalacjaRozpoczeta();
    // wynik_ is written on the new thread and read only in the finished handler, after the thread
    // has ended.
    instalacja_ = QThread::create([this] { wynik_ = Zainstaluj(); });
    instalacja_->setParent(this);
    connect(instalacja_, &QThread::finished, this, [this] {
        instalacja_->deleteLater();
        // Cleared before the signal so Instaluje() is already false in its handlers.
        instalacja_ = nullptr;
        emit zakonczona(wynik_);
    });
    instalacja_->start();
}

WynikAktualizacji KInstalacjaAktualizacji::Zainstaluj() {
    const KSrodowiskoAktualizacji& srodowisko = SrodowiskoAktualizacji();
    KPodmianaProgramu podmiana(srodowisko.program);
    std::string blad;
    // The bar is drawn on the window's thread.
    const auto postep = [this](FazaPostepu faza, double procent) {
        // Queued onto this object's thread, where the signal's receivers draw.
        QMetaObject::invokeMethod(
            this, [this, faza, procent] { emit postepRozpakowania(faza, procent); }, Qt::QueuedConnection);
    };
    if (!podmiana.Przygotuj(postep, blad)) {
        qWarning("update not unpacked: %s", blad.c_str());
        podmiana.Posprzataj();
        // Unpacking failures map to full disk, read-only folder, or niepodpisana.
        return WynikRozpakowania(podmiana.Przyczyna());
    }
    if (!podmiana.Podmien(blad)) {
        qWarning("update not put in place: %s", blad.c_str());
        podmiana.Posprzataj();
        return WynikAktualizacji::niezainstalowana;
    }
    // Podmien has put the new file at the old path, so that path is what gets run.
    if (!srodowisko.sprawdzNowy(QString::fromStdString(srodowisko.program.string()), wersja_)) {
        qWarning("the new program does not start: the previous one is put back");
        // Puts the previous program back before reporting.
        podmiana.Wycofaj();
        return WynikAktualizacji::nowaNieDziala;
    }
    // Committed only once the new program has printed the signed version.
    podmiana.Zatwierdz();
    podmiana.Posprzataj();
    return WynikAktualizacji::zainstalowana;
}
