/*
 * Turns the live game record and settings into INI text and writes it to a saved-game file.
 * KPisarzIni builds the text section by section. KPisarzPol adapts it to the shared field lists in
 * pola, which the loader drives with a reader, so both sides visit the same keys in the same
 * order. ZapiszRozgrywke stops the timers, runs the field checks the loader also applies, builds
 * the text with TekstZapisuGry and writes the file atomically.
 */
#include "engine/save/ZapisGry.h"

#include <utility>

#include "engine/save/KluczeZapisu.h"
#include "engine/save/PlikZapisu.h"
#include "engine/save/Walidacja.h"

namespace {

// The lines of an INI file, written in the order the game has always written its keys.
class KPisarzIni {
public:
    // A blank line separates sections; the first section starts the text without one.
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
    // Rvalue-qualified, so the text is moved out only from a finished writer, as in
    // std::move(p).Tekst().
    std::string Tekst() && { return std::move(tekst_); }

private:
    std::string tekst_;
};

// Writes the listed fields under their saved-game keys.
struct KPisarzPol {
    // Tells the field lists that this visitor writes; KCzytnikPol sets it to true.
    static constexpr bool czyCzyta = false;
    KPisarzIni& p;

    // Bounds and defaults serve only reading; the writer ignores them and writes the value as it
    // stands.
    void Tekst(const KKlucz& k, std::string& w, bool = false) { p.Pisz(k.zapis, w); }
    void Liczba(const KKlucz& k, int& w, int, int, int) { p.Pisz(k.zapis, w); }
    void Licznik(const KKlucz& k, int& w, int, int) { p.Pisz(k.zapis, w); }
    void Rodzaj(const KKlucz& k, KRodzaj& w) { p.Pisz(k.zapis, w.tekst()); }
    void StanKamienia(const KKlucz& k, KStan& w) { p.Pisz(k.zapis, w.tekst()); }
    // Widened to int so the byte is written as a number, not as a character.
    void Bajt(const KKlucz& k, std::int8_t& w, int, int) { p.Pisz(k.zapis, static_cast<int>(w)); }
    template <class E, std::size_t N>
    void Slowo(const KKlucz& k, E& w, const std::array<std::string_view, N>& slowa, std::string_view) {
        // SlowoWartosci gives the word for the value; the description argument is used only when
        // reading.
        p.Pisz(k.zapis, SlowoWartosci(slowa, w));
    }
};

}  // namespace

// Writes in the order WczytajRozgrywke reads: the game section, the state section with three extra
// keys, the four seats each followed by its riichi word, then every tile's fields.
std::string TekstZapisuGry(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, IOknoProgress& okno) {
    KPisarzIni p;
    KPisarzPol v{p};
    // The field lists take the record as the readers do; the writer only reads it.
    KRozgrywka& r = const_cast<KRozgrywka&>(rozgrywka);
    KUstawienia& u = const_cast<KUstawienia&>(ustawienia);

    KrokPostepu(okno, 0, tekstDaneRozgrywki);
    p.Sekcja(klucze::sekcjaGra);
    pola::PolaGry(v, r, u);

    KrokPostepu(okno, 10, tekstDanePartii);
    p.Sekcja(klucze::sekcjaRozgrywka);
    pola::PolaStanu(v, r);
    // These three keys lie outside the field lists. The loader reads them by name with defaults
    // -1, 0 and 0, so a file without them still loads.
    p.Pisz("otrzymany", r.otrzymany);
    p.Pisz("czyWygranaZMuru", r.czyWygranaZMuru ? 1 : 0);
    p.Pisz("czyPoWymianie", r.czyPoWymianie ? 1 : 0);

    KrokPostepu(okno, 20, tekstDaneGraczy);
    for (int i = 0; i < LICZBA_GRACZY; ++i) {
        pola::PolaGracza(v, i, r.gracze[i]);
        p.Pisz(klucze::Gracz(i, "riichi"), SlowoWartosci(klucze::slowaRiichi, r.gracze[i].riichi));
    }

    KrokPostepu(okno, 40, tekstDaneKamieni);
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        for (int pole = 0; pole < pola::POLA_KAMIENIA; ++pole) pola::PoleKamienia(v, t, r.kamienie[t], pole);
        if (t % 20 == 0) KrokPostepu(okno, 40 + t * 60 / 100);
    }
    return std::move(p).Tekst();
}

KZapisGry::KZapisGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, KZegaryRozgrywki& zegary,
                     std::filesystem::path folderGier)
    : rozgrywka_(rozgrywka), ustawienia_(ustawienia), zegary_(zegary), folderGier_(std::move(folderGier)) {}

// Keeps the reason for Blad() and returns false, so a caller can write return Niepowodzenie(...).
bool KZapisGry::Niepowodzenie(std::string blad) {
    blad_ = std::move(blad);
    return false;
}

// The timers are stopped first and are not started again here, even on success.
bool KZapisGry::ZapiszRozgrywke(std::string_view zapisanaGra, IOknoProgress& okno) {
    zegary_.tmRozgrywka.Wylacz();
    zegary_.tmOpoznijBota.Wylacz();
    blad_.clear();

    // When SciezkaZapisu gives no path for the name, nothing is written.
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
