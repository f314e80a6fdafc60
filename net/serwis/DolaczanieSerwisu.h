#pragma once
// The online service's part of the internet join, apart from its windows: the player's
// forum account and the typed table password are checked against the service, step by
// step, and the accepted account comes back. It runs on the data module's thread; the
// join's windows (app/siec/DolaczanieInternet.h) show its steps and its end.
#include <QString>
#include <functional>
#include <optional>

class TFBazy;

inline const QString tekstDolaczanieWInternecie = QStringLiteral("Dołączanie do gry w internecie");
inline const QString tekstKrokLogowanie = QStringLiteral("Logowanie...");
inline const QString tekstKrokUsuwanie = QStringLiteral("Usuwanie poprzednich gier...");
inline const QString tekstKrokHasloStolu = QStringLiteral("Sprawdzanie hasła stołu...");
inline const QString tekstKrokDolaczanie = QStringLiteral("Dołączanie do gry...");
inline const QString tekstZlyLoginSerwisu = QStringLiteral(
    "Nieprawidłowy login lub hasło. Zmień je w opcjach profilu gracza. Musisz być też zarejestrowany w serwisie "
    "internetowym.");
inline const QString tekstZleHasloStolu = QStringLiteral("Nieprawidłowe hasło stołu. Spróbuj ponownie.");

// The forum account the service accepted (the setup screen's serwisUserUid and
// serwisUserPassword).
struct KKontoSerwisu {
    QString login;
    QString uid;
    QString haslo;  // the stored salted digest
};

// What the service is asked about.
struct KDaneDolaczenia {
    QString login;        // the forum login (profile setting 14)
    QString hasloGracza;  // the digest of the forum password (profile setting 15)
    QString hashStolu;    // the table hash the host announced
    QString hasloStolu;   // the table password as typed
};

// How a join ended; BladSerwisu when the service could not be used (TFBazy::OstatniBlad
// says why), Trwa when another join had not ended yet.
enum class WynikDolaczenia { Gotowy, ZleHasloProfilu, BladSerwisu, ZlyLogin, ZleHasloStolu, Trwa };

// How the service's steps went: the result, the message of a refusal, the account as the
// login read it (none when the login could not be read).
struct KPrzebiegDolaczenia {
    WynikDolaczenia wynik = WynikDolaczenia::BladSerwisu;
    QString komunikat;
    std::optional<KKontoSerwisu> konto;
};

// The steps after the login's line is shown, on the data module's thread: the login, the
// player's earlier open games removed, the table password checked. krok reports each
// later step (its position in percent and its line). The connection stays open.
KPrzebiegDolaczenia SprawdzDolaczenie(TFBazy& bazy, const KDaneDolaczenia& d,
                                      const std::function<void(int, QString)>& krok);

// The chat page's key of an accepted account: the digest of its stored digest.
QString KluczChatu(const KKontoSerwisu& konto);
