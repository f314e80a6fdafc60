#include "engine/analysis/MozliweUklady.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/KodyKamieni.h"
#include "engine/Konsola.h"
#include "engine/Nazwy.h"
#include "engine/analysis/PamiecReki.h"
#include "engine/analysis/RekiNietypowe.h"
#include "engine/analysis/RodzajeWolnych.h"
#include "engine/Rozklad.h"
#include "engine/Uklad.h"
#include "engine/scoring/WykrywaniePremii.h"

namespace {

// A tile of the seat is free unless it is exposed in one of the seat's declared melds.
bool CzyKamienWolny(const KGracz& gracz, const KKamienie& kamienie, int nr) {
    const KKamien& k = kamienie.at(nr);
    if (k.nrUkladu < 0 || k.stan != Stan::odkr) return true;
    assert(k.nrUkladu < SLOTY_UKLADOW);
    return TypUkladu(gracz.ukladyOdkryte.at(k.nrUkladu).kamienie) < 1;
}

// A meld as its lowest kind and its type (a chow runs kod, kod + 1, kod + 2): the search
// works on these, texts are made only for the lists.
struct Meld {
    std::int8_t kod;
    std::int8_t typ;

    constexpr int Ile() const { return typ == UKLAD_PARA ? 2 : typ == UKLAD_KONG ? 4 : 3; }
    // The kind of its i-th tile.
    constexpr int Kod(int i) const { return typ == UKLAD_CHOW ? kod + i : kod; }
    constexpr bool Zawiera(int k) const { return typ == UKLAD_CHOW ? k >= kod && k <= kod + 2 : k == kod; }
};

Meld Powtorzony(int kod, int ile) {
    const int typ = ile == 2 ? UKLAD_PARA : ile == 3 ? UKLAD_PUNG : UKLAD_KONG;
    return {static_cast<std::int8_t>(kod), static_cast<std::int8_t>(typ)};
}

Meld Chow(int pierwszy) { return {static_cast<std::int8_t>(pierwszy), static_cast<std::int8_t>(UKLAD_CHOW)}; }

// The text of every meld, by type and lowest kind, made once.
struct TekstMeldu {
    std::array<char, 8> znaki{};
    std::size_t dlugosc = 0;
};

constexpr auto tekstyMeldow = [] {
    std::array<std::array<TekstMeldu, LICZBA_RODZAJOW>, UKLAD_KONG + 1> t{};
    for (int typ = UKLAD_CHOW; typ <= UKLAD_KONG; ++typ) {
        for (int kod = 0; kod < LICZBA_RODZAJOW; ++kod) {
            if (typ == UKLAD_CHOW && (!CzyKodNumerowany(kod) || kod % 9 > 6)) continue;
            const Meld m{static_cast<std::int8_t>(kod), static_cast<std::int8_t>(typ)};
            TekstMeldu& tekst = t[typ][kod];
            for (int i = 0; i < m.Ile(); ++i) {
                tekst.znaki[2 * i] = nazwyKamieni[m.Kod(i)][0];
                tekst.znaki[2 * i + 1] = nazwyKamieni[m.Kod(i)][1];
            }
            tekst.dlugosc = 2 * static_cast<std::size_t>(m.Ile());
        }
    }
    return t;
}();

std::string_view Tekst(const Meld& m) {
    const TekstMeldu& t = tekstyMeldow[m.typ][m.kod];
    return {t.znaki.data(), t.dlugosc};
}

// Refills a list in place: its strings keep their buffers, so that the lists, rebuilt on
// every analysis, do not make and free a string per meld.
class Wypis {
public:
    explicit Wypis(std::vector<std::string>& lista) : lista_(lista) {}

    // A meld text (4, 6 or 8 characters).
    void Dodaj(std::string_view t) {
        if (ile_ == lista_.size()) {
            // a size the compiler sees: the new string is filled without a call
            switch (t.size()) {
                case 4: lista_.emplace_back(t.data(), 4); break;
                case 6: lista_.emplace_back(t.data(), 6); break;
                default: lista_.emplace_back(t.data(), 8); break;
            }
        } else {
            std::string& s = lista_[ile_];
            if (s.size() != t.size()) s.resize(t.size());
            // copies of fixed sizes, which need no call
            char* d = s.data();
            std::memcpy(d, t.data(), 4);
            if (t.size() > 4) std::memcpy(d + 4, t.data() + 4, 2);
            if (t.size() > 6) std::memcpy(d + 6, t.data() + 6, 2);
        }
        ++ile_;
    }
    // Drops what is left of the previous contents.
    void Zakoncz() { lista_.resize(ile_); }

private:
    std::vector<std::string>& lista_;
    std::size_t ile_ = 0;
};

// The starts of the chows a numbered kind of 1 to 7 is looked for in from its own tile: the
// kind and up to two below it in its suit. Nothing for the other kinds.
constexpr auto oknaChowow = [] {
    std::array<std::uint64_t, LICZBA_RODZAJOW> o{};
    for (int kod = 0; kod < LICZBA_NUMEROWANYCH; ++kod) {
        const int liczba = kod % 9;
        if (liczba > 6) continue;
        for (int a = liczba > 2 ? liczba - 2 : 0; a <= liczba; ++a) o[kod] |= Bit(kod - liczba + a);
    }
    return o;
}();

// The starts of every chow a numbered kind belongs to.
constexpr auto chowyRodzaju = [] {
    std::array<std::uint64_t, LICZBA_RODZAJOW> o{};
    for (int kod = 0; kod < LICZBA_NUMEROWANYCH; ++kod) {
        const int liczba = kod % 9;
        for (int a = liczba - 2; a <= liczba; ++a)
            if (a >= 0 && a <= 6) o[kod] |= Bit(kod - liczba + a);
    }
    return o;
}();

// Whether a tile of the kind is in a chow the free tiles make (starty: bit a, the free
// tiles hold kinds a, a + 1, a + 2): the chows a claimed discard could be listed in.
constexpr bool CzyWChowie(int kod, std::uint64_t starty) { return (chowyRodzaju[kod] & starty) != 0; }

// The search's rule for one chow, from kind a, given the places of the free tiles of its
// three kinds (bit j: the j-th free tile): the chow is looked for from each tile of its
// kinds numbered 7 or less, up to the last place holding all three kinds (koniec), so it is
// listed when one such tile lies no later than koniec. Returns those tiles' places.
inline std::uint32_t MiejscaSzukaniaChowu(int a, std::uint32_t m0, std::uint32_t m1, std::uint32_t m2, int& koniec) {
    koniec = std::min({std::bit_width(m0), std::bit_width(m1), std::bit_width(m2)}) - 1;
    std::uint32_t od = m0;
    if (a % 9 <= 5) od |= m1;
    if (a % 9 <= 4) od |= m2;
    return od & ((std::uint32_t{2} << koniec) - 1);
}

// The declared melds of a seat, slot order, as views of its meld slots, and the kinds the
// melds hold.
struct Zadeklarowane {
    std::array<std::string_view, SLOTY_UKLADOW> uklady;
    int ile = 0;
    KRodzajeZadeklarowanych rodzaje;

    bool empty() const { return ile == 0; }
    int size() const { return ile; }
    const std::string_view* begin() const { return uklady.data(); }
    const std::string_view* end() const { return uklady.data() + ile; }
};

// A hand of 18 slots lists at most 9 pairs, 6 pungs, 4 kongs and 3 chows per slot.
constexpr int MAKS_UKLADOW = 96;

class Analiza {
public:
    // odrzucony (-1 for none) joins the hand at its first empty slot, as a tile added to it
    // would: it is read there and not written, so the hand is left untouched.
    Analiza(const KGracz& gracz, const KKamienie& kamienie, int odrzucony) : gracz_(gracz), kamienie_(kamienie) {
        // Counted in locals, which the stores of kind codes and letters cannot touch, and
        // kept once the hand is read.
        int ile = 0;
        std::uint32_t miejsce = 1;  // the bit of the next free tile's place
        int dolaczany = odrzucony;
        std::uint64_t obecne = 0, co2 = 0, zwiazane = 0;
        for (int nr : gracz.reka) {
            if (nr < 0) {
                if (dolaczany < 0) continue;
                nr = odrzuconyWRece_ = dolaczany;
                dolaczany = -1;
            }
            const KKamien& k = kamienie[nr];
            const int kod = k.nazwa.kod();
            if (kod < 0) continue;
            const std::uint64_t b = Bit(kod);
            if (!CzyWolny(k, nr)) {
                zwiazane |= b;
                continue;
            }
            w_.kody[ile] = static_cast<std::int8_t>(kod);
            ++w_.wolne[kod];
            w_.miejsca[kod] |= miejsce;
            miejsce <<= 1;
            co2 |= obecne & b;
            obecne |= b;
            ++ile;
        }
        w_.ile = ile;
        w_.obecne = obecne;
        w_.co2 = co2;
        w_.zwiazane = zwiazane;
        if (odrzuconyWRece_ >= 0) {
            const KKamien& k = kamienie[odrzuconyWRece_];
            if (!k.nazwa.empty() && CzyWolny(k, odrzuconyWRece_)) kodOdrzuconego_ = k.nazwa.kod();
        }
        PoliczPowtorzone(w_);
        starty_ = StartyChowow(w_.obecne);
    }

    // The hand as read before, kept by the seat, with the tile that joins it (see Dolaczany):
    // the state the constructor above reads from the hand with that tile, without reading it.
    Analiza(const KGracz& gracz, const KKamienie& kamienie, const KWolne& wolne, const Dolaczany& d)
        : gracz_(gracz), kamienie_(kamienie), w_(wolne) {
        if (d.kod >= 0) {
            DolaczWolny(w_, d.kod, d.miejsce);
            if (d.odrzucony >= 0) {
                odrzuconyWRece_ = d.odrzucony;
                kodOdrzuconego_ = d.kod;
            }
        }
        starty_ = StartyChowow(w_.obecne);
    }

    // A kind's pung and kong are listed at its first free tile.
    void ZnajdzPungiIKongi() {
        std::uint32_t pierwsze = 0;
        for (std::uint64_t b = w_.co3; b != 0; b &= b - 1) {
            const std::uint32_t m = w_.miejsca[std::countr_zero(b)];
            pierwsze |= NajnizszyBit(m);  // the lowest place
        }
        for (; pierwsze != 0; pierwsze &= pierwsze - 1) {
            const int kod = w_.kody[std::countr_zero(pierwsze)];
            Dodaj(Powtorzony(kod, 3));
            if (w_.co4 & Bit(kod)) Dodaj(Powtorzony(kod, 4));
        }
    }

    // A kind's pair is listed at the free tile that leaves exactly two of it from there on:
    // its second tile counted from the last one back.
    void ZnajdzPary() {
        std::uint32_t przedostatnie = 0;
        for (std::uint64_t b = w_.co2; b != 0; b &= b - 1) {
            const std::uint32_t m = w_.miejsca[std::countr_zero(b)];
            przedostatnie |= std::uint32_t{1} << NajwyzszyBit(m & ~(std::uint32_t{1} << NajwyzszyBit(m)));
        }
        for (; przedostatnie != 0; przedostatnie &= przedostatnie - 1)
            Dodaj(Powtorzony(w_.kody[std::countr_zero(przedostatnie)], 2));
    }

    // Each chow is looked for from a tile numbered 7 or less with the later tiles of its
    // suit: from a slot up to the last slot holding all three of its kinds.
    void ZnajdzChowy() {
        if (starty_ == 0) return;  // no three consecutive kinds: no chow at all
        std::array<int, LICZBA_NUMEROWANYCH> koniec;
        std::uint32_t szukaj = 0;  // the slots a chow is looked for from
        for (const int a : KazdyBit(starty_)) {
            szukaj |= MiejscaSzukaniaChowu(a, w_.miejsca[a], w_.miejsca[a + 1], w_.miejsca[a + 2], koniec[a]);
        }
        for (; szukaj != 0; szukaj &= szukaj - 1) {
            const int k = std::countr_zero(szukaj);
            for (const int a : KazdyBit(oknaChowow[w_.kody[k]] & starty_)) {
                if (k <= koniec[a] && CzyDodacChow(a)) Dodaj(Chow(a));
            }
        }
        ZnajdzChowyOdrzuconego();
    }

    // A discard forms every chow it belongs to. The search above misses those whose other
    // tiles lie in earlier slots and start above 7 (K8 K9 in hand, K7 discarded); they are
    // added after the chows found there, so every other list keeps its order.
    void ZnajdzChowyOdrzuconego() {
        if (!CzyKodNumerowany(kodOdrzuconego_)) return;
        for (const int a : KazdyBit(chowyRodzaju[kodOdrzuconego_] & starty_ & ~chowy_)) {
            chowy_ |= Bit(a);
            ileChowow_[a] = 1;
            Dodaj(Chow(a));
        }
    }

    // The melds a bid on the discard can list when no winning hand is looked for: the
    // discard's pung and kong when the other free tiles hold two or three of its kind, and
    // the chows, found by the same search as in the full analysis, when the seat may chow
    // and the discard is in one. Each comes in the order of the full analysis: one pung and
    // one kong at most, the chows among themselves in their own search's order.
    void ZnajdzUkladyOdrzuconego(bool czyChow) {
        const int kod = kodOdrzuconego_;
        if (w_.co3 & Bit(kod)) Dodaj(Powtorzony(kod, 3));
        if (w_.co4 & Bit(kod)) Dodaj(Powtorzony(kod, 4));
        if (czyChow && CzyWChowie(kod, starty_)) ZnajdzChowy();
    }
    // Whether the discard joined the hand as a free tile of a known kind.
    bool CzyOdrzuconyWolny() const { return kodOdrzuconego_ >= 0; }

    // Whether the free tiles split into one pair and the given number of sets (chows, pungs
    // or kongs): every winning hand the searches below can find is such a split, so a hand
    // that has none skips them.
    bool CzyMoznaRozlozyc(int zestawy) const { return CzyRozkladSie(WolneRodzaje(), w_.wolne, -1, zestawy); }

    // Each winning hand is a pair and g - 1 sets of the listed melds, g the groups the
    // declared melds leave, that take every free tile: listed pair by pair, the sets in the
    // order of their places in the list (the first differing place the lower first).
    void ZnajdzMahjongi(const Zadeklarowane& zadeklarowane, std::vector<std::string>& wynik) const {
        const int g = GRUPY_REKI - zadeklarowane.size();
        const int n = ile_;
        KandydaciMahjonga kandydaci(*this, g);
        const int ilePar = kandydaci.IlePar();
        if (g == n && ilePar == 1) {
            // every listed meld, in the list's order
            std::array<int, GRUPY_REKI> kandydat{};
            for (int i = 0; i < n; ++i) kandydat[i] = i;
            const std::span<const int> k(kandydat.data(), static_cast<std::size_t>(n));
            if (CzyPokrywaZakryte(k)) wynik.push_back(TekstMahjonga(k, zadeklarowane));
            return;
        }
        if (n <= g || ilePar == 0) return;
        // the splits of the free tiles into a listed pair and g - 1 sets (Rozklad.h)
        LicznikRodzajow reszta = w_.wolne;
        RozlozZPara(reszta, w_.obecne, kandydaci.ParyListy() & w_.co2, g - 1, kandydaci);
        // a split reached two ways (a pung before a chow of its kind, and after) is one hand
        std::vector<std::array<int, GRUPY_REKI>>& lista = kandydaci.lista;
        std::sort(lista.begin(), lista.end());
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
        for (const auto& k : lista)
            wynik.push_back(TekstMahjonga({k.data(), static_cast<std::size_t>(g)}, zadeklarowane));
    }

    // The listed melds repeat a chow only when each of its kinds is held exactly as often,
    // so a hand such as K1K1 K1K2K3 K1K2K3 ... has no candidate made of them. When the
    // search above found no standard hand, the free tiles are split directly: each pair
    // kind upwards, then sets from the lowest kind left, by the one split (Rozklad.h).
    void ZnajdzRozklady(const Zadeklarowane& zadeklarowane, std::vector<std::string>& wynik) const {
        const int zestawy = GRUPY_REKI - 1 - zadeklarowane.size();
        if (zestawy < 0 || w_.ile != 2 + 3 * zestawy) return;
        LicznikRodzajow reszta = w_.wolne;
        WypisRozkladow wypis{zadeklarowane, wynik};
        RozlozZPara(reszta, w_.obecne, w_.co2, zestawy, wypis);
    }

    // The kinds of the listed melds, once the searches have run: each kind held twice is in
    // its pair, and a kind held once only in the chows listed.
    std::uint64_t RodzajeWUkladach() const { return w_.co2 | chowy_ | chowy_ << 1 | chowy_ << 2; }

    int Ile() const { return ile_; }
    const Meld& Uklad(int i) const { return uklady_[i]; }
    // The free tiles' kinds run together, slot order.
    void WypiszUklady(std::vector<std::string>& lista) const {
        Wypis w(lista);
        for (int i = 0; i < ile_; ++i) w.Dodaj(Tekst(uklady_[i]));
        w.Zakoncz();
    }
    const LicznikRodzajow& Wolne() const { return w_.wolne; }
    KWolneRodzaje WolneRodzaje() const { return {w_.obecne, w_.co2, w_.co3, w_.ile}; }
    int IleWolnych() const { return w_.ile; }
    std::span<const std::int8_t> WolneKody() const { return {w_.kody.data(), static_cast<std::size_t>(w_.ile)}; }

private:
    void Dodaj(const Meld& m) { uklady_[ile_++] = m; }

    // A chow already listed c times is listed again only when each of its kinds is held
    // exactly c + 1 times in the whole hand (a repeated chow, not a longer run).
    bool CzyDodacChow(int pierwszy) {
        if ((chowy_ & Bit(pierwszy)) == 0) {
            chowy_ |= Bit(pierwszy);
            ileChowow_[pierwszy] = 1;
            return true;
        }
        const int c = ileChowow_[pierwszy];
        for (int kod = pierwszy; kod < pierwszy + 3; ++kod)
            if (NaRece(kod) != c + 1) return false;
        ++ileChowow_[pierwszy];
        return true;
    }

    // Tiles of the kind in the whole hand, free or exposed, the discard that joined it too.
    int NaRece(int kod) const {
        if ((w_.zwiazane & Bit(kod)) == 0) return w_.wolne[kod];
        int n = odrzuconyWRece_ >= 0 && kamienie_[odrzuconyWRece_].nazwa.kod() == kod;
        for (int nr : gracz_.reka)
            if (nr >= 0 && kamienie_[nr].nazwa.kod() == kod) ++n;
        return n;
    }

    bool CzyWolny(const KKamien& k, int nr) const {
        if (k.stan != Stan::odkr || k.nrUkladu < 0) return true;
        return k.nrUkladu < SLOTY_UKLADOW ? TypUkladu(gracz_.ukladyOdkryte[k.nrUkladu].kamienie) < 1
                                          : CzyKamienWolny(gracz_, kamienie_, nr);
    }

    // The winning hands made of listed melds, from the splits of the free tiles into a pair
    // and g - 1 sets: for each split, every choice of listed melds that are its pair and its
    // sets, each as its place in the list, the pair's first and the sets' upwards. Sorted,
    // they come pair by pair in the list's order, the sets by their places (the first
    // differing place the lower first), as the hands are listed.
    class KandydaciMahjonga {
    public:
        KandydaciMahjonga(const Analiza& analiza, int g) : g_(g) {
            kandydat_.fill(MAKS_UKLADOW);
            for (auto& m : pierwsze_) m.fill(-1);
            // from the end, so that each place learns the next one of its meld
            for (int i = analiza.ile_ - 1; i >= 0; --i) {
                const Meld& m = analiza.uklady_[i];
                nastepne_[i] = pierwsze_[m.typ][m.kod];
                pierwsze_[m.typ][m.kod] = static_cast<std::int8_t>(i);
                if (m.typ == UKLAD_PARA) {
                    ++ilePar_;
                    paryListy_ |= Bit(m.kod);
                }
            }
        }
        int IlePar() const { return ilePar_; }
        std::uint64_t ParyListy() const { return paryListy_; }

        void Wloz(int kod, int typ) {
            rozklad_[ile_++] = {static_cast<std::int8_t>(kod), static_cast<std::int8_t>(typ)};
        }
        void Zdejmij() { --ile_; }
        bool Gotowy() {
            Wybierz(0);
            return false;  // every split is looked at
        }

        std::vector<std::array<int, GRUPY_REKI>> lista;

    private:
        // Chooses a listed meld for each part of the split from part j on. Equal sets take
        // listed melds upwards, each once.
        void Wybierz(int j) {
            if (j == g_) {
                // the places past the g parts hold MAKS_UKLADOW, which sorts last
                std::array<int, GRUPY_REKI> k = kandydat_;
                std::sort(k.begin() + 1, k.end());
                lista.push_back(k);
                return;
            }
            const Meld& m = rozklad_[j];
            int od = 0;
            for (int i = 1; i < j; ++i)
                if (rozklad_[i].kod == m.kod && rozklad_[i].typ == m.typ) od = kandydat_[i] + 1;
            for (int i = pierwsze_[m.typ][m.kod]; i >= 0; i = nastepne_[i]) {
                if (i < od) continue;
                kandydat_[j] = i;
                Wybierz(j + 1);
            }
        }

        const int g_;
        // the first listed place of each meld, by type and lowest kind, and after each place
        // the next one of its meld; -1 for none
        std::array<std::array<std::int8_t, LICZBA_RODZAJOW>, UKLAD_KONG + 1> pierwsze_;
        std::array<std::int8_t, MAKS_UKLADOW> nastepne_;
        int ilePar_ = 0;
        std::uint64_t paryListy_ = 0;
        std::array<Meld, GRUPY_REKI> rozklad_{};
        int ile_ = 0;
        std::array<int, GRUPY_REKI> kandydat_;
    };

    // The candidate's melds are exactly the free tiles: every kind of it takes a free tile
    // and no free tile is left over.
    bool CzyPokrywaZakryte(std::span<const int> kandydat) const {
        int ile = 0;
        for (int i : kandydat) ile += uklady_[i].Ile();
        if (ile != w_.ile) return false;
        LicznikRodzajow reszta = w_.wolne;
        for (int i : kandydat) {
            const Meld& m = uklady_[i];
            for (int j = 0; j < m.Ile(); ++j)
                if (--reszta[m.Kod(j)] < 0) return false;
        }
        return true;
    }

    // Writes each whole split as a winning hand: its sets and pair, then the declared melds.
    struct WypisRozkladow {
        const Zadeklarowane& zadeklarowane;
        std::vector<std::string>& wynik;
        std::array<Meld, GRUPY_REKI> rozklad{};
        int ile = 0;

        void Wloz(int kod, int typ) { rozklad[ile++] = {static_cast<std::int8_t>(kod), static_cast<std::int8_t>(typ)}; }
        void Zdejmij() { --ile; }
        bool Gotowy() {
            std::string t;
            for (int i = 0; i < ile; ++i) {
                if (!t.empty()) t += ' ';
                t += Tekst(rozklad[i]);
            }
            for (const auto& d : zadeklarowane) {
                t += ' ';
                t += d;
            }
            wynik.push_back(t);
            return false;  // every split is listed
        }
    };

    std::string TekstMahjonga(std::span<const int> kandydat, const Zadeklarowane& zadeklarowane) const {
        std::string t;
        for (int i : kandydat) {
            if (!t.empty()) t += ' ';
            t += Tekst(uklady_[i]);
        }
        for (const auto& d : zadeklarowane) {
            t += ' ';
            t += d;
        }
        return t;
    }

    const KGracz& gracz_;
    const KKamienie& kamienie_;
    int odrzuconyWRece_ = -1;  // the discard when it joined the hand
    int kodOdrzuconego_ = -1;  // the discard's kind when it takes part
    KWolne w_;
    std::uint64_t starty_ = 0;  // bit k: free tiles of kinds k, k + 1, k + 2 make a chow
    std::uint64_t chowy_ = 0;   // bit k: the chow from kind k is listed (ileChowow_ times)
    std::array<std::int8_t, LICZBA_NUMEROWANYCH> ileChowow_;
    std::array<Meld, MAKS_UKLADOW> uklady_;
    int ile_ = 0;
};

}  // namespace

namespace {
// A special hand is won as the raw hand stands: the declared melds, then the free tiles.
// Few hands are special, so the text is written only for those.
std::string TekstSurowejReki(const Zadeklarowane& zadeklarowane, std::span<const std::int8_t> wolne) {
    std::string zestaw;
    for (const auto d : zadeklarowane) {
        zestaw += d;
        zestaw += ' ';
    }
    for (const std::int8_t kod : wolne) zestaw += nazwyKamieni[kod];
    while (!zestaw.empty() && zestaw.back() == ' ') zestaw.pop_back();
    return zestaw;
}

// The lists of melds the seat may claim or declare, from the melds the searches listed:
// with a discard on offer (kodOdrzuconego, -1 for none) only those holding its kind; the
// pairs only in the full analysis, the chows and pungs not on a bot's own turn.
void WypiszListy(KGracz& gracz, const Analiza& analiza, int kodOdrzuconego, bool czyChow, bool wszystkie, bool wlasny) {
    Wypis pary(gracz.mozliwePary), chowy(gracz.mozliweChowy), pungi(gracz.mozliwePungi), kongi(gracz.mozliweKongi);
    if (!gracz.riichi) {
        for (int i = 0; i < analiza.Ile(); ++i) {
            const Meld& m = analiza.Uklad(i);
            if (kodOdrzuconego >= 0 && !m.Zawiera(kodOdrzuconego)) continue;
            switch (m.typ) {
                case UKLAD_CHOW:
                    if (czyChow && !wlasny) chowy.Dodaj(Tekst(m));
                    break;
                case UKLAD_PARA:
                    if (wszystkie) pary.Dodaj(Tekst(m));
                    break;
                case UKLAD_PUNG:
                    if (!wlasny) pungi.Dodaj(Tekst(m));
                    break;
                default: kongi.Dodaj(Tekst(m)); break;
            }
        }
    }
    if (wszystkie) pary.Zakoncz();
    if (!wlasny) {
        chowy.Zakoncz();
        pungi.Zakoncz();
    }
    kongi.Zakoncz();
}

// Which lists an analysis refills, and whether the console records it.
struct Tryb {
    bool czySlad;
    bool wszystkie;
    bool doLicytacji;
    bool wlasny;
};

// The seat's declared melds as the analysis reads them: their kinds counted, or given (the
// kept reading's, whose key holds the meld slots' texts).
Zadeklarowane CzytajZadeklarowane(const KGracz& gracz, const KRodzajeZadeklarowanych* rodzaje = nullptr) {
    Zadeklarowane z;
    for (int n = 0; n < SLOTY_UKLADOW; ++n) {
        const std::string& u = gracz.ukladyOdkryte[n].kamienie;
        if (!u.empty()) z.uklady[z.ile++] = u;
    }
    z.rodzaje = rodzaje != nullptr ? *rodzaje : PoliczRodzajeZadeklarowanych({z.begin(), z.end()});
    return z;
}

// A bot's own turn whose drawn tile d can give no winning hand: what the full analysis
// gives it is no winning hand, the kongs of the kinds held four times in the order of
// their first free tiles, and the kinds held twice with those of the chows its search
// lists. Read from the kept hand and the tile's place, with no list of melds made. Out of
// line, as is AnalizujWedlugZasad: inlined, the two cost the whole-hand run 1.1% more
// instructions (3.2 M more of 294.7 M in 600 hands), the kept hand's path saving
// registers for them.
[[gnu::noinline]] void WlasnyBezMahjonga(KGracz& gracz, const KPamiec& p, const Dolaczany& d) {
    const KWolne& w = p.wolne;
    const std::uint64_t b = Bit(d.kod);
    const std::uint32_t nizej = (std::uint32_t{1} << d.miejsce) - 1;
    // the free tiles' places with the drawn tile at its own
    const auto miejsca = [&](int kod) {
        const std::uint32_t m = w.miejsca[kod];
        return (m & nizej) | (m & ~nizej) << 1 | (kod == d.kod ? std::uint32_t{1} << d.miejsce : 0);
    };
    gracz.mozliweMahjongi.clear();
    Wypis kongi(gracz.mozliweKongi);
    const std::uint64_t co4 = w.co4 | (w.co3 & b);
    if (!gracz.riichi && co4 != 0) {
        std::uint32_t pierwsze = 0;
        for (std::uint64_t k = co4; k != 0; k &= k - 1) {
            const std::uint32_t m = miejsca(std::countr_zero(k));
            pierwsze |= NajnizszyBit(m);
        }
        for (; pierwsze != 0; pierwsze &= pierwsze - 1) {
            const int q = std::countr_zero(pierwsze);
            const int kod = q < d.miejsce ? w.kody[q] : q == d.miejsce ? d.kod : w.kody[q - 1];
            kongi.Dodaj(Tekst(Powtorzony(kod, 4)));
        }
    }
    kongi.Zakoncz();
    // the chows the full search lists, by its own rule
    const std::uint64_t obecne = w.obecne | b;
    std::uint64_t chowy = 0;
    for (const int a : KazdyBit(StartyChowow(obecne))) {
        int koniec;
        if (MiejscaSzukaniaChowu(a, miejsca(a), miejsca(a + 1), miejsca(a + 2), koniec) != 0) chowy |= Bit(a);
    }
    gracz.rodzajeWUkladach = (w.co2 | (w.obecne & b)) | chowy | chowy << 1 | chowy << 2;
}

// A bid on a discard that can give no winning hand: the melds with the discard, found as
// the full analysis finds them.
void MeldyDoLicytacji(KGracz& gracz, const KKamienie& kamienie, const KPamiec& p, const Dolaczany& d, bool czyChow) {
    const KWolne& w = p.wolne;
    const std::uint64_t b = Bit(d.kod);
    // Without a chow the discard is in at most its pung and its kong, which the full
    // analysis finds when the free tiles hold two or three of its kind; under riichi it
    // lists no meld.
    if (!czyChow || !CzyWChowie(d.kod, StartyChowow(w.obecne | b))) {
        const bool wolno = !gracz.riichi;
        gracz.mozliweMahjongi.clear();
        gracz.mozliweChowy.clear();
        Wypis pungi(gracz.mozliwePungi), kongi(gracz.mozliweKongi);
        if (wolno && (w.co2 & b) != 0) pungi.Dodaj(Tekst(Powtorzony(d.kod, 3)));
        if (wolno && (w.co3 & b) != 0) kongi.Dodaj(Tekst(Powtorzony(d.kod, 4)));
        pungi.Zakoncz();
        kongi.Zakoncz();
        return;
    }
    Analiza analiza(gracz, kamienie, p.wolne, d);
    analiza.ZnajdzUkladyOdrzuconego(czyChow);
    gracz.mozliweMahjongi.clear();
    WypiszListy(gracz, analiza, d.kod, czyChow, false, false);
}

// How an analysis that need not be the full one goes.
enum class ZPamieci {
    gotowe,  // the lists are refilled
    czytaj,  // the kept hand with the joining tile d serves for the analysis
    pelna    // the hand is read in full
};

// A bot's bid and own turn read the hand as it was kept since it last changed, with the
// tile that joins it: a bid's discard at the first empty slot (the reading is made again
// when its key no longer stands), or the tile drawn on the seat's own turn. Most bids find
// nothing to claim and most own turns no winning hand, which the kept hand tells.
ZPamieci SprobujZPamieci(KGracz& gracz, const KKamienie& kamienie, int odrzucony, bool czyChow, KKonsola* konsola,
                         ListyAnalizy listy, Dolaczany& d) {
    if (listy == ListyAnalizy::wszystkie || (konsola != nullptr && konsola->CzyZapisuje())) return ZPamieci::pelna;
    KPamiec& p = PamiecAnalizy(gracz);
    if (listy == ListyAnalizy::doLicytacji) {
        if (odrzucony < 0 || odrzucony >= LICZBA_KAMIENI) return ZPamieci::pelna;
        const KKamien& k = kamienie[odrzucony];
        const int kod = k.nazwa.kod();
        if (kod < 0 || !CzyZawszeWolny(k)) return ZPamieci::pelna;
        // after the seat's own turn its hand is most often the kept one with a tile drawn and another discarded
        if (!CzyTaSamaReka(p, gracz, kamienie) && !PoZamianie(p, gracz, kamienie) && !Zapamietaj(p, gracz, kamienie))
            return ZPamieci::pelna;
        if (p.pierwszyPusty < 0) return ZPamieci::pelna;
        if (CzyNicDoLicytacji(p, kod, czyChow, gracz.riichi)) {
            gracz.mozliweMahjongi.clear();
            gracz.mozliweKongi.clear();
            gracz.mozliwePungi.clear();
            gracz.mozliweChowy.clear();
            return ZPamieci::gotowe;
        }
        d = {kod, Przed(p, p.pierwszyPusty), odrzucony};
        if ((p.doMahjonga & Bit(kod)) != 0 && CzyWygranaMozliwa(p, kod)) return ZPamieci::czytaj;
        MeldyDoLicytacji(gracz, kamienie, p, d, czyChow);
        return ZPamieci::gotowe;
    }
    if (odrzucony >= 0) return ZPamieci::pelna;
    // most own turns follow a draw
    if (!CzyZDobranym(p, gracz, kamienie, d)) {
        if (!CzyTaSamaReka(p, gracz, kamienie)) return ZPamieci::pelna;
        d = {};
        return ZPamieci::czytaj;
    }
    if ((p.doMahjonga & Bit(d.kod)) != 0 && CzyWygranaMozliwa(p, d.kod)) return ZPamieci::czytaj;
    WlasnyBezMahjonga(gracz, p, d);
    return ZPamieci::gotowe;
}

// Everything the analysis makes of the read hand.
// czySpecjalne is false when the hand's kinds are known to leave no special element open.
void Wypelnij(KGracz& gracz, Analiza& analiza, const Zadeklarowane& zadeklarowane, const KKamienie& kamienie,
              int odrzucony, bool czyChow, const WykrywaniePremiiReki& wykryj, KKonsola* konsola, const Tryb& tryb,
              bool czySpecjalne) {
    const bool wszystkie = tryb.wszystkie, doLicytacji = tryb.doLicytacji, wlasny = tryb.wlasny;
    // A standard winning hand is looked for among all the melds the searches list. Without
    // one to look for, a bid needs only the melds with the discard in them.
    const bool czyRozklad = analiza.CzyMoznaRozlozyc(GRUPY_REKI - 1 - zadeklarowane.size());
    if (!doLicytacji || czyRozklad || !analiza.CzyOdrzuconyWolny()) {
        analiza.ZnajdzPungiIKongi();
        // On a bot's own turn the pairs serve only the winning hands; the kinds of its melds
        // count every kind held twice without them.
        if (!wlasny || czyRozklad) analiza.ZnajdzPary();
        analiza.ZnajdzChowy();
    } else {
        analiza.ZnajdzUkladyOdrzuconego(czyChow);
    }
    if (wszystkie) analiza.WypiszUklady(gracz.mozliweUklady);
    if (!doLicytacji) gracz.rodzajeWUkladach = analiza.RodzajeWUkladach();

    if (tryb.czySlad) {
        konsola->Dodaj(Kanal::analiza, "Gracz: " + gracz.strona);
        for (const auto& u : gracz.mozliweUklady) konsola->Dodaj(Kanal::analiza, u);
    }

    // Nearly every hand holds too few of the right kinds for any special hand: the detection
    // is asked only about the special elements its kinds leave open, and not at all without.
    const std::uint64_t osiagalne =
        czySpecjalne ? OsiagalneElementySpecjalne(analiza.WolneRodzaje(), zadeklarowane.rodzaje) : 0;
    const std::uint64_t specjalne =
        osiagalne != 0 ? wykryj({zadeklarowane.begin(), zadeklarowane.end()}, analiza.WolneKody(), osiagalne) : 0;

    gracz.mozliweMahjongi.clear();
    if (specjalne != 0 && CzyRekaSpecjalna(specjalne, analiza.Wolne(), {zadeklarowane.begin(), zadeklarowane.end()}))
        gracz.mozliweMahjongi.push_back(TekstSurowejReki(zadeklarowane, analiza.WolneKody()));
    if (czyRozklad) {
        const std::size_t specjalnych = gracz.mozliweMahjongi.size();
        analiza.ZnajdzMahjongi(zadeklarowane, gracz.mozliweMahjongi);
        if (gracz.mozliweMahjongi.size() == specjalnych) analiza.ZnajdzRozklady(zadeklarowane, gracz.mozliweMahjongi);
    }

    WypiszListy(gracz, analiza, odrzucony >= 0 ? kamienie.at(odrzucony).nazwa.kod() : -1, czyChow, wszystkie, wlasny);
}

// The analysis past the kept hand: from the kept hand with the joining tile (zPamieci), or
// from the hand read in full.
void Analizuj(KGracz& gracz, const KKamienie& kamienie, int odrzucony, bool czyChow, const WykrywaniePremiiReki& wykryj,
              KKonsola* konsola, ListyAnalizy listy, const Dolaczany* zPamieci) {
    Tryb tryb{};
    tryb.czySlad = konsola && konsola->CzyZapisuje();
    tryb.wszystkie =
        listy == ListyAnalizy::wszystkie || tryb.czySlad || (listy == ListyAnalizy::doLicytacji && odrzucony < 0);
    tryb.doLicytacji = !tryb.wszystkie && listy == ListyAnalizy::doLicytacji;
    tryb.wlasny = !tryb.wszystkie && listy == ListyAnalizy::wlasnyRuch;
    if (zPamieci != nullptr) {
        const KPamiec& pamiec = PamiecAnalizy(gracz);
        const Zadeklarowane zadeklarowane = CzytajZadeklarowane(gracz, &pamiec.rodzajeUkladow);
        const bool czySpecjalne = zPamieci->kod < 0 || (pamiec.doSpecjalnych & Bit(zPamieci->kod)) != 0;
        Analiza analiza(gracz, kamienie, pamiec.wolne, *zPamieci);
        Wypelnij(gracz, analiza, zadeklarowane, kamienie, odrzucony, czyChow, wykryj, konsola, tryb, czySpecjalne);
        return;
    }
    const Zadeklarowane zadeklarowane = CzytajZadeklarowane(gracz);
    Analiza analiza(gracz, kamienie, odrzucony);
    Wypelnij(gracz, analiza, zadeklarowane, kamienie, odrzucony, czyChow, wykryj, konsola, tryb, true);
}

WykrywaniePremiiReki WykrywanieZasad(TypMahjonga typ) {
    return [typ](std::span<const std::string_view> zadeklarowane, std::span<const std::int8_t> wolne,
                 std::uint64_t ktore) { return ZnajdzPremieSurowejReki(typ, zadeklarowane, wolne, ktore); };
}

// The analysis past the kept hand with the bonus detection of the rule set in play. Out of
// line, so that the analyses the kept hand ends take no part of its cost (see
// WlasnyBezMahjonga for the figure).
[[gnu::noinline]] void AnalizujWedlugZasad(KGracz& gracz, const KKamienie& kamienie, const KUstawienia& ustawienia,
                                           int odrzucony, bool czyChow, KKonsola* konsola, ListyAnalizy listy,
                                           const Dolaczany* zPamieci) {
    // The detection of each known rule set is made once: an analysis runs at every step.
    static const std::array<WykrywaniePremiiReki, 4> znane = {
        WykrywanieZasad(TypMahjonga::chinski), WykrywanieZasad(TypMahjonga::hongkong),
        WykrywanieZasad(TypMahjonga::riichi), WykrywanieZasad(TypMahjonga::japonski)};
    Analizuj(gracz, kamienie, odrzucony, czyChow, znane[IndeksZasad(ustawienia.setTypMahjonga)], konsola, listy,
             zPamieci);
}

}  // namespace

void ZnajdzMozliweUklady(KGracz& gracz, const KKamienie& kamienie, int odrzucony, bool czyChow,
                         const WykrywaniePremiiReki& wykryj, KKonsola* konsola, ListyAnalizy listy) {
    Dolaczany d;
    const ZPamieci z = SprobujZPamieci(gracz, kamienie, odrzucony, czyChow, konsola, listy, d);
    if (z == ZPamieci::gotowe) return;
    Analizuj(gracz, kamienie, odrzucony, czyChow, wykryj, konsola, listy, z == ZPamieci::czytaj ? &d : nullptr);
}

void ZnajdzMozliweUklady(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int nrGracza, int odrzucony,
                         bool czyChow, KKonsola* konsola, ListyAnalizy listy) {
    KGracz& gracz = rozgrywka.gracze.at(nrGracza);
    // the kept hand first: most bids and own turns end there, with no detection to pick
    Dolaczany d;
    const ZPamieci z = SprobujZPamieci(gracz, rozgrywka.kamienie, odrzucony, czyChow, konsola, listy, d);
    if (z == ZPamieci::gotowe) return;
    AnalizujWedlugZasad(gracz, rozgrywka.kamienie, ustawienia, odrzucony, czyChow, konsola, listy,
                        z == ZPamieci::czytaj ? &d : nullptr);
}
