#pragma once
// The player profiles file "profiles.xml": the root "gracze" holds one "gracz" per profile in
// the order they were made; each profile holds 19 settings addressed by position, never by
// element name. Every operation reads the file afresh. Every change loads, edits and saves the
// whole file through a temporary file and a rename, and a file that fails to load is never
// written over, so profiles are not lost to a damaged or half-written file.
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Positions of the settings within a profile.
enum NrUstawieniaGracza {
    usNazwa = 0,
    usIpHosta,
    usTypMahjonga,
    usCzasRuchu,
    usIlePartii,
    usBot1Poziom,
    usBot2Poziom,
    usBot3Poziom,
    usStylGraficzny,
    usStylKamieni,
    usKolorStolu,
    usKolorKamieni,
    usPoleGry,
    usWidok,
    usLoginGracza,
    usHasloGracza,
    usHasloStolu,
    usRodzajRozgrywki,
    usHasloProfilu,
    liczbaUstawienGracza
};

inline const QString plikProfiliNazwa = QStringLiteral("profiles.xml");
inline const QString tekstBladWczytaniaProfili = QStringLiteral("Błąd wczytywania listy graczy.");
inline const QString tekstBladZapisuProfili = QStringLiteral("Błąd zapisu listy graczy.");

// Whether XML 1.0 can carry the character (a code point).
bool CzyZnakXml(char32_t znak);
// The text without the characters XML 1.0 cannot carry (U+0000 to U+0008, U+000B, U+000C,
// U+000E to U+001F, U+FFFE, U+FFFF, and halves of surrogate pairs standing alone). Every
// text that enters a profile passes through it.
QString BezZnakowSpozaXml(const QString& tekst);

// The element name of a setting; empty outside 0..18.
QString NazwaUstawieniaGracza(int nrUstawienia);
// The value a setting has when a profile lacks it; empty outside 0..18.
QString DomyslneUstawienieGracza(int nrUstawienia);

// The settings of each profile in file order, as texts by position.
using KListaProfili = std::vector<QStringList>;

enum class BladProfili { BrakPliku, Uszkodzony };

// Loads the file; the root must be "gracze". Files above a few megabytes are refused as
// damaged: a profile file is a few kilobytes.
std::optional<QDomDocument> WczytajDokumentProfili(const QString& plik, BladProfili* blad = nullptr);
// An empty profiles document: the declaration and the empty root.
QDomDocument NowyDokumentProfili();
// Writes the document atomically, readable and writable by its owner only (it holds
// password digests). The bytes are loaded again before they replace the old file: False,
// with the old file kept, when they would not load or nothing could be written.
bool ZapiszDokumentProfili(const QString& plik, const QDomDocument& dokument);

// The profiles of the file; nothing when the file is missing or damaged.
std::optional<KListaProfili> WczytajListeProfili(const QString& plik);
// True when some profile's name equals the name exactly (case-sensitive).
bool CzyIstniejeGracz(const KListaProfili& lista, const QString& nazwa);

// One setting of the first profile of that name, or the setting's default when the profile,
// the setting or the file is missing or the value is empty.
QString XMLPobierzUstawienieGracza(const QString& plik, const QString& nazwaGracza, int nrUstawienia);

enum class WynikZmiany { Zapisano, BrakProfilu, BladWczytania, BladZapisu };

// Sets one setting of the first profile of that name and saves the file. A profile written
// elsewhere with fewer settings gets the missing ones, with their defaults, up to this one.
// With no such profile the file is left as it is.
WynikZmiany XMLZmienUstawienieGracza(const QString& plik, const QString& nazwaGracza, int nrUstawienia,
                                     const QString& wartosc);

// The 19 settings of a new profile: its name, login and digests, the defaults elsewhere.
QStringList UstawieniaNowegoProfilu(const QString& nazwa, const QString& login, const QString& haslo,
                                    const QString& hasloProfilu);
// Appends a profile with these settings; a missing file is created first.
WynikZmiany DodajProfil(const QString& plik, const QStringList& ustawienia);
// Removes the first profile of that name.
WynikZmiany UsunProfil(const QString& plik, const QString& nazwa);
