#include "save/ZapisGry.h"

#include <utility>

#include "save/KluczeZapisu.h"
#include "save/PlikZapisu.h"
#include "save/Walidacja.h"

namespace {

// The lines of an INI file, written in the order the game has always written its keys.
class KPisarzIni {
public:
    void Sekcja(std::string_view nazwa) {
        if (!tekst_.empty()) tekst_ += '\n';
        tekst_ += '[';
        tekst_ += nazwa;
        tekst_ += "]\n";
    }
    void Pisz(std::string_view klucz, std::string_view wartosc) {
        tekst_ += klucz;
        tekst_ += '=';
        // A value must stay on its own line: a line break in a name would start a new key.
        for (char c : wartosc) tekst_ += (c == '\r' || c == '\n') ? ' ' : c;
        tekst_ += '\n';
    }
    void Pisz(std::string_view klucz, int wartosc) { Pisz(klucz, std::to_string(wartosc)); }
    std::string Tekst() && { return std::move(tekst_); }

private:
    std::string tekst_;
};

void PiszWynik(KPisarzIni& p, int i, const KWynikPartii& w) {
    using namespace klucze;
    p.Pisz(Wynik(i, "gracz"), w.gracz);
    for (int j = 0; j < 4; ++j) p.Pisz(Wynik(i, "gracze", j), w.gracze[j]);
    p.Pisz(Wynik(i, "punkty"), w.punkty);
    p.Pisz(Wynik(i, "mahjong"), w.mahjong);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 5; ++k) p.Pisz(WynikTabeli(i, j, k), w.wyniki[j * 5 + k]);
    p.Pisz(Wynik(i, "ilePremii"), static_cast<int>(w.premie.size()));
    for (std::size_t n = 0; n < w.premie.size(); ++n) p.Pisz(Wynik(i, "premie", static_cast<int>(n)), w.premie[n]);
    p.Pisz(Wynik(i, "punktyBazowe"), w.punktyBazowe);
}

void PiszGracza(KPisarzIni& p, int i, const KGracz& g) {
    using namespace klucze;
    p.Pisz(Gracz(i, "nazwa"), g.nazwa);
    p.Pisz(Gracz(i, "punkty"), g.punkty);
    p.Pisz(Gracz(i, "typ"), g.typ);
    p.Pisz(Gracz(i, "poziom"), g.poziom);
    p.Pisz(Gracz(i, "strona"), g.strona);
    p.Pisz(Gracz(i, "licytuje"), g.licytuje);
    for (int k = 0; k < SLOTY_REKI; ++k) p.Pisz(Gracz(i, "zakr", k), g.reka[k]);
    for (int k = 0; k < SLOTY_PREMIOWE; ++k) p.Pisz(Gracz(i, "premiowe", k), g.premiowe[k]);
    for (int m = 0; m < SLOTY_UKLADOW; ++m) {
        p.Pisz(Uklad(i, m, "kamienie"), g.ukladyOdkryte[m].kamienie);
        p.Pisz(Uklad(i, m, "typ"), g.ukladyOdkryte[m].typ.tekst());
    }
    p.Pisz(Gracz(i, "riichi"), g.riichi);
}

void PiszKamien(KPisarzIni& p, int t, const KKamien& k) {
    using namespace klucze;
    p.Pisz(Kamien(t, "nazwa"), k.nazwa.tekst());
    p.Pisz(Kamien(t, "stan"), k.stan.tekst());
    p.Pisz(Kamien(t, "gracz"), k.gracz);
    p.Pisz(Kamien(t, "nrUkladu"), k.nrUkladu);
}

}  // namespace

std::string TekstZapisuGry(const KRozgrywka& r, const KUstawienia& u, IOknoProgress& okno) {
    KPisarzIni p;

    KrokPostepu(okno, 0, tekstDaneRozgrywki);
    p.Sekcja(klucze::sekcjaGra);
    p.Pisz("czasGry", r.czasGry);
    p.Pisz("czasRuchu", u.setCzasRuchu);
    p.Pisz("ilePartii", u.setIlePartii);
    p.Pisz("nrPartii", r.nrPartii);
    p.Pisz("typMahjonga", u.setTypMahjonga);
    for (int i = 0; i <= r.nrPartii; ++i) PiszWynik(p, i, r.wynikiPartii.at(static_cast<std::size_t>(i)));

    KrokPostepu(okno, 10, tekstDanePartii);
    p.Sekcja(klucze::sekcjaRozgrywka);
    p.Pisz("stan", r.stan);
    p.Pisz("odrz", r.odrzucony);
    for (std::size_t n = 0; n < r.licytacja.size(); ++n) p.Pisz(klucze::Z("licytacja", static_cast<int>(n)), r.licytacja[n]);
    p.Pisz("aktywnyGracz", r.aktywnyGracz);
    p.Pisz("wyrwaLewa", r.wyrwaLewa);
    p.Pisz("wyrwaPrawa", r.wyrwaPrawa);
    p.Pisz("graczOdrzucajacy", r.graczOdrzucajacy);
    p.Pisz("otrzymany", r.otrzymany);
    p.Pisz("czyWygranaZMuru", r.czyWygranaZMuru ? 1 : 0);
    p.Pisz("czyPoWymianie", r.czyPoWymianie ? 1 : 0);

    KrokPostepu(okno, 20, tekstDaneGraczy);
    for (int i = 0; i < LICZBA_GRACZY; ++i) PiszGracza(p, i, r.gracze[i]);

    KrokPostepu(okno, 40, tekstDaneKamieni);
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        PiszKamien(p, t, r.kamienie[t]);
        if (t % 20 == 0) KrokPostepu(okno, 40 + t * 60 / 100);
    }
    return std::move(p).Tekst();
}

KZapisGry::KZapisGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, KZegaryRozgrywki& zegary,
                     std::filesystem::path folderGier)
    : rozgrywka_(rozgrywka), ustawienia_(ustawienia), zegary_(zegary), folderGier_(std::move(folderGier)) {}

bool KZapisGry::Niepowodzenie(std::string blad) {
    blad_ = std::move(blad);
    return false;
}

bool KZapisGry::ZapiszRozgrywke(std::string_view zapisanaGra, IOknoProgress& okno) {
    zegary_.tmRozgrywka.Wylacz();
    zegary_.tmOpoznijBota.Wylacz();
    blad_.clear();

    const auto plik = SciezkaZapisu(folderGier_, zapisanaGra);
    if (!plik) return Niepowodzenie("Niedozwolona nazwa pliku: " + std::string(zapisanaGra));
    // A file that could not be loaded again is no save at all.
    std::string blad = SprawdzRozgrywke(rozgrywka_);
    if (blad.empty()) blad = SprawdzUstawienia(ustawienia_);
    if (blad.empty()) blad = SprawdzWczytanaGre(rozgrywka_);
    if (!blad.empty()) return Niepowodzenie("Błędne dane gry: " + blad);

    const std::string tekst = TekstZapisuGry(rozgrywka_, ustawienia_, okno);
    KrokPostepu(okno, 100);
    if (!ZapiszPlikAtomowo(*plik, tekst)) return Niepowodzenie("Nie można zapisać pliku " + plik->string());
    return true;
}
