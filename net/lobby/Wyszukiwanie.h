#pragma once
// The local-network search under the lobby: the own address, the hosts that may run a
// table and the check that a host is up. Each piece sits behind a small interface so a
// test (or another system) puts its own in. QUORVANE_SIEC_ADRESY (addresses separated by
// commas or spaces) points the whole search at those addresses alone, and
// QUORVANE_WLASNE_IP names the own address; with QUORVANE_TYLKO_LOOPBACK set, any attempt
// to reach an address outside 127.0.0.0/8 stops the program (the tests' guard).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The own IPv4 address: the setting when one is given, else the first address, not
// loopback, of an interface that is up and running; "" when there is none.
class IWlasnyAdres {
public:
    virtual ~IWlasnyAdres() = default;
    virtual QString Adres() = 0;
};

// Hosts that may run a table: names or addresses ("\\NAME\" forms are accepted too).
class IKandydaciHostow {
public:
    virtual ~IKandydaciHostow() = default;
    virtual QStringList Kandydaci(const QString& wlasnyAdres) = 0;
};

// Whether the host answers at all; the address to use for it ("" when it does not).
class ISondaHosta {
public:
    virtual ~ISondaHosta() = default;
    virtual QString Sprawdz(const QString& nazwa) = 0;
};

class KWlasnyAdresSystemu : public IWlasnyAdres {
public:
    explicit KWlasnyAdresSystemu(QString ustawienie = {}) : ustawienie_(std::move(ustawienie)) {}
    QString Adres() override;

private:
    QString ustawienie_;
};

// The kernel's neighbour table (complete entries) plus the addresses listed one a line in
// an optional file ("#" starts a comment).
class KKandydaciSasiedzi : public IKandydaciHostow {
public:
    KKandydaciSasiedzi(QString tablicaSasiadow, QString plikListy)
        : tablica_(std::move(tablicaSasiadow)), plik_(std::move(plikListy)) {}
    QStringList Kandydaci(const QString& wlasnyAdres) override;

private:
    QString tablica_;
    QString plik_;
};

// A fixed list (the environment variable, tests).
class KKandydaciStali : public IKandydaciHostow {
public:
    explicit KKandydaciStali(QStringList adresy) : adresy_(std::move(adresy)) {}
    QStringList Kandydaci(const QString&) override { return adresy_; }

private:
    QStringList adresy_;
};

// In place of an ICMP echo (which needs privileges many systems withhold): a TCP connect to
// the game port. An accepted or a refused connection both show a host that is up; silence
// until the time-out shows none.
class KSondaTcp : public ISondaHosta {
public:
    KSondaTcp(quint16 port, int czasMs) : port_(port), czasMs_(czasMs) {}
    QString Sprawdz(const QString& nazwa) override;

private:
    quint16 port_;
    int czasMs_;
};

// "\\NAME\" -> "NAME".
QString ObetnijUkosniki(QString nazwa);

// The addresses of the environment variable; empty when it is not set.
QStringList AdresyZeSrodowiska();

// False, and in a guarded run the end of the program, for an address the run may not reach.
bool CzyCelDozwolony(const QString& adres);

// The search as the lobby runs it: the pieces, and the bar's steps told through postep.
struct KWyszukiwanie {
    std::unique_ptr<IWlasnyAdres> wlasnyAdres;
    std::unique_ptr<IKandydaciHostow> kandydaci;
    std::unique_ptr<ISondaHosta> sonda;
    // the search runs for any own address (not only a private one): set by the environment
    bool czyZawsze = false;

    // The addresses that answered, each once, in the candidates' order.
    QStringList Szukaj(const QString& wlasny, const std::function<void(int, const QString&)>& postep);

    // The program's search: the environment's list when given, else the neighbour table
    // and the user folder's list file.
    static KWyszukiwanie Domyslne(const QString& plikListy, quint16 port, const QString& ustawienieAdresu);
};
