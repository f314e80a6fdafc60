/*
 * Implements the text and path helpers. The two file-system queries report failures through their
 * return value, as -1 or as an empty folder, and never throw.
 */
#include "installer/Dodatki.h"

#include <sys/stat.h>

std::string ZamienWszystkie(std::string_view tekst, std::string_view stary, std::string_view nowy) {
    if (stary.empty()) return std::string(tekst);
    std::string wynik;
    wynik.reserve(tekst.size());
    std::size_t od = 0;
    // Each search resumes after the replaced text. For example, "aaa" with stary "aa" and nowy "b"
    // gives "ba".
    for (std::size_t p = tekst.find(stary); p != std::string_view::npos; p = tekst.find(stary, od)) {
        wynik.append(tekst.substr(od, p - od));
        wynik.append(nowy);
        od = p + stary.size();
    }
    wynik.append(tekst.substr(od));
    return wynik;
}

std::string DodajUkosnik(std::string_view sciezka) {
    std::string wynik(sciezka);
    if (!wynik.empty() && wynik.back() != '/') wynik += '/';
    return wynik;
}

void KatalogNadrzedny(std::string_view sciezka, std::string& wynik) {
    // "/" keeps its slash, so the root is its own parent.
    if (sciezka.size() > 1 && sciezka.back() == '/') sciezka.remove_suffix(1);
    const std::size_t ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string_view::npos) return;
    // For example, "/a/b/" becomes "/a/b", and the last "/" at index 2 gives "/a/".
    wynik = std::string(sciezka.substr(0, ukosnik + 1));
}

std::int64_t PodajRozmiarPliku(const std::filesystem::path& plik) {
    std::error_code blad;
    const std::filesystem::path pelna = std::filesystem::absolute(plik, blad);
    struct stat dane {};
    // The call stat follows symbolic links, so a link to a file reports the target's size, and a
    // dangling link gives -1.
    if (blad || ::stat(pelna.c_str(), &dane) != 0) return -1;
    return S_ISREG(dane.st_mode) ? static_cast<std::int64_t>(dane.st_size) : 0;
}

bool KatalogPusty(const std::filesystem::path& folder) {
    std::error_code blad;
    std::filesystem::directory_iterator wpisy(folder, blad);
    // A listing error is reported as an empty folder.
    return blad || wpisy == std::filesystem::directory_iterator();
}
