/*
 * Test helpers around the database server that a CTest fixture started, with its settings read
 * from the state file named by QUORVANE_BAZA_TESTOWA. KAdministrator opens its own named QMYSQL
 * connection over the server's unix socket as the [Test] Administrator user, to seed and read rows
 * beside the game's account. KPosrednik runs a Przekaznik in a separate QThread that accepts
 * loopback TCP clients and pipes each one to the server's unix socket. Every public KPosrednik
 * call crosses to that thread with a blocking queued invocation, so the relay keeps serving while
 * the test's thread blocks in the driver. KFalszywySerwer runs a Python fake server, reads the
 * port it prints and returns the file it records into.
 */
#include "tests/net/serwis/BazaTestowa.h"

#include <QFile>
#include <QLocalSocket>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "common/MD5.h"

KUstawieniaSerwisu UstawieniaTestowe() {
    // Reads the same state file the fixture wrote; a read error or an unconfigured result fails
    // the test but still returns whatever settings were read.
    const KWczytaneUstawieniaSerwisu w = WczytajUstawieniaSerwisu(QStringLiteral(QUORVANE_BAZA_TESTOWA));
    EXPECT_TRUE(w.blad.isEmpty()) << w.blad.toStdString();
    EXPECT_TRUE(w.ustawienia.CzySkonfigurowany()) << "the test server's settings are missing";
    return w.ustawienia;
}

QString ZapiszUstawienia(const QString& folder, const KUstawieniaSerwisu& u) {
    // The file is always named serwis.ini, so a second call with the same folder overwrites the
    // first file, which the TLS test relies on.
    const QString plik = folder + "/serwis.ini";
    IniFile ini(plik.toStdString());
    auto zapisz = [&ini](const char* klucz, const QString& wartosc) {
        ini.WriteString("Serwis", klucz, wartosc.toStdString());
    };
    zapisz("Host", u.host);
    ini.WriteInteger("Serwis", "Port", u.port);
    zapisz("Gniazdo", u.gniazdo);
    zapisz("Baza", u.baza);
    zapisz("Uzytkownik", u.uzytkownik);
    zapisz("Haslo", u.haslo);
    ini.WriteBool("Serwis", "TLS", u.tls);
    zapisz("CA", u.plikCA);
    EXPECT_TRUE(ini.UpdateFile());
    // Owner read and write only, since WczytajUstawieniaSerwisu refuses files that the group or
    // others may write or others may read.
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    return plik;
}

QString Unikalny(const QString& tekst) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Short enough for a table hash column, with the name of a parameterised case too.
    const std::string nazwa = std::string(test->test_suite_name()) + "." + test->name();
    // Appends a dash and the first 10 hex characters of the digest of "suite.test", e.g.
    // Unikalny("stol") gives "stol-" plus ten characters. Every call within one test returns the
    // same suffix, so a test can rebuild a value to compare with; Unikalny("") is just the dash
    // and suffix.
    return tekst + "-" + QString::fromStdString(SkrotMD5(nazwa).substr(0, 10));
}

// Listening on port 0 lets the system pick a free loopback port; the server is closed before
// returning, so the port was free only at that moment.
int WolnyPort() {
    QTcpServer serwer;
    serwer.listen(QHostAddress::LocalHost);
    const int port = serwer.serverPort();
    serwer.close();
    return port;
}

namespace {
// Atomic so that administrators made on different threads still get distinct numbers.
std::atomic<int> licznikAdministratorow{0};
}

// Each instance takes the next counter value, so connection names such as administrator-0 and
// administrator-1 never collide in Qt's connection registry when a test holds two administrators
// at once.
KAdministrator::KAdministrator() : nazwa_(QStringLiteral("administrator-%1").arg(licznikAdministratorow++)) {
    const KUstawieniaSerwisu u = UstawieniaTestowe();
    const IniFile ini(QUORVANE_BAZA_TESTOWA);
    baza_ = QSqlDatabase::addDatabase("QMYSQL", nazwa_);
    baza_.setHostName("localhost");
    baza_.setDatabaseName("helvarix");
    baza_.setUserName(QString::fromStdString(ini.ReadString("Test", "Administrator")));
    // Connects over the unix socket from the test settings, not over TCP, whatever host and port
    // those settings name.
    baza_.setConnectOptions("UNIX_SOCKET=" + u.gniazdo);
    EXPECT_TRUE(baza_.open()) << baza_.lastError().text().toStdString();
}

KAdministrator::~KAdministrator() {
    baza_.close();
    // The member handle is dropped before removeDatabase, because Qt keeps a connection in use
    // while any QSqlDatabase still refers to it.
    baza_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa_);
}

void KAdministrator::Wykonaj(const QString& tekst, const QVariantList& wartosci) {
    QSqlQuery q(baza_);
    // ASSERT inside this void helper returns from the helper only; the calling test goes on, with
    // the failure already recorded.
    ASSERT_TRUE(q.prepare(tekst)) << q.lastError().text().toStdString();
    for (const QVariant& w : wartosci) q.addBindValue(w);
    // Values bind positionally in the order given, one per placeholder.
    ASSERT_TRUE(q.exec()) << tekst.toStdString() << ": " << q.lastError().text().toStdString();
}

QList<QStringList> KAdministrator::Wiersze(const QString& tekst, const QVariantList& wartosci) {
    QList<QStringList> wiersze;
    QSqlQuery q(baza_);
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot return from a function that returns
    // a value; a failed prepare or exec leaves the loop below with no rows.
    EXPECT_TRUE(q.prepare(tekst)) << q.lastError().text().toStdString();
    for (const QVariant& w : wartosci) q.addBindValue(w);
    EXPECT_TRUE(q.exec()) << tekst.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
        QStringList kolumny;
        // Every column is turned into text, so a NULL becomes an empty string and a boolean
        // expression becomes "0" or "1".
        for (int i = 0; i < q.record().count(); ++i) kolumny << q.value(i).toString();
        wiersze << kolumny;
    }
    return wiersze;
}

QString KAdministrator::DodajKonto(const QString& login, const QString& sol, const QString& haslo) {
    // The server computes the stored digest as MD5 of MD5(salt) joined to MD5(password), which is
    // why the salt is bound twice.
    Wykonaj("INSERT INTO mybb_users (username, salt, password) VALUES (?, ?, MD5(CONCAT(MD5(?), MD5(?))))",
            {login, sol, sol, haslo});
    const auto w = Wiersze("SELECT uid FROM mybb_users WHERE username = ?", {login});
    // The uid as text only when exactly one row has this login; none or duplicates give an empty
    // string.
    return w.size() == 1 ? w[0][0] : QString();
}

void KAdministrator::DodajStol(const QString& hash, const QString& haslo, const QString& login, bool otwarty) {
    // An open table has no end time (the server runs in a strict SQL mode, which refuses the
    // zero date).
    Wykonaj("INSERT INTO mj_rooms (hash_stolu, haslo, username, koniec) VALUES (?, ?, ?, ?)",
            {hash, haslo, login, otwarty ? QVariant() : QVariant(QStringLiteral("2026-01-02 03:04:05"))});
}

// Lives in the relay's thread; every call reaches it queued.
class KPosrednik::Przekaznik : public QObject {
public:
    // Built without a parent so that KPosrednik can move it to the relay thread.
    explicit Przekaznik(QString gniazdo) : gniazdo_(std::move(gniazdo)) {}

    // Must run in the relay thread: the server is a child of this object, so it and every socket
    // it accepts are serviced by that thread's event loop.
    int Slucha() {
        serwer_ = new QTcpServer(this);
        QObject::connect(serwer_, &QTcpServer::newConnection, this, [this] { Przyjmij(); });
        serwer_->listen(QHostAddress::LocalHost);
        return serwer_->serverPort();
    }

    // Closing the server stops new connections; aborting the sockets drops the open ones at once
    // without flushing, both the client sides and their links to the database socket.
    void Zerwij() {
        serwer_->close();
        for (QObject* o : findChildren<QTcpSocket*>()) static_cast<QTcpSocket*>(o)->abort();
        for (QObject* o : findChildren<QLocalSocket*>()) static_cast<QLocalSocket*>(o)->abort();
    }

    // From now on neither direction reads, so bytes pile up unread in the sockets and each side
    // sees silence instead of a closed connection.
    void Zamroz() { zamrozony_ = true; }

    // A one-shot trigger: odKlienta clears it the first time it matches, so later statements pass
    // normally.
    void AwariaPrzy(const QByteArray& polecenie, bool zamroz) {
        wyzwalacz_ = polecenie;
        zamrozPrzyWyzwalaczu_ = zamroz;
    }

    int IlePolaczen() const {
        int ile = 0;
        // Counts only the client-side TCP sockets still connected; findChildren also finds sockets
        // under the listening server, and the local sockets toward the database are not counted.
        for (const QTcpSocket* k : findChildren<QTcpSocket*>()) ile += k->state() == QAbstractSocket::ConnectedState;
        return ile;
    }

private:
    void Przyjmij() {
        // Drains every pending connection, since several can be queued by the time newConnection
        // is handled.
        while (QTcpSocket* klient = serwer_->nextPendingConnection()) {
            klient->setParent(this);
            // One local socket per client, so each client gets its own session on the database
            // server.
            auto* serwerBazy = new QLocalSocket(this);
            auto przekaz = [this](QIODevice* z, QIODevice* do_) {
                if (!zamrozony_) do_->write(z->readAll());
            };
            auto odKlienta = [this](QIODevice* z, QIODevice* do_) {
                // Peeks rather than reads so that, when the trigger does not match, the same bytes
                // are still available to forward below.
                const QByteArray dane = z->peek(z->bytesAvailable());
                // The match only sees the bytes available in this one read, e.g. a statement whose
                // text arrives split across two reads is not matched.
                if (!wyzwalacz_.isEmpty() && dane.contains(wyzwalacz_)) {
                    wyzwalacz_.clear();
                    // The matching packet is discarded rather than forwarded, so the server never
                    // runs the triggering statement.
                    z->readAll();
                    if (zamrozPrzyWyzwalaczu_)
                        zamrozony_ = true;
                    else
                        Zerwij();
                    return;
                }
                if (!zamrozony_) do_->write(z->readAll());
            };
            QObject::connect(klient, &QTcpSocket::readyRead, this, [=, this] { odKlienta(klient, serwerBazy); });
            QObject::connect(serwerBazy, &QLocalSocket::readyRead, this, [=, this] { przekaz(serwerBazy, klient); });
            // Either side closing closes the other, so a client that disconnects also ends its
            // database session and the relay's count can reach zero.
            QObject::connect(klient, &QTcpSocket::disconnected, serwerBazy, &QLocalSocket::disconnectFromServer);
            QObject::connect(serwerBazy, &QLocalSocket::disconnected, klient, &QTcpSocket::disconnectFromHost);
            // Connects only after every signal is wired, so no readyRead or disconnected from the
            // database side can be missed.
            serwerBazy->connectToServer(gniazdo_);
        }
    }

    QString gniazdo_;
    QTcpServer* serwer_ = nullptr;
    bool zamrozony_ = false;
    QByteArray wyzwalacz_;
    bool zamrozPrzyWyzwalaczu_ = false;
};

KPosrednik::KPosrednik(const QString& gniazdo) : watek_(std::make_unique<QThread>()) {
    // Raw pointer owned by this object and deleted in the destructor inside the relay thread.
    przekaznik_ = new Przekaznik(gniazdo);
    przekaznik_->moveToThread(watek_.get());
    // The thread must run before the blocking call below, or that call would wait forever for an
    // event loop.
    watek_->start();
    // Blocks until the relay listens and writes its port into port_, so the constructor returns a
    // relay that already accepts clients.
    QMetaObject::invokeMethod(
        przekaznik_, [this] { return przekaznik_->Slucha(); }, Qt::BlockingQueuedConnection, &port_);
}

KPosrednik::~KPosrednik() {
    // The relay and its sockets are deleted in the thread they live in; only then is the thread
    // stopped and joined. A blocking queued call like this one must never be made from the relay
    // thread itself, where it would deadlock.
    QMetaObject::invokeMethod(
        przekaznik_, [this] { delete przekaznik_; }, Qt::BlockingQueuedConnection);
    watek_->quit();
    watek_->wait();
}

void KPosrednik::Zerwij() {
    QMetaObject::invokeMethod(
        przekaznik_, [this] { przekaznik_->Zerwij(); }, Qt::BlockingQueuedConnection);
}

void KPosrednik::Zamroz() {
    QMetaObject::invokeMethod(
        przekaznik_, [this] { przekaznik_->Zamroz(); }, Qt::BlockingQueuedConnection);
}

KUstawieniaSerwisu KPosrednik::Ustawienia() const {
    KUstawieniaSerwisu u = UstawieniaTestowe();
    // Clearing the socket path makes the game use host and port, i.e. the relay, and TLS is off so
    // the relay can see the statements in plain text.
    u.gniazdo.clear();
    u.host = "127.0.0.1";
    u.port = port_;
    u.tls = false;
    return u;
}

void KPosrednik::AwariaPrzy(const QByteArray& polecenie, bool zamroz) {
    QMetaObject::invokeMethod(
        przekaznik_, [=, this] { przekaznik_->AwariaPrzy(polecenie, zamroz); }, Qt::BlockingQueuedConnection);
}

// Blocks until the relay thread has counted; not const because it calls into the other thread.
int KPosrednik::IlePolaczen() {
    int ile = 0;
    QMetaObject::invokeMethod(
        przekaznik_, [this] { return przekaznik_->IlePolaczen(); }, Qt::BlockingQueuedConnection, &ile);
    return ile;
}

QString PlikTestowy(const char* klucz) {
    // An empty string when the key is missing from [Test].
    return QString::fromStdString(IniFile(QUORVANE_BAZA_TESTOWA).ReadString("Test", klucz));
}

// zapis_ may use folder_ here because folder_ is declared first and so is already built.
KFalszywySerwer::KFalszywySerwer(const QStringList& argumenty) : zapis_(folder_.filePath("zapis")) {
    proces_.setProgram(QStringLiteral("python3"));
    // Arguments are the script, the mode (first entry, or an empty string when none), the record
    // file, then the remaining entries.
    proces_.setArguments(QStringList{QStringLiteral(QUORVANE_FALSZYWY_SERWER)} << argumenty.value(0) << zapis_
                                                                               << argumenty.mid(1));
    proces_.start();
    EXPECT_TRUE(proces_.waitForStarted(30000));
    while (!proces_.canReadLine() && proces_.state() == QProcess::Running) proces_.waitForReadyRead(30000);
    // The first line is the port; if the process died first the empty line gives 0, which fails
    // the check below with the script's stderr.
    port_ = proces_.readLine().trimmed().toInt();
    EXPECT_GT(port_, 0) << proces_.readAllStandardError().toStdString();
}

KFalszywySerwer::~KFalszywySerwer() {
    // Killed, not asked to stop, then reaped so no process outlives the test.
    proces_.kill();
    proces_.waitForFinished(30000);
}

QByteArray KFalszywySerwer::Zapis() const {
    QFile f(zapis_);
    // An empty array when the record file cannot be opened, e.g. before the server has written
    // anything.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
