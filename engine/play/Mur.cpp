// The wall operations of KRozdanie: giving, setting aside and drawing tiles.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Nazwy.h"
#include "play/Rozdanie.h"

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

// Four tiles side by side, read as one 16-byte vector; the same mask and wall pattern for
// four tiles, from the two-tile words.
using KCzworka = std::uint8_t __attribute__((vector_size(16)));
KCzworka Czworka(const KKamien* k) {
    KCzworka c;
    std::memcpy(&c, k, sizeof c);
    return c;
}
KCzworka CzworkaZeSlow(std::uint64_t slowo) {
    const std::array<std::uint64_t, 2> dwa{slowo, slowo};
    KCzworka c;
    std::memcpy(&c, dwa.data(), sizeof c);
    return c;
}
bool CzyZera(KCzworka c) {
    std::array<std::uint64_t, 2> dwa;
    std::memcpy(dwa.data(), &c, sizeof c);
    return (dwa[0] | dwa[1]) == 0;
}

// Whether the tiles k[0..n) are all in the wall: a fixed run of compares, four tiles at a
// time (two for a run of two or three), without a branch per tile. A run's last read takes
// tiles before it again where n is not a multiple of it. Each read differs from wall tiles
// only in their state bytes, so the reads are merged first and the other bytes masked off
// once.
template <std::size_t n, std::size_t... I>
bool WszystkieWMurze(const KKamien* k, std::index_sequence<I...>) {
    if constexpr (n == 0) {
        return true;
    } else if constexpr (n == 1) {
        return k->stan == Stan::mur;
    } else if constexpr (n < 4) {
        return (((Slowo(k + std::min(2 * I, n - 2)) ^ dwaWMurze) | ...) & maskaStanow) == 0;
    } else {
        const KCzworka wzor = CzworkaZeSlow(dwaWMurze);
        return CzyZera(((Czworka(k + std::min(4 * I, n - 4)) ^ wzor) | ...) & CzworkaZeSlow(maskaStanow));
    }
}

template <std::size_t n>
bool WszystkieWMurze(const KKamien* k) {
    return WszystkieWMurze<n>(k, std::make_index_sequence<n < 4 ? (n + 1) / 2 : (n + 3) / 4>{});
}

// Whether the n tiles from the front are in the wall where they run past 143 to the
// table's start: N1 at the table's end, the rest from its start.
template <std::size_t n, std::size_t N1>
bool CzoloPrzezKoniec(const KKamien* kamienie) {
    constexpr std::size_t N2 = n - N1;
    return WszystkieWMurze<N1>(kamienie + LICZBA_KAMIENI - N1) && WszystkieWMurze<N2>(kamienie);
}

// CzoloPrzezKoniec for each number of tiles 0..n-1 before the table's end.
template <std::size_t n, std::size_t... N1>
constexpr std::array<bool (*)(const KKamien*), n> TablicaPrzezKoniec(std::index_sequence<N1...>) {
    return {&CzoloPrzezKoniec<n, N1>...};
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

// The wall's end for a threshold of n - 1 with the front at start, 144 - n < start < 144,
// where the n tiles from the front run past 143. Out of line, so that the run that does not
// wrap, which is nearly every one, saves no registers for it.
template <std::size_t n>
[[gnu::noinline]] bool CzyKoniecPrzezKoniec(const KKamienie& kamienie, int start) {
    static constexpr auto przezKoniec = TablicaPrzezKoniec<n>(std::make_index_sequence<n>{});
    if (przezKoniec[static_cast<std::size_t>(LICZBA_KAMIENI - start)](kamienie.data())) return false;
    return CzyNajwyzejProg(kamienie, start, static_cast<int>(n) - 1);
}

// The wall's end for rule set R, the front at start 0..143. In play the threshold + 1 tiles
// from the front are all in the wall, which settles it at once; a rule set's threshold is
// known, so they are a fixed run, also where they wrap past 143 (a run for each place of
// the front there). Only a wall near its end is counted.
template <int R>
bool CzyKoniec(const KKamienie& kamienie, int start) {
    constexpr std::size_t n = progMuru[R] + 1;
    const std::size_t od = static_cast<std::size_t>(start);
    if constexpr (n == 1) {
        if (kamienie[od].stan == Stan::mur) return false;
    } else if (od + n <= LICZBA_KAMIENI) [[likely]] {
        if (WszystkieWMurze<n>(&kamienie[od])) return false;
    } else {
        return CzyKoniecPrzezKoniec<n>(kamienie, start);
    }
    return CzyNajwyzejProg(kamienie, start, static_cast<int>(n) - 1);
}

}  // namespace

bool KRozdanie::CzyKoniecMuru() const {
    // The same as LiczKamienieMuru() <= prog; see CzyKoniec. Every step of play asks this.
    const KKamienie& kamienie = rozgrywka_.kamienie;
    const int start = rozgrywka_.wyrwaLewa >= 0 && rozgrywka_.wyrwaLewa < LICZBA_KAMIENI ? rozgrywka_.wyrwaLewa : 0;
    // each rule set's run inline: no call, so no registers saved around it
    static_assert(progMuru.size() == 4);
    switch (IndeksZasad(ustawienia_)) {
    case 0: return CzyKoniec<0>(kamienie, start);
    case 1: return CzyKoniec<1>(kamienie, start);
    case 2: return CzyKoniec<2>(kamienie, start);
    default: return CzyKoniec<3>(kamienie, start);
    }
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
    if (CzyKoniecMuru()) {
        rozgrywka_.stan = "gulasz";  // nothing left to draw: a drawn hand
        return -1;
    }
    return DobierzPoKoncuMuru(gracz);
}

int KRozdanie::DobierzPoKoncuMuru(int gracz) {
    KRozgrywka& r = rozgrywka_;
    KGracz& g = r.gracze.at(gracz);
    const int f = r.wyrwaLewa;
    if (r.kamienie[f].stan != Stan::mur) {
        r.stan = "gulasz";  // the front tile is gone: a drawn hand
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
