/*
 * Checks each field of a game record and of its settings against the bounds the engine indexes
 * with, and stops at the first failure. A Sprawdzacz keeps the first fault's text; once blad_ is
 * set, every later Zakres, Warunek and NumerPremii call returns at once, so the message names the
 * earliest bad field in the order SprawdzRozgrywke visits them. CzytajLiczbe and CzyTekstUkladu
 * parse outside text and are also used when loading. PrzyjmijRozgrywke runs the field check, then
 * the whole-record consistency check, and only then moves the loaded record over the live one.
 */
#include "engine/save/Walidacja.h"

#include <charconv>
#include <limits>
#include <optional>

#include "engine/Nazwy.h"
#include "engine/save/SpojnoscRozgrywki.h"

namespace {

class Sprawdzacz {
public:
    // True only while no earlier fault is kept and wartosc lies in min..max inclusive. For
    // example, Zakres(150, -1, 143, "gracze[2].reka[5]") keeps "gracze[2].reka[5] = 150 (dozwolone
    // -1..143)".
    bool Zakres(int wartosc, int min, int max, const std::string& pole) {
        if (!blad_.empty()) return false;
        if (wartosc >= min && wartosc <= max) return true;
        blad_ = pole + " = " + std::to_string(wartosc) + " (dozwolone " + std::to_string(min) + ".." +
                std::to_string(max) + ")";
        return false;
    }
    bool Warunek(bool ok, const std::string& pole, std::string_view wartosc, std::string_view oczekiwane) {
        if (!blad_.empty()) return false;
        if (ok) return true;
        blad_ = pole + " = \"" + std::string(wartosc) + "\" (" + std::string(oczekiwane) + ")";
        return false;
    }
    // Reuses CzytajLiczbe for the 0..LICZBA_PREMII-1 bound and turns its KBladDanych into the kept
    // fault, so a non-numeric or out-of-range bonus number ends checking like any other field.
    void NumerPremii(const std::string& tekst, const std::string& pole) {
        if (!blad_.empty()) return;
        try {
            CzytajLiczbe(tekst, 0, LICZBA_PREMII - 1, pole);
        } catch (const KBladDanych& e) {
            blad_ = e.what();
        }
    }
    const std::string& Blad() const { return blad_; }

private:
    std::string blad_;
};

// Builds the indexed name used in messages; Pole("kamienie", 7) gives "kamienie[7]".
std::string Pole(std::string_view nazwa, int i) { return std::string(nazwa) + "[" + std::to_string(i) + "]"; }

bool CzyLicytacja(std::string_view s) { return s == "pas" || CzyTekstUkladu(s); }

// Checks one seat under the prefix p, such as "gracze[2]". The level is judged only for a bot.
// Hand and bonus slots allow -1 for an empty slot. Every exposed-meld slot must be typed zakr or
// odkr, even when its tile text is empty.
void SprawdzGracza(Sprawdzacz& s, const KGracz& g, const std::string& p) {
    s.Zakres(g.numer, 0, LICZBA_GRACZY - 1, p + ".numer");
    s.Warunek(IndexStrony(g.strona) != NIEZNANA_NAZWA, p + ".strona", g.strona, "E, S, W lub N");
    if (g.typ == RodzajGracza::bot)
        s.Warunek(CzyPoziomGry(g.poziom), p + ".poziom", Tekst(g.poziom), "amator, adept lub mistrz");
    s.Warunek(g.licytuje.empty() || CzyLicytacja(g.licytuje), p + ".licytuje", g.licytuje, "pusta, pas lub układ");
    s.Warunek(g.mahjong.empty() || CzyTekstUkladu(g.mahjong), p + ".mahjong", g.mahjong, "pusty lub układ");
    for (int i = 0; i < SLOTY_REKI; ++i) s.Zakres(g.reka[i], -1, LICZBA_KAMIENI - 1, p + Pole(".reka", i));
    for (int i = 0; i < SLOTY_PREMIOWE; ++i) s.Zakres(g.premiowe[i], -1, LICZBA_KAMIENI - 1, p + Pole(".premiowe", i));
    for (int i = 0; i < SLOTY_UKLADOW; ++i) {
        const KUklad& u = g.ukladyOdkryte[i];
        const std::string pu = p + Pole(".ukladyOdkryte", i);
        s.Warunek(u.kamienie.empty() || CzySameRodzaje(u.kamienie), pu + ".kamienie", u.kamienie,
                  "pusty lub rodzaje kamieni");
        s.Warunek(u.typ == Stan::zakr || u.typ == Stan::odkr, pu + ".typ", u.typ.tekst(), "zakr lub odkr");
    }
    for (std::size_t i = 0; i < g.mozliwePremie.size(); ++i)
        s.NumerPremii(g.mozliwePremie[i], p + Pole(".mozliwePremie", static_cast<int>(i)));
}

}  // namespace

// Splits on single spaces and requires every piece to pass CzySameRodzaje. On the last piece find
// gives npos, and substr then takes the rest of the text. A double, leading or trailing space
// yields an empty piece, which is left to CzySameRodzaje to judge.
bool CzyTekstUkladu(std::string_view tekst) {
    if (tekst.empty()) return false;
    std::size_t poczatek = 0;
    while (true) {
        const auto spacja = tekst.find(' ', poczatek);
        if (!CzySameRodzaje(tekst.substr(poczatek, spacja - poczatek))) return false;
        if (spacja == std::string_view::npos) return true;
        poczatek = spacja + 1;
    }
}

// from_chars takes no leading spaces or plus sign, and ptr must reach the end, so trailing
// characters fail; overflow sets ec. For example, "12a" stops at 'a' and throws "oczekiwano
// liczby", while "200" with max 143 throws the range message.
int CzytajLiczbe(std::string_view tekst, int min, int max, std::string_view pole) {
    int wartosc = 0;
    const char* koniec = tekst.data() + tekst.size();
    const auto [ptr, ec] = std::from_chars(tekst.data(), koniec, wartosc);
    if (tekst.empty() || ec != std::errc() || ptr != koniec)
        throw KBladDanych(std::string(pole) + " = \"" + std::string(tekst) + "\" (oczekiwano liczby)");
    if (wartosc < min || wartosc > max)
        throw KBladDanych(std::string(pole) + " = " + std::to_string(wartosc) + " (dozwolone " + std::to_string(min) +
                          ".." + std::to_string(max) + ")");
    return wartosc;
}

// Fields are visited in a fixed order: single indices, bids, each tile with its dead-list entry,
// the seats, then the hand results. Only bounds and words are judged here; how the fields fit
// together is left to SprawdzSpojnoscRozgrywki.
std::string SprawdzRozgrywke(const KRozgrywka& r) {
    Sprawdzacz s;
    s.Zakres(r.nrPartii, 0, LICZBA_PARTII - 1, "nrPartii");
    s.Zakres(r.aktywnyGracz, 0, LICZBA_GRACZY - 1, "aktywnyGracz");
    s.Zakres(r.graczOdrzucajacy, -1, LICZBA_GRACZY - 1, "graczOdrzucajacy");
    s.Zakres(r.wyrwaLewa, 0, LICZBA_KAMIENI - 1, "wyrwaLewa");
    s.Zakres(r.wyrwaPrawa, 0, LICZBA_KAMIENI - 1, "wyrwaPrawa");
    s.Zakres(r.odrzucony, -1, LICZBA_KAMIENI - 1, "odrzucony");
    s.Zakres(r.otrzymany, -1, LICZBA_KAMIENI - 1, "otrzymany");
    s.Zakres(static_cast<int>(r.licytacja.size()), 0, 3, "licytacja.size");
    for (std::size_t i = 0; i < r.licytacja.size(); ++i)
        s.Warunek(CzyLicytacja(r.licytacja[i]), Pole("licytacja", static_cast<int>(i)), r.licytacja[i],
                  "pas lub układ");
    for (int i = 0; i < LICZBA_KAMIENI; ++i) {
        const KKamien& k = r.kamienie[i];
        const std::string p = Pole("kamienie", i);
        s.Warunek(!k.stan.empty(), p + ".stan", k.stan.tekst(), "mur, zakr, odkr, odrz, mar lub prem");
        s.Warunek(!k.nazwa.empty(), p + ".nazwa", k.nazwa.tekst(), "rodzaj kamienia");
        s.Zakres(k.gracz, -1, LICZBA_GRACZY - 1, p + ".gracz");
        s.Zakres(k.nrUkladu, -1, SLOTY_UKLADOW - 1, p + ".nrUkladu");
        s.Zakres(r.martwe[i], -1, LICZBA_KAMIENI - 1, Pole("martwe", i));
    }
    for (int g = 0; g < LICZBA_GRACZY; ++g) SprawdzGracza(s, r.gracze[g], Pole("gracze", g));
    // The results of every hand slot are checked, not only those up to nrPartii.
    for (int w = 0; w < LICZBA_PARTII; ++w) {
        const auto& premie = r.wynikiPartii[w].premie;
        for (std::size_t i = 0; i < premie.size(); ++i)
            s.NumerPremii(premie[i], Pole("wynikiPartii", w) + Pole(".premie", static_cast<int>(i)));
    }
    return s.Blad();
}

std::string SprawdzUstawienia(const KUstawienia& u) {
    Sprawdzacz s;
    s.Zakres(u.setIlePartii, 1, LICZBA_PARTII, "setIlePartii");
    s.Zakres(u.setCzasRuchu, 0, std::numeric_limits<int>::max(), "setCzasRuchu");
    return s.Blad();
}

// The consistency check runs only after the field check passes, because it indexes arrays with
// these numbers. On any fault cel is not touched.
void PrzyjmijRozgrywke(KRozgrywka& cel, KRozgrywka wczytana) {
    std::string blad = SprawdzRozgrywke(wczytana);
    if (blad.empty()) blad = SprawdzSpojnoscRozgrywki(wczytana);
    if (!blad.empty()) throw KBladDanych("Błędne dane gry: " + blad);
    cel = std::move(wczytana);
}
