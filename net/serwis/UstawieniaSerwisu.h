#pragma once
// Where the online service's database is and how to log in to it. The program has no
// server, account password or certificate built in: they come from "serwis.ini" in the
// player's data folder, which the player writes and nobody else may.
//
//   [Serwis]
//   Host=db.example.org        or   Gniazdo=/run/mysqld/mysqld.sock
//   Port=3306
//   Baza=helvarix
//   Uzytkownik=helvarix
//   Haslo=...
//   TLS=1
//   CA=/etc/ssl/certs/ca-certificates.crt
#include <QString>

inline constexpr const char* kPlikUstawienSerwisu = "serwis.ini";

// Seconds the driver may wait to connect, for one read and for one write; no operation of
// the service holds the window longer.
inline constexpr int kCzasPolaczenia = 5;
inline constexpr int kCzasOdczytu = 10;
inline constexpr int kCzasZapisu = 10;

struct KUstawieniaSerwisu {
    QString host;
    int port = 3306;
    QString gniazdo;  // a unix socket; when set, host and port are not used
    QString baza = QStringLiteral("helvarix");
    QString uzytkownik = QStringLiteral("helvarix");
    QString haslo;
    bool tls = false;
    QString plikCA;  // the authorities TLS trusts; empty for the system's

    bool CzySkonfigurowany() const { return !host.isEmpty() || !gniazdo.isEmpty(); }
};

struct KWczytaneUstawieniaSerwisu {
    KUstawieniaSerwisu ustawienia;
    QString blad;  // why the file was not used; empty when it was (or there is none)
};

// Reads the file. A missing file gives settings that are not configured; a file that
// another user owns or that others may write is refused, as it would tell the program
// where to send the player's forum login.
KWczytaneUstawieniaSerwisu WczytajUstawieniaSerwisu(const QString& plik);

// The driver's connection options: the time-outs, the socket and TLS. Empty when a value
// cannot be passed safely (the option list is split at ";").
QString OpcjePolaczenia(const KUstawieniaSerwisu& u);

// "serwis.ini" in the player's data folder of this run; empty before the folder is known.
QString DomyslnyPlikUstawienSerwisu();
