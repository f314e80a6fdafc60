#include "PorownanieRekordu.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "analysis/SposobLiczenia.h"

#ifdef QUORVANE_WEKTORY_AVX2
#include <immintrin.h>
#endif

namespace {

static_assert(sizeof(KKamien) == sizeof(std::int32_t), "a tile's record is read as one 32-bit word");
static_assert(offsetof(KGracz, premiowe) == offsetof(KGracz, reka) + sizeof(KSlotyGracza::reka) &&
                  sizeof(KSlotyGracza) == sizeof(KSlotyGracza::reka) + sizeof(KSlotyGracza::premiowe),
              "a seat's hand and bonus slots are read as one block");

const unsigned char* Sloty(const KRozgrywka& gra, int s)
{
    return reinterpret_cast<const unsigned char*>(gra.gracze[s].reka.data());
}

#ifdef QUORVANE_WEKTORY_AVX2

#define QUORVANE_AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline

QUORVANE_AVX2_INLINE __m256i Wczytaj(const unsigned char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

QUORVANE_AVX2_INLINE __m256i RowneSlowa(const unsigned char* x, const unsigned char* y)
{
    return _mm256_cmpeq_epi32(Wczytaj(x), Wczytaj(y));
}

QUORVANE_AVX2_INLINE __m256i RozneBajty(const unsigned char* x, const unsigned char* y)
{
    return _mm256_xor_si256(Wczytaj(x), Wczytaj(y));
}

QUORVANE_AVX2_INLINE __m256i Lub(__m256i x, __m256i y) { return _mm256_or_si256(x, y); }

QUORVANE_AVX2_INLINE bool CzyZero(__m256i x) { return _mm256_testz_si256(x, x) != 0; }

// Where the K vectors from x differ from those from y.
template <std::size_t... I>
QUORVANE_AVX2_INLINE __m256i Rozne(const unsigned char* x, const unsigned char* y, std::index_sequence<I...>)
{
    constexpr std::size_t w = sizeof(__m256i);
    return (RozneBajty(x + I * w, y + I * w) | ...);
}

// A bit for each of 32 tiles' records from x whose words equal those from y, in order: the
// words' answers are packed to a byte each, which packing leaves in groups of four to put
// back in order.
QUORVANE_AVX2_INLINE std::uint32_t Rowne32(const unsigned char* x, const unsigned char* y)
{
    const __m256i kolejnosc = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i pierwsze = _mm256_packs_epi32(RowneSlowa(x, y), RowneSlowa(x + 32, y + 32));
    const __m256i drugie = _mm256_packs_epi32(RowneSlowa(x + 64, y + 64), RowneSlowa(x + 96, y + 96));
    const __m256i bajty = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(pierwsze, drugie), kolejnosc);
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(bajty));
}

QUORVANE_AVX2_INLINE std::uint32_t Rowne8(const unsigned char* x, const unsigned char* y)
{
    return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(RowneSlowa(x, y))));
}

// A block of the dead list: all ones where it equals the copy's; past the copy's tiles,
// where the copy holds only -1, the block itself.
template <bool zKopia>
QUORVANE_AVX2_INLINE __m256i BlokMartwych(const unsigned char* x, const unsigned char* y)
{
    if constexpr (zKopia)
        return RowneSlowa(x, y);
    else
        return Wczytaj(x);
}

// All ones where the dead list is as the copy has it.
template <int B, std::size_t... I>
QUORVANE_AVX2_INLINE __m256i RowneMartwe(const unsigned char* x, const unsigned char* y, std::index_sequence<I...>)
{
    constexpr std::size_t w = sizeof(__m256i);
    return (BlokMartwych<(static_cast<int>(I) < B)>(x + I * w, y + I * w) & ...);
}

// The lengths of the four seats' texts in meld slot m, built from two halves so that each
// length is read straight into its lane.
QUORVANE_AVX2_INLINE __m256i Dlugosci(const std::array<KGracz, LICZBA_GRACZY>& g, int m)
{
    const auto dlugosc = [&](int s) { return static_cast<long long>(g[s].ukladyOdkryte[m].kamienie.size()); };
    const __m128i pierwsze = _mm_insert_epi64(_mm_cvtsi64_si128(dlugosc(0)), dlugosc(1), 1);
    const __m128i drugie = _mm_insert_epi64(_mm_cvtsi64_si128(dlugosc(2)), dlugosc(3), 1);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(pierwsze), drugie, 1);
}

// The meld slots' lengths that differ from the copy's: all zero where none does.
QUORVANE_AVX2_INLINE __m256i RozneDlugosci(const KRozgrywka& gra, const KKopiaRekordu& kopia)
{
    const auto& g = gra.gracze;
    const auto* d = reinterpret_cast<const unsigned char*>(kopia.dlugosci.data());
    __m256i dlugosci = _mm256_setzero_si256();
#pragma GCC unroll 5
    for (int m = 0; m < SLOTY_UKLADOW; ++m)
        dlugosci = Lub(dlugosci, _mm256_xor_si256(Dlugosci(g, m), Wczytaj(d + m * sizeof(__m256i))));
    return dlugosci;
}

template <int B>
[[gnu::target("avx2")]] bool Wektorami(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& r)
{
    // the tiles as words of the set: 64, 64 and 16 tiles, 8 to a vector
    static_assert(LICZBA_KAMIENI == 2 * 64 + 16 && sizeof(KKamien) == 4);
    const auto* a = reinterpret_cast<const unsigned char*>(gra.kamienie.data());
    const auto* b = reinterpret_cast<const unsigned char*>(kopia.kamienie.data());
    const __m256i kamienie0 = Rozne(a, b, std::make_index_sequence<8>());
    const __m256i kamienie1 = Rozne(a + 256, b + 256, std::make_index_sequence<8>());
    const __m256i kamienie2 = Rozne(a + 512, b + 512, std::make_index_sequence<2>());

    // a seat's 104 bytes of slots end with a vector that overlaps the one before it
    static_assert(sizeof(KSlotyGracza) == 104);
    __m256i sloty[LICZBA_GRACZY];
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const unsigned char* x = Sloty(gra, s);
        const auto* y = reinterpret_cast<const unsigned char*>(&kopia.sloty[s]);
        sloty[s] = Lub(Lub(RozneBajty(x, y), RozneBajty(x + 32, y + 32)),
                       Lub(RozneBajty(x + 64, y + 64), RozneBajty(x + 72, y + 72)));
    }

    const __m256i martwe = RowneMartwe<B>(reinterpret_cast<const unsigned char*>(gra.martwe.data()),
                                          reinterpret_cast<const unsigned char*>(kopia.martwe.data()),
                                          std::make_index_sequence<BLOKI_MARTWYCH>());

    const __m256i dlugosci = RozneDlugosci(gra, kopia);

    const __m256i wszystkie = Lub(Lub(Lub(kamienie0, kamienie1), Lub(kamienie2, dlugosci)),
                                  Lub(Lub(sloty[0], sloty[1]), Lub(sloty[2], sloty[3])));
    // every bit, not only each byte's top one: -2 is not -1
    const bool martweRowne = _mm256_testc_si256(martwe, _mm256_set1_epi32(-1)) != 0;
    // most often nothing changed
    if (CzyZero(wszystkie) && martweRowne)
        return false;

    r = KRoznice{};
    if (!CzyZero(kamienie0))
        r.kamienie[0] = ~(Rowne32(a, b) | std::uint64_t{Rowne32(a + 128, b + 128)} << 32);
    if (!CzyZero(kamienie1))
        r.kamienie[1] = ~(Rowne32(a + 256, b + 256) | std::uint64_t{Rowne32(a + 384, b + 384)} << 32);
    if (!CzyZero(kamienie2))
        r.kamienie[2] = ~(Rowne8(a + 512, b + 512) | Rowne8(a + 544, b + 544) << 8) & 0xffff;
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        if (!CzyZero(sloty[s])) {
            const unsigned char* x = Sloty(gra, s);
            const auto* y = reinterpret_cast<const unsigned char*>(&kopia.sloty[s]);
            const std::uint32_t rowne = Rowne8(x, y) | Rowne8(x + 32, y + 32) << 8 | Rowne8(x + 64, y + 64) << 16 |
                                        Rowne8(x + 72, y + 72) << 18;
            r.sloty[s] = ~rowne & ((1u << (SLOTY_REKI + SLOTY_PREMIOWE)) - 1);
            r.gracze |= 1u << s;
        }
    r.martwe = !martweRowne;
    r.dlugosci = !CzyZero(dlugosci);
    return true;
}

#define QUORVANE_AVX512 [[gnu::target("avx512f,avx512bw,avx512vl,avx2")]]
#define QUORVANE_AVX512_INLINE [[gnu::target("avx512f,avx512bw,avx512vl,avx2"), gnu::always_inline]] inline

QUORVANE_AVX512_INLINE __m512i Wczytaj64(const unsigned char* p) { return _mm512_loadu_si512(p); }

QUORVANE_AVX512_INLINE __m512i RozneBajty64(const unsigned char* x, const unsigned char* y)
{
    return _mm512_xor_si512(Wczytaj64(x), Wczytaj64(y));
}

// A bit for each of the 16 words from x that differ from those from y.
QUORVANE_AVX512_INLINE std::uint32_t Rozne16(const unsigned char* x, const unsigned char* y)
{
    return _mm512_cmpneq_epi32_mask(Wczytaj64(x), Wczytaj64(y));
}

template <std::size_t... I>
QUORVANE_AVX512_INLINE __m512i Rozne64(const unsigned char* x, const unsigned char* y, std::index_sequence<I...>)
{
    constexpr std::size_t w = sizeof(__m512i);
    return (RozneBajty64(x + I * w, y + I * w) | ...);
}

QUORVANE_AVX512_INLINE bool CzyZero64(__m512i x) { return _mm512_test_epi64_mask(x, x) == 0; }

// A vector of the dead list where it differs from the copy's; past the copy's tiles, where
// the copy holds only -1, where it differs from -1, without reading the copy.
template <bool zKopia>
QUORVANE_AVX512_INLINE __m512i RozneMartwe64(const unsigned char* x, const unsigned char* y)
{
    if constexpr (zKopia)
        return RozneBajty64(x, y);
    else
        return _mm512_xor_si512(Wczytaj64(x), _mm512_set1_epi32(-1));
}

template <int V, std::size_t... I>
QUORVANE_AVX512_INLINE __m512i RozneMartwe64(const unsigned char* x, const unsigned char* y, std::index_sequence<I...>)
{
    constexpr std::size_t w = sizeof(__m512i);
    return (RozneMartwe64<(static_cast<int>(I) < V)>(x + I * w, y + I * w) | ...);
}

// a seat's 104 bytes of slots: two vectors, the second from byte 40
static_assert(sizeof(KSlotyGracza) == 104);
constexpr std::size_t DRUGI_WEKTOR_SLOTOW = sizeof(KSlotyGracza) - 64;

// What differs, once the pass found something: the tiles and the slots that differ are
// read again here, apart from the pass, which keeps no vectors for it.
[[gnu::noinline]] QUORVANE_AVX512 void Roznice512(const KRozgrywka& gra, const KKopiaRekordu& kopia, bool kamienie,
                                                  unsigned gracze, KRoznice& r)
{
    constexpr std::size_t drugi = DRUGI_WEKTOR_SLOTOW;
    if (kamienie) {
        const auto* a = reinterpret_cast<const unsigned char*>(gra.kamienie.data());
        const auto* b = reinterpret_cast<const unsigned char*>(kopia.kamienie.data());
        std::uint64_t slowa[3] = {};
        for (int i = 0; i < 9; ++i)
            slowa[i / 4] |= std::uint64_t{Rozne16(a + i * 64, b + i * 64)} << (16 * (i % 4));
        r.kamienie = {slowa[0], slowa[1], slowa[2]};
    }
    for (; gracze != 0; gracze &= gracze - 1) {
        const int s = std::countr_zero(gracze);
        const unsigned char* x = Sloty(gra, s);
        const auto* y = reinterpret_cast<const unsigned char*>(&kopia.sloty[s]);
        r.sloty[s] = Rozne16(x, y) | Rozne16(x + drugi, y + drugi) << (drugi / sizeof(int));
    }
}

// The pass 64 bytes at a time, with the same answers as the one with 32. The first V
// vectors of the dead list are compared with the copy, the rest with -1.
template <int V>
QUORVANE_AVX512 bool Wektorami512(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& r)
{
    static_assert(LICZBA_KAMIENI * sizeof(KKamien) == 9 * sizeof(__m512i));
    const __m512i kamienie = Rozne64(reinterpret_cast<const unsigned char*>(gra.kamienie.data()),
                                     reinterpret_cast<const unsigned char*>(kopia.kamienie.data()),
                                     std::make_index_sequence<9>());

    constexpr std::size_t drugi = DRUGI_WEKTOR_SLOTOW;
    __m512i sloty[LICZBA_GRACZY];
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const unsigned char* x = Sloty(gra, s);
        const auto* y = reinterpret_cast<const unsigned char*>(&kopia.sloty[s]);
        sloty[s] = _mm512_or_si512(RozneBajty64(x, y), RozneBajty64(x + drugi, y + drugi));
    }

    static_assert(LICZBA_KAMIENI == 9 * 16 && MARTWE_W_BLOKU == 8);
    const __m512i martwe = RozneMartwe64<V>(reinterpret_cast<const unsigned char*>(gra.martwe.data()),
                                            reinterpret_cast<const unsigned char*>(kopia.martwe.data()),
                                            std::make_index_sequence<9>());

    const __m256i dlugosci = RozneDlugosci(gra, kopia);

    const __m512i wszystkie =
        _mm512_or_si512(_mm512_or_si512(kamienie, martwe),
                        _mm512_or_si512(_mm512_or_si512(sloty[0], sloty[1]), _mm512_or_si512(sloty[2], sloty[3])));
    // most often nothing changed
    if (CzyZero64(wszystkie) && CzyZero(dlugosci))
        return false;

    r = KRoznice{};
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        r.gracze |= static_cast<unsigned>(!CzyZero64(sloty[s])) << s;
    r.martwe = !CzyZero64(martwe);
    r.dlugosci = !CzyZero(dlugosci);
    Roznice512(gra, kopia, !CzyZero64(kamienie), r.gracze, r);
    return true;
}

[[gnu::target("avx2")]] std::uint32_t RozneOJeden256(const int* x, const int* y)
{
    static_assert(SLOTY_REKI == 18);
    const auto* a = reinterpret_cast<const unsigned char*>(x);
    const auto* b = reinterpret_cast<const unsigned char*>(y + 1);
    const std::uint32_t rowne = Rowne8(a, b) | Rowne8(a + 32, b + 32) << 8;
    return (~rowne & 0xffffu) | static_cast<std::uint32_t>(x[16] != y[17]) << 16;
}

QUORVANE_AVX512 std::uint32_t RozneOJeden512(const int* x, const int* y)
{
    static_assert(SLOTY_REKI == 18);
    const std::uint32_t szesnascie = _mm512_cmpneq_epi32_mask(_mm512_loadu_si512(x), _mm512_loadu_si512(y + 1));
    return szesnascie | static_cast<std::uint32_t>(x[16] != y[17]) << 16;
}

using KPorownanie = bool (*)(const KRozgrywka&, const KKopiaRekordu&, KRoznice&);

template <std::size_t... B>
constexpr std::array<KPorownanie, sizeof...(B)> Porownania(std::index_sequence<B...>)
{
    return {&Wektorami<static_cast<int>(B)>...};
}

// bloki blocks of 8 entries are in ceil(bloki / 2) vectors of 16
template <std::size_t... B>
constexpr std::array<KPorownanie, sizeof...(B)> Porownania512(std::index_sequence<B...>)
{
    return {&Wektorami512<static_cast<int>((B + 1) / 2)>...};
}

const bool czyWektory = NajlepszySposobLiczenia() == KSposobLiczenia::wektorami;

const bool czyWektory512 = [] {
    __builtin_cpu_init();
    return czyWektory && __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
           __builtin_cpu_supports("avx512vl") != 0;
}();

#else

using KPorownanie = bool (*)(const KRozgrywka&, const KKopiaRekordu&, KRoznice&);

constexpr bool czyWektory = false;
constexpr bool czyWektory512 = false;

#endif

template <std::size_t... B>
constexpr std::array<KPorownanie, sizeof...(B)> BezWektorow(std::index_sequence<B...>)
{
    return {((void)B, &PorownajRekordBezWektorow)...};
}

// one for each number of the dead list's blocks compared with the copy
const std::array<KPorownanie, BLOKI_MARTWYCH + 1> porownania =
#ifdef QUORVANE_WEKTORY_AVX2
    czyWektory512 ? Porownania512(std::make_index_sequence<BLOKI_MARTWYCH + 1>()) :
    czyWektory    ? Porownania(std::make_index_sequence<BLOKI_MARTWYCH + 1>()) :
#endif
               BezWektorow(std::make_index_sequence<BLOKI_MARTWYCH + 1>());

} // namespace

KDlugosciUkladow DlugosciUkladow(const KRozgrywka& gra)
{
    KDlugosciUkladow d;
    for (int m = 0; m < SLOTY_UKLADOW; ++m)
        for (int s = 0; s < LICZBA_GRACZY; ++s)
            d[m][s] = gra.gracze[s].ukladyOdkryte[m].kamienie.size();
    return d;
}

void KopiujRekord(const KRozgrywka& gra, KKopiaRekordu& kopia)
{
    static_assert(std::is_trivially_copyable_v<KKamien>);
    // padding included, so that an unchanged record compares equal
    std::memcpy(kopia.kamienie.data(), gra.kamienie.data(), sizeof kopia.kamienie);
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        std::memcpy(&kopia.sloty[s], Sloty(gra, s), sizeof(KSlotyGracza));
    kopia.martwe = gra.martwe;
    kopia.dlugosci = DlugosciUkladow(gra);
}

bool PorownajRekordBezWektorow(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& roznice)
{
    KRoznice r;
    for (int t = 0; t < LICZBA_KAMIENI; ++t)
        if (std::memcmp(&gra.kamienie[t], &kopia.kamienie[t], sizeof(KKamien)) != 0)
            r.kamienie[t / 64] |= std::uint64_t{1} << (t % 64);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const KSlotyGracza& k = kopia.sloty[s];
        for (int i = 0; i < SLOTY_REKI; ++i)
            r.sloty[s] |= static_cast<std::uint32_t>(g.reka[i] != k.reka[i]) << i;
        for (int i = 0; i < SLOTY_PREMIOWE; ++i)
            r.sloty[s] |= static_cast<std::uint32_t>(g.premiowe[i] != k.premiowe[i]) << (SLOTY_REKI + i);
        if (r.sloty[s] != 0)
            r.gracze |= 1u << s;
    }
    r.martwe = gra.martwe != kopia.martwe;
    r.dlugosci = DlugosciUkladow(gra) != kopia.dlugosci;
    if (r == KRoznice{})
        return false;
    roznice = r;
    return true;
}

bool CzySaWektory() { return czyWektory; }

bool PorownajRekordWektorami(const KRozgrywka& gra, const KKopiaRekordu& kopia, [[maybe_unused]] int bloki,
                             KRoznice& roznice)
{
#ifdef QUORVANE_WEKTORY_AVX2
    if (czyWektory)
        return Porownania(std::make_index_sequence<BLOKI_MARTWYCH + 1>())[static_cast<std::size_t>(bloki)](gra, kopia,
                                                                                                        roznice);
#endif
    return PorownajRekordBezWektorow(gra, kopia, roznice);
}

bool CzySaWektory512() { return czyWektory512; }

bool PorownajRekordWektorami512(const KRozgrywka& gra, const KKopiaRekordu& kopia, [[maybe_unused]] int bloki,
                                KRoznice& roznice)
{
#ifdef QUORVANE_WEKTORY_AVX2
    if (czyWektory512)
        return Porownania512(std::make_index_sequence<BLOKI_MARTWYCH + 1>())[static_cast<std::size_t>(bloki)](
            gra, kopia, roznice);
#endif
    return PorownajRekordBezWektorow(gra, kopia, roznice);
}

bool PorownajRekord(const KRozgrywka& gra, const KKopiaRekordu& kopia, int bloki, KRoznice& roznice)
{
    return porownania[static_cast<std::size_t>(bloki)](gra, kopia, roznice);
}

std::uint32_t RozneOJedenBezWektorow(const int* x, const int* y)
{
    std::uint32_t rozne = 0;
    for (int i = 0; i + 1 < SLOTY_REKI; ++i)
        rozne |= static_cast<std::uint32_t>(x[i] != y[i + 1]) << i;
    return rozne;
}

std::uint32_t RozneOJedenWektorami(const int* x, const int* y)
{
#ifdef QUORVANE_WEKTORY_AVX2
    if (czyWektory)
        return RozneOJeden256(x, y);
#endif
    return RozneOJedenBezWektorow(x, y);
}

std::uint32_t RozneOJedenWektorami512(const int* x, const int* y)
{
#ifdef QUORVANE_WEKTORY_AVX2
    if (czyWektory512)
        return RozneOJeden512(x, y);
#endif
    return RozneOJedenBezWektorow(x, y);
}

std::uint32_t RozneOJeden(const int* x, const int* y)
{
    // every changed hand asks this: the processor's widest way, chosen once, asked once
#ifdef QUORVANE_WEKTORY_AVX2
    if (czyWektory512)
        return RozneOJeden512(x, y);
    if (czyWektory)
        return RozneOJeden256(x, y);
#endif
    return RozneOJedenBezWektorow(x, y);
}
