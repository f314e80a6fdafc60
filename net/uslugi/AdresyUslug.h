#pragma once
// Where the maker's web services are: their addresses are settings, never built into the
// program. Each is read from the section "Uslugi" of "uslugi.ini" in the program's folder
// (what the game ships with) and of the news flags file in the player's folder (which wins).
// A value is a host ("example.org", "127.0.0.1:8080"), taking the service's own scheme,
// or a whole address with "http://" or "https://". With no value the service is not asked.
#include <QString>
#include <QUrl>

struct KAdresyUslug {
    QString komunikaty;         // "Komunikaty": the news list
    QString stronaKomunikatow;  // "StronaKomunikatow": the news page (HTTPS by default)
    QString chat;               // "Chat": the chat page
    QString aktualizacje;       // "Aktualizacje": the version query
};

// The news flags file: "settings.ini" in the player's folder (one level above "dane").
QString PlikFlagKomunikatow();

// The addresses of this run, read from the two files above.
KAdresyUslug WczytajAdresyUslug();

// The four requests of the game. An empty (invalid) address when the service's setting is
// missing or is no http or https address.
QUrl AdresListyKomunikatow(const KAdresyUslug& uslugi);
QUrl AdresStronyKomunikatow(const KAdresyUslug& uslugi);
// The query values are percent-encoded, so a login with "&", "#" or spaces stays one value.
QUrl AdresChatu(const KAdresyUslug& uslugi, const QString& room, const QString& username, const QString& key);
QUrl AdresZapytaniaOWersje(const KAdresyUslug& uslugi, const QString& wersja);
