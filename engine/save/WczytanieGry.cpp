#include "save/ZapisGry.h"

#include <limits>
#include <system_error>
#include <utility>

#include "IniFile.h"
#include "save/KluczeZapisu.h"
#include "save/PlikZapisu.h"
#include "save/Walidacja.h"

namespace {

constexpr int MIN_INT = std::numeric_limits<int>::min();
constexpr int MAX_INT = std::numeric_limits<int>::max();

// Reads one section of a saved game. A missing key (or an empty value) gives its default;
// a number that is present must be a whole decimal number within its bounds, else
// KBladDanych names the key.
class KCzytnikSekcji {
public:
    KCzytnikSekcji(const IniFile& ini, std::string_view sekcja) : ini_(ini), sekcja_(sekcja) {}

    std::string Tekst(const std::string& klucz) const { return ini_.ReadString(sekcja_, klucz); }
    int Liczba(const std::string& klucz, int domyslna, int min = MIN_INT, int max = MAX_INT) const {
        const std::string tekst = Tekst(klucz);
        if (tekst.empty()) return domyslna;
        return CzytajLiczbe(tekst, min, max, klucz);
    }

private:
    const IniFile& ini_;
    std::string_view sekcja_;
};

void CzytajWynik(const KCzytnikSekcji& c, int i, KWynikPartii& w) {
    using namespace klucze;
    w.gracz = c.Tekst(Wynik(i, "gracz"));
    for (int j = 0; j < 4; ++j) w.gracze[j] = c.Tekst(Wynik(i, "gracze", j));
    w.punkty = c.Liczba(Wynik(i, "punkty"), 0);
    w.mahjong = c.Tekst(Wynik(i, "mahjong"));
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 5; ++k) w.wyniki[j * 5 + k] = c.Liczba(WynikTabeli(i, j, k), 0);
    const int ilePremii = c.Liczba(Wynik(i, "ilePremii"), 0, 0, MAKS_PREMII_WYNIKU);
    w.premie.clear();
    for (int n = 0; n < ilePremii; ++n) w.premie.push_back(c.Tekst(Wynik(i, "premie", n)));
    w.punktyBazowe = c.Liczba(Wynik(i, "punktyBazowe"), 0);
}

void CzytajGracza(const KCzytnikSekcji& c, int i, KGracz& g) {
    using namespace klucze;
    g.nazwa = c.Tekst(Gracz(i, "nazwa"));
    g.punkty = c.Liczba(Gracz(i, "punkty"), 0);
    g.typ = c.Tekst(Gracz(i, "typ"));
    g.poziom = c.Tekst(Gracz(i, "poziom"));
    g.strona = c.Tekst(Gracz(i, "strona"));
    g.licytuje = c.Tekst(Gracz(i, "licytuje"));
    for (int k = 0; k < SLOTY_REKI; ++k) g.reka[k] = c.Liczba(Gracz(i, "zakr", k), -1);
    for (int k = 0; k < SLOTY_PREMIOWE; ++k) g.premiowe[k] = c.Liczba(Gracz(i, "premiowe", k), -1);
    for (int m = 0; m < SLOTY_UKLADOW; ++m) {
        g.ukladyOdkryte[m].kamienie = c.Tekst(Uklad(i, m, "kamienie"));
        g.ukladyOdkryte[m].typ = KStan(c.Tekst(Uklad(i, m, "typ")));
    }
    g.riichi = c.Tekst(Gracz(i, "riichi"));
    g.numer = i;
}

// An unknown kind or state word would read as the empty one, which the record validator
// refuses without saying what the file held; the word is named here instead.
void CzytajKamien(const KCzytnikSekcji& c, int t, KKamien& k) {
    using namespace klucze;
    const std::string nazwa = c.Tekst(Kamien(t, "nazwa"));
    if (!nazwa.empty() && KodKamienia(nazwa) < 0)
        throw KBladDanych(Kamien(t, "nazwa") + " = \"" + nazwa + "\" (rodzaj kamienia)");
    const std::string stan = c.Tekst(Kamien(t, "stan"));
    if (!stan.empty() && !CzyZnanyStan(stan))
        throw KBladDanych(Kamien(t, "stan") + " = \"" + stan + "\" (stan kamienia)");
    k.nazwa = KRodzaj(nazwa);
    k.stan = KStan(stan);
    // A tile keeps these in a byte; the game's own checks judge the range within it.
    constexpr int BAJT_MIN = std::numeric_limits<std::int8_t>::min();
    constexpr int BAJT_MAX = std::numeric_limits<std::int8_t>::max();
    k.gracz = static_cast<std::int8_t>(c.Liczba(Kamien(t, "gracz"), -1, BAJT_MIN, BAJT_MAX));
    k.nrUkladu = static_cast<std::int8_t>(c.Liczba(Kamien(t, "nrUkladu"), -1, BAJT_MIN, BAJT_MAX));
}

}  // namespace

std::string SprawdzWczytanaGre(const KRozgrywka& r) {
    try {
        if (r.czasGry < 0) return "czasGry = " + std::to_string(r.czasGry) + " (dozwolone 0..)";
        for (int i = 0; i <= r.nrPartii && i < LICZBA_PARTII; ++i) {
            const KWynikPartii& w = r.wynikiPartii[i];
            for (std::size_t n = 0; n < w.premie.size(); ++n)
                CzytajLiczbe(w.premie[n], 1, LICZBA_PREMII - 1, klucze::Wynik(i, "premie", static_cast<int>(n)));
            if (!w.mahjong.empty() && !CzyTekstUkladu(w.mahjong))
                return klucze::Wynik(i, "mahjong") + " = \"" + w.mahjong + "\" (pusty lub układ)";
        }
        for (int i = 0; i < LICZBA_GRACZY; ++i) {
            const std::string& riichi = r.gracze[i].riichi;
            if (!riichi.empty() && riichi != "jest")
                return klucze::Gracz(i, "riichi") + " = \"" + riichi + "\" (pusty lub jest)";
        }
    } catch (const KBladDanych& e) {
        return e.what();
    }
    return {};
}

bool KZapisGry::WczytajRozgrywke(std::string_view zapisanaGra, IOknoProgress& okno) {
    zegary_.tmRozgrywka.Wylacz();
    zegary_.tmOpoznijBota.Wylacz();
    blad_.clear();

    const auto plik = SciezkaZapisu(folderGier_, zapisanaGra);
    if (!plik) return Niepowodzenie("Niedozwolona nazwa pliku: " + std::string(zapisanaGra));
    std::error_code bladPliku;
    if (!std::filesystem::is_regular_file(*plik, bladPliku)) return Niepowodzenie("Brak pliku " + plik->string());
    const std::uintmax_t rozmiar = std::filesystem::file_size(*plik, bladPliku);
    if (bladPliku || rozmiar > MAKS_ROZMIAR_ZAPISU)
        return Niepowodzenie("Plik " + plik->string() + " nie jest zapisem gry (za duży)");
    const IniFile ini(*plik);
    if (!ini.readable()) return Niepowodzenie("Nie można odczytać pliku " + plik->string());
    for (auto sekcja : {klucze::sekcjaGra, klucze::sekcjaRozgrywka})
        if (!ini.SectionExists(sekcja)) return Niepowodzenie("Brak sekcji [" + std::string(sekcja) + "]");

    // Everything goes into copies; the game in memory changes only at the end.
    KRozgrywka r = rozgrywka_;
    KUstawienia u = ustawienia_;
    try {
        const KCzytnikSekcji gra(ini, klucze::sekcjaGra);
        KrokPostepu(okno, 0, tekstDaneRozgrywki);
        r.czasGry = gra.Liczba("czasGry", 0);
        u.setCzasRuchu = gra.Liczba("czasRuchu", 15);
        u.setIlePartii = gra.Liczba("ilePartii", 0);
        // Bounds the loop over the four results.
        r.nrPartii = gra.Liczba("nrPartii", 0, 0, LICZBA_PARTII - 1);
        u.setTypMahjonga = gra.Tekst("typMahjonga");
        for (int i = 0; i <= r.nrPartii; ++i) CzytajWynik(gra, i, r.wynikiPartii[i]);

        const KCzytnikSekcji stan(ini, klucze::sekcjaRozgrywka);
        KrokPostepu(okno, 10, tekstDanePartii);
        r.stan = stan.Tekst("stan");
        r.odrzucony = stan.Liczba("odrz", 0);
        r.licytacja.clear();
        for (int n = 0; n < 3; ++n) {
            std::string bid = stan.Tekst(klucze::Z("licytacja", n));
            if (bid.empty()) break;
            r.licytacja.push_back(std::move(bid));
        }
        r.aktywnyGracz = stan.Liczba("aktywnyGracz", -1);
        r.wyrwaLewa = stan.Liczba("wyrwaLewa", -1);
        r.wyrwaPrawa = stan.Liczba("wyrwaPrawa", -1);
        r.graczOdrzucajacy = stan.Liczba("graczOdrzucajacy", -1);
        // The two flags play writes for a win in the turn to come, and the tile they are
        // worked out from; a file without them is read as one saved while bids were made.
        r.otrzymany = stan.Liczba("otrzymany", -1);
        r.czyWygranaZMuru = stan.Liczba("czyWygranaZMuru", 0, 0, 1) != 0;
        r.czyPoWymianie = stan.Liczba("czyPoWymianie", 0, 0, 1) != 0;

        KrokPostepu(okno, 20, tekstDaneGraczy);
        for (int i = 0; i < LICZBA_GRACZY; ++i) CzytajGracza(stan, i, r.gracze[i]);

        KrokPostepu(okno, 40, tekstDaneKamieni);
        for (int t = 0; t < LICZBA_KAMIENI; ++t) {
            CzytajKamien(stan, t, r.kamienie[t]);
            if (t % 20 == 0) KrokPostepu(okno, 40 + t * 60 / 100);
        }
        // The dead list is not kept: the dead tiles in number order, as the resumed hand
        // starts with them.
        r.martwe.fill(-1);
        int ileMartwych = 0;
        for (int t = 0; t < LICZBA_KAMIENI; ++t)
            if (r.kamienie[t].stan == Stan::mar) r.martwe[ileMartwych++] = t;

        std::string blad = SprawdzUstawienia(u);
        if (blad.empty()) blad = SprawdzWczytanaGre(r);
        if (!blad.empty()) throw KBladDanych("Błędne dane gry: " + blad);
        PrzyjmijRozgrywke(rozgrywka_, std::move(r));
    } catch (const KBladDanych& e) {
        return Niepowodzenie(e.what());
    }
    u.menuTrybRozgrywki = "pojedyncza";
    ustawienia_ = std::move(u);
    KrokPostepu(okno, 100);
    return true;
}
