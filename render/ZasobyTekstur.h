#pragma once
// The program's pictures by resource type and name. A name is looked up up to its first
// "." and without regard to case, as the table asks for "ramka_chinski.tga" and the file
// may be stored under any case; the type comes from the stored file's ending ("TGA",
// "JPEG", "BITMAP"), so the same base name can exist once per type.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

class KZasobyTekstur {
public:
    // Indexes every picture file below the folder (a Qt resource path such as ":/" or a
    // folder on disk).
    explicit KZasobyTekstur(const QString& folder);

    // The bytes of the resource, or nothing when there is none of that type and name.
    std::optional<QByteArray> Wczytaj(const QString& typ, const QString& nazwa) const;
    // The resource name of a picture name: up to its first ".", upper-cased; a name with
    // no "." has the empty resource name, which no picture has.
    static QString NazwaZasobu(const QString& nazwa);
    int Liczba() const { return static_cast<int>(sciezki_.size()); }

private:
    QHash<QString, QString> sciezki_;  // "TYPE/NAME" -> file path
};
