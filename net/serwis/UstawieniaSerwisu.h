#pragma once
// Where the online service's database is and how to log in to it. The program has no
// server, account password or certificate built in: they come from "serwis.ini" in the
// player's data folder, which only the player may read and write.
//
//   [Serwis]
//   Host=db.example.org        or   Gniazdo=/run/mysqld/mysqld.sock
//   Port=3306
//   Baza=helvarix
//   Uzytkownik=helvarix
//   Haslo=...
//   TLS=1                      on by default over TCP, off by default on a unix socket
//   CA=/etc/ssl/certs/ca-certificates.crt
#include <QString>

inline constexpr const char* kPlikUstawienSerwisu = "serwis.ini";

// Seconds the whole connection (name look-up, TCP, TLS and login) may take, and one read
// and one write of a statement; no operation of the service takes longer.
inline constexpr int kCzasPolaczenia = 5;
inline constexpr int kCzasOdczytu = 10;
inline constexpr int kCzasZapisu = 10;
// Seconds the server may spend on one statement (waiting for locks included) before it
// gives it up itself: less than the client waits, so a statement the client gave up on
// never runs later.
inline constexpr int kCzasPoleceniaNaSerwerze = kCzasOdczytu - 2;

inline constexpr const char* kSystemoweCA = "/etc/ssl/certs/ca-certificates.crt";

struct KUstawieniaSerwisu {
    QString host;
    int port = 3306;
    QString gniazdo;  // a unix socket; when set, host and port are not used
    QString baza = QStringLiteral("helvarix");
    QString uzytkownik = QStringLiteral("helvarix");
    QString haslo;
    bool tls = true;
    QString plikCA;  // the authorities TLS trusts; empty for the system's

    bool CzySkonfigurowany() const { return !host.isEmpty() || !gniazdo.isEmpty(); }
    QString PlikCA() const { return plikCA.isEmpty() ? QString::fromLatin1(kSystemoweCA) : plikCA; }
};

struct KWczytaneUstawieniaSerwisu {
    KUstawieniaSerwisu ustawienia;
    QString blad;  // why the file was not used, in the player's words; empty when it was (or there is none)
};

// Reads the file. A missing file gives settings that are not configured. A file that
// another user owns or that others may write is refused, as it would tell the program
// where to send the player's forum login; so is one that others may read, as it holds the
// service's password.
KWczytaneUstawieniaSerwisu WczytajUstawieniaSerwisu(const QString& plik);

// "serwis.ini" in the player's data folder of this run; empty before the folder is known.
QString DomyslnyPlikUstawienSerwisu();
