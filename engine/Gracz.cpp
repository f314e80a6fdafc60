#include "engine/Gracz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <stdexcept>

#include "engine/KodyKamieni.h"

int KGracz::DodajKamienReka(int nrKamienia) {
    // std::find walks four slots per step: the first gap is usually far in
    const auto wolny = std::find(reka.begin(), reka.end(), -1);
    if (wolny == reka.end()) return -1;
    *wolny = nrKamienia;
    return static_cast<int>(wolny - reka.begin());
}

int KGracz::LiczZakryte(const KKamienie& kamienie) const {
    int n = 0;
    for (int nr : reka) {
        if (nr < 0) continue;
        const KStan s = kamienie.at(nr).stan;
        if (s == Stan::zakr || s == Stan::odrz) ++n;
    }
    return n;
}

int KGracz::NumerKamieniaNaRece(int index) const {
    if (index < 0) return -1;  // -1 marks an empty slot, not a tile
    for (int i = 0; i < SLOTY_REKI; ++i)
        if (reka[i] == index) return i;
    return -1;
}

void KGracz::ZnajdzNumeryOdkrytegoUkladu(const KKamienie& kamienie, int nrUkladu,
                                         std::vector<std::string>& list) const {
    list.clear();
    for (int nr : reka) {
        if (nr < 0) continue;
        const KKamien& k = kamienie.at(nr);
        if (k.nrUkladu == nrUkladu && k.gracz == numer) list.push_back(std::to_string(nr));
    }
}

std::string KGracz::ZnajdzKamienieDoUlepszaniaKongow(const KKamienie& kamienie) const {
    std::array<bool, LICZBA_RODZAJOW> mamPunga{};
    for (const auto& u : ukladyOdkryte) {
        if (TypUkladu(u.kamienie) != UKLAD_PUNG) continue;
        const int kod = KodKamienia(KamienUkladu(u.kamienie, 1));
        if (kod >= 0) mamPunga[kod] = true;
    }
    std::string wynik;
    for (int nr : reka) {
        if (nr < 0) continue;
        const KKamien& k = kamienie.at(nr);
        if (k.stan == Stan::zakr && !k.nazwa.empty() && mamPunga[k.nazwa.kod()]) wynik += k.nazwa.tekst();
    }
    return wynik;
}

namespace {
// A tile's sort group by its state: concealed tiles first, then exposed ones; a tile in any
// other state has a group below zero and leaves the hand.
constexpr int RZEDY_STANOW = 256;  // any value a state byte may hold
constexpr std::array<std::int8_t, RZEDY_STANOW> grupyStanow = [] {
    std::array<std::int8_t, RZEDY_STANOW> g{};
    g.fill(-LICZBA_RODZAJOW);
    g[static_cast<int>(Stan::zakr)] = 0;
    g[static_cast<int>(Stan::odkr)] = LICZBA_RODZAJOW;
    return g;
}();

// The key of a tile: its group and kind, from 1 up; 0 when the tile leaves the hand.
std::uint8_t KluczKamienia(const KKamien& k) {
    const int grupa = grupyStanow[static_cast<std::uint8_t>(k.stan.stan())];
    const int kod = k.nazwa.kod();
    if ((grupa | kod) < 0) return 0;  // another state, or no kind
    return static_cast<std::uint8_t>(grupa + kod + 1);
}

using KWpis = KUlozenieReki::KWpis;
static_assert(offsetof(KKamien, stan) == 0 && offsetof(KKamien, nazwa) == 1);
static_assert(offsetof(KWpis, stan) == 0 && offsetof(KWpis, nazwa) == 1);

// A tile's state and kind, the two bytes its sort key is made of, as one number; a sort
// entry holds them in the same places.
std::uint32_t StanIRodzaj(const KKamien& k) { return SlowoKamienia(k) & maskaStanuIRodzaju; }
std::uint32_t StanIRodzaj(const KWpis& w) { return std::bit_cast<std::uint32_t>(w) & maskaStanuIRodzaju; }

static_assert(LICZBA_KAMIENI <= 256, "a tile number is kept in one byte");

// How the hand stands against the kept sort of N tiles: -1 when its slots 0..N-1 hold the
// kept tiles with the state and kind they had, the one such slot whose tile's state or
// kind has changed, or -2 for anything else (another tile in one of those slots, more
// tiles changed, or a tile in a slot past N, which the first free slot N may hold). A
// fixed run of compares, without a loop: this runs at every sort.
template <std::size_t N, std::size_t... I, std::size_t... J>
int PorownajZUlozeniem(const int* reka, const KKamien* kamienie, const KWpis* wpisy, std::index_sequence<I...>,
                       std::index_sequence<J...>) {
    if (!((reka[N + 1 + J] == -1) && ...)) return -2;
    int zmieniony = -1;
    [[maybe_unused]] const auto sprawdz = [&](std::size_t i) {
        const unsigned nr = wpisy[i].nr;
        if (static_cast<unsigned>(reka[i]) != nr) return false;
        if (StanIRodzaj(kamienie[nr]) != StanIRodzaj(wpisy[i])) [[unlikely]] {
            if (zmieniony >= 0) return false;
            zmieniony = static_cast<int>(i);
        }
        return true;
    };
    return (sprawdz(I) && ...) ? zmieniony : -2;
}

// PorownajZUlozeniem for each number of sorted tiles 0..SLOTY_REKI.
using FPorownania = int (*)(const int*, const KKamien*, const KWpis*);
template <std::size_t... N>
constexpr std::array<FPorownania, sizeof...(N)> TablicaPorownan(std::index_sequence<N...>) {
    return {[](const int* reka, const KKamien* kamienie, const KWpis* wpisy) {
        constexpr std::size_t zaNim = N + 1 < SLOTY_REKI ? SLOTY_REKI - N - 1 : 0;
        return PorownajZUlozeniem<N>(reka, kamienie, wpisy, std::make_index_sequence<N>{},
                                     std::make_index_sequence<zaNim>{});
    }...};
}
constexpr auto porownajZUlozeniem = TablicaPorownan(std::make_index_sequence<SLOTY_REKI + 1>{});
}  // namespace

void KGracz::UstawRekeKorzystnie(const KKamienie& kamienie) {
    // Concealed tiles by kind, then exposed tiles by kind; within a kind the old slot order.
    // Nearly every sort in play follows one tile drawn or one tile discarded since the last
    // one. The last sort's result is kept with the state and kind each of its tiles had
    // then, which is all the sort reads of a tile; the slots and those two bytes of each
    // tile are compared with it in full, so a change made anywhere else (a claim, a kong, a
    // loaded game, a new deal, another record's tiles) is seen, and only a hand that
    // differs from it by that one tile is sorted by inserting or removing it.
    if (!UlozPoJednejZmianie(kamienie)) UlozOdNowa(kamienie);
}

bool KGracz::UlozPoJednejZmianie(const KKamienie& kamienie) {
    KUlozenieReki& u = pamieci.ulozenie;
    const int m = u.ile;  // slots 0..m-1 held the sorted tiles, the rest were empty
    // The slots: all as they were, or a tile in slot m, the first one that was empty; the
    // state and kind of the tiles of slots 0..m-1, from which their keys come: all as they
    // were, or one that changed.
    const int zmieniony = porownajZUlozeniem[static_cast<unsigned>(m)](reka.data(), kamienie.data(), u.wpisy.data());
    if (zmieniony == -2) return false;
    const int nowy = m < SLOTY_REKI ? reka[m] : -1;
    if (nowy < -1 || nowy >= LICZBA_KAMIENI) return false;  // the full sort drops or refuses it
    if (zmieniony >= 0) {
        // One tile changed: only its leaving the hand is done here. The others keep their
        // keys, which are in order, so the sorted hand is the old one without it.
        if (nowy >= 0 || KluczKamienia(kamienie[static_cast<unsigned>(reka[zmieniony])]) != 0) return false;
        for (int i = zmieniony; i + 1 < m; ++i) {
            reka[i] = reka[i + 1];
            u.wpisy[i] = u.wpisy[i + 1];
        }
        reka[m - 1] = -1;
        u.ile = m - 1;
        return true;
    }
    if (nowy < 0) return true;  // nothing changed: the hand is sorted
    // One tile drawn: it goes after every tile of a key up to its own, being in the last slot.
    const KKamien& k = kamienie[static_cast<unsigned>(nowy)];
    const std::uint8_t klucz = KluczKamienia(k);
    if (klucz == 0) {
        reka[m] = -1;  // a tile that leaves the hand at once
        return true;
    }
    int p = m;
    for (; p > 0 && u.wpisy[p - 1].klucz > klucz; --p) {
        reka[p] = reka[p - 1];
        u.wpisy[p] = u.wpisy[p - 1];
    }
    reka[p] = nowy;
    u.wpisy[p] = {k.stan, k.nazwa, klucz, static_cast<std::uint8_t>(nowy)};
    u.ile = m + 1;
    return true;
}

void KGracz::UlozOdNowa(const KKamienie& kamienie) {
    // A tile that stays gets a key, its group and kind, from 1 up, and an entry of the kept
    // sort; the entries are sorted by insertion as the hand is read, and an entry moves
    // only past entries of a greater key, so the old slot order holds within a key. A hand
    // is mostly in order already (after a claim or a kong only the exposed tiles move), so
    // most entries only compare with the last one. The entry of key 0 in front stops an
    // entry moving down without a count. The hand is written only once all of it has been
    // read, so a bad tile number changes nothing.
    std::array<KWpis, SLOTY_REKI + 1> wpisy{};
    std::size_t ile = 0;
    for (const int nr : reka) {
        const auto n = static_cast<unsigned>(nr);
        if (n >= LICZBA_KAMIENI) {
            if (nr < 0) continue;
            throw std::out_of_range("numer kamienia poza zestawem: " + std::to_string(nr));
        }
        const KKamien& k = kamienie[n];
        const std::uint8_t klucz = KluczKamienia(k);
        if (klucz == 0) continue;
        std::size_t j = ++ile;
        if (wpisy[j - 1].klucz > klucz) [[unlikely]] {
            do {
                wpisy[j] = wpisy[j - 1];
                --j;
            } while (wpisy[j - 1].klucz > klucz);
        }
        wpisy[j] = {k.stan, k.nazwa, klucz, static_cast<std::uint8_t>(n)};
    }
    KUlozenieReki& u = pamieci.ulozenie;
    std::copy(wpisy.begin() + 1, wpisy.end(), u.wpisy.begin());
    u.ile = static_cast<int>(ile);
    reka.fill(-1);
    for (std::size_t i = 0; i < ile; ++i) reka[i] = u.wpisy[i].nr;
}

int KGracz::PierwszyWolnyUklad() const {
    for (int i = 0; i < SLOTY_UKLADOW; ++i)
        if (ukladyOdkryte[i].kamienie.empty()) return i;
    return -1;
}

void KGracz::OdkryjRodzaj(KKamienie& kamienie, KRodzaj rodzaj, int nrUkladu) const {
    if (rodzaj.empty()) return;
    for (int nr : reka) {
        if (nr < 0) continue;
        KKamien& k = kamienie.at(nr);
        if (k.stan == Stan::zakr && k.nazwa == rodzaj) {
            k.stan = Stan::odkr;
            k.nrUkladu = nrUkladu;
            return;
        }
    }
}

bool KGracz::PokazZakrytyUklad(KKamienie& kamienie, std::string_view uklad, bool czySelfKong, bool czyUlepszanie) {
    if (czyUlepszanie && !uklad.empty()) {
        const KRodzaj k(KamienUkladu(uklad, 1));
        if (k.empty()) return false;
        for (int s = 0; s < SLOTY_UKLADOW; ++s) {
            auto& u = ukladyOdkryte[s];
            if (TypUkladu(u.kamienie) == UKLAD_PUNG && KamienUkladu(u.kamienie, 1) == k.tekst()) {
                u.kamienie += k.tekst();
                OdkryjRodzaj(kamienie, k, s);
                return true;
            }
        }
        return false;  // no pung of that kind to upgrade
    }

    const bool czyMahjong = TypUkladu(uklad) == UKLAD_MAHJONG;
    if (!czyMahjong) {
        // one meld, into the first free slot
        const int wolny = PierwszyWolnyUklad();
        if (wolny >= 0) {
            ukladyOdkryte[wolny].kamienie = std::string(uklad);
            ukladyOdkryte[wolny].typ = czySelfKong ? Stan::zakr : Stan::odkr;
        }
        OdkryjUklad(kamienie, uklad, wolny >= 0 ? wolny : 0);
        return true;
    }
    std::vector<std::string_view> uklady;
    {
        const auto it = std::find(mozliweMahjongi.begin(), mozliweMahjongi.end(), uklad);
        if (it == mozliweMahjongi.end()) return false;
        std::string_view reszta = uklad;
        while (!reszta.empty()) {
            const auto spacja = reszta.find(' ');
            const auto czesc = reszta.substr(0, spacja);
            if (!czesc.empty()) uklady.push_back(czesc);
            if (spacja == std::string_view::npos) break;
            reszta.remove_prefix(spacja + 1);
        }
    }

    // A winning hand repeats the melds declared before it. Each declared meld is matched
    // once, with its last occurrence in the text (a standard hand lists the declared melds
    // last, a special hand first), and stays in its own slot: no concealed copy of it.
    std::vector<bool> pomin(uklady.size(), false);
    for (const auto& slot : ukladyOdkryte) {
        if (slot.kamienie.empty()) continue;
        for (std::size_t i = uklady.size(); i-- > 0;) {
            if (!pomin[i] && uklady[i] == slot.kamienie) {
                pomin[i] = true;
                break;
            }
        }
    }

    int biezacy = 0;
    for (std::size_t i = 0; i < uklady.size(); ++i) {
        if (pomin[i]) continue;
        const std::string_view meld = uklady[i];
        const int wolny = PierwszyWolnyUklad();
        if (wolny >= 0) {
            ukladyOdkryte[wolny].kamienie = std::string(meld);
            biezacy = wolny;
        }
        OdkryjUklad(kamienie, meld, biezacy);
    }
    return true;
}

void KGracz::OdkryjUklad(KKamienie& kamienie, std::string_view meld, int nrUkladu) const {
    // The meld's tiles taken one at a time would each expose the first concealed tile of
    // their kind in slot order. So the tiles each kind takes are counted first, and one
    // pass over the hand exposes the first that many concealed tiles of each kind; it ends
    // where the last of them is found, as the searches one at a time would. Whether a tile
    // is taken is worked out and written without a branch: it is a new pattern each claim.
    constexpr std::size_t ZADEN = 63;  // the count of "no kind", always 0
    static_assert(LICZBA_RODZAJOW <= ZADEN && kodObcy <= ZADEN);
    std::array<std::uint8_t, ZADEN + 1> ile{};
    int reszta = 0;
    for (std::size_t i = 0; i + 1 < meld.size(); i += 2) {
        const KodRodzaju kod = KodKamieniaZ(meld[i], meld[i + 1]);
        if (kod == kodObcy) continue;
        ++ile[static_cast<std::size_t>(kod)];
        ++reszta;
    }
    for (std::size_t i = 0; i < SLOTY_REKI && reszta > 0; ++i) {
        const int nr = reka[i];
        if (nr < 0) continue;
        KKamien& k = kamienie.at(static_cast<std::size_t>(nr));
        std::uint8_t& zostalo = ile[static_cast<std::size_t>(k.nazwa.kod()) & ZADEN];
        const bool bierze = (k.stan == Stan::zakr) & (zostalo != 0);
        zostalo = static_cast<std::uint8_t>(zostalo - bierze);
        reszta -= bierze;
        k.stan = bierze ? KStan(Stan::odkr) : k.stan;
        k.nrUkladu = bierze ? static_cast<std::int8_t>(nrUkladu) : k.nrUkladu;
    }
}
