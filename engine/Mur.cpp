// The wall operations of KRozdanie: giving, setting aside and drawing tiles.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Nazwy.h"
#include "Rozdanie.h"

namespace {

// Two tiles side by side read as one 8-byte word: the mask keeps their state bytes, and
// the state bytes of two wall tiles are wMurze. Both come from the tile's own layout.
constexpr std::uint64_t SlowoDwoch(KStan stan) {
    const KKamien k{stan, KRodzaj::ZKodu(0), 0, 0};
    return std::bit_cast<std::uint64_t>(std::array<KKamien, 2>{k, k});
}
constexpr std::uint64_t maskaStanow = SlowoDwoch(static_cast<Stan>(0xFF));
constexpr std::uint64_t dwaWMurze = SlowoDwoch(Stan::mur);

std::uint64_t Slowo(const KKamien* k) {
    std::uint64_t slowo;
    std::memcpy(&slowo, k, sizeof slowo);
    return slowo;
}

// Whether the tiles k[0..n) are all in the wall, n = 2 * (number of pairs I) + reszta: a
// fixed run of compares, two tiles at a time, without a branch per tile.
template <std::size_t reszta, std::size_t... I>
bool WszystkieWMurze(const KKamien* k, std::index_sequence<I...>) {
    const std::uint64_t rozne = (((Slowo(k + 2 * I) & maskaStanow) ^ dwaWMurze) | ... | 0);
    if constexpr (reszta == 0) return rozne == 0;
    else return rozne == 0 && k[2 * sizeof...(I)].stan == Stan::mur;
}

// Whether the threshold + 1 tiles from k on are in the wall, for rule set R.
template <int R>
bool CzoloWMurze(const KKamien* k) {
    constexpr std::size_t n = progMuru[R] + 1;
    return WszystkieWMurze<n % 2>(k, std::make_index_sequence<n / 2>{});
}

// The same for rule set r 0..3, each run inline: no call, so no registers saved around it.
bool CzoloWMurze(int r, const KKamien* k) {
    static_assert(progMuru.size() == 4);
    switch (r) {
    case 0: return CzoloWMurze<0>(k);
    case 1: return CzoloWMurze<1>(k);
    case 2: return CzoloWMurze<2>(k);
    default: return CzoloWMurze<3>(k);
    }
}

// Whether at most prog tiles are in the wall, counted from start on: two plain runs (start
// to the end, then the beginning) instead of wrapping the index at each tile. Out of line,
// so that the check at the front, which nearly always settles it, saves no registers.
[[gnu::noinline]] bool CzyNajwyzejProg(const KKamienie& kamienie, int start, int prog) {
    int wMurze = 0;
    for (int nr = start; nr < LICZBA_KAMIENI; ++nr)
        if (kamienie[nr].stan == Stan::mur && ++wMurze > prog) return false;
    for (int nr = 0; nr < start; ++nr)
        if (kamienie[nr].stan == Stan::mur && ++wMurze > prog) return false;
    return true;
}

}  // namespace

bool KRozdanie::CzyKoniecMuru() const {
    // The same as LiczKamienieMuru() <= prog, but it stops at the first tile past the
    // threshold; the search starts at the front of the wall, where they lie.
    const int r = IndeksZasad(ustawienia_);
    const int prog = progMuru[r];
    const KKamienie& kamienie = rozgrywka_.kamienie;
    const int start = rozgrywka_.wyrwaLewa >= 0 && rozgrywka_.wyrwaLewa < LICZBA_KAMIENI ? rozgrywka_.wyrwaLewa : 0;
    // Every step asks this. In play the prog + 1 tiles from the front are all in the wall,
    // which settles it at once; a rule set's threshold is known, so they are a fixed run.
    if (start + prog < LICZBA_KAMIENI && CzoloWMurze(r, &kamienie[start])) return false;
    return CzyNajwyzejProg(kamienie, start, prog);
}

int KRozdanie::DajKamienGraczowi(int gracz, int nr) {
    KKamien& k = rozgrywka_.kamienie.at(nr);
    const int slot = rozgrywka_.gracze.at(gracz).DodajKamienReka(nr);
    if (slot < 0) return -1;  // a full hand: the tile stays where it was
    k.stan = Stan::zakr;
    k.gracz = gracz;
    return slot;
}

void KRozdanie::OdlozPremiowy(int gracz, int nr) {
    KKamien& k = rozgrywka_.kamienie.at(nr);
    for (int& p : rozgrywka_.gracze.at(gracz).premiowe) {
        if (p == -1) {
            p = nr;
            break;
        }
    }
    k.stan = Stan::prem;
    k.gracz = gracz;
}

int KRozdanie::DobierzZTylu(int gracz, int slot) {
    KRozgrywka& r = rozgrywka_;
    int& miejsce = r.gracze.at(gracz).reka.at(slot);
    if (r.kamienie[r.wyrwaPrawa].stan != Stan::mur || CzyKoniecMuru()) return -1;
    OdlozPremiowy(gracz, miejsce);
    miejsce = r.wyrwaPrawa;
    KKamien& k = r.kamienie[miejsce];
    k.stan = Stan::zakr;
    k.gracz = gracz;
    konsola_.Dodaj(Kanal::ListBox16, k.nazwa.tekst());
    r.wyrwaPrawa = NastepnaWyrwaPrawa(r.wyrwaPrawa);
    return miejsce;
}

int KRozdanie::DobierzZMuru(int gracz) {
    KRozgrywka& r = rozgrywka_;
    KGracz& g = r.gracze.at(gracz);
    const int f = r.wyrwaLewa;
    if (r.kamienie[f].stan != Stan::mur || CzyKoniecMuru()) {
        r.stan = "gulasz";  // nothing left to draw: a drawn hand
        return -1;
    }
    const int slot = DajKamienGraczowi(gracz, f);
    if (slot < 0) return -1;
    r.wyrwaLewa = (f + 1) % LICZBA_KAMIENI;
    konsola_.Dodaj(Kanal::ListBox16, r.kamienie[f].nazwa.tekst());

    int t = f;
    while (CzyKodPremiowy(r.kamienie[t].nazwa.kod())) {
        const int zastepczy = DobierzZTylu(gracz, slot);
        if (zastepczy < 0) {
            // No replacement: the bonus tile is still set aside and the hand ends drawn,
            // rather than play going on with a bonus tile or a short hand.
            OdlozPremiowy(gracz, t);
            g.reka[slot] = -1;
            g.UstawRekeKorzystnie(r.kamienie);
            r.otrzymany = -1;
            zaznaczenie_.glOdrzucany = -1;
            r.stan = "gulasz";
            return -1;
        }
        t = zastepczy;
    }
    r.otrzymany = t;
    g.UstawRekeKorzystnie(r.kamienie);
    zaznaczenie_.glOdrzucany = t;
    return f;
}

bool KRozdanie::WymienPremiowe() {
    KRozgrywka& r = rozgrywka_;
    bool wynik = true;
    for (int gracz = 0; gracz < LICZBA_GRACZY; ++gracz) {
        for (int slot = 0; slot < SLOTY_REKI; ++slot) {
            const int nr = r.gracze[gracz].reka[slot];
            if (nr < 0) continue;
            const KKamien& k = r.kamienie[nr];
            if (k.stan != Stan::zakr || !CzyKodPremiowy(k.nazwa.kod())) continue;
            const int zastepczy = DobierzZTylu(gracz, slot);
            if (zastepczy >= 0 && CzyKodPremiowy(r.kamienie[zastepczy].nazwa.kod())) wynik = false;
        }
    }
    return wynik;
}
