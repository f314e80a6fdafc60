/*
 * Builds the request addresses of the four web services from settings read out of two ini files.
 * WczytajAdresyUslug reads the program folder's "uslugi.ini" first and the player's "settings.ini"
 * second, so a non-empty value in the second replaces the first. Each Adres… function hands one
 * setting, a default scheme, a fixed path and a query to Adres, which returns an empty QUrl when
 * the setting cannot be used.
 */
#include "net/uslugi/AdresyUslug.h"

#include <QCoreApplication>

#include "common/IniFile.h"
#include "common/Sciezki.h"

namespace {

constexpr const char* sekcjaUslug = "Uslugi";

void CzytajUslugi(const std::filesystem::path& plik, KAdresyUslug& uslugi) {
    if (plik.empty()) return;
    const IniFile ini(plik);
    // An absent or empty key leaves the field untouched, which is what lets the second file
    // override only the keys it names.
    const auto czytaj = [&](const char* klucz, QString& cel) {
        const std::string wartosc = ini.ReadString(sekcjaUslug, klucz);
        if (!wartosc.empty()) cel = QString::fromStdString(wartosc);
    };
    czytaj("Komunikaty", uslugi.komunikaty);
    czytaj("StronaKomunikatow", uslugi.stronaKomunikatow);
    czytaj("Chat", uslugi.chat);
    czytaj("Aktualizacje", uslugi.aktualizacje);
}

// The service's address with the path and the query (already encoded) after it.
QUrl Adres(const QString& ustawienie, const char* schemat, const QString& sciezka, const QString& zapytanie) {
    const QString wartosc = ustawienie.trimmed();
    if (wartosc.isEmpty()) return {};
    QUrl adres(wartosc.contains("://") ? wartosc : QString(schemat) + "://" + wartosc, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty() || (adres.scheme() != "http" && adres.scheme() != "https"))
        return {};
    QString poczatek = adres.path();
    while (poczatek.endsWith('/')) poczatek.chop(1);
    adres.setPath(poczatek + sciezka);
    adres.setQuery(zapytanie, QUrl::StrictMode);
    adres.setFragment({});
    return adres;
}

// Everything but unreserved characters is escaped, so "a&b c" becomes "a%26b%20c"; the bytes are
// all ASCII, which fromLatin1 reads unchanged.
QString Zakoduj(const QString& wartosc) { return QString::fromLatin1(QUrl::toPercentEncoding(wartosc)); }

}  // namespace

QString PlikFlagKomunikatow() {
    // Without a user folder the empty result makes CzytajUslugi skip the flags file.
    if (sciezki.folderUzytkownika.empty()) return {};
    return QString::fromStdString((sciezki.folderUzytkownika / "settings.ini").string());
}

KAdresyUslug WczytajAdresyUslug() {
    KAdresyUslug uslugi;
    // Falls back to Qt's application directory when no program folder was set.
    const std::filesystem::path folderProgramu =
        sciezki.folderProgramu.empty() ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                       : sciezki.folderProgramu;
    CzytajUslugi(folderProgramu / "uslugi.ini", uslugi);
    CzytajUslugi(PlikFlagKomunikatow().toStdString(), uslugi);
    return uslugi;
}

QUrl AdresListyKomunikatow(const KAdresyUslug& uslugi) {
    return Adres(uslugi.komunikaty, "http", "/usage/komunikacja/bk1/", "rodz=qv_free&typ=none&dla=all");
}

QUrl AdresStronyKomunikatow(const KAdresyUslug& uslugi) {
    return Adres(uslugi.stronaKomunikatow, "https", "/komunikaty/clean/", "prog=qv_free");
}

QUrl AdresChatu(const KAdresyUslug& uslugi, const QString& room, const QString& username, const QString& key) {
    return Adres(uslugi.chat, "http", "/blog/mj_chat_do_programu.php",
                 "room=" + Zakoduj(room) + "&username=" + Zakoduj(username) + "&key=" + Zakoduj(key));
}

QUrl AdresZapytaniaOWersje(const KAdresyUslug& uslugi, const QString& wersja) {
    return Adres(uslugi.aktualizacje, "http", "/usage/komunikacja/bk-online/",
                 "wer=" + Zakoduj(wersja) + "&rodz=QV_FREE&typ=QV_FREE&task=3");
}
