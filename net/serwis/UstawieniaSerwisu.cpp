#include "net/serwis/UstawieniaSerwisu.h"

#include <QFileInfo>
#include <unistd.h>

#include "common/IniFile.h"
#include "common/Sciezki.h"

namespace {

constexpr const char* kSekcja = "Serwis";

QString Czytaj(const IniFile& ini, const char* klucz, const QString& domyslna) {
    return QString::fromStdString(ini.ReadString(kSekcja, klucz, domyslna.toStdString()));
}

// Why the file may not be used, empty when it may.
QString PowodOdrzucenia(const QFileInfo& info) {
    if (info.ownerId() != ::geteuid()) return QStringLiteral("należy do innego użytkownika");
    if (info.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        return QStringLiteral("mogą go zmieniać inni użytkownicy");
    if (info.permissions() & QFile::ReadOther)
        return QStringLiteral("mogą go czytać inni użytkownicy, a zawiera hasło serwisu");
    return {};
}

}  // namespace

KWczytaneUstawieniaSerwisu WczytajUstawieniaSerwisu(const QString& plik) {
    KWczytaneUstawieniaSerwisu wynik;
    const QFileInfo info(plik);
    if (!info.exists()) return wynik;
    wynik.blad = PowodOdrzucenia(info);
    if (!wynik.blad.isEmpty()) return wynik;
    const IniFile ini(plik.toStdString());
    if (!ini.readable()) {
        wynik.blad = QStringLiteral("nie można go odczytać");
        return wynik;
    }
    KUstawieniaSerwisu& u = wynik.ustawienia;
    u.host = Czytaj(ini, "Host", u.host);
    u.port = ini.ReadInteger(kSekcja, "Port", u.port);
    u.gniazdo = Czytaj(ini, "Gniazdo", u.gniazdo);
    u.baza = Czytaj(ini, "Baza", u.baza);
    u.uzytkownik = Czytaj(ini, "Uzytkownik", u.uzytkownik);
    u.haslo = Czytaj(ini, "Haslo", u.haslo);
    // Over TCP the password and the players' logins cross networks: encrypted unless the
    // file says otherwise. A unix socket stays on this machine.
    u.tls = ini.ReadBool(kSekcja, "TLS", u.gniazdo.isEmpty());
    u.plikCA = Czytaj(ini, "CA", u.plikCA);
    if (u.port <= 0 || u.port > 65535) {
        wynik.blad = QStringLiteral("Port nie jest numerem portu");
        wynik.ustawienia = {};
    }
    return wynik;
}

QString DomyslnyPlikUstawienSerwisu() {
    // Before the start-up has found the data folder there is no file to read (and a bare
    // name would be looked for in the working folder).
    if (sciezki.folderDanych.empty()) return {};
    return QString::fromStdString((sciezki.folderDanych / kPlikUstawienSerwisu).string());
}
