#pragma once
// The version check and the self-update. The update service names a newer version, the
// address of its archive and the archive's signature; when the player agrees, the update
// window downloads the archive, checks its signature, unpacks it beside the program and
// puts it in the program's place, then starts the new program and ends this one. Nothing
// downloaded is used before its signature holds, and a failure leaves the program as it
// was.
#include <QDialog>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>

#include "uslugi/OdpowiedziUslug.h"
#include "uslugi/PodpisAktualizacji.h"
#include "uslugi/PodmianaProgramu.h"
#include "uslugi/ZapytaniaHttp.h"

class QLabel;
class QProgressBar;
class QTimer;

inline constexpr const char* tekstNieUdaloSieSciagnac =
    "Nie udało się ściągnąć pliku aktualizacji.\nProszę spróbować za parę minut.";
inline constexpr const char* tekstNiepodpisanaAktualizacja =
    "Pobrany plik aktualizacji jest uszkodzony albo nie pochodzi od wydawcy gry.\nProgram nie został zmieniony.";
inline constexpr const char* tekstNieUdaloSieZainstalowac =
    "Nie udało się zainstalować aktualizacji.\nProgram nie został zmieniony.";
inline constexpr const char* tekstUruchomPonownie =
    "Nowa wersja programu została zainstalowana, ale nie udało się jej uruchomić.\nUruchom program ponownie.";
inline constexpr const char* tekstNowaWersjaNieDziala =
    "Nowa wersja programu nie uruchamia się, więc przywrócono poprzednią.\nProgram nie został zmieniony.";
inline constexpr const char* tekstFolderTylkoDoOdczytu =
    "Folder programu jest tylko do odczytu, więc nie można jej zainstalować automatycznie.";
inline constexpr const char* tekstBrakMiejsca =
    "Na dysku zabrakło miejsca na aktualizację.\nZwolnij miejsce i spróbuj ponownie. Program nie został zmieniony.";
inline constexpr const char* tekstBrakZapisu =
    "Nie można zapisać plików w folderze programu.\nProgram nie został zmieniony.";

// Where the update works. Set once for the program; tests point it at a folder of their own.
struct KSrodowiskoAktualizacji {
    std::filesystem::path program;  // the running program file (the executable by default)
    // Starts the new program file and ends this one; false when it could not be started.
    std::function<bool(const QString& program)> uruchomNowy;
    // Whether the new program file starts at all and is the signed version: it is run once
    // with "--wersja" and must print that version and end well.
    std::function<bool(const QString& program, const QString& wersja)> sprawdzNowy;
    // The pause after every extraction progress event, so the bar can be seen.
    std::chrono::milliseconds pauzaPostepu{100};
    std::chrono::milliseconds czasZastoju{std::chrono::seconds(30)};
};
KSrodowiskoAktualizacji& SrodowiskoAktualizacji();

// The program's version: its version text (sent to the service) and its four numbers
// written with a printf pattern of four "%d" (compared with the offer).
QString WersjaPlikuProgramu();
QString WersjaModulu(const char* wzor = "%d.%d.%d.%d");

// The query; true with the reply's trimmed text when the service answered.
bool ZapytajCentrumSerwisowe(QString& odpowiedz);
// Whether the offered version is newer than the program's.
bool CzyNowszaWersja(const QString& oferowana);
// First removes what an update cut short left in the program folder.
// True when the service answered and offered no newer version with an address; false when
// it did not answer, after an offer, or when the offer's "wydanie" is not signed by the
// release key or is not the version offered (the refusal is logged, the player sees nothing).
bool SprawdzAktualizacje();
// Asks the player, then runs the update window; true when the update was put in place.
// The window's bar counts the signed size; "rozmiar" is read only when that is missing.
bool ZaproponujAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja,
                            const KWydanie& wydanie);

class TfrmAktualizacja : public QDialog {
    Q_OBJECT
public:
    // The window's result when the update failed (besides Accepted and Rejected).
    static constexpr int Abort = 3;

    explicit TfrmAktualizacja(QWidget* wlasciciel = nullptr);

    QString AdresPliku;
    int RozmiarPliku = 10000;  // the bar's maximum, in blocks of 1024 bytes
    QString WersjaPliku;
    // What the release key signed for this update: the archive's size and digest.
    KWydanie wydanie;

    QLabel* img1;
    QLabel* lTresc;
    QLabel* lblAkcja;
    QProgressBar* prgPostep;
    QLabel* imgZamknij;
    QLabel* lblX;
    QTimer* tmrPostep;

    void tmrPostepTimer();
    void PostepRozpakowania(FazaPostepu faza, double procent);
    void imgZamknijClick();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void reject() override;

private:
    void Zakoncz(int wynik, const char* komunikat);

    KPobieraniePliku pobieranie_;
    bool pobiera_ = false;
    bool instaluje_ = false;
};
