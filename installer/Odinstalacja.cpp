/*
 * Reads the record into a ZapisInstalacji and removes what it lists. CzytajZapisInstalacji takes
 * the game folder from "skasuj" in "[SKROTY]", and the files and folders from section
 * SekcjaZapisanych. Odinstaluj removes the files first, then the record's folders, then the game
 * folder. Each path is made plain with Prosta before any comparison.
 */
#include "installer/Odinstalacja.h"

#include "installer/PlikiDystrybucji.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The path made plain ("a/./b/../c" is "a/c"), without a trailing "/".
std::string Prosta(const std::string& sciezka) {
    std::string wynik = fs::path(sciezka).lexically_normal().string();
    while (wynik.size() > 1 && wynik.back() == '/') wynik.pop_back();
    return wynik;
}

bool WFolderze(const std::string& sciezka, const std::string& folder) {
    // "/gry/x" lies in "/gry", but "/gry" itself and "/gry2/x" do not.
    return sciezka.size() > folder.size() + 1 && sciezka.starts_with(folder) && sciezka[folder.size()] == '/';
}

}  // namespace

std::optional<ZapisInstalacji> CzytajZapisInstalacji(std::string_view tekst) {
    ZapisInstalacji zapis;
    std::string sekcja;
    while (!tekst.empty()) {
        const std::size_t koniec = tekst.find('\n');
        std::string_view wiersz = tekst.substr(0, koniec);
        // A last line without "\n" takes the rest of the text.
        tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
        if (wiersz.ends_with('\r')) wiersz.remove_suffix(1);
        if (wiersz.starts_with('[') && wiersz.ends_with(']')) {
            sekcja = std::string(wiersz.substr(1, wiersz.size() - 2));
            continue;
        }
        const std::size_t rowna = wiersz.find('=');
        if (rowna == std::string_view::npos) continue;
        const std::string_view klucz = wiersz.substr(0, rowna);
        const std::string wartosc(wiersz.substr(rowna + 1));
        if (sekcja == "SKROTY" && klucz == "skasuj") zapis.FolderGry = wartosc;
        if (sekcja != SekcjaZapisanych || wartosc.empty()) continue;
        if (klucz == "plik") zapis.Pliki.push_back(wartosc);
        if (klucz == "folder") zapis.Foldery.push_back(wartosc);
    }
    if (!zapis.FolderGry.starts_with('/')) return std::nullopt;
    zapis.FolderGry = Prosta(zapis.FolderGry);
    // A record naming "/", or a path that becomes "/" once made plain, such as "/gry/..", is
    // refused.
    if (zapis.FolderGry == "/") return std::nullopt;
    return zapis;
}

WynikOdinstalowania Odinstaluj(const ZapisInstalacji& zapis) {
    WynikOdinstalowania wynik;
    const std::string gra = Prosta(zapis.FolderGry);
    for (const std::string& wpis : zapis.Pliki) {
        const std::string plik = Prosta(wpis);
        if (!plik.starts_with('/')) continue;
        if (!WFolderze(plik, gra) && !plik.ends_with(".desktop")) continue;
        struct stat dane {};
        // lstat reads a link itself, so unlink then removes the link, not its target. A file that
        // is already gone is passed over and not reported.
        if (::lstat(plik.c_str(), &dane) != 0 || S_ISDIR(dane.st_mode)) continue;
        if (::unlink(plik.c_str()) != 0) wynik.Nieusuniete.push_back(plik);
    }
    // Deepest first, so a folder's sub-folders are gone before it is tried.
    std::vector<std::string> foldery;
    for (const std::string& wpis : zapis.Foldery) foldery.push_back(Prosta(wpis));
    // Descending order puts "/g/a/b" before "/g/a", because a longer path with the same start
    // compares greater.
    std::sort(foldery.begin(), foldery.end(), [](const std::string& a, const std::string& b) { return a > b; });
    for (const std::string& folder : foldery)
        if (folder.starts_with('/') && folder != "/") ::rmdir(folder.c_str());
    ::rmdir(gra.c_str());
    return wynik;
}
