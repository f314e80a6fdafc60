/*
 * Reads and writes the chosen profile's name under key wybranyProfil in the [menus] section of the
 * settings INI file.
 */
#include "app/UstawieniaProgramu.h"

#include <QFile>
#include <filesystem>

#include "common/IniFile.h"

namespace {

std::filesystem::path Sciezka(const QString& plik) {
    // encodeName gives the file name in the local 8-bit encoding that the filesystem path expects.
    return std::filesystem::path(QFile::encodeName(plik).toStdString());
}

}  // namespace

QString WczytajWybranyProfil(const QString& plikUstawien) {
    const IniFile ini(Sciezka(plikUstawien));
    return QString::fromStdString(ini.ReadString("menus", "wybranyProfil", ""));
}

bool ZapiszWybranyProfil(const QString& plikUstawien, const QString& nazwa) {
    IniFile ini(Sciezka(plikUstawien));
    // An unreadable settings file is reported as failure before anything is written.
    if (!ini.readable()) return false;
    ini.WriteString("menus", "wybranyProfil", nazwa.toStdString());
    return ini.UpdateFile();
}
