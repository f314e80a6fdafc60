#pragma once
// The test server that the CTest fixture started: the game's settings for it, an
// administrator's connection that prepares and reads rows beside the game's own account,
// settings files for the cases that need other ones, and a relay that can fail like a
// server going down.
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <ostream>

#include "net/serwis/UstawieniaSerwisu.h"

class QThread;

// Texts in failure messages as text, not as UTF-16 units.
inline void PrintTo(const QString& tekst, std::ostream* os) { *os << '"' << tekst.toStdString() << '"'; }

// The settings the fixture wrote for the game's account.
KUstawieniaSerwisu UstawieniaTestowe();
// Writes a settings file only its owner may write, as the player keeps it.
QString ZapiszUstawienia(const QString& folder, const KUstawieniaSerwisu& u);
// The text marked with the running test, so that tests running side by side keep to their
// own rows.
QString Unikalny(const QString& tekst);
// A loopback port that nothing listens on.
int WolnyPort();

// A file of the fixture's run named in its [Test] section (certificates and keys).
QString PlikTestowy(const char* klucz);

// The fake server of falszywy_serwer.py on a loopback port: it records what a client sends
// (arguments: the mode, then the certificate and key for "tls").
class KFalszywySerwer {
public:
    explicit KFalszywySerwer(const QStringList& argumenty);
    ~KFalszywySerwer();
    int port() const { return port_; }
    QByteArray Zapis() const;

private:
    QTemporaryDir folder_;
    QString zapis_;
    QProcess proces_;
    int port_ = 0;
};

class KAdministrator {
public:
    KAdministrator();
    ~KAdministrator();

    bool otwarte() const { return baza_.isOpen(); }
    // Runs a prepared statement with the values; fails the test on an error.
    void Wykonaj(const QString& tekst, const QVariantList& wartosci = {});
    // Every row of a prepared query, each as its columns' texts.
    QList<QStringList> Wiersze(const QString& tekst, const QVariantList& wartosci = {});
    // A forum account whose digest the server works out from the salt and the password.
    QString DodajKonto(const QString& login, const QString& sol, const QString& haslo);
    // A table row; an open one has the zero end time.
    void DodajStol(const QString& hash, const QString& haslo, const QString& login, bool otwarty = true);

private:
    QString nazwa_;
    QSqlDatabase baza_;
};

// A TCP relay on loopback in front of the server's socket, in a thread of its own: the
// driver blocks the main thread while it waits for the server.
class KPosrednik {
public:
    explicit KPosrednik(const QString& gniazdo);
    ~KPosrednik();
    int port() const { return port_; }
    // The game's settings through the relay, over plain TCP, so that the relay sees the
    // statements.
    KUstawieniaSerwisu Ustawienia() const;
    // Drops every connection and stops listening, as a server that went down.
    void Zerwij();
    // Passes nothing on any more and answers nothing, as a server that hangs.
    void Zamroz();
    // When a client sends the statement's text (a plain connection), fails then: drops every
    // connection (Zerwij), or swallows it and hangs (Zamroz).
    void AwariaPrzy(const QByteArray& polecenie, bool zamroz);
    // The clients' connections that are open now.
    int IlePolaczen();

private:
    class Przekaznik;
    std::unique_ptr<QThread> watek_;
    Przekaznik* przekaznik_ = nullptr;
    int port_ = 0;
};
