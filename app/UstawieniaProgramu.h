#pragma once
// The program settings file "settings.ini": section "menus", key "wybranyProfil" holds the
// name of the chosen profile. Reading and writing it live here only.
#include <QString>

inline const QString plikUstawienNazwa = QStringLiteral("settings.ini");

// The chosen profile's name; empty when the file, the section or the key is missing.
QString WczytajWybranyProfil(const QString& plikUstawien);
// Stores the chosen profile's name (empty: none chosen). False when the file could not be
// written; the old file then stays.
bool ZapiszWybranyProfil(const QString& plikUstawien, const QString& nazwa);
