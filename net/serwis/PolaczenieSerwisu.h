#pragma once
// One connection to the online service's database through MariaDB Connector/C, and the
// prepared statements run on it. With TLS on, the client refuses a server that offers no
// TLS and a certificate that is not for the server's name before it sends the login, and
// it never answers a login method that asks for the password itself.
//
// A connection is used by one thread at a time; the opening may be abandoned: the name
// look-up, which no driver time-out bounds, runs in a thread of its own.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "net/serwis/BladSerwisu.h"
#include "net/serwis/UstawieniaSerwisu.h"

struct st_mysql;

// A column's value as text; none for NULL.
using KWierszSerwisu = std::vector<std::optional<std::string>>;

struct KWynikPolecenia {
    BladSerwisu blad = BladSerwisu::Brak;
    std::vector<KWierszSerwisu> wiersze;
    bool zerwane = false;  // the connection broke at once (not a time-out): opening it again may help
};

class KPolaczenieSerwisu {
public:
    KPolaczenieSerwisu() = default;
    ~KPolaczenieSerwisu();
    KPolaczenieSerwisu(const KPolaczenieSerwisu&) = delete;
    KPolaczenieSerwisu& operator=(const KPolaczenieSerwisu&) = delete;

    // Connects within kCzasPolaczenia seconds; the reason when it did not.
    BladSerwisu Otworz(const KUstawieniaSerwisu& u);
    void Zamknij();
    bool otwarte() const { return mysql_ != nullptr; }
    // The server's id of this connection, 0 when closed.
    unsigned long Id() const;
    // The TLS cipher in use, empty without TLS.
    QString Szyfr() const;

    // Prepares the statement, binds the values in order as text, runs it and reads every row.
    KWynikPolecenia Wykonaj(const char* tekst, const std::vector<std::string>& wartosci);

private:
    st_mysql* mysql_ = nullptr;
};
