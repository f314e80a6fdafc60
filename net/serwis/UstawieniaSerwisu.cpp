#include "serwis/UstawieniaSerwisu.h"

#include <QFileInfo>
#include <unistd.h>

#include "IniFile.h"
#include "Sciezki.h"

namespace {

constexpr const char* kSekcja = "Serwis";

QString Czytaj(const IniFile& ini, const char* klucz, const QString& domyslna) {
    return QString::fromStdString(ini.ReadString(kSekcja, klucz, domyslna.toStdString()));
}

// The option list is split at ";" and each option at its first "=".
bool BezpiecznaWartosc(const QString& wartosc) { return !wartosc.contains(u';'); }

}  // namespace

KWczytaneUstawieniaSerwisu WczytajUstawieniaSerwisu(const QString& plik) {
    KWczytaneUstawieniaSerwisu wynik;
    const QFileInfo info(plik);
    if (!info.exists()) return wynik;
    if (info.ownerId() != ::geteuid() || info.permissions() & (QFile::WriteGroup | QFile::WriteOther)) {
        wynik.blad = QStringLiteral("%1 may be written by other users; it is not used").arg(plik);
        return wynik;
    }
    const IniFile ini(plik.toStdString());
    if (!ini.readable()) {
        wynik.blad = QStringLiteral("%1 cannot be read").arg(plik);
        return wynik;
    }
    KUstawieniaSerwisu& u = wynik.ustawienia;
    u.host = Czytaj(ini, "Host", u.host);
    u.port = ini.ReadInteger(kSekcja, "Port", u.port);
    u.gniazdo = Czytaj(ini, "Gniazdo", u.gniazdo);
    u.baza = Czytaj(ini, "Baza", u.baza);
    u.uzytkownik = Czytaj(ini, "Uzytkownik", u.uzytkownik);
    u.haslo = Czytaj(ini, "Haslo", u.haslo);
    u.tls = ini.ReadBool(kSekcja, "TLS", u.tls);
    u.plikCA = Czytaj(ini, "CA", u.plikCA);
    if (u.port <= 0 || u.port > 65535) {
        wynik.blad = QStringLiteral("%1: the port is not a port number").arg(plik);
        wynik.ustawienia = {};
    }
    return wynik;
}

QString OpcjePolaczenia(const KUstawieniaSerwisu& u) {
    QStringList opcje{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(kCzasPolaczenia),
                      QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(kCzasOdczytu),
                      QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(kCzasZapisu)};
    if (!u.gniazdo.isEmpty()) {
        if (!BezpiecznaWartosc(u.gniazdo)) return {};
        opcje << QStringLiteral("UNIX_SOCKET=") + u.gniazdo;
    }
    if (u.tls) {
        const QString ca = u.plikCA.isEmpty() ? QStringLiteral("/etc/ssl/certs/ca-certificates.crt") : u.plikCA;
        if (!BezpiecznaWartosc(ca)) return {};
        opcje << QStringLiteral("SSL_CA=") + ca;
    }
    return opcje.join(u';');
}

QString DomyslnyPlikUstawienSerwisu() {
    // Before the start-up has found the data folder there is no file to read (and a bare
    // name would be looked for in the working folder).
    if (sciezki.folderDanych.empty()) return {};
    return QString::fromStdString((sciezki.folderDanych / kPlikUstawienSerwisu).string());
}
