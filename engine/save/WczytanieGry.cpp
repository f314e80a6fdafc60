#include "engine/save/ZapisGry.h"

#include <limits>
#include <system_error>
#include <utility>

#include "common/IniFile.h"
#include "engine/save/KluczeZapisu.h"
#include "engine/save/PlikZapisu.h"
#include "engine/save/Walidacja.h"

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

// Reads the listed fields from one section of a saved game. Values are checked whole by
// the record validator once everything is read; only the counts that bound a loop are
// checked here.
struct KCzytnikPol {
    static constexpr bool czyCzyta = true;
    const KCzytnikSekcji& c;

    void Tekst(const KKlucz& k, std::string& w, bool = false) { w = c.Tekst(k.zapis); }
    void Liczba(const KKlucz& k, int& w, int domyslna, int, int) { w = c.Liczba(k.zapis, domyslna); }
    void Licznik(const KKlucz& k, int& w, int domyslna, int max) { w = c.Liczba(k.zapis, domyslna, 0, max); }
    // An unknown kind or state word would read as the empty one, which the record validator
    // refuses without saying what the file held; the word is named here instead.
    void Rodzaj(const KKlucz& k, KRodzaj& w) {
        const std::string nazwa = c.Tekst(k.zapis);
        if (!nazwa.empty() && KodKamienia(nazwa) < 0)
            throw KBladDanych(k.zapis + " = \"" + nazwa + "\" (rodzaj kamienia)");
        w = KRodzaj(nazwa);
    }
    void StanKamienia(const KKlucz& k, KStan& w) {
        const std::string stan = c.Tekst(k.zapis);
        if (!stan.empty() && !CzyZnanyStan(stan)) throw KBladDanych(k.zapis + " = \"" + stan + "\" (stan kamienia)");
        w = KStan(stan);
    }
    // A tile keeps these in a byte; the game's own checks judge the range within it.
    void Bajt(const KKlucz& k, std::int8_t& w, int, int) {
        constexpr int BAJT_MIN = std::numeric_limits<std::int8_t>::min();
        constexpr int BAJT_MAX = std::numeric_limits<std::int8_t>::max();
        w = static_cast<std::int8_t>(c.Liczba(k.zapis, -1, BAJT_MIN, BAJT_MAX));
    }
    // A word the game does not know (an absent one too) leaves no game to go on with.
    template <class E, std::size_t N>
    void Slowo(const KKlucz& k, E& w, const std::array<std::string_view, N>& slowa, std::string_view co) {
        w = CzytajSlowo<E>(c.Tekst(k.zapis), slowa, "Błędne dane gry: " + k.zapis, co);
    }
};

// A seat's riichi, not declared for a word a saved game never writes. Such a word is kept in
// blad (the first one only) and named once the rest of the record has been judged: a fault
// of the record itself is named first.
bool CzytajRiichi(const KCzytnikSekcji& stan, int i, std::string& blad) {
    const std::string klucz = klucze::Gracz(i, "riichi");
    const std::string tekst = stan.Tekst(klucz);
    const std::optional<bool> zadeklarowane = WartoscSlowa<bool>(klucze::slowaRiichi, tekst);
    if (!zadeklarowane && blad.empty()) blad = klucz + " = \"" + tekst + "\" (pusty lub jest)";
    return zadeklarowane.value_or(false);
}

}  // namespace

void UlozMartweWedlugNumerow(KRozgrywka& r) {
    r.martwe.fill(-1);
    int ileMartwych = 0;
    for (int t = 0; t < LICZBA_KAMIENI; ++t)
        if (r.kamienie[t].stan == Stan::mar) r.martwe[ileMartwych++] = t;
}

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
    std::string bladRiichi;  // named after the whole record is judged, as the first fault wins
    try {
        const KCzytnikSekcji gra(ini, klucze::sekcjaGra);
        KCzytnikPol polaGry{gra};
        KrokPostepu(okno, 0, tekstDaneRozgrywki);
        pola::PolaGry(polaGry, r, u);

        const KCzytnikSekcji stan(ini, klucze::sekcjaRozgrywka);
        KCzytnikPol polaStanu{stan};
        KrokPostepu(okno, 10, tekstDanePartii);
        pola::PolaStanu(polaStanu, r);
        // The two flags play writes for a win in the turn to come, and the tile they are
        // worked out from (saved games only); a file without them is read as one saved
        // while bids were made.
        r.otrzymany = stan.Liczba("otrzymany", -1);
        r.czyWygranaZMuru = stan.Liczba("czyWygranaZMuru", 0, 0, 1) != 0;
        r.czyPoWymianie = stan.Liczba("czyPoWymianie", 0, 0, 1) != 0;

        KrokPostepu(okno, 20, tekstDaneGraczy);
        for (int i = 0; i < LICZBA_GRACZY; ++i) {
            KGracz& g = r.gracze[i];
            pola::PolaGracza(polaStanu, i, g);
            g.riichi = CzytajRiichi(stan, i, bladRiichi);
            g.numer = i;
        }

        KrokPostepu(okno, 40, tekstDaneKamieni);
        for (int t = 0; t < LICZBA_KAMIENI; ++t) {
            for (int pole = 0; pole < pola::POLA_KAMIENIA; ++pole)
                pola::PoleKamienia(polaStanu, t, r.kamienie[t], pole);
            if (t % 20 == 0) KrokPostepu(okno, 40 + t * 60 / 100);
        }
        UlozMartweWedlugNumerow(r);

        std::string blad = SprawdzUstawienia(u);
        if (blad.empty()) blad = SprawdzWczytanaGre(r);
        if (blad.empty()) blad = bladRiichi;
        if (!blad.empty()) throw KBladDanych("Błędne dane gry: " + blad);
        PrzyjmijRozgrywke(rozgrywka_, std::move(r));
    } catch (const KBladDanych& e) {
        return Niepowodzenie(e.what());
    }
    u.menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
    ustawienia_ = std::move(u);
    KrokPostepu(okno, 100);
    return true;
}
