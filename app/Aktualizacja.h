#pragma once
// The version check and the self-update as the player sees them. The update service names a
// newer version, the address of its archive and the archive's signature; when the player
// agrees, the update window shows the update (uslugi/AktualizacjaProgramu.h) download the
// archive, check its signature, unpack it beside the program and put it in the program's
// place, then starts the new program and ends this one.
#include <QDialog>
#include <QString>
#include <functional>

#include "net/uslugi/AktualizacjaProgramu.h"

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

// First removes what an update cut short left in the program folder, then asks the service;
// once it answers, offers the update. `gotowe` then gets true when the service answered and
// offered no newer version with an address; false when it did not answer, after an offer,
// or when the offer's "wydanie" is not signed by the release key or is not the version
// offered (the refusal is logged, the player sees nothing).
void SprawdzAktualizacje(const std::function<void(bool aktualna)>& gotowe = {});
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
    void Zakonczona(WynikAktualizacji wynik);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void reject() override;

private:
    void Zakoncz(int wynik, const char* komunikat);

    KInstalacjaAktualizacji aktualizacja_;
};
