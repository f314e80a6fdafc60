#include "installer/FolderyPowloki.h"

#include "installer/Dodatki.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

std::string Zmienna(const char* nazwa) {
    const char* wartosc = std::getenv(nazwa);
    return wartosc ? std::string(wartosc) : std::string();
}

std::string BezUkosnikaNaKoncu(std::string sciezka) {
    while (sciezka.size() > 1 && sciezka.back() == '/') sciezka.pop_back();
    return sciezka;
}

std::string FolderDomowy() { return BezUkosnikaNaKoncu(Zmienna("HOME")); }

// An XDG base folder: the variable when it holds an absolute path (relative ones are
// ignored, as the XDG rules say), else the default under HOME.
std::string FolderXdg(const char* zmienna, std::string_view podHome) {
    std::string wartosc = Zmienna(zmienna);
    if (!wartosc.empty() && wartosc.front() == '/') return BezUkosnikaNaKoncu(wartosc);
    const std::string dom = FolderDomowy();
    return dom.empty() ? std::string() : dom + "/" + std::string(podHome);
}

// The value of a line NAME="value" of user-dirs.dirs: quotes removed, backslash escapes
// undone, a leading $HOME replaced. Empty when the value is not a usable absolute path.
std::string WartoscKatalogu(std::string_view wiersz, const std::string& dom) {
    if (wiersz.size() < 2 || wiersz.front() != '"') return {};
    std::string wartosc;
    bool zamkniety = false;
    for (std::size_t i = 1; i < wiersz.size(); ++i) {
        char znak = wiersz[i];
        if (znak == '\\' && i + 1 < wiersz.size()) {
            wartosc += wiersz[++i];
        } else if (znak == '"') {
            zamkniety = true;
            break;
        } else {
            wartosc += znak;
        }
    }
    if (!zamkniety) return {};
    if (wartosc == "$HOME" || wartosc.starts_with("$HOME/")) {
        if (dom.empty()) return {};
        wartosc = dom + wartosc.substr(5);
    }
    if (wartosc.empty() || wartosc.front() != '/') return {};
    return BezUkosnikaNaKoncu(wartosc);
}

std::string FolderPulpitu() {
    const std::string dom = FolderDomowy();
    const std::string konfiguracja = FolderXdg("XDG_CONFIG_HOME", ".config");
    std::string pulpit = dom.empty() ? std::string() : dom + "/Desktop";
    if (konfiguracja.empty()) return pulpit;
    std::ifstream plik(konfiguracja + "/user-dirs.dirs");
    const std::string_view klucz = "XDG_DESKTOP_DIR=";
    for (std::string wiersz; std::getline(plik, wiersz);) {
        std::string_view w(wiersz);
        while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
        if (!w.starts_with(klucz)) continue;
        std::string wartosc = WartoscKatalogu(w.substr(klucz.size()), dom);
        if (!wartosc.empty()) pulpit = wartosc;  // the last valid line wins, as in a shell
    }
    return pulpit;
}

// Root installs for every user: the menu folder under the first of the system's data
// folders, which every user's menu reads ($XDG_DATA_DIRS, default /usr/local/share).
std::string FolderMenuSystemu() {
    const std::string foldery = Zmienna("XDG_DATA_DIRS");
    const std::string pierwszy = BezUkosnikaNaKoncu(foldery.substr(0, foldery.find(':')));
    return (pierwszy.starts_with("/") ? pierwszy : std::string("/usr/local/share")) + "/applications";
}

std::string DoWielkich(std::string_view tekst) {
    std::string wynik(tekst);
    std::transform(wynik.begin(), wynik.end(), wynik.begin(),
                   [](unsigned char z) { return static_cast<char>(z >= 'a' && z <= 'z' ? z - 32 : z); });
    return wynik;
}

}  // namespace

std::string FolderDanychUzytkownika() { return FolderXdg("XDG_DATA_HOME", ".local/share"); }

std::string KatalogProgramow() {
    if (::geteuid() == 0) return "/opt/";
    return DodajUkosnik(FolderDanychUzytkownika());
}

std::string CzytajFolderPowloki(std::string_view nazwa) {
    const std::string klucz = DoWielkich(nazwa);
    if (klucz == "PROGRAMS" || klucz == "START MENU") {
        if (::geteuid() == 0) return FolderMenuSystemu();
        const std::string dane = FolderDanychUzytkownika();
        return dane.empty() ? std::string() : dane + "/applications";
    }
    if (klucz == "DESKTOP") return FolderPulpitu();
    return {};
}

FolderyPowloki FolderyZSystemu() {
    return {CzytajFolderPowloki("PROGRAMS"), CzytajFolderPowloki("DESKTOP"), CzytajFolderPowloki("START MENU")};
}
