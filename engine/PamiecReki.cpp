#include "PamiecReki.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "RekiNietypowe.h"
#include "RodzajeWolnych.h"
#include "Uklad.h"

namespace {

// A tile's four bytes, as the key of the kept reading holds them.
static_assert(sizeof(KKamien) == sizeof(std::uint32_t));
std::uint32_t Zapis(const KKamien& k) {
    std::uint32_t z;
    std::memcpy(&z, &k, sizeof z);
    return z;
}

// A meld slot's text as eight bytes (its length kept beside): the texts of play have 4, 6
// or 8 characters, and none has more than 8 that the key can hold.
std::uint64_t SlowoUkladu(const std::string& u) {
    std::uint64_t s = 0;
    switch (u.size()) {
    case 0: break;
    case 4: std::memcpy(&s, u.data(), 4); break;
    case 6:
        std::memcpy(&s, u.data(), 4);
        std::memcpy(reinterpret_cast<char*>(&s) + 4, u.data() + 4, 2);
        break;
    case 8: std::memcpy(&s, u.data(), 8); break;
    default: std::memcpy(&s, u.data(), std::min<std::size_t>(u.size(), sizeof s)); break;
    }
    return s;
}

bool CzyTeSameUklady(const KPamiec& p, const KGracz& g) {
    for (int n = 0; n < SLOTY_UKLADOW; ++n) {
        const std::string& u = g.ukladyOdkryte[n].kamienie;
        if (u.size() != p.dlugosciUkladow[n]) return false;
        if (!u.empty() && SlowoUkladu(u) != p.uklady[n]) return false;
    }
    return true;
}

// Whether the kept tiles are still as they were read (their slots aside). Every slot names
// a tile (an empty one repeats a held tile), so each is checked the same way, with no loop.
template <std::size_t... I>
bool CzyTeSameKamienie(const KPamiec& p, const KKamienie& kamienie, std::index_sequence<I...>) {
    return ((Zapis(kamienie[p.indeksy[I]]) == p.zapisy[I]) && ...);
}
bool CzyTeSameKamienie(const KPamiec& p, const KKamienie& kamienie) {
    return CzyTeSameKamienie(p, kamienie, std::make_index_sequence<SLOTY_REKI>{});
}

}  // namespace

bool CzyTaSamaReka(const KPamiec& p, const KGracz& g, const KKamienie& kamienie) {
    if (!p.czyWazna || !CzyTeSameUklady(p, g)) return false;
    int rozne = 0;
    for (int i = 0; i < SLOTY_REKI; ++i) rozne |= g.reka[i] ^ p.reka[i];
    return rozne == 0 && CzyTeSameKamienie(p, kamienie);
}

bool Zapamietaj(KPamiec& p, const KGracz& g, const KKamienie& kamienie) {
    p.czyWazna = false;
    std::array<std::string_view, SLOTY_UKLADOW> teksty;
    int ileUkladow = 0;
    std::uint32_t bezTypu = 0;  // bit n: meld slot n holds no meld, so its tiles count as free
    for (int n = 0; n < SLOTY_UKLADOW; ++n) {
        const std::string& u = g.ukladyOdkryte[n].kamienie;
        if (u.size() > sizeof(std::uint64_t)) return false;
        p.dlugosciUkladow[n] = static_cast<std::uint8_t>(u.size());
        p.uklady[n] = SlowoUkladu(u);
        if (!u.empty()) teksty[ileUkladow++] = u;
        if (TypUkladu(u) < 1) bezTypu |= std::uint32_t{1} << n;
    }
    p.reka = g.reka;
    KWolne& w = p.wolne;
    w.wolne.fill(0);
    w.miejsca.fill(0);
    // counted in locals, which the stores of kinds cannot touch
    std::uint64_t obecne = 0, co2 = 0, zwiazane = 0;
    std::uint32_t miejsce = 1, wolneSloty = 0;
    int ile = 0, pierwszyPusty = -1, zajety = -1;
    for (int i = 0; i < SLOTY_REKI; ++i) {
        const int nr = g.reka[i];
        if (nr < 0) {
            if (pierwszyPusty < 0) pierwszyPusty = i;
            if (zajety >= 0) {
                p.indeksy[i] = p.indeksy[zajety];
                p.zapisy[i] = p.zapisy[zajety];
            }
            continue;
        }
        if (nr >= LICZBA_KAMIENI) return false;
        const KKamien& k = kamienie[nr];
        p.indeksy[i] = static_cast<std::uint8_t>(nr);
        p.zapisy[i] = Zapis(k);
        zajety = i;
        const int kod = k.nazwa.kod();
        if (kod < 0) continue;
        const std::uint64_t b = Bit(kod);
        if (!CzyZawszeWolny(k)) {
            if (k.nrUkladu >= SLOTY_UKLADOW) return false;
            if ((bezTypu >> k.nrUkladu & 1) == 0) {
                zwiazane |= b;
                continue;
            }
        }
        w.kody[ile] = static_cast<std::int8_t>(kod);
        ++w.wolne[kod];
        w.miejsca[kod] |= miejsce;
        miejsce <<= 1;
        wolneSloty |= std::uint32_t{1} << i;
        co2 |= obecne & b;
        obecne |= b;
        ++ile;
    }
    // the empty slots before the first tile repeat it (tile 0 when the hand holds none)
    int pierwszy = 0;
    while (pierwszy < SLOTY_REKI && g.reka[pierwszy] < 0) ++pierwszy;
    for (int i = 0; i < pierwszy; ++i) {
        p.indeksy[i] = pierwszy < SLOTY_REKI ? p.indeksy[pierwszy] : 0;
        p.zapisy[i] = Zapis(kamienie[p.indeksy[i]]);
    }
    w.ile = ile;
    w.obecne = obecne;
    w.co2 = co2;
    w.co3 = w.co4 = 0;
    w.zwiazane = zwiazane;
    PoliczPowtorzone(w);
    p.wolneSloty = wolneSloty;
    p.pierwszyPusty = pierwszyPusty;
    const KRodzajeZadeklarowanych rodzaje = PoliczRodzajeZadeklarowanych({teksty.data(), static_cast<std::size_t>(ileUkladow)});
    p.doSpecjalnych = RodzajeOtwierajaceSpecjalne({obecne, co2, w.co3, ile}, rodzaje);
    p.doMahjonga = p.doSpecjalnych | RodzajeDoRozkladu(w, GRUPY_REKI - 1 - ileUkladow);
    p.doChowow = RodzajeDoChowow(obecne);
    p.czyWazna = true;
    return true;
}


bool CzyZDobranym(const KPamiec& p, const KGracz& g, const KKamienie& kamienie, Dolaczany& d) {
    if (!p.czyWazna || p.reka[SLOTY_REKI - 1] >= 0) return false;
    int i = 0;
    while (i < SLOTY_REKI && g.reka[i] == p.reka[i]) ++i;
    if (i == SLOTY_REKI) return false;
    const int nowy = g.reka[i];
    if (nowy < 0 || nowy >= LICZBA_KAMIENI) return false;
    for (int j = i + 1; j < SLOTY_REKI; ++j)
        if (g.reka[j] != p.reka[j - 1]) return false;
    if (!CzyTeSameUklady(p, g) || !CzyTeSameKamienie(p, kamienie)) return false;
    const KKamien& k = kamienie[nowy];
    if (k.nazwa.kod() < 0 || !CzyZawszeWolny(k)) return false;
    d = {k.nazwa.kod(), Przed(p, i), -1};
    return true;
}
