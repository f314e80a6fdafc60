#include "engine/analysis/PamiecReki.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/analysis/RekiNietypowe.h"
#include "engine/analysis/RodzajeWolnych.h"
#include "engine/analysis/SposobLiczenia.h"
#include "engine/Uklad.h"

#ifdef QUORVANE_WEKTORY_AVX2
#include <immintrin.h>
#endif

namespace {

// A meld slot's text of 4 to 8 characters as its first four and its last four, which
// together hold every character of it (its length is kept beside). The texts of play have
// 4, 6 or 8; the key holds no other length but 0.
std::uint64_t SlowoUkladu(const std::string& u) {
    std::uint32_t poczatek, koniec;
    std::memcpy(&poczatek, u.data(), 4);
    std::memcpy(&koniec, u.data() + u.size() - 4, 4);
    return poczatek | std::uint64_t{koniec} << 32;
}

bool CzyTeSameUklady(const KPamiec& p, const KGracz& g) {
    std::size_t rozne = 0;
    for (int n = 0; n < SLOTY_UKLADOW; ++n) rozne |= g.ukladyOdkryte[n].kamienie.size() ^ p.dlugosciUkladow[n];
    if (rozne != 0) return false;
    for (const int n : KazdyBit(p.zajeteUklady)) {
        if (SlowoUkladu(g.ukladyOdkryte[n].kamienie) != p.uklady[n]) return false;
    }
    return true;
}

// Whether the tiles of the first N kept slots are still as they were read (their slots
// aside), each checked with no loop. Every bid and own turn asks this where the processor
// has no AVX2, and a plain loop over the held slots, or over all of them, took from 1.7 to
// 2.3 times as long (sposob_liczenia_bench, KamienieJakWKluczu/po_kolei).
template <std::size_t... I>
bool CzyTeSameKamienie(const KPamiec& p, const KKamienie& kamienie, std::index_sequence<I...>) {
    return ((SlowoKamienia(kamienie[p.indeksy[I]]) == p.zapisy[I]) && ...);
}
template <std::size_t N>
bool CzyTeSamePierwsze(const KPamiec& p, const KKamienie& kamienie) {
    return CzyTeSameKamienie(p, kamienie, std::make_index_sequence<N>{});
}
using Sprawdzenie = bool (*)(const KPamiec&, const KKamienie&);
constexpr auto sprawdzeniaPierwszych = []<std::size_t... N>(std::index_sequence<N...>) {
    return std::array<Sprawdzenie, sizeof...(N)>{&CzyTeSamePierwsze<N>...};
}
(std::make_index_sequence<SLOTY_REKI + 1>{});
bool CzyTeSamePoKolei(const KPamiec& p, const KKamienie& kamienie) {
    return sprawdzeniaPierwszych[p.zajete](p, kamienie);
}

#ifdef QUORVANE_WEKTORY_AVX2
// The first sixteen slots' tiles read by their numbers eight at a time, the rest one by one.
QUORVANE_AVX2 bool CzyTeSameWektorami(const KPamiec& p, const KKamienie& kamienie) {
    const int* slowa = reinterpret_cast<const int*>(kamienie.data());
    const std::uint8_t* nr = p.indeksy.data();
    const __m256i n0 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(nr)));
    const __m256i n1 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(nr + 8)));
    const __m256i z0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.zapisy.data()));
    const __m256i z1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.zapisy.data() + 8));
    const __m256i rozne = _mm256_or_si256(_mm256_xor_si256(_mm256_i32gather_epi32(slowa, n0, 4), z0),
                                          _mm256_xor_si256(_mm256_i32gather_epi32(slowa, n1, 4), z1));
    if (!_mm256_testz_si256(rozne, rozne)) return false;
    for (int i = 16; i < p.zajete; ++i)
        if (SlowoKamienia(kamienie[nr[i]]) != p.zapisy[i]) return false;
    return true;
}
#endif

}  // namespace

bool CzyKamienieJakWKluczu(const KPamiec& p, const KKamienie& kamienie, KSposobLiczenia sposob) {
#ifdef QUORVANE_WEKTORY_AVX2
    if (sposob == KSposobLiczenia::wektorami) return CzyTeSameWektorami(p, kamienie);
#endif
    (void)sposob;
    return CzyTeSamePoKolei(p, kamienie);
}

namespace {

// The check of the kept tiles the processor does fastest, chosen once as the program
// starts: every bid and own turn runs it, and a choice made in the call would be asked
// each time.
Sprawdzenie NajlepszeSprawdzenie() {
#ifdef QUORVANE_WEKTORY_AVX2
    if (NajlepszySposobLiczenia() == KSposobLiczenia::wektorami) return &CzyTeSameWektorami;
#endif
    return &CzyTeSamePoKolei;
}
const Sprawdzenie najlepszeSprawdzenie = NajlepszeSprawdzenie();

// Whether the kept tiles are still as they were read, the fastest way the processor has.
bool CzyTeSameKamienie(const KPamiec& p, const KKamienie& kamienie) { return najlepszeSprawdzenie(p, kamienie); }

constexpr std::uint32_t wszystkieSloty = (std::uint32_t{1} << SLOTY_REKI) - 1;

// Bit i (i < N): a[i] == b[i]. Four slots at a time where the processor has SSE2, which
// every x86-64 one has.
template <int N>
std::uint32_t RowneSloty(const int* a, const int* b) {
    std::uint32_t m = 0;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= N; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        m |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y)))) << i;
    }
#endif
    for (; i < N; ++i) m |= static_cast<std::uint32_t>(a[i] == b[i]) << i;
    return m;
}

// The slots up to the last one that holds a tile, of those before slot od.
int Zajete(const std::array<int, SLOTY_REKI>& reka, int od) {
    while (od > 0 && reka[od - 1] < 0) --od;
    return od;
}

// Every empty slot (bit i of puste: slot i) names the same tile, the first held (tile 0
// when the hand holds none), so that one of them tells which tile they name.
void NazwijPuste(KPamiec& p, std::uint32_t puste, const KKamienie& kamienie) {
    if (puste == 0) return;
    const int pierwszy = std::countr_one(puste);
    const std::uint8_t nr = pierwszy < SLOTY_REKI ? p.indeksy[pierwszy] : 0;
    const std::uint32_t zapis = SlowoKamienia(kamienie[nr]);
    for (; puste != 0; puste &= puste - 1) {
        const int i = std::countr_zero(puste);
        p.indeksy[i] = nr;
        p.zapisy[i] = zapis;
    }
}

// The kinds a joining tile of which may complete a hand, a special one, a pung, a chow.
void PoliczOtwarte(KPamiec& p) {
    const KWolne& w = p.wolne;
    p.doSpecjalnych = RodzajeOtwierajaceSpecjalne({w.obecne, w.co2, w.co3, w.ile}, p.rodzajeUkladow);
    p.doMahjonga = p.doSpecjalnych | RodzajeDoRozkladu(w, GRUPY_REKI - 1 - p.ileUkladow);
    p.doChowow = RodzajeDoChowow(w.obecne);
    p.doPungow = w.co2;
}

}  // namespace

bool CzyTaSamaReka(const KPamiec& p, const KGracz& g, const KKamienie& kamienie) {
    int rozne = 0;
    for (int i = 0; i < SLOTY_REKI; ++i) rozne |= g.reka[i] ^ p.reka[i];
    return rozne == 0 && p.czyWazna && CzyTeSameUklady(p, g) && CzyTeSameKamienie(p, kamienie);
}

bool Zapamietaj(KPamiec& p, const KGracz& g, const KKamienie& kamienie) {
    p.czyWazna = false;
    std::array<std::string_view, SLOTY_UKLADOW> teksty;
    int ileUkladow = 0;
    std::uint32_t bezTypu = 0;  // bit n: meld slot n holds no meld, so its tiles count as free
    unsigned zajeteUklady = 0;
    for (int n = 0; n < SLOTY_UKLADOW; ++n) {
        const std::string& u = g.ukladyOdkryte[n].kamienie;
        if (u.size() > 8 || (!u.empty() && u.size() < 4)) return false;
        p.dlugosciUkladow[n] = static_cast<std::uint8_t>(u.size());
        p.uklady[n] = 0;
        if (!u.empty()) {
            zajeteUklady |= 1u << n;
            p.uklady[n] = SlowoUkladu(u);
        }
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
    std::uint32_t puste = 0;  // bit i: slot i is empty
    int ile = 0, pierwszyPusty = -1;
    for (int i = 0; i < SLOTY_REKI; ++i) {
        const int nr = g.reka[i];
        if (nr < 0) {
            if (pierwszyPusty < 0) pierwszyPusty = i;
            puste |= std::uint32_t{1} << i;
            continue;
        }
        if (nr >= LICZBA_KAMIENI) return false;
        const KKamien& k = kamienie[nr];
        p.indeksy[i] = static_cast<std::uint8_t>(nr);
        p.zapisy[i] = SlowoKamienia(k);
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
    NazwijPuste(p, puste, kamienie);
    p.zajete = static_cast<std::int8_t>(Zajete(g.reka, SLOTY_REKI));
    p.zajeteUklady = static_cast<std::uint8_t>(zajeteUklady);
    w.ile = ile;
    w.obecne = obecne;
    w.co2 = co2;
    w.co3 = w.co4 = 0;
    w.zwiazane = zwiazane;
    PoliczPowtorzone(w);
    p.wolneSloty = wolneSloty;
    p.pierwszyPusty = pierwszyPusty;
    p.ileUkladow = static_cast<std::int8_t>(ileUkladow);
    p.rodzajeUkladow = PoliczRodzajeZadeklarowanych({teksty.data(), static_cast<std::size_t>(ileUkladow)});
    PoliczOtwarte(p);
    p.czyWazna = true;
    return true;
}

bool PoZamianie(KPamiec& p, const KGracz& g, const KKamienie& kamienie) {
    if (!p.czyWazna) return false;
    // the slots from the first to the last that differ from the kept ones
    const std::uint32_t rozne = ~RowneSloty<SLOTY_REKI>(g.reka.data(), p.reka.data()) & wszystkieSloty;
    if (rozne == 0) return false;
    const int a = std::countr_zero(rozne), z = NajwyzszyBit(rozne);
    // Either the kept slot a went and slot z came in, the slots between a place down, or
    // slot a came in and the kept slot z went, the slots between a place up.
    const std::uint32_t miedzy = ((std::uint32_t{1} << z) - 1) & ~((std::uint32_t{1} << a) - 1);
    int wyjety = a, wlozony = z;
    if ((RowneSloty<SLOTY_REKI - 1>(g.reka.data(), p.reka.data() + 1) & miedzy) != miedzy) {
        if ((RowneSloty<SLOTY_REKI - 1>(g.reka.data() + 1, p.reka.data()) & miedzy) != miedzy) return false;
        wyjety = z;
        wlozony = a;
    }
    const int stary = p.reka[wyjety], nowy = g.reka[wlozony];
    // The tile gone was free; the one come in is free whatever the meld slots hold. Other
    // tiles would change the kinds exposed in melds: those hands are read again.
    if (stary >= 0 && (p.wolneSloty >> wyjety & 1) == 0) return false;
    int kod = -1;
    if (nowy >= 0) {
        if (nowy >= LICZBA_KAMIENI) return false;
        const KKamien& t = kamienie[nowy];
        kod = t.nazwa.kod();
        if (kod < 0 || !CzyZawszeWolny(t)) return false;
    }
    if (!CzyTeSameUklady(p, g)) return false;

    // The key moves with the slots. The empty slots name one tile (see NazwijPuste): named
    // again when it is the tile gone, whose bytes may have changed with it.
    auto& indeksy = p.indeksy;
    auto& zapisy = p.zapisy;
    const int pustyPrzed = p.pierwszyPusty;
    const bool nazwijPuste = pustyPrzed < 0 || indeksy[pustyPrzed] == stary;
    const std::uint8_t nrPustych = pustyPrzed < 0 ? 0 : indeksy[pustyPrzed];
    const std::uint32_t zapisPustych = pustyPrzed < 0 ? 0 : zapisy[pustyPrzed];
    if (wyjety < wlozony) {
        std::copy(indeksy.begin() + wyjety + 1, indeksy.begin() + wlozony + 1, indeksy.begin() + wyjety);
        std::copy(zapisy.begin() + wyjety + 1, zapisy.begin() + wlozony + 1, zapisy.begin() + wyjety);
    } else if (wyjety > wlozony) {
        std::copy_backward(indeksy.begin() + wlozony, indeksy.begin() + wyjety, indeksy.begin() + wyjety + 1);
        std::copy_backward(zapisy.begin() + wlozony, zapisy.begin() + wyjety, zapisy.begin() + wyjety + 1);
    }
    if (nowy >= 0) {
        indeksy[wlozony] = static_cast<std::uint8_t>(nowy);
        zapisy[wlozony] = SlowoKamienia(kamienie[nowy]);
    } else {
        indeksy[wlozony] = nrPustych;
        zapisy[wlozony] = zapisPustych;
    }
    if (nazwijPuste) {
        std::uint32_t puste = 0;
        for (int i = 0; i < SLOTY_REKI; ++i)
            if (g.reka[i] < 0) puste |= std::uint32_t{1} << i;
        NazwijPuste(p, puste, kamienie);
    }
    p.reka = g.reka;
    // the slots past both the change and the last kept tile are empty
    p.zajete = static_cast<std::int8_t>(Zajete(g.reka, std::max<int>(z + 1, p.zajete)));
    if (!CzyTeSameKamienie(p, kamienie)) {
        p.czyWazna = false;
        return false;
    }

    // the free tiles and their slots: the tile gone out, the new one in
    std::uint32_t sloty = p.wolneSloty;
    const std::uint32_t przedWyjetym = (std::uint32_t{1} << wyjety) - 1;
    const int miejsceWyjetego = LiczBity(sloty & przedWyjetym);
    sloty = (sloty & przedWyjetym) | (sloty >> 1 & ~przedWyjetym);
    const std::uint32_t przedWlozonym = (std::uint32_t{1} << wlozony) - 1;
    sloty = (sloty & przedWlozonym) | (sloty & ~przedWlozonym) << 1;
    const int miejsceNowego = LiczBity(sloty & przedWlozonym);
    if (nowy >= 0) sloty |= std::uint32_t{1} << wlozony;
    p.wolneSloty = sloty & wszystkieSloty;
    KWolne& w = p.wolne;
    if (stary >= 0 && nowy >= 0) {
        PrzestawWolny(w, miejsceWyjetego, kod, miejsceNowego);
    } else if (stary >= 0) {
        UsunWolny(w, miejsceWyjetego);
    } else if (nowy >= 0) {
        DolaczWolny(w, kod, miejsceNowego);
    }
    // The slots before the change and after it are as kept, and with a tile come in the
    // slots of the change are all held when the kept ones were: the first empty slot stays
    // unless it lay among them, and lies no earlier than the change.
    if (!((pustyPrzed >= 0 && pustyPrzed < a) || (nowy >= 0 && (pustyPrzed < 0 || pustyPrzed > z)))) {
        int pusty = a;
        while (pusty < SLOTY_REKI && g.reka[pusty] >= 0) ++pusty;
        p.pierwszyPusty = pusty < SLOTY_REKI ? pusty : -1;
    }
    PoliczOtwarte(p);
    return true;
}

bool CzyWygranaMozliwa(const KPamiec& p, int kod) {
    const KWolneRodzaje zJednym = ZJednym(p.wolne, kod);
    if ((p.doSpecjalnych & Bit(kod)) != 0 && OsiagalneElementySpecjalne(zJednym, p.rodzajeUkladow) != 0) return true;
    return CzyRozkladSie(zJednym, p.wolne.wolne, kod, GRUPY_REKI - 1 - p.ileUkladow);
}

bool CzyZDobranym(const KPamiec& p, const KGracz& g, const KKamienie& kamienie, Dolaczany& d) {
    if (!p.czyWazna || p.reka[SLOTY_REKI - 1] >= 0) return false;
    const int i = std::countr_one(RowneSloty<SLOTY_REKI>(g.reka.data(), p.reka.data()));
    if (i == SLOTY_REKI) return false;
    const int nowy = g.reka[i];
    if (nowy < 0 || nowy >= LICZBA_KAMIENI) return false;
    // every later slot holds the tile the kept slot before it held
    const std::uint32_t dalej = (wszystkieSloty >> 1) & ~((std::uint32_t{1} << i) - 1);
    if ((RowneSloty<SLOTY_REKI - 1>(g.reka.data() + 1, p.reka.data()) & dalej) != dalej) return false;
    if (!CzyTeSameUklady(p, g) || !CzyTeSameKamienie(p, kamienie)) return false;
    const KKamien& k = kamienie[nowy];
    if (k.nazwa.kod() < 0 || !CzyZawszeWolny(k)) return false;
    d = {k.nazwa.kod(), Przed(p, i), -1};
    return true;
}

KPamiec& NowaPamiecAnalizy(KGracz& gracz) {
    std::unique_ptr<KPamiec>& p = gracz.pamieci.analiza.pamiec_;
    p = std::make_unique<KPamiec>();
    return *p;
}

KMiejscePamieci::KMiejscePamieci() = default;
KMiejscePamieci::KMiejscePamieci(const KMiejscePamieci&) {}
KMiejscePamieci& KMiejscePamieci::operator=(const KMiejscePamieci& inne) {
    if (this != &inne) pamiec_.reset();
    return *this;
}
KMiejscePamieci::KMiejscePamieci(KMiejscePamieci&&) noexcept = default;
KMiejscePamieci& KMiejscePamieci::operator=(KMiejscePamieci&&) noexcept = default;
KMiejscePamieci::~KMiejscePamieci() = default;
