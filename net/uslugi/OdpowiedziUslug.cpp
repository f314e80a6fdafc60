/*
 * Parses the service replies: it normalises line breaks, reads whole numbers strictly, splits the
 * news list, the version reply's name=value items and the signed release line, compares dotted
 * versions and decodes hexadecimal bytes. LiczbaCalkowita is the shared number reader. Most other
 * readers pass their fields through it, so sign, range and leftover characters are judged in one
 * place. No reader keeps state between calls, and each returns nothing, false or a fallback value
 * when the input is not of the expected form. CzytajWydanie builds on CzyWersjaCzteroczesciowa,
 * the size limit from the header and BajtyZSzesnastkowych<32>.
 */
#include "net/uslugi/OdpowiedziUslug.h"

#include <charconv>

#include "common/Funkcje.h"
#include "common/Tekst.h"

// CR, LF and CR LF each become one CR LF, because a CR followed by LF skips that LF. So
// "a\r\nb\nc" gives "a\r\nb\r\nc", while an LF followed by CR counts as two breaks.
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
    // from_chars accepts a minus sign but not a plus, so one leading plus is stepped over here.
    if (b != e && *b == '+') ++b;
    int wartosc = 0;
    const auto [koniec, blad] = std::from_chars(b, e, wartosc);
    // b == e catches both empty text and a lone "+". koniec != e refuses trailing characters such
    // as "12 ". blad catches overflow, for example "2147483648" with a 32-bit int.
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
    // Nothing when the item has no "=" or its value is not a whole number.
    return wartosc ? LiczbaCalkowita(*wartosc) : std::nullopt;
}

}  // namespace

std::optional<KOdpowiedzKomunikatow> CzytajOdpowiedzKomunikatow(std::string_view tekst) {
    constexpr std::string_view znacznik = "^#^";
    // Only the first marker counts, and text without it is split whole. For example,
    // "x^#^a^n=7^p=1" leaves "a^n=7^p=1", whose items are "a", "n=7" and "p=1"; item 0 is never
    // read.
    if (const std::size_t poz = tekst.find(znacznik); poz != std::string_view::npos)
        tekst.remove_prefix(poz + znacznik.size());
    const std::vector<std::string> pozycje = SplitText(tekst, '^');
    if (pozycje.size() < 3) return std::nullopt;
    const std::optional<int> nr = LiczbaPozycji(pozycje[1]);
    const std::optional<std::string> pokaz = PoZnakuRownosci(pozycje[2]);
    if (!nr || !pokaz) return std::nullopt;
    KOdpowiedzKomunikatow odpowiedz;
    odpowiedz.nr = *nr;
    // Only exactly "1" opens the message; "01" or " 1" does not.
    odpowiedz.pokaz = *pokaz == "1";
    if (pozycje.size() >= 5) {
        const std::optional<int> szerokosc = LiczbaPozycji(pozycje[3]);
        const std::optional<int> wysokosc = LiczbaPozycji(pozycje[4]);
        // Width and height are taken together or not at all. A "0", a negative value or a missing
        // item leaves both at 0, and the message itself is still returned.
        if (szerokosc && wysokosc && *szerokosc > 0 && *wysokosc > 0) {
            odpowiedz.szerokosc = *szerokosc;
            odpowiedz.wysokosc = *wysokosc;
        }
    }
    return odpowiedz;
}

// Segments end at each '&', CR or LF, and any without '=' are dropped, so "a=1&&b=2=3" gives
// ("a","1") and ("b","2=3"). The loop also runs when poczatek equals the size, so a trailing
// separator yields one empty segment. It ends once koniec + 1 passes the size.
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

// A linear search in reply order, so a name given twice yields its first value. An empty value and
// a missing name both give an empty string.
std::string KOdpowiedzWersji::Wartosc(std::string_view nazwa) const {
    for (const auto& [klucz, wartosc] : pary_)
        if (RowneBezWielkosci(klucz, nazwa)) return wartosc;
    return {};
}

namespace {

// Empty fields are skipped, so "1..2." and ".1.2" both give the fields "1" and "2".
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

// Fields are compared as numbers, so "1.10" is newer than "1.9" because 10 > 9. Only positions
// both versions have are compared: "1.2.1" against "1.2" is equal over two fields and so not
// newer. Only the offer is trimmed.
bool CzyNowszaWersja(std::string_view oferowana, std::string_view programu) {
    const std::string przycieta = Przytnij(oferowana);
    if (przycieta.empty()) return false;
    const std::vector<std::string_view> nowe = PolaWersji(przycieta);
    const std::vector<std::string_view> obecne = PolaWersji(programu);
    for (std::size_t i = 0; i < nowe.size() && i < obecne.size(); ++i) {
        const std::optional<int> nowe_pole = LiczbaCalkowita(nowe[i]);
        const std::optional<int> obecne_pole = LiczbaCalkowita(obecne[i]);
        // A field that is not a number at a compared position gives false, even if a later field
        // would differ.
        if (!nowe_pole || !obecne_pole) return false;
        if (*nowe_pole != *obecne_pole) return *nowe_pole > *obecne_pole;
    }
    return false;
}

int RozmiarWBlokach(std::string_view rozmiar) {
    // A size of no blocks or fewer would leave no room for any archive.
    const std::optional<int> bloki = LiczbaCalkowita(Przytnij(rozmiar));
    // For example, " 2048 " gives 2048, while "0", "-5" and "abc" all give 10000.
    return bloki && *bloki > 0 ? *bloki : 10000;
}

// Every dot splits and empty fields are kept, so "1..2.3" and a trailing dot both fail on an empty
// field. The digit test also refuses "+1", which LiczbaCalkowita alone would accept. When no dot
// is left, koniec is npos and substr takes the rest.
bool CzyWersjaCzteroczesciowa(std::string_view wersja) {
    const std::string przycieta = Przytnij(wersja);
    int pola = 0;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t koniec = przycieta.find('.', poczatek);
        const std::string_view pole = std::string_view(przycieta).substr(poczatek, koniec - poczatek);
        // Digits only: no sign, no blanks, and a number that fits.
        if (pole.empty() || pole.find_first_not_of("0123456789") != std::string_view::npos || !LiczbaCalkowita(pole))
            return false;
        ++pola;
        if (koniec == std::string::npos) break;
        poczatek = koniec + 1;
    }
    return pola == 4;
}

namespace {

int Cyfra16(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> BajtyZSzesnastkowych(std::string_view tekst) {
    const std::string cyfry = Przytnij(tekst);
    // The length is checked before any decoding: N = 32 needs exactly 64 digits after trimming.
    if (cyfry.size() != 2 * N) return std::nullopt;
    std::array<std::uint8_t, N> bajty{};
    for (std::size_t i = 0; i < N; ++i) {
        const int wyzsza = Cyfra16(cyfry[2 * i]);
        const int nizsza = Cyfra16(cyfry[2 * i + 1]);
        if (wyzsza < 0 || nizsza < 0) return std::nullopt;
        // Two digits make one byte, high digit first: "a7" gives 10 * 16 + 7 = 167.
        bajty[i] = static_cast<std::uint8_t>(wyzsza * 16 + nizsza);
    }
    return bajty;
}

// Explicit instantiations matching the header's extern declarations: 32 bytes for keys and
// digests, 64 for signatures.
template std::optional<std::array<std::uint8_t, 32>> BajtyZSzesnastkowych<32>(std::string_view);
template std::optional<std::array<std::uint8_t, 64>> BajtyZSzesnastkowych<64>(std::string_view);

std::optional<KWydanie> CzytajWydanie(std::string_view tekst) {
    const std::string linia = Przytnij(tekst);
    std::vector<std::string_view> pola;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t koniec = linia.find(';', poczatek);
        pola.push_back(std::string_view(linia).substr(poczatek, koniec - poczatek));
        if (koniec == std::string::npos) break;
        poczatek = koniec + 1;
    }
    if (pola.size() != 3 || !CzyWersjaCzteroczesciowa(pola[0]) || pola[0] != Przytnij(pola[0])) return std::nullopt;
    KWydanie wydanie;
    wydanie.wersja = std::string(pola[0]);
    const std::string_view bajty = pola[1];
    // The digit-only test keeps signs and blanks away from from_chars. Its range check then
    // catches overflow of the uint64 field, and zero or anything above 268435456 bytes is refused.
    if (bajty.empty() || bajty.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto [koniec, blad] = std::from_chars(bajty.data(), bajty.data() + bajty.size(), wydanie.bajty);
    if (blad != std::errc() || koniec != bajty.data() + bajty.size() || wydanie.bajty == 0 ||
        wydanie.bajty > limitArchiwumAktualizacji)
        return std::nullopt;
    // The digest field must be bare too, since BajtyZSzesnastkowych would itself accept
    // surrounding blanks.
    if (pola[2] != Przytnij(pola[2])) return std::nullopt;
    const auto skrot = BajtyZSzesnastkowych<32>(pola[2]);
    if (!skrot) return std::nullopt;
    wydanie.sha256 = *skrot;
    return wydanie;
}
