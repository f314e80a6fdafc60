#include "MozliweUklady.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "Kombinacje.h"
#include "Konsola.h"
#include "Nazwy.h"
#include "RekiNietypowe.h"
#include "Uklad.h"
#include "WykrywaniePremii.h"

namespace {

constexpr int GRUPY_REKI = 5;  // four sets and a pair

// A meld as kind codes: the search works on these, texts are made only for the lists.
struct Meld {
    std::array<std::int8_t, 4> kody{-1, -1, -1, -1};
    int ile = 0;
    int typ = UKLAD_NIC;

    bool operator==(const Meld&) const = default;
    bool Zawiera(int kod) const {
        for (int i = 0; i < ile; ++i)
            if (kody[i] == kod) return true;
        return false;
    }
};

Meld Powtorzony(int kod, int ile) {
    Meld m;
    for (int i = 0; i < ile; ++i) m.kody[i] = static_cast<std::int8_t>(kod);
    m.ile = ile;
    m.typ = ile == 2 ? UKLAD_PARA : ile == 3 ? UKLAD_PUNG : UKLAD_KONG;
    return m;
}

Meld Chow(int pierwszy) {
    Meld m;
    for (int i = 0; i < 3; ++i) m.kody[i] = static_cast<std::int8_t>(pierwszy + i);
    m.ile = 3;
    m.typ = UKLAD_CHOW;
    return m;
}

// The meld's text into t; its length.
std::size_t PiszTekst(const Meld& m, std::array<char, 8>& t) {
    for (int i = 0; i < m.ile; ++i) {
        t[2 * i] = nazwyKamieni[m.kody[i]][0];
        t[2 * i + 1] = nazwyKamieni[m.kody[i]][1];
    }
    return 2 * static_cast<std::size_t>(m.ile);
}

std::string Tekst(const Meld& m) {
    std::array<char, 8> t{};
    return std::string(t.data(), PiszTekst(m, t));
}

// The declared melds of a seat, slot order, as views of its meld slots.
struct Zadeklarowane {
    std::array<std::string_view, SLOTY_UKLADOW> uklady;
    int ile = 0;

    bool empty() const { return ile == 0; }
    int size() const { return ile; }
    const std::string_view* begin() const { return uklady.data(); }
    const std::string_view* end() const { return uklady.data() + ile; }
};

// A hand of 18 slots lists at most 9 pairs, 6 pungs, 4 kongs and 3 chows per slot.
constexpr int MAKS_UKLADOW = 96;

class Analiza {
public:
    Analiza(const KGracz& gracz, const KKamienie& kamienie, int slotOdrzuconego, std::string& zestawWolnych) {
        std::array<bool, SLOTY_UKLADOW> slotWolny{};
        for (int u = 0; u < SLOTY_UKLADOW; ++u) slotWolny[u] = TypUkladu(gracz.ukladyOdkryte[u].kamienie) < 1;
        for (int i = 0; i < SLOTY_REKI; ++i) {
            const int nr = gracz.reka[i];
            if (nr < 0) continue;
            const KKamien& k = kamienie[nr];
            const int kod = k.nazwa.kod();
            if (kod < 0) continue;
            ++naRece_[kod];
            const bool wolny = k.nrUkladu < 0 || k.stan != Stan::odkr ||
                               (k.nrUkladu < SLOTY_UKLADOW ? slotWolny[k.nrUkladu] : CzyKamienWolny(gracz, kamienie, nr));
            if (wolny) {
                if (i == slotOdrzuconego) kodOdrzuconego_ = kod;
                wolneKody_[ileWolnych_++] = static_cast<std::int8_t>(kod);
                ++wolne_[kod];
                obecne_ |= std::uint64_t{1} << kod;
                zestawWolnych += nazwyKamieni[kod];
            }
        }
    }

    // A kind's pung and kong are listed at its first free tile.
    void ZnajdzPungiIKongi() {
        std::uint64_t widziane = 0;
        for (int i = 0; i < ileWolnych_; ++i) {
            const int kod = wolneKody_[i];
            if (widziane >> kod & 1u) continue;
            widziane |= std::uint64_t{1} << kod;
            if (wolne_[kod] >= 3) Dodaj(Powtorzony(kod, 3));
            if (wolne_[kod] >= 4) Dodaj(Powtorzony(kod, 4));
        }
    }

    // A kind's pair is listed at the free tile that leaves exactly two of it from there on.
    void ZnajdzPary() {
        LicznikRodzajow zostalo = wolne_;
        for (int j = 0; j < ileWolnych_; ++j) {
            const int kod = wolneKody_[j];
            if (zostalo[kod]-- == 2) Dodaj(Powtorzony(kod, 2));
        }
    }

    // Each chow is looked for from a tile numbered 7 or less with the later tiles of its suit.
    void ZnajdzChowy() {
        // numbers of each suit held from a free tile on, filled from the last one back
        std::array<unsigned, SLOTY_REKI> dalej{};
        std::array<unsigned, 3> kolory{};
        for (int k = ileWolnych_ - 1; k >= 0; --k) {
            const int kod = wolneKody_[k];
            if (!CzyKodNumerowany(kod)) continue;
            kolory[kod / 9] |= 1u << (kod % 9);
            dalej[k] = kolory[kod / 9];
        }
        for (int k = 0; k < ileWolnych_; ++k) {
            const int kod = wolneKody_[k];
            if (!CzyKodNumerowany(kod) || kod % 9 > 6) continue;
            const int kolor = kod / 9;
            const int liczba = kod % 9;
            for (int a = liczba > 2 ? liczba - 2 : 0; a <= liczba; ++a) {
                const unsigned bieg = 7u << a;
                if ((dalej[k] & bieg) != bieg) continue;
                const Meld chow = Chow(kolor * 9 + a);
                if (CzyDodacChow(chow)) Dodaj(chow);
            }
        }
        ZnajdzChowyOdrzuconego();
    }

    // A discard forms every chow it belongs to. The search above misses those whose other
    // tiles lie in earlier slots and start above 7 (K8 K9 in hand, K7 discarded); they are
    // added after the chows found there, so every other list keeps its order.
    void ZnajdzChowyOdrzuconego() {
        const int kod = kodOdrzuconego_;
        if (!CzyKodNumerowany(kod)) return;
        const int kolor = kod / 9;
        const int liczba = kod % 9;
        for (int a = liczba - 2; a <= liczba; ++a) {
            if (a < 0 || a > 6) continue;
            const Meld chow = Chow(kolor * 9 + a);
            const int p = chow.kody[0];
            if (wolne_[p] > 0 && wolne_[p + 1] > 0 && wolne_[p + 2] > 0) DodajJesliBrak(chow);
        }
    }

    // Whether the free tiles split into one pair and the given number of sets (chows, pungs
    // or kongs): every winning hand the searches below can find is such a split, so a hand
    // that has none skips them.
    bool CzyMoznaRozlozyc(int zestawy) const {
        if (zestawy < 0 || ileWolnych_ < 2 + 3 * zestawy || ileWolnych_ > 2 + 4 * zestawy) return false;
        LicznikRodzajow reszta = wolne_;
        for (std::uint64_t b = obecne_; b != 0; b &= b - 1) {
            const int p = std::countr_zero(b);
            if (reszta[p] < 2) continue;
            reszta[p] -= 2;
            const bool jest = CzySameZestawy(reszta, 0, zestawy);
            reszta[p] += 2;
            if (jest) return true;
        }
        return false;
    }

    void ZnajdzMahjongi(const Zadeklarowane& zadeklarowane, std::vector<std::string>& wynik) const {
        std::array<int, MAKS_UKLADOW> pary{}, zestawy{};
        int ilePar = 0, ileZestawow = 0;
        for (int i = 0; i < ile_; ++i) {
            if (uklady_[i].typ == UKLAD_PARA) pary[ilePar++] = i;
            else zestawy[ileZestawow++] = i;
        }

        const int g = GRUPY_REKI - zadeklarowane.size();
        const int n = ile_;
        std::array<int, GRUPY_REKI> kandydat{};
        auto sprawdz = [&](int ile) {
            const std::span<const int> k(kandydat.data(), static_cast<std::size_t>(ile));
            if (CzyPokrywaZakryte(k)) wynik.push_back(TekstMahjonga(k, zadeklarowane));
        };

        if (g == n && ilePar == 1) {
            for (int i = 0; i < n; ++i) kandydat[i] = i;
            sprawdz(n);
            return;
        }
        if (n <= g || ilePar == 0) return;
        if (g == 1) {
            for (int p = 0; p < ilePar; ++p) {
                kandydat[0] = pary[p];
                sprawdz(1);
            }
        } else if (g == 2) {
            // Every pair with every single set, so that a pair and a chow are found too.
            for (int p = 0; p < ilePar; ++p)
                for (int m = 0; m < ileZestawow; ++m) {
                    kandydat[0] = pary[p];
                    kandydat[1] = zestawy[m];
                    sprawdz(2);
                }
        } else if (g >= 3) {
            std::array<int, GRUPY_REKI> bufor{};
            const std::span<int> indeksy(bufor.data(), static_cast<std::size_t>(g - 1));
            for (int p = 0; p < ilePar; ++p) {
                PierwszaKombinacja(indeksy);
                do {
                    bool zPara = false;
                    for (int i : indeksy) zPara = zPara || uklady_[i].typ == UKLAD_PARA;
                    if (zPara) continue;
                    kandydat[0] = pary[p];
                    for (int i = 0; i < g - 1; ++i) kandydat[i + 1] = indeksy[i];
                    sprawdz(g);
                } while (NastepnaKombinacja(indeksy, n));
            }
        }
    }

    // The listed melds repeat a chow only when each of its kinds is held exactly as often,
    // so a hand such as K1K1 K1K2K3 K1K2K3 ... has no candidate made of them. When the
    // search above found no standard hand, the free tiles are split directly: each pair
    // kind upwards, then sets from the lowest kind left, a pung before a chow.
    void ZnajdzRozklady(const Zadeklarowane& zadeklarowane, std::vector<std::string>& wynik) const {
        const int zestawy = GRUPY_REKI - 1 - zadeklarowane.size();
        if (zestawy < 0 || ileWolnych_ != 2 + 3 * zestawy) return;
        LicznikRodzajow reszta = wolne_;
        std::vector<Meld> rozklad;
        for (int p = 0; p < LICZBA_RODZAJOW; ++p) {
            if (reszta[p] < 2) continue;
            reszta[p] -= 2;
            rozklad.assign(1, Powtorzony(p, 2));
            Rozloz(reszta, rozklad, zadeklarowane, wynik);
            reszta[p] += 2;
        }
    }

    int Ile() const { return ile_; }
    const Meld& Uklad(int i) const { return uklady_[i]; }
    const LicznikRodzajow& Wolne() const { return wolne_; }
    int IleWolnych() const { return ileWolnych_; }
    std::span<const std::int8_t> WolneKody() const { return {wolneKody_.data(), static_cast<std::size_t>(ileWolnych_)}; }

private:
    void Dodaj(const Meld& m) { uklady_[ile_++] = m; }
    void DodajJesliBrak(const Meld& m) {
        for (int i = 0; i < ile_; ++i)
            if (uklady_[i] == m) return;
        Dodaj(m);
    }

    // A chow already listed c times is listed again only when each of its kinds is held
    // exactly c + 1 times in the whole hand (a repeated chow, not a longer run).
    bool CzyDodacChow(const Meld& chow) const {
        int c = 0;
        for (int i = 0; i < ile_; ++i)
            if (uklady_[i] == chow) ++c;
        if (c == 0) return true;
        for (int i = 0; i < 3; ++i)
            if (naRece_[chow.kody[i]] != c + 1) return false;
        return true;
    }

    // The candidate's melds are exactly the free tiles: every kind of it takes a free tile
    // and no free tile is left over.
    bool CzyPokrywaZakryte(std::span<const int> kandydat) const {
        int ile = 0;
        for (int i : kandydat) ile += uklady_[i].ile;
        if (ile != ileWolnych_) return false;
        LicznikRodzajow reszta = wolne_;
        for (int i : kandydat) {
            const Meld& m = uklady_[i];
            for (int j = 0; j < m.ile; ++j)
                if (--reszta[m.kody[j]] < 0) return false;
        }
        return true;
    }

    // Whether the tiles left, from kind od on, are exactly ile sets; the lowest kind held
    // starts a pung, a kong or a chow.
    static bool CzySameZestawy(LicznikRodzajow& reszta, int od, int ile) {
        int i = od;
        while (i < LICZBA_RODZAJOW && reszta[i] == 0) ++i;
        if (i == LICZBA_RODZAJOW) return ile == 0;
        if (ile == 0) return false;
        for (int razy : {3, 4}) {
            if (reszta[i] < razy) break;
            reszta[i] -= razy;
            const bool jest = CzySameZestawy(reszta, i, ile - 1);
            reszta[i] += razy;
            if (jest) return true;
        }
        if (!CzyKodNumerowany(i) || i % 9 > 6 || reszta[i + 1] == 0 || reszta[i + 2] == 0) return false;
        --reszta[i], --reszta[i + 1], --reszta[i + 2];
        const bool jest = CzySameZestawy(reszta, i, ile - 1);
        ++reszta[i], ++reszta[i + 1], ++reszta[i + 2];
        return jest;
    }

    static void Rozloz(LicznikRodzajow& reszta, std::vector<Meld>& rozklad,
                       const Zadeklarowane& zadeklarowane, std::vector<std::string>& wynik) {
        int i = 0;
        while (i < LICZBA_RODZAJOW && reszta[i] == 0) ++i;
        if (i == LICZBA_RODZAJOW) {
            std::string t;
            for (const auto& m : rozklad) {
                if (!t.empty()) t += ' ';
                t += Tekst(m);
            }
            for (const auto& d : zadeklarowane) {
                t += ' ';
                t += d;
            }
            wynik.push_back(t);
            return;
        }
        if (reszta[i] >= 3) {
            reszta[i] -= 3;
            rozklad.push_back(Powtorzony(i, 3));
            Rozloz(reszta, rozklad, zadeklarowane, wynik);
            rozklad.pop_back();
            reszta[i] += 3;
        }
        if (CzyKodNumerowany(i) && i % 9 <= 6 && reszta[i + 1] > 0 && reszta[i + 2] > 0) {
            --reszta[i], --reszta[i + 1], --reszta[i + 2];
            rozklad.push_back(Chow(i));
            Rozloz(reszta, rozklad, zadeklarowane, wynik);
            rozklad.pop_back();
            ++reszta[i], ++reszta[i + 1], ++reszta[i + 2];
        }
    }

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

    int kodOdrzuconego_ = -1;  // the discard's kind when it takes part
    // the free tiles' kinds in slot order, and by kind
    std::array<std::int8_t, SLOTY_REKI> wolneKody_{};
    int ileWolnych_ = 0;
    LicznikRodzajow naRece_{};
    LicznikRodzajow wolne_{};
    std::uint64_t obecne_ = 0;  // bit k: a free tile of kind k
    std::array<Meld, MAKS_UKLADOW> uklady_;
    int ile_ = 0;
};

std::vector<std::string>* ListaTypu(KGracz& g, int typ) {
    switch (typ) {
    case UKLAD_CHOW: return &g.mozliweChowy;
    case UKLAD_PARA: return &g.mozliwePary;
    case UKLAD_PUNG: return &g.mozliwePungi;
    case UKLAD_KONG: return &g.mozliweKongi;
    default: return nullptr;
    }
}

void WyczyscListyZgloszen(KGracz& g) {
    g.mozliwePary.clear();
    g.mozliweChowy.clear();
    g.mozliwePungi.clear();
    g.mozliweKongi.clear();
}

}  // namespace

bool CzyKamienWolny(const KGracz& gracz, const KKamienie& kamienie, int nr) {
    const KKamien& k = kamienie.at(nr);
    if (k.nrUkladu < 0 || k.stan != Stan::odkr) return true;
    assert(k.nrUkladu < SLOTY_UKLADOW);
    return TypUkladu(gracz.ukladyOdkryte.at(k.nrUkladu).kamienie) < 1;
}

bool CzyUkladDozwolony(std::string_view uklad, bool czyChow) {
    const int typ = TypUkladu(uklad);
    if (typ == UKLAD_NIC) return false;
    if (typ == UKLAD_CHOW) return czyChow;
    return true;
}

void ZnajdzMozliweUklady(KGracz& gracz, const KKamienie& kamienie, int odrzucony, bool czyChow,
                         const WykrywaniePremiiReki& wykryj, KKonsola* konsola) {
    const int slotOdrzuconego = odrzucony >= 0 ? gracz.DodajKamienReka(odrzucony) : -1;

    Zadeklarowane zadeklarowane;
    for (const auto& u : gracz.ukladyOdkryte)
        if (!u.kamienie.empty()) zadeklarowane.uklady[zadeklarowane.ile++] = u.kamienie;

    // The raw hand goes to the bonus detection, which recognises the special hands; its text
    // is the winning hand's when it is one. The text is rebuilt for every analysis; its
    // buffer is kept, so that this step of every seat's every turn does not allocate.
    thread_local std::string zestaw;
    zestaw.clear();
    for (const auto d : zadeklarowane) {
        zestaw += d;
        zestaw += ' ';
    }

    Analiza analiza(gracz, kamienie, slotOdrzuconego, zestaw);
    analiza.ZnajdzPungiIKongi();
    analiza.ZnajdzPary();
    analiza.ZnajdzChowy();
    gracz.mozliweUklady.clear();
    for (int i = 0; i < analiza.Ile(); ++i) {
        std::array<char, 8> t{};
        const std::size_t n = PiszTekst(analiza.Uklad(i), t);
        gracz.mozliweUklady.emplace_back(t.data(), n);
    }

    if (konsola && konsola->CzyZapisuje()) {
        konsola->Dodaj(Kanal::Memo1, "Gracz: " + gracz.strona);
        for (const auto& u : gracz.mozliweUklady) konsola->Dodaj(Kanal::Memo1, u);
    }

    const std::uint64_t specjalne =
        wykryj({zadeklarowane.begin(), zadeklarowane.end()}, analiza.WolneKody(), elementyRekSpecjalnych);

    gracz.mozliweMahjongi.clear();
    if (CzyRekaSpecjalna(specjalne, analiza.Wolne(), {zadeklarowane.begin(), zadeklarowane.end()})) {
        while (!zestaw.empty() && zestaw.back() == ' ') zestaw.pop_back();
        gracz.mozliweMahjongi.push_back(zestaw);
    }
    if (analiza.CzyMoznaRozlozyc(GRUPY_REKI - 1 - zadeklarowane.size())) {
        const std::size_t specjalnych = gracz.mozliweMahjongi.size();
        analiza.ZnajdzMahjongi(zadeklarowane, gracz.mozliweMahjongi);
        if (gracz.mozliweMahjongi.size() == specjalnych)
            analiza.ZnajdzRozklady(zadeklarowane, gracz.mozliweMahjongi);
    }

    WyczyscListyZgloszen(gracz);
    const int kodOdrzuconego = odrzucony >= 0 ? kamienie.at(odrzucony).nazwa.kod() : -1;
    if (gracz.riichi.empty()) {
        for (int i = 0; i < analiza.Ile(); ++i) {
            const Meld& m = analiza.Uklad(i);
            if (odrzucony >= 0 && !m.Zawiera(kodOdrzuconego)) continue;
            if (m.typ == UKLAD_CHOW && !czyChow) continue;
            if (auto* lista = ListaTypu(gracz, m.typ)) lista->push_back(gracz.mozliweUklady[i]);
        }
    }

    if (slotOdrzuconego >= 0) gracz.reka[slotOdrzuconego] = -1;
}

void ZnajdzMozliweUklady(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int nrGracza, int odrzucony,
                         bool czyChow, KKonsola* konsola) {
    const int typ = IndexTypuMahjonga(ustawienia.setTypMahjonga);
    const auto wykryj = [typ](std::span<const std::string_view> zadeklarowane, std::span<const std::int8_t> wolne,
                              std::uint64_t ktore) {
        return ZnajdzPremieSurowejReki(typ, zadeklarowane, wolne, ktore);
    };
    ZnajdzMozliweUklady(rozgrywka.gracze.at(nrGracza), rozgrywka.kamienie, odrzucony, czyChow, wykryj, konsola);
}
