#include "uslugi/OdpowiedziUslug.h"

#include <charconv>

#include "Funkcje.h"
#include "Tekst.h"

std::string TekstOdpowiedzi(std::string_view tresc) {
    std::string wynik;
    wynik.reserve(tresc.size());
    for (std::size_t i = 0; i < tresc.size(); ++i) {
        const char c = tresc[i];
        if (c == '\r' || c == '\n') {
            wynik += "\r\n";
            if (c == '\r' && i + 1 < tresc.size() && tresc[i + 1] == '\n') ++i;
        } else {
            wynik += c;
        }
    }
    return Przytnij(wynik);
}

std::optional<int> LiczbaCalkowita(std::string_view tekst) {
    const char* b = tekst.data();
    const char* e = b + tekst.size();
    if (b != e && *b == '+') ++b;
    int wartosc = 0;
    const auto [koniec, blad] = std::from_chars(b, e, wartosc);
    if (b == e || blad != std::errc() || koniec != e) return std::nullopt;
    return wartosc;
}

namespace {

// The second part of an item split at "="; nothing when it has no "=".
std::optional<std::string> PoZnakuRownosci(std::string_view pozycja) {
    std::vector<std::string> czesci = SplitText(pozycja, '=');
    if (czesci.size() < 2) return std::nullopt;
    return std::move(czesci[1]);
}

std::optional<int> LiczbaPozycji(std::string_view pozycja) {
    const auto wartosc = PoZnakuRownosci(pozycja);
    return wartosc ? LiczbaCalkowita(*wartosc) : std::nullopt;
}

}  // namespace

std::optional<KOdpowiedzKomunikatow> CzytajOdpowiedzKomunikatow(std::string_view tekst) {
    constexpr std::string_view znacznik = "^#^";
    if (const std::size_t poz = tekst.find(znacznik); poz != std::string_view::npos)
        tekst.remove_prefix(poz + znacznik.size());
    const std::vector<std::string> pozycje = SplitText(tekst, '^');
    if (pozycje.size() < 3) return std::nullopt;
    const std::optional<int> nr = LiczbaPozycji(pozycje[1]);
    const std::optional<std::string> pokaz = PoZnakuRownosci(pozycje[2]);
    if (!nr || !pokaz) return std::nullopt;
    KOdpowiedzKomunikatow odpowiedz;
    odpowiedz.nr = *nr;
    odpowiedz.pokaz = *pokaz == "1";
    if (pozycje.size() >= 5) {
        const std::optional<int> szerokosc = LiczbaPozycji(pozycje[3]);
        const std::optional<int> wysokosc = LiczbaPozycji(pozycje[4]);
        if (szerokosc && wysokosc && *szerokosc > 0 && *wysokosc > 0) {
            odpowiedz.szerokosc = *szerokosc;
            odpowiedz.wysokosc = *wysokosc;
        }
    }
    return odpowiedz;
}

KOdpowiedzWersji::KOdpowiedzWersji(std::string_view tekst) {
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find_first_of("&\r\n", poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        const std::string_view linia = tekst.substr(poczatek, koniec - poczatek);
        if (const std::size_t rownosc = linia.find('='); rownosc != std::string_view::npos)
            pary_.emplace_back(std::string(linia.substr(0, rownosc)), std::string(linia.substr(rownosc + 1)));
        poczatek = koniec + 1;
    }
}

std::string KOdpowiedzWersji::Wartosc(std::string_view nazwa) const {
    for (const auto& [klucz, wartosc] : pary_)
        if (RowneBezWielkosci(klucz, nazwa)) return wartosc;
    return {};
}

namespace {

std::vector<std::string_view> PolaWersji(std::string_view wersja) {
    std::vector<std::string_view> pola;
    std::size_t poczatek = 0;
    while (poczatek < wersja.size()) {
        std::size_t koniec = wersja.find('.', poczatek);
        if (koniec == std::string_view::npos) koniec = wersja.size();
        if (koniec > poczatek) pola.push_back(wersja.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
    }
    return pola;
}

}  // namespace

bool CzyNowszaWersja(std::string_view oferowana, std::string_view programu) {
    const std::string przycieta = Przytnij(oferowana);
    if (przycieta.empty()) return false;
    const std::vector<std::string_view> nowe = PolaWersji(przycieta);
    const std::vector<std::string_view> obecne = PolaWersji(programu);
    for (std::size_t i = 0; i < nowe.size() && i < obecne.size(); ++i) {
        const std::optional<int> nowe_pole = LiczbaCalkowita(nowe[i]);
        const std::optional<int> obecne_pole = LiczbaCalkowita(obecne[i]);
        if (!nowe_pole || !obecne_pole) return false;
        if (*nowe_pole != *obecne_pole) return *nowe_pole > *obecne_pole;
    }
    return false;
}

int RozmiarWBlokach(std::string_view rozmiar) {
    // A size of no blocks or fewer would leave no room for any archive.
    const std::optional<int> bloki = LiczbaCalkowita(Przytnij(rozmiar));
    return bloki && *bloki > 0 ? *bloki : 10000;
}
