#pragma once
// The work of the version check and the self-update, with no window: the service's offer
// read and checked against the release key, and the update itself (the download, the check
// of what was signed, the unpacking and the swap of the program) run on Qt's network events
// and a thread of its own, reporting through signals. Nothing downloaded is used before its
// signature holds, and a failure leaves the program as it was.
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "installer/Postep.h"
#include "net/uslugi/OdpowiedziUslug.h"
#include "net/uslugi/PodpisAktualizacji.h"
#include "net/uslugi/ZapytaniaHttp.h"

class QThread;

// Where the update works. Set once for the program; tests point it at a folder of their own.
struct KSrodowiskoAktualizacji {
    std::filesystem::path program;  // the running program file (the executable by default)
    // Starts the new program file and ends this one; false when it could not be started.
    std::function<bool(const QString& program)> uruchomNowy;
    // Whether the new program file starts at all and is the signed version: it is run once
    // with "--wersja" and must print that version and end well. Called off the window's thread.
    std::function<bool(const QString& program, const QString& wersja)> sprawdzNowy;
    std::chrono::milliseconds czasZastoju{std::chrono::seconds(30)};
};
KSrodowiskoAktualizacji& SrodowiskoAktualizacji();

// The program's version: its version text (sent to the service) and its four numbers
// written with a printf pattern of four "%d" (compared with the offer).
QString WersjaPlikuProgramu();
QString WersjaModulu(const char* wzor = "%d.%d.%d.%d");

// Whether the offered version is newer than the program's.
bool CzyNowszaWersja(const QString& oferowana);

// A newer version the service offers, its "wydanie" signed by the release key.
struct KOfertaAktualizacji {
    QString adres;
    QString rozmiar;  // the reply's own word on the size, used only when nothing was signed
    QString wersja;
    KWydanie wydanie;
};

// What the service's answer to the version check says.
enum class StanWersji {
    aktualna,        // no newer version with an address
    brakOdpowiedzi,  // the service did not answer
    odrzucona,       // a newer version whose "wydanie" is not signed, or not the version offered
    oferta,
};
// What the reply's trimmed text says; the offer is filled in only for StanWersji::oferta. A
// refused offer is logged; the player never sees it.
StanWersji OcenOdpowiedzWersji(const QString& tekst, KOfertaAktualizacji& oferta);
// First removes what an update cut short left in the program folder, then asks the service;
// `gotowe` gets what the answer says, from the event loop once it is in (never when
// `odbiorca` is gone first).
using WynikSprawdzeniaWersji = std::function<void(StanWersji stan, const KOfertaAktualizacji& oferta)>;
void SprawdzWersje(QObject* odbiorca, WynikSprawdzeniaWersji gotowe);

// How an update ended.
enum class WynikAktualizacji {
    zainstalowana,     // the new program is in place and starts
    przerwana,         // stopped by the player during the download
    bladPobrania,      // the network failed
    brakMiejsca,       // the disk is full
    brakZapisu,        // the program folder cannot be written
    niepodpisana,      // the archive is not what was signed, or not a good archive
    niezainstalowana,  // the files could not be put in place
    nowaNieDziala,     // the new program does not start: the previous one is back
};

// One update, from the download to the new program in place. The download can be stopped;
// once the archive is checked the update runs to its end, since stopping it half-way is what
// could leave the player without a program.
class KInstalacjaAktualizacji : public QObject {
    Q_OBJECT
public:
    explicit KInstalacjaAktualizacji(QObject* rodzic = nullptr);
    // Waits for the installation under way: it is never left half-done.
    ~KInstalacjaAktualizacji() override;

    // Downloads the archive at `adres`, at most the size that was signed, then installs it.
    void Rozpocznij(const QUrl& adres, const KWydanie& wydanie, const QString& wersja);
    // Stops the download; false once the installation has begun (or before anything began).
    bool Przerwij();
    bool Pobiera() const { return pobiera_; }
    bool Instaluje() const { return instalacja_ != nullptr; }

signals:
    void pobrano(qint64 bloki);
    // The archive is the signed one; unpacking begins.
    void instalacjaRozpoczeta();
    void postepRozpakowania(FazaPostepu faza, double procent);
    void zakonczona(WynikAktualizacji wynik);

private:
    void PoPobraniu(WynikPobrania wynik);
    // On the installation's thread: unpack, swap, try the new program, keep it or go back.
    WynikAktualizacji Zainstaluj();

    KPobieraniePliku pobieranie_;
    KSkrotStrumienia skrot_;
    KWydanie wydanie_;
    QString wersja_;
    bool pobiera_ = false;
    QThread* instalacja_ = nullptr;
    WynikAktualizacji wynik_ = WynikAktualizacji::niezainstalowana;
};
