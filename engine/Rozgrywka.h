#pragma once
// The record of the game in progress: seats, tiles, wall pointers, turn state, results,
// the win-situation flags (inherited, so a record can be passed where only the flags are
// needed) and the bonus catalogue. The main window owns one; the engine has no globals.
#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Gracz.h"
#include "Kamien.h"
#include "Premia.h"
#include "SytuacjaWygranej.h"
#include "WynikPartii.h"

inline constexpr int LICZBA_PARTII = 4;  // a game has at most four hands

// The turn states, as they stand in files and messages.
inline constexpr std::array<std::string_view, 6> stanyRozgrywki = {
    "odrzucanie", "licytacja", "dobieranie", "mahjong", "gulasz", "koniec"};

// The turn states in the order of stanyRozgrywki; inny for any other text.
enum class StanRozgrywki { odrzucanie, licytacja, dobieranie, mahjong, gulasz, koniec, inny };
// The state word as a value, so a step of play reads its state once rather than comparing
// the text with each word in turn. The six words differ in their first letter, which picks
// the one word to compare; inline, so that compare is with a known word of known length.
constexpr StanRozgrywki StanZTekstu(std::string_view stan) {
    auto jesli = [stan](StanRozgrywki s) {
        return stan == stanyRozgrywki[static_cast<std::size_t>(s)] ? s : StanRozgrywki::inny;
    };
    switch (stan.empty() ? '\0' : stan[0]) {
        case 'o': return jesli(StanRozgrywki::odrzucanie);
        case 'l': return jesli(StanRozgrywki::licytacja);
        case 'd': return jesli(StanRozgrywki::dobieranie);
        case 'm': return jesli(StanRozgrywki::mahjong);
        case 'g': return jesli(StanRozgrywki::gulasz);
        case 'k': return jesli(StanRozgrywki::koniec);
        default: return StanRozgrywki::inny;
    }
}

// The record's turn state: the word, as files and messages have it, and its value, read
// once whenever the word is set, since every step of play and every check asks for it. It
// reads as the word wherever a text is wanted, and compares as the word.
class KStanRozgrywki {
public:
    KStanRozgrywki& operator=(std::string_view tekst) {
        tekst_.assign(tekst);
        wartosc_ = StanZTekstu(tekst);
        return *this;
    }
    // Any of std::string's assign forms.
    template <typename... A>
    KStanRozgrywki& assign(A&&... a) {
        tekst_.assign(std::forward<A>(a)...);
        wartosc_ = StanZTekstu(tekst_);
        return *this;
    }

    operator const std::string&() const { return tekst_; }
    operator std::string_view() const { return tekst_; }
    StanRozgrywki wartosc() const { return wartosc_; }
    bool empty() const { return tekst_.empty(); }
    std::size_t size() const { return tekst_.size(); }
    const char* c_str() const { return tekst_.c_str(); }

    friend bool operator==(const KStanRozgrywki& a, const KStanRozgrywki& b) { return a.tekst_ == b.tekst_; }
    // Against one of the six words only the values compare (a word given in the code is
    // read at compile time); any other text compares as text.
    friend bool operator==(const KStanRozgrywki& a, std::string_view b) {
        const StanRozgrywki s = StanZTekstu(b);
        return s != StanRozgrywki::inny ? a.wartosc_ == s : a.tekst_ == b;
    }
    friend std::string operator+(std::string_view a, const KStanRozgrywki& b) { return std::string(a) + b.tekst_; }
    friend std::string operator+(const KStanRozgrywki& a, std::string_view b) { return a.tekst_ + std::string(b); }
    friend std::ostream& operator<<(std::ostream& o, const KStanRozgrywki& s);

private:
    std::string tekst_;
    StanRozgrywki wartosc_ = StanRozgrywki::inny;  // always StanZTekstu(tekst_)
};

// The record's state value, without reading its word again.
inline StanRozgrywki StanZTekstu(const KStanRozgrywki& stan) { return stan.wartosc(); }

class KRozgrywka : public KSytuacjaWygranej {
public:
    int test_siec_nr_polecenia = 0;  // play updates the host sent in this hand
    int liczCzasRuchu = 0;           // seconds left on the person's move clock
    int czasGry = 0;                 // game clock in seconds
    int nrPartii = 0;                // the current hand, from 0
    bool czyGraZapisana = false;
    std::array<KWynikPartii, LICZBA_PARTII> wynikiPartii;
    KStanRozgrywki stan;             // the turn state, one of stanyRozgrywki
    std::array<KGracz, LICZBA_GRACZY> gracze;
    alignas(64) KKamienie kamienie;
    std::array<int, LICZBA_KAMIENI> martwe;  // dead tiles in the order they died, -1 after
    std::vector<std::string> licytacja;      // bids on the current discard, at most three
    int aktywnyGracz = 0;
    int wyrwaLewa = 0;               // front pointer: the next ordinary draw
    int wyrwaPrawa = 0;              // back pointer: the next bonus replacement
    int odrzucony = -1;              // the current discard
    int otrzymany = -1;              // the tile the active seat last drew
    std::array<std::array<std::vector<std::string>, 11>, 3> ukladyBP;  // the analyser's letter combinations
    int graczOdrzucajacy = -1;
    std::array<KPremia, LICZBA_PREMII> premieSpecjalne;

    KRozgrywka() { martwe.fill(-1); }

    // The kind of tile nr; empty when nr is negative. nr above 143 throws std::out_of_range.
    KRodzaj NazwaKamienia(int nr) const;
    // Tiles still in the wall.
    int LiczKamienieMuru() const;
    // The place of the first -1 in martwe, where the next dead tile goes; LICZBA_KAMIENI
    // when there is none.
    int PierwszeWolneMartwe() const;
};
