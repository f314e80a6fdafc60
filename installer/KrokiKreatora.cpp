/*
 * Pure helpers for the wizard, each depending only on its arguments, with no state shared between
 * them. Text measuring and folder checks come in as callbacks (szerokoscTekstu, istnieje), so
 * those rules run without a window. NaczyniaSieZFolderemDanych resolves both paths with Rozwiazana
 * and compares them part by part with Zawiera.
 */
#include "installer/KrokiKreatora.h"

#include "installer/Dodatki.h"

#include <algorithm>
#include <filesystem>
#include <vector>

int NumerStrony(Strona strona) {
    switch (strona) {
        case Strona::Powitanie: return 1;
        case Strona::Licencja: return 2;
        case Strona::Folder: return 3;
        case Strona::Podsumowanie: return 5;
        case Strona::Instalacja: return 6;
        case Strona::Koniec: return 7;
    }
    // Reached only for a value outside the enum's named pages.
    return 0;
}

std::pair<int, int> PolozenieOkna(int szerokoscEkranu, int wysokoscEkranu, int szerokosc, int wysokosc) {
    if (szerokoscEkranu <= 1024) return {0, 0};
    // For a 3840x1080 desktop and a 900x700 window: 1920 > 1080, so left is (1920-900)/2 = 510 and
    // top is (1080-700)/2 = 190.
    if (szerokoscEkranu / 2 > wysokoscEkranu)
        return {(szerokoscEkranu / 2 - szerokosc) / 2, (wysokoscEkranu - wysokosc) / 2};
    return {(szerokoscEkranu - szerokosc) / 2, (wysokoscEkranu - wysokosc) / 2};
}

std::pair<int, int> PolozenieNaMalymEkranie(std::pair<int, int> polozenie, int szerokoscEkranu, int wysokoscEkranu) {
    // The right and the bottom edge of the controls in the window (the Next button's).
    constexpr int PrawaKontrolek = 830 + 4;
    constexpr int DolKontrolek = 663 + 4;
    auto [lewa, gora] = polozenie;
    // On an 800x600 screen the place 0, 0 becomes -34, -67: the window's left and top go off the
    // screen so the controls' right and bottom edges end inside it. Where the controls already
    // fit, min keeps the place.
    lewa = std::min(lewa, szerokoscEkranu - PrawaKontrolek);
    gora = std::min(gora, wysokoscEkranu - DolKontrolek);
    return {lewa, gora};
}

std::string WierszIkon(bool naPulpicie, bool wMenuStart) {
    if (naPulpicie && wMenuStart) return "Ikona na pulpicie i w menu Start";
    if (wMenuStart) return "Ikona w menu Start";
    if (naPulpicie) return "Ikona na pulpicie";
    return {};
}

std::string OpisMiejsca(std::string_view podpis, std::uint64_t bajty) {
    // 1572864 bytes are 1.5 MB and show as "1 MB".
    return std::string(podpis) + ":  " + std::to_string(bajty / BajtowWMegabajcie) + " MB";
}

StrefaSkory StrefaSkoryW(int x, int y) {
    // Order matters because Www's rectangle overlaps Cicha's: (200, 150) gives Www, while (120,
    // 280) gives Cicha.
    if (x >= 100 && x <= 415 && y >= 110 && y <= 235) return StrefaSkory::Www;
    if (x >= 221 && x <= 415 && y >= 630 && y <= 680) return StrefaSkory::Email;
    if (x >= 97 && x <= 383 && y >= 62 && y <= 312) return StrefaSkory::Cicha;
    return StrefaSkory::Przesun;
}

std::string FolderStartowy(const std::string& folder, const std::function<bool(const std::string&)>& istnieje) {
    std::string d = folder;
    for (;;) {
        std::string rodzic;
        // Each pass goes one level up before any check, so the given folder itself is never
        // returned, even when it exists.
        KatalogNadrzedny(d, rodzic);
        d = rodzic;
        if (d.empty() || d == "/" || istnieje(d)) return d;
    }
}

std::string TekstWybranegoFolderu(std::string_view folder, std::string_view nazwaKatalogu) {
    return ZamienWszystkie(std::string(folder) + "/" + std::string(nazwaKatalogu), "//", "/");
}

std::optional<std::string> OczyscFolderDocelowy(std::string_view tekst, std::string_view dom) {
    for (const char z : tekst)
        if (static_cast<unsigned char>(z) < 0x20 || z == 0x7f) return std::nullopt;
    std::string sciezka(tekst);
    // Only "~" and "~/..." are expanded; "~user" stays as typed and is refused below as not
    // absolute. With dom "/home/u", "~/gry/../x/" becomes "/home/u/x".
    if (sciezka == "~" || sciezka.starts_with("~/")) {
        if (dom.empty() || dom.front() != '/') return std::nullopt;
        sciezka = std::string(dom) + sciezka.substr(1);
    }
    if (sciezka.empty() || sciezka.front() != '/') return std::nullopt;
    std::string czysta = std::filesystem::path(sciezka).lexically_normal().string();
    while (czysta.size() > 1 && czysta.back() == '/') czysta.pop_back();
    return czysta;
}

std::string SkrocSciezke(const std::string& sciezka, int szerokosc,
                         const std::function<int(const std::string&)>& szerokoscTekstu) {
    if (szerokoscTekstu(sciezka) <= szerokosc) return sciezka;
    // root ("/" or empty), then the folders, the last part kept to the end
    const std::string korzen = sciezka.starts_with("/") ? "/" : "";
    std::vector<std::string> czesci;
    for (std::size_t od = korzen.size(); od <= sciezka.size();) {
        std::size_t do_ = sciezka.find('/', od);
        if (do_ == std::string::npos) do_ = sciezka.size();
        czesci.push_back(sciezka.substr(od, do_ - od));
        od = do_ + 1;
    }
    // The parts of "/a/b/c" are a, b and c; the tries are "/.../b/c" and then "/.../c", and the
    // first one that fits is returned.
    for (std::size_t pominiete = 1; pominiete < czesci.size(); ++pominiete) {
        std::string tekst = korzen + "...";
        for (std::size_t i = pominiete; i < czesci.size(); ++i) tekst += "/" + czesci[i];
        if (szerokoscTekstu(tekst) <= szerokosc) return tekst;
    }
    // Even ".../last" is too wide: keep as much of the last part's end as fits.
    const std::string ostatnia = czesci.back();
    for (std::size_t od = 0; od < ostatnia.size(); ++od) {
        // Cuts start only at a lead byte, so a multi-byte character is never split.
        if ((static_cast<unsigned char>(ostatnia[od]) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        const std::string tekst = "..." + ostatnia.substr(od);
        if (szerokoscTekstu(tekst) <= szerokosc) return tekst;
    }
    return "...";
}

namespace {

// The path with links resolved as far as it exists, the rest as written.
std::filesystem::path Rozwiazana(const std::string& sciezka) {
    std::error_code blad;
    const std::filesystem::path wynik = std::filesystem::weakly_canonical(sciezka, blad);
    return (blad ? std::filesystem::path(sciezka) : wynik).lexically_normal();
}

bool Zawiera(const std::filesystem::path& folder, const std::filesystem::path& sciezka) {
    auto f = folder.begin();
    auto s = sciezka.begin();
    // Whole parts are compared, so "/home/us" is not inside "/home/u". An empty last part, left by
    // a trailing "/", is skipped.
    for (; f != folder.end() && !f->empty(); ++f, ++s)
        if (s == sciezka.end() || *f != *s) return false;
    return true;
}

}  // namespace

bool NaczyniaSieZFolderemDanych(const std::string& folderGry, const std::string& folderDanych) {
    if (folderGry.empty() || folderDanych.empty()) return false;
    const std::filesystem::path gra = Rozwiazana(folderGry);
    const std::filesystem::path dane = Rozwiazana(folderDanych);
    return Zawiera(dane, gra) || Zawiera(gra, dane);
}
