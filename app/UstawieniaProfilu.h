#pragma once
// The chosen profile's settings as the program holds them while it runs, and the operations
// that fill them from the profile and settings files. The main window keeps one
// KUstawieniaProfilu; the rule set, move time and number of hands live in the engine's
// KUstawienia beside it, the table's look (tile style, colours, field, view) in KWygladStolu.
#include <QString>

#include "app/PlikProfili.h"
#include "render/Wyglad.h"

class QWidget;

inline const QString tekstPytanieHasloProfilu = QStringLiteral("Wprowadź hasło profilu");
inline const QString tekstNieprawidloweHasloProfilu = QStringLiteral("Nieprawidłowe hasło profilu.");

struct KUstawieniaProfilu {
    KListaProfili xmlProfileGraczy;  // the profiles as of the last WczytajProfile
    QString setWybranyProfil;        // the chosen profile's name
    QString setIpHosta;              // setting 1
    QString setWlasneIp;             // this computer's address, found by the lobby
    QString setStylGraficzny = DomyslneUstawienieGracza(usStylGraficzny);
    QString setLoginGracza;      // setting 14
    QString setHasloGracza;      // setting 15, a digest
    QString setHasloStolu;       // setting 16 or the one typed on the setup screen, a digest
    int setRodzajRozgrywki = 0;  // setting 17; 0 in a single game
    // The profile whose password gate passed last. Publishing a table asks again unless it
    // is the chosen profile, so passing the gate of another profile unlocks nothing.
    QString profilZeSprawdzonymHaslem;
    // The remembered profile that waits for its password in this run; the profiles screen
    // offers it first.
    QString profilBezHasla;
};

// The program's one set of profile settings. It belongs with the main window's state; it
// lives here so that every screen reaches the same one.
inline KUstawieniaProfilu ustawieniaProfilu;

// Reloads the profile list. On failure shows "Błąd wczytywania listy graczy." and keeps
// the previous list.
bool WczytajProfile(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel);
// setWybranyProfil from the settings file.
void WczytajUstawienia(KUstawieniaProfilu& ustawienia, const QString& plikUstawien);
// Forgets the remembered choice for this run when the profile has a password that was not
// given in this run: a restart must not open a locked profile. The settings file keeps the
// name, so the profile is offered again once its password passes on the profiles screen.
void ZamknijProfilBezHasla(KUstawieniaProfilu& ustawienia, const QString& plikProfili);
// The look and login settings (8 to 15) of the chosen profile; its table password (16) too
// when this copy hosts the game.
void WczytajUstawieniaProfilowe(KUstawieniaProfilu& ustawienia, KWygladStolu& wyglad, const QString& plikProfili,
                                bool czyHost);

// The profile-password gate: true when the profile has no password (an empty or missing
// setting counts as none) or the right one is typed. The question can be cancelled (its
// Cancel or Esc); that is no wrong password, and `anulowane` tells the two apart.
bool SprawdzHasloProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, const QString& nazwa,
                         QWidget* wlasciciel, bool* anulowane = nullptr);
// True while the chosen profile's password has not passed the gate in this run.
bool CzyPytacOHasloPrzyUpublicznianiu(const KUstawieniaProfilu& ustawienia);

// Tells the user when a change of the profile file failed; true when it did not.
bool ZglosWynikZmiany(WynikZmiany wynik, QWidget* wlasciciel);
