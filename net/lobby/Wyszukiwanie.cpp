/*
 * Puts together the local-network search. The own address is taken from the environment, the
 * setting or the interfaces, and candidates come from the neighbour table and an optional list
 * file. Each candidate goes through a blocking TCP probe, and KWyszukiwanie::Szukaj keeps the
 * addresses that answer, without repeats. Domyslne builds the program's set of pieces, and
 * CzyCelDozwolony guards every target in a guarded run.
 */
#include "net/lobby/Wyszukiwanie.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

QString KWlasnyAdresSystemu::Adres() {
    // The first non-empty source wins: the environment, then the setting, then the interfaces.
    const QString zeSrodowiska = qEnvironmentVariable("QUORVANE_WLASNE_IP").trimmed();
    if (!zeSrodowiska.isEmpty()) return zeSrodowiska;
    if (!ustawienie_.trimmed().isEmpty()) return ustawienie_.trimmed();
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flagi = i.flags();
        // Interfaces that are down, not running or loopback are skipped; the first IPv4
        // non-loopback address found is returned.
        if (!flagi.testFlag(QNetworkInterface::IsUp) || !flagi.testFlag(QNetworkInterface::IsRunning) ||
            flagi.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& w : i.addressEntries())
            if (w.ip().protocol() == QAbstractSocket::IPv4Protocol && !w.ip().isLoopback()) return w.ip().toString();
    }
    return {};
}

QStringList KKandydaciSasiedzi::Kandydaci(const QString& wlasnyAdres) {
    QStringList wynik;
    // IP address, HW type, flags, HW address, mask, device; flag 0x2 marks a complete entry
    QFile tablica(tablica_);
    if (tablica.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream s(&tablica);
        // The first line is skipped as the table's heading.
        s.readLine();
        while (!s.atEnd()) {
            const QStringList pola = s.readLine().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            bool ok = false;
            // A line needs at least six fields and a flag field read as hex. The own address and
            // repeated addresses are left out.
            if (pola.size() >= 6 && (pola[2].toInt(&ok, 16) & 0x2) && ok && pola[0] != wlasnyAdres &&
                !wynik.contains(pola[0]))
                wynik << pola[0];
        }
    }
    QFile lista(plik_);
    // An empty path or an unreadable file adds nothing. Text after "#" is dropped, and blank or
    // repeated lines are skipped.
    if (!plik_.isEmpty() && lista.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream s(&lista);
        while (!s.atEnd()) {
            const QString linia = s.readLine().section('#', 0, 0).trimmed();
            if (!linia.isEmpty() && !wynik.contains(linia)) wynik << linia;
        }
    }
    return wynik;
}

QString KSondaTcp::Sprawdz(const QString& nazwa) {
    QHostAddress adres(nazwa);
    // Text that is not an address literal is resolved as a name, which blocks during the lookup.
    if (adres.isNull()) {
        // a name: its first IPv4 address
        for (const QHostAddress& a : QHostInfo::fromName(nazwa).addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                adres = a;
                break;
            }
        if (adres.isNull()) return {};
    }
    // The guard runs after resolution, so a name that resolves off loopback also stops a guarded
    // run.
    if (!CzyCelDozwolony(adres.toString())) return {};
    QTcpSocket gniazdo;
    gniazdo.connectToHost(adres, port_);
    // This blocks for at most czasMs_; a refusal still marks the host as up.
    const bool polaczone = gniazdo.waitForConnected(czasMs_);
    const bool odmowa = gniazdo.error() == QAbstractSocket::ConnectionRefusedError;
    // The socket is only a probe and is closed at once.
    gniazdo.abort();
    return polaczone || odmowa ? adres.toString() : QString();
}

QString ObetnijUkosniki(QString nazwa) {
    while (nazwa.startsWith('\\')) nazwa.remove(0, 1);
    while (nazwa.endsWith('\\')) nazwa.chop(1);
    return nazwa;
}

QStringList AdresyZeSrodowiska() {
    // Any run of commas or whitespace separates entries, and empty pieces are dropped.
    return qEnvironmentVariable("QUORVANE_SIEC_ADRESY").split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts);
}

bool CzyCelDozwolony(const QString& adres) {
    // Without the variable every address is allowed.
    if (!qEnvironmentVariableIsSet("QUORVANE_TYLKO_LOOPBACK")) return true;
    const QHostAddress a(adres);
    if (a.isLoopback()) return true;
    std::fprintf(stderr, "network guard: %s is not a loopback address\n", qPrintable(adres));
    // In a guarded run a non-loopback target is printed to stderr and the process aborts.
    std::abort();
}

QStringList KWyszukiwanie::Szukaj(const QString& wlasny, const std::function<void(int, const QString&)>& postep) {
    QStringList znalezione;
    const QStringList nazwy = kandydaci->Kandydaci(wlasny);
    // The bar jumps to 80 before probing; under Domyslne each silent candidate can hold it for up
    // to 100 ms.
    postep(80, QStringLiteral("Uzyskiwanie adresów IP"));
    for (const QString& n : nazwy) {
        const QString adres = sonda->Sprawdz(ObetnijUkosniki(n));
        // Duplicates are removed by resolved address, so two names for one host give one entry.
        if (!adres.isEmpty() && !znalezione.contains(adres)) znalezione << adres;
    }
    return znalezione;
}

KWyszukiwanie KWyszukiwanie::Domyslne(const QString& plikListy, quint16 port, const QString& ustawienieAdresu) {
    KWyszukiwanie w;
    w.wlasnyAdres = std::make_unique<KWlasnyAdresSystemu>(ustawienieAdresu);
    const QStringList zeSrodowiska = AdresyZeSrodowiska();
    if (!zeSrodowiska.isEmpty()) {
        w.kandydaci = std::make_unique<KKandydaciStali>(zeSrodowiska);
        // The environment's list makes the search run even when the own address is not private.
        w.czyZawsze = true;
    } else {
        w.kandydaci = std::make_unique<KKandydaciSasiedzi>(QStringLiteral("/proc/net/arp"), plikListy);
    }
    // The probe dials the game port with a 100 ms limit.
    w.sonda = std::make_unique<KSondaTcp>(port, 100);
    return w;
}
