/*
 * Opens one MariaDB Connector/C connection and runs prepared statements on it, binding every
 * parameter and reading every column as text. The connect runs in a detached thread that Otworz
 * waits on with a deadline. A KProbaPolaczenia shared between them decides, under its mutex,
 * whether the thread hands the connection over or, once the wait gave up, closes it itself. Driver
 * and server error numbers are sorted into BladSerwisu kinds, using elapsed time to tell a silent
 * server from an unreachable one, and logged with a cleaned driver text. Otworz closes any open
 * connection first, and Wykonaj refuses to run on a closed one.
 */
#include "net/serwis/PolaczenieSerwisu.h"

#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <errmsg.h>
#include <memory>
#include <mutex>
#include <mysql.h>
#include <mysqld_error.h>
#include <thread>

#include "net/serwis/LogSerwisu.h"

Q_LOGGING_CATEGORY(logSerwis, "quorvane.serwis")

namespace {

// Login methods that never put the password itself on the wire.
constexpr const char* kDozwoloneLogowanie = "mysql_native_password,client_ed25519";

// Passed as the driver's init command, so these server-side limits apply to every statement of
// each new connection. With kCzasOdczytu 10, each limit is 8 seconds.
const std::string kPolecenieStartowe = "SET SESSION max_statement_time = " + std::to_string(kCzasPoleceniaNaSerwerze) +
                                       ", innodb_lock_wait_timeout = " + std::to_string(kCzasPoleceniaNaSerwerze) +
                                       ", lock_wait_timeout = " + std::to_string(kCzasPoleceniaNaSerwerze);

// The library's global state is set up once, before any thread of ours uses it.
void InicjujBiblioteke() {
    // A function-local static, so the library is initialised on the first call only, with C++
    // guaranteeing one initialisation across threads.
    static const bool gotowa = mysql_library_init(0, nullptr, nullptr) == 0;
    (void)gotowa;
}

// A failure the player can act on, from the server's or the driver's error number and how
// long the attempt took (a broken connection and a silent one give the same number).
BladSerwisu Rodzaj(unsigned numer, qint64 ms, int limitSekund) {
    // Account refusals, refused TLS or login methods, server-side time-outs and network failures
    // each map to their own kind; any other number is a failed statement.
    switch (numer) {
        case ER_ACCESS_DENIED_ERROR:
        case ER_DBACCESS_DENIED_ERROR:
        case ER_ACCOUNT_HAS_BEEN_LOCKED:
        case ER_MUST_CHANGE_PASSWORD: return BladSerwisu::KontoOdrzucone;
        case CR_SSL_CONNECTION_ERROR:
        case CR_PLUGIN_NOT_ALLOWED:
        case CR_AUTH_PLUGIN_CANNOT_LOAD:
        case CR_AUTH_PLUGIN_ERR: return BladSerwisu::NiezaufanySerwer;
        case ER_STATEMENT_TIMEOUT:
        case ER_LOCK_WAIT_TIMEOUT:
        case ER_QUERY_INTERRUPTED: return BladSerwisu::BrakOdpowiedzi;
        case CR_CONNECTION_ERROR:
        case CR_CONN_HOST_ERROR:
        case CR_UNKNOWN_HOST:
        case CR_SERVER_GONE_ERROR:
        case CR_SERVER_LOST:
        case CR_SERVER_LOST_EXTENDED:
        case CR_ERR_NET_READ:
        case CR_ERR_NET_WRITE:
            // A network failure within 250 ms of the limit counts as no answer. With the 5 s
            // connect limit, a failure after 4800 ms is BrakOdpowiedzi and one after 300 ms is
            // SerwerNieosiagalny.
            return ms >= limitSekund * 1000 - 250 ? BladSerwisu::BrakOdpowiedzi : BladSerwisu::SerwerNieosiagalny;
        default: return BladSerwisu::BladPolecenia;
    }
}

// The driver's text for the log. When a login method was refused, the driver's text may
// carry bytes of the login packet (a digest of the password): only the number is logged.
QString TekstDoDziennika(unsigned numer, const char* tekst) {
    if (numer == CR_PLUGIN_NOT_ALLOWED || numer == CR_AUTH_PLUGIN_CANNOT_LOAD || numer == CR_AUTH_PLUGIN_ERR)
        return QStringLiteral("the server asked for a login method that is not allowed");
    QString wynik = QString::fromUtf8(tekst);
    // Non-printable characters and the replacement character left by invalid UTF-8 become '?', so
    // the log line holds only printable text.
    for (QChar& z : wynik)
        if (!z.isPrint() || z == QChar::ReplacementCharacter) z = u'?';
    return wynik;
}

// The numbers of a connection that broke. Wykonaj flags zerwane only when Rodzaj also judged the
// failure as unreachable, that is, well before the read limit.
bool CzyZerwane(unsigned numer) {
    return numer == CR_SERVER_GONE_ERROR || numer == CR_SERVER_LOST || numer == CR_SERVER_LOST_EXTENDED ||
           numer == CR_ERR_NET_READ || numer == CR_ERR_NET_WRITE;
}

// What the opening thread hands over; it owns a share, so an abandoned attempt finishes
// (and closes its connection) on its own.
struct KProbaPolaczenia {
    std::mutex m;
    std::condition_variable cv;
    // Set by the opening thread when it is done; read by Otworz's wait under m.
    bool skonczona = false;
    // Set by Otworz, under m, after its wait ran out; the thread then closes its own result.
    bool porzucona = false;
    // The opened connection, or null on failure; Otworz takes it over from here.
    MYSQL* mysql = nullptr;
    unsigned numer = 0;
    std::string tekst;
};

struct KDaneLogowania {
    std::string host, uzytkownik, haslo, baza, gniazdo, ca;
    unsigned port = 0;
    bool tls = false;
};

// Runs in the opening thread: every option before the connect, so that nothing is sent
// before the channel is as the settings ask.
void OtworzWWatku(const std::shared_ptr<KProbaPolaczenia>& proba, KDaneLogowania d) {
    // mysql_init(nullptr) allocates a handle and gives null when memory runs out, which is why
    // numer and tekst start as out of memory.
    MYSQL* mysql = mysql_init(nullptr);
    unsigned numer = CR_OUT_OF_MEMORY;
    std::string tekst = "out of memory";
    bool polaczone = false;
    if (mysql != nullptr) {
        const unsigned polaczenie = kCzasPolaczenia, odczyt = kCzasOdczytu, zapis = kCzasZapisu;
        const my_bool tak = 1;
        mysql_optionsv(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &polaczenie);
        mysql_optionsv(mysql, MYSQL_OPT_READ_TIMEOUT, &odczyt);
        mysql_optionsv(mysql, MYSQL_OPT_WRITE_TIMEOUT, &zapis);
        mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        mysql_optionsv(mysql, MYSQL_INIT_COMMAND, kPolecenieStartowe.c_str());
        // The driver refuses any other login plugin the server asks for, giving one of the plugin
        // errors that Rodzaj maps to NiezaufanySerwer.
        mysql_optionsv(mysql, MARIADB_OPT_RESTRICTED_AUTH, kDozwoloneLogowanie);
        if (d.tls) {
            // Enforcing TLS and verifying the certificate against the CA file make the connect
            // fail instead of falling back to plain text.
            mysql_optionsv(mysql, MYSQL_OPT_SSL_ENFORCE, &tak);
            mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &tak);
            mysql_optionsv(mysql, MYSQL_OPT_SSL_CA, d.ca.c_str());
        }
        // With a socket path set, the host passed is "localhost", which makes the driver use the
        // unix socket; the port is then not used.
        polaczone = mysql_real_connect(mysql, d.gniazdo.empty() ? d.host.c_str() : "localhost", d.uzytkownik.c_str(),
                                       d.haslo.c_str(), d.baza.c_str(), d.port,
                                       d.gniazdo.empty() ? nullptr : d.gniazdo.c_str(), 0) != nullptr;
        // TLS on and no cipher in use cannot be after the checks above; it is checked anyway.
        if (polaczone && d.tls && mysql_get_ssl_cipher(mysql) == nullptr) {
            polaczone = false;
            numer = CR_SSL_CONNECTION_ERROR;
            tekst = "the server's connection is not encrypted";
        } else if (!polaczone) {
            numer = mysql_errno(mysql);
            tekst = mysql_error(mysql);
        }
        if (!polaczone) {
            // A failed handle is closed here, so only a working connection is ever handed over.
            mysql_close(mysql);
            mysql = nullptr;
        }
    }
    // The thread's copy of the password is overwritten once the connect no longer needs it.
    std::fill(d.haslo.begin(), d.haslo.end(), '\0');
    std::unique_lock blokada(proba->m);
    // No caller is waiting any more, so this thread closes the connection; the shared record goes
    // when the last share does.
    if (proba->porzucona) {
        blokada.unlock();
        if (mysql != nullptr) mysql_close(mysql);
        return;
    }
    proba->mysql = mysql;
    proba->numer = numer;
    proba->tekst = std::move(tekst);
    proba->skonczona = true;
    // Wakes Otworz's wait_for, whose predicate reads skonczona.
    proba->cv.notify_all();
}

}  // namespace

KPolaczenieSerwisu::~KPolaczenieSerwisu() { Zamknij(); }

void KPolaczenieSerwisu::Zamknij() {
    if (mysql_ != nullptr) mysql_close(mysql_);
    mysql_ = nullptr;
}

// mysql_thread_id gives the server's id for this connection.
unsigned long KPolaczenieSerwisu::Id() const { return mysql_ != nullptr ? mysql_thread_id(mysql_) : 0; }

QString KPolaczenieSerwisu::Szyfr() const {
    const char* szyfr = mysql_ != nullptr ? mysql_get_ssl_cipher(mysql_) : nullptr;
    return szyfr != nullptr ? QString::fromLatin1(szyfr) : QString();
}

// The settings are copied into standard strings and moved into the thread, so the thread does not
// depend on u after Otworz returns.
BladSerwisu KPolaczenieSerwisu::Otworz(const KUstawieniaSerwisu& u) {
    Zamknij();
    InicjujBiblioteke();
    KDaneLogowania d{u.host.toStdString(),    u.uzytkownik.toStdString(), u.haslo.toStdString(), u.baza.toStdString(),
                     u.gniazdo.toStdString(), u.PlikCA().toStdString(),   unsigned(u.port),      u.tls};
    auto proba = std::make_shared<KProbaPolaczenia>();
    QElapsedTimer czas;
    czas.start();
    // Detached: the thread's own share of proba keeps the record alive if Otworz returns first.
    std::thread(OtworzWWatku, proba, std::move(d)).detach();
    std::unique_lock blokada(proba->m);
    // A little past the driver's own limit, so that its time-outs speak first when they apply.
    const bool skonczona = proba->cv.wait_for(blokada, std::chrono::milliseconds(kCzasPolaczenia * 1000 + 500),
                                              [&] { return proba->skonczona; });
    if (!skonczona) {
        // Set while the lock is still held, so the thread, which checks the flag under the same
        // lock, will close any connection it opens later.
        proba->porzucona = true;
        qCWarning(logSerwis).noquote() << "no connection to the online service within" << kCzasPolaczenia
                                       << "s (the name look-up or the server did not answer)";
        return BladSerwisu::BrakOdpowiedzi;
    }
    if (proba->mysql == nullptr) {
        // The elapsed time lets Rodzaj separate a slow failure from a fast one against
        // kCzasPolaczenia (threshold 4750 ms).
        const BladSerwisu blad = Rodzaj(proba->numer, czas.elapsed(), kCzasPolaczenia);
        qCWarning(logSerwis).noquote() << "cannot connect to the online service: error" << proba->numer
                                       << TekstDoDziennika(proba->numer, proba->tekst.c_str());
        return blad;
    }
    // The connection now belongs to this object and is released by Zamknij.
    mysql_ = proba->mysql;
    return BladSerwisu::Brak;
}

namespace {

// Frees the statement and its result whatever way the run ends.
struct KPolecenie {
    MYSQL_STMT* stmt;
    explicit KPolecenie(MYSQL* mysql) : stmt(mysql_stmt_init(mysql)) {}
    ~KPolecenie() {
        if (stmt != nullptr) mysql_stmt_close(stmt);
    }
};

// Binds each column as a string buffer sized from the metadata and reads every row. It relies on
// STMT_ATTR_UPDATE_MAX_LENGTH and mysql_stmt_store_result having filled max_length; blad reports
// any bind or fetch failure.
std::vector<KWierszSerwisu> CzytajWiersze(MYSQL_STMT* stmt, MYSQL_RES* metadane, bool& blad) {
    std::vector<KWierszSerwisu> wiersze;
    const unsigned kolumn = mysql_num_fields(metadane);
    const MYSQL_FIELD* pola = mysql_fetch_fields(metadane);
    std::vector<MYSQL_BIND> wyniki(kolumn);
    std::vector<std::string> bufory(kolumn);
    std::vector<unsigned long> dlugosci(kolumn);
    std::vector<my_bool> puste(kolumn);
    for (unsigned i = 0; i < kolumn; ++i) {
        // The whole value fits: the longest in the result, or the column's width for numbers.
        bufory[i].resize(std::max<unsigned long>({pola[i].max_length, pola[i].length, 64}) + 1);
        std::memset(&wyniki[i], 0, sizeof(MYSQL_BIND));
        wyniki[i].buffer_type = MYSQL_TYPE_STRING;
        wyniki[i].buffer = bufory[i].data();
        wyniki[i].buffer_length = bufory[i].size();
        wyniki[i].length = &dlugosci[i];
        wyniki[i].is_null = &puste[i];
    }
    // A failed bind sets blad and skips the loop, giving no rows.
    blad = mysql_stmt_bind_result(stmt, wyniki.data()) != 0;
    while (!blad) {
        const int stan = mysql_stmt_fetch(stmt);
        if (stan == MYSQL_NO_DATA) break;
        // 1 is the fetch error. A truncated value is also a failure, so no shortened value reaches
        // the caller.
        if (stan == 1 || stan == MYSQL_DATA_TRUNCATED) {
            blad = true;
            break;
        }
        KWierszSerwisu wiersz;
        for (unsigned i = 0; i < kolumn; ++i) {
            // NULL becomes an empty optional, distinct from an empty string.
            if (puste[i])
                wiersz.emplace_back();
            else
                wiersz.emplace_back(std::string(bufory[i].data(), dlugosci[i]));
        }
        wiersze.push_back(std::move(wiersz));
    }
    return wiersze;
}

}  // namespace

// On a closed connection the result is SerwerNieosiagalny without any driver call.
KWynikPolecenia KPolaczenieSerwisu::Wykonaj(const char* tekst, const std::vector<std::string>& wartosci) {
    KWynikPolecenia wynik;
    if (mysql_ == nullptr) {
        wynik.blad = BladSerwisu::SerwerNieosiagalny;
        return wynik;
    }
    QElapsedTimer czas;
    czas.start();
    KPolecenie p(mysql_);
    // Takes the error from the statement when there is one, otherwise from the connection,
    // classifies it against the read limit, drops any rows read and logs it.
    auto porazka = [&](MYSQL_STMT* stmt) {
        const unsigned numer = stmt != nullptr ? mysql_stmt_errno(stmt) : mysql_errno(mysql_);
        const char* opis = stmt != nullptr ? mysql_stmt_error(stmt) : mysql_error(mysql_);
        wynik.blad = Rodzaj(numer, czas.elapsed(), kCzasOdczytu);
        // A broken-connection number before the 9750 ms threshold sets zerwane; the same number
        // near the limit is treated as no answer.
        wynik.zerwane = CzyZerwane(numer) && wynik.blad == BladSerwisu::SerwerNieosiagalny;
        wynik.wiersze.clear();
        qCWarning(logSerwis).noquote() << "the statement failed: error" << numer << TekstDoDziennika(numer, opis);
        return wynik;
    };
    if (p.stmt == nullptr) return porazka(nullptr);
    const my_bool tak = 1;
    // Makes store_result record each column's longest value, which CzytajWiersze uses to size its
    // buffers.
    mysql_stmt_attr_set(p.stmt, STMT_ATTR_UPDATE_MAX_LENGTH, &tak);
    if (mysql_stmt_prepare(p.stmt, tekst, std::strlen(tekst)) != 0) return porazka(p.stmt);
    std::vector<MYSQL_BIND> parametry(wartosci.size());
    std::vector<unsigned long> dlugosci(wartosci.size());
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        std::memset(&parametry[i], 0, sizeof(MYSQL_BIND));
        dlugosci[i] = wartosci[i].size();
        parametry[i].buffer_type = MYSQL_TYPE_STRING;
        // MYSQL_BIND takes a non-const pointer; these buffers are input parameters.
        parametry[i].buffer = const_cast<char*>(wartosci[i].data());
        parametry[i].buffer_length = dlugosci[i];
        parametry[i].length = &dlugosci[i];
    }
    // A statement without values is run without binding parameters.
    if (!parametry.empty() && mysql_stmt_bind_param(p.stmt, parametry.data()) != 0) return porazka(p.stmt);
    if (mysql_stmt_execute(p.stmt) != 0) return porazka(p.stmt);
    MYSQL_RES* metadane = mysql_stmt_result_metadata(p.stmt);
    if (metadane == nullptr) return wynik;  // no rows to read: a DELETE or an UPDATE
    // The whole result is buffered on the client before the rows are read.
    bool blad = mysql_stmt_store_result(p.stmt) != 0;
    if (!blad) wynik.wiersze = CzytajWiersze(p.stmt, metadane, blad);
    // The metadata is freed before the failure check, so the failure path does not leak it.
    mysql_free_result(metadane);
    if (blad) return porazka(p.stmt);
    return wynik;
}
