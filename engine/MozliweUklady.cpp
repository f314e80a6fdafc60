#include "MozliweUklady.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "Kombinacje.h"
#include "Konsola.h"
#include "PremieGracza.h"
#include "RekiNietypowe.h"
#include "Uklad.h"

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

std::string Tekst(const Meld& m) {
    std::string t;
    for (int i = 0; i < m.ile; ++i) t += nazwyKamieni[m.kody[i]];
    return t;
}

class Analiza {
public:
    Analiza(const KGracz& gracz, const KKamienie& kamienie, int slotOdrzuconego)
        : slotOdrzuconego_(slotOdrzuconego) {
        for (int i = 0; i < SLOTY_REKI; ++i) {
            const int nr = gracz.reka[i];
            if (nr < 0) continue;
            const int kod = kamienie[nr].nazwa.kod();
            if (kod < 0) continue;
            ++naRece_[kod];
            if (CzyKamienWolny(gracz, kamienie, nr)) {
                kod_[i] = kod;
                ++wolne_[kod];
                ++ileWolnych_;
                zestawWolnych_ += nazwyKamieni[kod];
            }
        }
    }

    void ZnajdzPungiIKongi() {
        for (int i = 0; i < SLOTY_REKI; ++i) {
            if (kod_[i] < 0) continue;
            int ile = 1;
            for (int j = i + 1; j < SLOTY_REKI; ++j) {
                if (kod_[j] != kod_[i]) continue;
                ++ile;
                if (ile == 3 || ile == 4) DodajJesliBrak(Powtorzony(kod_[i], ile));
            }
        }
    }

    void ZnajdzPary() {
        for (int j = 0; j < SLOTY_REKI; ++j) {
            if (kod_[j] < 0) continue;
            int ile = 0;
            for (int i = j; i < SLOTY_REKI; ++i)
                if (kod_[i] == kod_[j]) ++ile;
            if (ile == 2) DodajJesliBrak(Powtorzony(kod_[j], 2));
        }
    }

    // Each chow is looked for from a tile numbered 7 or less with the later tiles of its suit.
    void ZnajdzChowy() {
        for (int k = 0; k < SLOTY_REKI; ++k) {
            const int kod = kod_[k];
            if (!CzyKodNumerowany(kod) || kod % 9 > 6) continue;
            const int kolor = kod / 9;
            unsigned liczby = 1u << (kod % 9);
            for (int j = k + 1; j < SLOTY_REKI; ++j)
                if (CzyKodNumerowany(kod_[j]) && kod_[j] / 9 == kolor) liczby |= 1u << (kod_[j] % 9);
            for (int a = 0; a <= 6; ++a) {
                const unsigned bieg = 7u << a;
                if ((liczby & bieg) != bieg || kod % 9 < a || kod % 9 > a + 2) continue;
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
        if (slotOdrzuconego_ < 0) return;
        const int kod = kod_[slotOdrzuconego_];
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

    void ZnajdzMahjongi(const std::vector<std::string>& zadeklarowane, std::vector<std::string>& wynik) {
        std::vector<int> pary;
        std::vector<int> zestawy;
        for (int i = 0; i < static_cast<int>(uklady_.size()); ++i)
            (uklady_[i].typ == UKLAD_PARA ? pary : zestawy).push_back(i);

        const int g = GRUPY_REKI - static_cast<int>(zadeklarowane.size());
        const int n = static_cast<int>(uklady_.size());
        std::vector<int> kandydat;
        auto sprawdz = [&] {
            if (CzyPokrywaZakryte(kandydat)) wynik.push_back(TekstMahjonga(kandydat, zadeklarowane));
        };

        if (g == n && pary.size() == 1) {
            for (int i = 0; i < n; ++i) kandydat.push_back(i);
            sprawdz();
            return;
        }
        if (n <= g || pary.empty()) return;
        if (g == 1) {
            for (int p : pary) {
                kandydat = {p};
                sprawdz();
            }
        } else if (g == 2) {
            // Every pair with every single set, so that a pair and a chow are found too.
            for (int p : pary)
                for (int m : zestawy) {
                    kandydat = {p, m};
                    sprawdz();
                }
        } else if (g >= 3) {
            std::vector<int> indeksy(static_cast<std::size_t>(g - 1));
            for (int p : pary) {
                PierwszaKombinacja(indeksy);
                do {
                    bool zPara = false;
                    for (int i : indeksy) zPara = zPara || uklady_[i].typ == UKLAD_PARA;
                    if (zPara) continue;
                    kandydat.assign(1, p);
                    kandydat.insert(kandydat.end(), indeksy.begin(), indeksy.end());
                    sprawdz();
                } while (NastepnaKombinacja(indeksy, n));
            }
        }
    }

    // The listed melds repeat a chow only when each of its kinds is held exactly as often,
    // so a hand such as K1K1 K1K2K3 K1K2K3 ... has no candidate made of them. When the
    // search above found no standard hand, the free tiles are split directly: each pair
    // kind upwards, then sets from the lowest kind left, a pung before a chow.
    void ZnajdzRozklady(const std::vector<std::string>& zadeklarowane, std::vector<std::string>& wynik) const {
        const int zestawy = GRUPY_REKI - 1 - static_cast<int>(zadeklarowane.size());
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

    const std::vector<Meld>& Uklady() const { return uklady_; }
    const std::vector<std::string>& Teksty() const { return teksty_; }
    const LicznikRodzajow& Wolne() const { return wolne_; }
    const std::string& ZestawWolnych() const { return zestawWolnych_; }
    int IleWolnych() const { return ileWolnych_; }

private:
    void Dodaj(const Meld& m) {
        uklady_.push_back(m);
        teksty_.push_back(Tekst(m));
    }
    void DodajJesliBrak(const Meld& m) {
        for (const auto& u : uklady_)
            if (u == m) return;
        Dodaj(m);
    }

    // A chow already listed c times is listed again only when each of its kinds is held
    // exactly c + 1 times in the whole hand (a repeated chow, not a longer run).
    bool CzyDodacChow(const Meld& chow) const {
        int c = 0;
        for (const auto& u : uklady_)
            if (u == chow) ++c;
        if (c == 0) return true;
        for (int i = 0; i < 3; ++i)
            if (naRece_[chow.kody[i]] != c + 1) return false;
        return true;
    }

    // The candidate's melds are exactly the free tiles: every kind of it takes a free tile
    // and no free tile is left over.
    bool CzyPokrywaZakryte(const std::vector<int>& kandydat) const {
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

    static void Rozloz(LicznikRodzajow& reszta, std::vector<Meld>& rozklad,
                       const std::vector<std::string>& zadeklarowane, std::vector<std::string>& wynik) {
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

    std::string TekstMahjonga(const std::vector<int>& kandydat,
                              const std::vector<std::string>& zadeklarowane) const {
        std::string t;
        for (int i : kandydat) {
            if (!t.empty()) t += ' ';
            t += teksty_[i];
        }
        for (const auto& d : zadeklarowane) {
            t += ' ';
            t += d;
        }
        return t;
    }

    int slotOdrzuconego_;
    std::array<int, SLOTY_REKI> kod_ = [] {
        std::array<int, SLOTY_REKI> a{};
        a.fill(-1);
        return a;
    }();
    LicznikRodzajow naRece_{};
    LicznikRodzajow wolne_{};
    int ileWolnych_ = 0;
    std::string zestawWolnych_;
    std::vector<Meld> uklady_;
    std::vector<std::string> teksty_;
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

    Analiza analiza(gracz, kamienie, slotOdrzuconego);
    analiza.ZnajdzPungiIKongi();
    analiza.ZnajdzPary();
    analiza.ZnajdzChowy();
    gracz.mozliweUklady = analiza.Teksty();

    if (konsola && konsola->CzyZapisuje()) {
        konsola->Dodaj(Kanal::Memo1, "Gracz: " + gracz.strona);
        for (const auto& u : gracz.mozliweUklady) konsola->Dodaj(Kanal::Memo1, u);
    }

    std::vector<std::string> zadeklarowane;
    gracz.ZnajdzUkladyOdkryte(zadeklarowane);

    // The raw hand goes to the bonus detection, which recognises the special hands.
    std::string zestaw;
    std::string zakryteOdkryte;
    for (const auto& d : zadeklarowane) {
        zestaw += d + ' ';
        zakryteOdkryte += "odkr ";
    }
    zestaw += analiza.ZestawWolnych();
    for (int i = 0; i < analiza.IleWolnych() / 3; ++i) zakryteOdkryte += "zakr ";
    if (analiza.IleWolnych() > 0) zakryteOdkryte += "zakr ";
    std::string premiowe;
    for (int nr : gracz.premiowe)
        if (nr >= 0) premiowe += kamienie.at(nr).nazwa.tekst();
    wykryj(gracz, zestaw, zakryteOdkryte, premiowe);

    gracz.mozliweMahjongi.clear();
    if (CzyRekaSpecjalna(gracz.mozliwePremie, analiza.Wolne(), zadeklarowane)) {
        while (!zestaw.empty() && zestaw.back() == ' ') zestaw.pop_back();
        gracz.mozliweMahjongi.push_back(zestaw);
    }
    const std::size_t specjalnych = gracz.mozliweMahjongi.size();
    analiza.ZnajdzMahjongi(zadeklarowane, gracz.mozliweMahjongi);
    if (gracz.mozliweMahjongi.size() == specjalnych) analiza.ZnajdzRozklady(zadeklarowane, gracz.mozliweMahjongi);

    WyczyscListyZgloszen(gracz);
    const int kodOdrzuconego = odrzucony >= 0 ? kamienie.at(odrzucony).nazwa.kod() : -1;
    const auto& uklady = analiza.Uklady();
    for (std::size_t i = 0; i < uklady.size(); ++i) {
        if (odrzucony >= 0 && !uklady[i].Zawiera(kodOdrzuconego)) continue;
        if (!CzyUkladDozwolony(gracz.mozliweUklady[i], czyChow)) continue;
        if (auto* lista = ListaTypu(gracz, uklady[i].typ)) lista->push_back(gracz.mozliweUklady[i]);
    }
    if (!gracz.riichi.empty()) WyczyscListyZgloszen(gracz);

    if (slotOdrzuconego >= 0) gracz.reka[slotOdrzuconego] = -1;
}

void ZnajdzMozliweUklady(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int nrGracza, int odrzucony,
                         bool czyChow, KKonsola* konsola) {
    const auto wykryj = [&](KGracz& g, const std::string& zestaw, const std::string& slowa, const std::string& premiowe) {
        ZnajdzMozliwePremie(g, rozgrywka, ustawienia, zestaw, slowa, premiowe);
    };
    ZnajdzMozliweUklady(rozgrywka.gracze.at(nrGracza), rozgrywka.kamienie, odrzucony, czyChow, wykryj, konsola);
}
