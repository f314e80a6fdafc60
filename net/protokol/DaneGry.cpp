/*
 * Serializes and parses the GAME_DATA sections. PolaSekcji routes a section number to the field
 * lists shared with saved games. It runs with either a writer that appends "key:value;" items to a
 * text, or a reader that looks each key up in a KPolaDanych map and range-checks it.
 * KOdbiorDanychGry::Przyjmij reads sections into a private copy of the record and marks each one
 * in a bitmask. Only after the last section, with every bit set and SprawdzDaneGry passing, does
 * it move the copy into the live record and three settings.
 */
#include "net/protokol/DaneGry.h"

#include "common/Funkcje.h"
#include "net/protokol/Komunikaty.h"
#include "engine/save/PolaRozgrywki.h"
#include "engine/save/SpojnoscRozgrywki.h"
#include "engine/save/Walidacja.h"
#include "engine/save/ZapisGry.h"

namespace {

// Writes the fields as "key:value;" items.
struct KPisarzDanych {
    static constexpr bool czyCzyta = false;
    std::string& tekst;

    void Pozycja(const std::string& klucz, std::string_view wartosc) {
        tekst += klucz;
        tekst += ':';
        tekst += wartosc;
        tekst += ';';
    }
    void Tekst(const KKlucz& k, std::string& w, bool minusJedenGdyPusty = false) {
        // An empty text goes out as "-1" only when the field asks for it; the readers turn "-1"
        // back into "", so such a field comes back empty.
        Pozycja(k.siec, minusJedenGdyPusty && w.empty() ? std::string_view("-1") : std::string_view(w));
    }
    // The default and bound arguments are ignored when writing; only the reader checks ranges.
    void Liczba(const KKlucz& k, int& w, int, int, int) { Pozycja(k.siec, std::to_string(w)); }
    void Licznik(const KKlucz& k, int& w, int, int) { Pozycja(k.siec, std::to_string(w)); }
    void Rodzaj(const KKlucz& k, KRodzaj& w) { Pozycja(k.siec, w.tekst()); }
    void StanKamienia(const KKlucz& k, KStan& w) { Pozycja(k.siec, w.tekst()); }
    void Bajt(const KKlucz& k, std::int8_t& w, int, int) { Pozycja(k.siec, std::to_string(w)); }
    template <class E, std::size_t N>
    void Slowo(const KKlucz& k, E& w, const std::array<std::string_view, N>& slowa, std::string_view) {
        Pozycja(k.siec, SlowoWartosci(slowa, w));
    }
};

// Reads the fields of a section, each number within what the game can hold.
struct KCzytnikDanych {
    static constexpr bool czyCzyta = true;
    const KPolaDanych& pola;

    // Bounds are inclusive: with min 0 and max 3, a value of 4 throws "key = 4 (dozwolone 0..3)".
    // An absent key reads as -1, so a counter whose minimum is 0 fails here rather than passing
    // silently.
    static int WZakresie(const KKlucz& k, int w, int min, int max) {
        if (w < min || w > max)
            throw KBladDanych(k.siec + " = " + std::to_string(w) + " (dozwolone " + std::to_string(min) + ".." +
                              std::to_string(max) + ")");
        return w;
    }
    // An absent or malformed key reads as an empty text, with no error.
    void Tekst(const KKlucz& k, std::string& w, bool = false) { w = pola.Wartosc(k.siec); }
    void Liczba(const KKlucz& k, int& w, int, int min, int max) { w = WZakresie(k, pola.Liczba(k.siec), min, max); }
    void Licznik(const KKlucz& k, int& w, int, int max) { w = WZakresie(k, pola.Liczba(k.siec), 0, max); }
    void Rodzaj(const KKlucz& k, KRodzaj& w) {
        const std::string nazwa = pola.Wartosc(k.siec);
        // A negative code means the name is unknown, so it is rejected before a KRodzaj is built
        // from it.
        if (KodKamienia(nazwa) < 0) throw KBladDanych(k.siec + " = \"" + nazwa + "\" (rodzaj kamienia)");
        w = KRodzaj(nazwa);
    }
    void StanKamienia(const KKlucz& k, KStan& w) {
        const std::string stan = pola.Wartosc(k.siec);
        if (!CzyZnanyStan(stan)) throw KBladDanych(k.siec + " = \"" + stan + "\" (stan kamienia)");
        w = KStan(stan);
    }
    void Bajt(const KKlucz& k, std::int8_t& w, int min, int max) {
        w = static_cast<std::int8_t>(WZakresie(k, pola.Liczba(k.siec), min, max));
    }
    template <class E, std::size_t N>
    void Slowo(const KKlucz& k, E& w, const std::array<std::string_view, N>& slowa, std::string_view co) {
        w = CzytajSlowo<E>(pola.Wartosc(k.siec), slowa, k.siec, co);
    }
};

template <class V>
void PolaSekcji(V& v, KRozgrywka& r, KUstawienia& u, int sekcja) {
    // Section 0 holds the game and its state, and sections 1 to LICZBA_GRACZY hold seat index
    // sekcja - 1. The tile sections pass sekcja - 5 to pick which part of every tile to handle;
    // section 7, for example, gives part 2. A number outside 0..8 reaches no field list.
    if (sekcja == 0) {
        pola::PolaGry(v, r, u);
        pola::PolaStanu(v, r);
    } else if (sekcja <= LICZBA_GRACZY) {
        pola::PolaGracza(v, sekcja - 1, r.gracze[static_cast<std::size_t>(sekcja - 1)]);
    } else if (sekcja < LICZBA_SEKCJI_DANYCH) {
        for (int t = 0; t < LICZBA_KAMIENI; ++t)
            pola::PoleKamienia(v, t, r.kamienie[static_cast<std::size_t>(t)], sekcja - 5);
    }
}

// A value that itself contains ':' splits into more than two parts, which every lookup treats as
// malformed.
std::vector<std::string> CzesciPola(std::string_view pole) { return PodzielTekst(pole, ':'); }

}  // namespace

std::string TekstDanychGry(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int sekcja) {
    // For section 3 the text starts "GAME_DATA;3;" and continues with the items of seat index 2. A
    // section outside the table yields this header alone.
    std::string tekst = std::string(komunikat::GAME_DATA) + ";" + std::to_string(sekcja) + ";";
    KPisarzDanych v{tekst};
    // The field lists take the record as the readers do; the writer only reads it.
    PolaSekcji(v, const_cast<KRozgrywka&>(rozgrywka), const_cast<KUstawienia&>(ustawienia), sekcja);
    return tekst;
}

// This is a linear scan where the first field with the key decides. A malformed first match
// returns "" without looking at later fields.
std::string PobierzWartoscDanych(std::string_view klucz, const std::vector<std::string>& pola) {
    for (const std::string& pole : pola) {
        const auto czesci = CzesciPola(pole);
        if (czesci.front() != klucz) continue;
        if (czesci.size() != 2 || czesci[1] == "-1") return {};
        return czesci[1];
    }
    return {};
}

int PobierzLiczbeDanych(std::string_view klucz, const std::vector<std::string>& pola) {
    for (const std::string& pole : pola) {
        const auto czesci = CzesciPola(pole);
        if (czesci.front() != klucz) continue;
        // An absent key and a real value of -1 look the same to the caller, but a present value
        // that is not a number throws.
        if (czesci.size() != 2) return -1;
        int w = 0;
        if (!CzytajLiczbeKomunikatu(czesci[1], w))
            throw KBladDanych(std::string(klucz) + " = \"" + czesci[1] + "\" (oczekiwano liczby)");
        return w;
    }
    return -1;
}

KPolaDanych::KPolaDanych(const std::vector<std::string>& pola) {
    for (const std::string& pole : pola) {
        auto czesci = CzesciPola(pole);
        std::string klucz = czesci.front();
        // try_emplace keeps the first field of a repeated key, which matches the first-match rule
        // of the scanning functions.
        czesci_.try_emplace(std::move(klucz), std::move(czesci));
    }
}

std::string KPolaDanych::Wartosc(std::string_view klucz) const {
    const auto it = czesci_.find(std::string(klucz));
    if (it == czesci_.end() || it->second.size() != 2 || it->second[1] == "-1") return {};
    return it->second[1];
}

int KPolaDanych::Liczba(std::string_view klucz) const {
    const auto it = czesci_.find(std::string(klucz));
    if (it == czesci_.end() || it->second.size() != 2) return -1;
    int w = 0;
    if (!CzytajLiczbeKomunikatu(it->second[1], w))
        throw KBladDanych(std::string(klucz) + " = \"" + it->second[1] + "\" (oczekiwano liczby)");
    return w;
}

void CzytajSekcjeDanych(KRozgrywka& r, KUstawienia& u, int sekcja, const KPolaDanych& pola) {
    KCzytnikDanych v{pola};
    if (sekcja == 0) r.otrzymany = -1;
    // fresh tiles: the kind now, the rest from the next sections
    if (sekcja == 5)
        for (auto& k : r.kamienie) k = KKamien{};
    PolaSekcji(v, r, u, sekcja);
}

std::string SprawdzDaneGry(const KRozgrywka& r, const KUstawienia& u) {
    // The one place where the received record is judged whole, with the checks a loaded
    // saved game passes: every field in range, then the record a possible game.
    std::string blad = SprawdzRozgrywke(r);
    // Each check runs only while the previous ones found nothing, so the first failure's message
    // is returned.
    if (blad.empty()) blad = SprawdzUstawienia(u);
    if (blad.empty()) blad = SprawdzWczytanaGre(r);
    if (blad.empty()) blad = SprawdzSpojnoscRozgrywki(r);
    return blad;
}

bool KOdbiorDanychGry::Przyjmij(KRozgrywka& rozgrywka, KUstawienia& ustawienia, int sekcja,
                                const std::vector<std::string>& pola) {
    if (sekcja < 0 || sekcja >= LICZBA_SEKCJI_DANYCH) return false;  // nothing to change
    // Section 0 always starts a new transfer from the live record and settings, so a repeated
    // transfer does not build on a half-filled copy.
    if (!rozgrywka_ || sekcja == 0) {
        rozgrywka_ = rozgrywka;
        ustawienia_ = ustawienia;
        odebrane_ = 0;
        czyKompletne_ = false;
    }
    // If reading throws, the section's bit stays unset and the live game is untouched; the partly
    // read copy remains for later sections.
    CzytajSekcjeDanych(*rozgrywka_, *ustawienia_, sekcja, KPolaDanych(pola));
    odebrane_ |= 1u << sekcja;
    if (sekcja != LICZBA_SEKCJI_DANYCH - 1) return false;
    // With nine sections the full mask is (1 << 9) - 1 = 511. Receiving the last section without
    // all of the others throws, and the copy is kept.
    if (odebrane_ != (1u << LICZBA_SEKCJI_DANYCH) - 1) throw KBladDanych("dane gry bez sekcji przed ostatnią");
    // the data carries the tiles' states, not the order they died in
    UlozMartweWedlugNumerow(*rozgrywka_);
    const std::string blad = SprawdzDaneGry(*rozgrywka_, *ustawienia_);
    if (!blad.empty()) throw KBladDanych("Błędne dane gry: " + blad);
    rozgrywka = std::move(*rozgrywka_);
    // of the settings only those the data carries
    ustawienia.setCzasRuchu = ustawienia_->setCzasRuchu;
    ustawienia.setIlePartii = ustawienia_->setIlePartii;
    ustawienia.setTypMahjonga = ustawienia_->setTypMahjonga;
    // Emptying the copies makes the next section start from the live game.
    rozgrywka_.reset();
    ustawienia_.reset();
    czyKompletne_ = true;
    return true;
}

// Discards any partial transfer, so the next section rebuilds the copy from the live game.
void KOdbiorDanychGry::Wyczysc() {
    rozgrywka_.reset();
    ustawienia_.reset();
    odebrane_ = 0;
    czyKompletne_ = false;
}
