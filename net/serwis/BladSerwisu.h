#pragma once
// Why the online service could not be used, as the player is told it. The driver's own
// text goes to the log only.
#include <QString>

enum class BladSerwisu {
    Brak,
    BrakUstawien,         // no serwis.ini, or one without a server
    UstawieniaOdrzucone,  // serwis.ini refused (its reason beside it)
    SerwerNieosiagalny,   // no server at the address, or the connection broke
    BrakOdpowiedzi,       // the server did not answer within the limits
    KontoOdrzucone,       // the server refused the game's account (locked, password changed)
    NiezaufanySerwer,     // no verified TLS, or a login method that would send the password
    BladPolecenia,        // a statement failed on the server
};

inline const QString tekstBladSieciSerwisu =
    QStringLiteral("Błąd sieciowy. Nie można połączyć się z serwisem internetowym mahjonga. Spróbuj ponownie.");
inline const QString tekstBladModuluMysql =
    QStringLiteral("Błąd modułu MYSQL. Nie można połączyć się z serwisem internetowym mahjonga. Spróbuj ponownie.");
inline const QString tekstBrakUstawienSerwisu = QStringLiteral(
    "Serwis internetowy mahjonga nie jest ustawiony: w folderze danych gracza brak pliku serwis.ini "
    "z adresem serwera.");
inline const QString tekstUstawieniaSerwisuOdrzucone =
    QStringLiteral("Plik ustawień serwisu internetowego mahjonga (serwis.ini) nie został użyty: %1.");
inline const QString tekstBrakOdpowiedziSerwisu =
    QStringLiteral("Serwis internetowy mahjonga nie odpowiedział w wyznaczonym czasie. Spróbuj ponownie później.");
inline const QString tekstKontoSerwisuOdrzucone = QStringLiteral(
    "Serwer serwisu internetowego mahjonga odmówił dostępu kontu gry: konto jest zablokowane albo "
    "hasło w pliku serwis.ini jest nieaktualne.");
inline const QString tekstNiezaufanySerwer = QStringLiteral(
    "Nie nawiązano bezpiecznego połączenia z serwisem internetowym mahjonga: serwer nie potwierdził "
    "swojej tożsamości certyfikatem lub nie szyfruje połączenia. Nie wysłano żadnych danych logowania.");

// The player's message for a failure; powod is the settings file's reason.
QString KomunikatBleduSerwisu(BladSerwisu blad, const QString& powod = {});
