/*
 * Implements the readings that the master bot's table holds: one set works tile by tile, and
 * another, built only with AVX2, works eight lanes at a time. Every reading packs its answer into
 * bitmasks, with bit s for hand slot s and bit k & 63 for kind k. The vector readings treat the
 * tile array as 32-bit words, gathering each slot's word and testing its state bits through
 * maskaStanu. OdczytBota hands out one of two fixed tables, so a caller chooses the way once and
 * then calls through plain function pointers.
 */
#include "engine/bots/OdczytBota.h"

#include <cstddef>
#include <cstring>

#ifdef QUORVANE_WEKTORY_AVX2
#include <immintrin.h>
#endif

namespace {

// Slot s of the hand, holding tile number t or -1, read into z.
void CzytajSlot(KZakryteBota& z, int s, int t, const KKamienie& kamienie) {
    // An empty slot (-1) or a tile in any state but "zakr" changes nothing, so the slot keeps byte
    // 0 and clear bits.
    if (t < 0 || kamienie[t].stan != Stan::zakr) return;
    const int kod = kamienie[t].nazwa.kod();
    // rodzaje keeps only the low byte of the kind: a kind of -1 is stored as 255 and lands on bit
    // 63 of wRece.
    z.rodzaje[s] = static_cast<std::uint8_t>(kod);
    z.zakryte |= 1U << s;
    z.wRece |= std::uint64_t{1} << (kod & 63);
}

KZakryteBota ZakryteKolejno(const std::array<int, 18>& reka, const KKamienie& kamienie) {
    KZakryteBota z;
    for (int s = 0; s < 18; ++s) CzytajSlot(z, s, reka[s], kamienie);
    return z;
}

std::uint32_t SlotyZbioruKolejno(const KZakryteBota& z, std::uint64_t zbior) {
    std::uint32_t sloty = 0;
    // b &= b - 1 clears the lowest set bit, so each concealed slot is visited once in rising
    // order; zakryte 0b1010 visits slot 1, then slot 3.
    for (std::uint32_t b = z.zakryte; b != 0; b &= b - 1) {
        const int s = __builtin_ctz(b);
        if ((zbior >> (z.rodzaje[s] & 63) & 1U) != 0) sloty |= 1U << s;
    }
    return sloty;
}

std::uint32_t SlotyRodzajuKolejno(const KZakryteBota& z, std::uint8_t rodzaj) {
    std::uint32_t sloty = 0;
    for (std::uint32_t b = z.zakryte; b != 0; b &= b - 1) {
        const int s = __builtin_ctz(b);
        if (z.rodzaje[s] == rodzaj) sloty |= 1U << s;
    }
    return sloty;
}

bool TeSameMartweKolejno(const int* martwe, const int* numery, const std::uint32_t* obrazy, int ile,
                         const KKamienie& kamienie) {
    const std::size_t n = static_cast<std::size_t>(ile);
    // The entry numbers are compared first; any mismatch returns before a single tile is read.
    if (std::memcmp(martwe, numery, n * sizeof(int)) != 0) return false;
    std::uint32_t rozne = 0;
    // Differences are ORed together rather than returned at the first one, so one test at the end
    // decides.
    for (std::size_t i = 0; i < n; ++i) rozne |= SlowoKamienia(kamienie[numery[i]]) ^ obrazy[i];
    return rozne == 0;
}

int WMurzeKolejno(const KKamienie& kamienie) {
    int n = 0;
    // The bool adds 0 or 1 for every tile of the record.
    for (const KKamien& k : kamienie) n += k.stan == Stan::mur;
    return n;
}

#ifdef QUORVANE_WEKTORY_AVX2

QUORVANE_AVX2 __m256i Wczytaj(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }

// Each tile is read as one 32-bit word: the gathers below fetch tile t at baza plus 4 * t bytes.
const int* Slowa(const KKamienie& kamienie) { return reinterpret_cast<const int*>(kamienie.data()); }

// The kind bytes of the eight lanes into 8 bytes at cel.
QUORVANE_AVX2 void ZapiszRodzaje(__m256i obrazy, std::uint8_t* cel) {
    // The shuffle works within each 128-bit half, moving byte 1 of its four lanes to the half's
    // first four bytes and zeroing the rest. The permute then joins dword 0 of both halves (lanes
    // 0 and 4), giving eight bytes in slot order.
    const __m256i drugie = _mm256_setr_epi8(1, 5, 9, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 5, 9, 13,
                                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i razem =
        _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(obrazy, drugie), _mm256_setr_epi32(0, 4, 0, 0, 0, 0, 0, 0));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(cel), _mm256_castsi256_si128(razem));
}

// 1 << n for the 64-bit lanes made of the four 32-bit counts (64 or more gives 0).
QUORVANE_AVX2 __m256i Bity(__m128i ile) { return _mm256_sllv_epi64(_mm256_set1_epi64x(1), _mm256_cvtepu32_epi64(ile)); }

// Shift counts for the kinds' bits: the kind & 63 of a concealed tile (zakryte all ones), 64
// (no bit) for any other slot.
QUORVANE_AVX2 __m256i Przesuniecia(__m256i obrazy, __m256i zakryte) {
    // A concealed lane yields its kind bits as the shift count. Any other lane was zeroed by the
    // caller and gets 64, so the shift in Bity leaves no bit.
    return _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(obrazy, 8), _mm256_set1_epi32(63)),
                           _mm256_andnot_si256(zakryte, _mm256_set1_epi32(64)));
}

QUORVANE_AVX2 KZakryteBota ZakryteWektorami(const std::array<int, 18>& reka, const KKamienie& kamienie) {
    // Slots 0-7 and 8-15 eight at a time; 16 and 17, empty in most hands, one by one: a
    // third gather costs as much whether its lanes are used or not.
    const __m256i brak = _mm256_set1_epi32(-1);
    const __m256i t0 = Wczytaj(reka.data()), t1 = Wczytaj(reka.data() + 8);
    // Only lanes holding a tile number of 0 or more are gathered, so an empty slot never reads at
    // a negative index.
    const __m256i m0 = _mm256_cmpgt_epi32(t0, brak), m1 = _mm256_cmpgt_epi32(t1, brak);
    const __m256i zero = _mm256_setzero_si256();
    const int* baza = Slowa(kamienie);
    // Masked-out lanes keep the zero from the first argument.
    const __m256i o0 = _mm256_mask_i32gather_epi32(zero, baza, t0, m0, 4);
    const __m256i o1 = _mm256_mask_i32gather_epi32(zero, baza, t1, m1, 4);
    // An empty slot reads as zero: state brak, never "zakr".
    const __m256i bajt = _mm256_set1_epi32(static_cast<int>(maskaStanu)),
                  zakr = _mm256_set1_epi32(static_cast<int>(Stan::zakr));
    // The state bits compared with zakr give an all-ones lane for each concealed tile.
    const __m256i z0 = _mm256_cmpeq_epi32(_mm256_and_si256(o0, bajt), zakr);
    const __m256i z1 = _mm256_cmpeq_epi32(_mm256_and_si256(o1, bajt), zakr);
    // Other lanes are zeroed here, so their byte in rodzaje is 0, as in the tile-by-tile way.
    const __m256i k0 = _mm256_and_si256(o0, z0), k1 = _mm256_and_si256(o1, z1);

    KZakryteBota z;
    ZapiszRodzaje(k0, z.rodzaje.data());
    ZapiszRodzaje(k1, z.rodzaje.data() + 8);
    // movemask_ps takes each lane's sign bit: the first vector fills bits 0-7, the second bits
    // 8-15.
    z.zakryte = static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(z0))) |
                static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(z1))) << 8;

    const __m256i i0 = Przesuniecia(k0, z0), i1 = Przesuniecia(k1, z1);
    // Each Bity call turns four slots into 64-bit powers of two; ORing the halves and then the two
    // 64-bit words merges all sixteen slots into wRece.
    const __m256i bity =
        _mm256_or_si256(_mm256_or_si256(Bity(_mm256_castsi256_si128(i0)), Bity(_mm256_extracti128_si256(i0, 1))),
                        _mm256_or_si256(Bity(_mm256_castsi256_si128(i1)), Bity(_mm256_extracti128_si256(i1, 1))));
    const __m128i pol = _mm_or_si128(_mm256_castsi256_si128(bity), _mm256_extracti128_si256(bity, 1));
    z.wRece =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(pol)) | static_cast<std::uint64_t>(_mm_extract_epi64(pol, 1));
    // These calls OR slots 16 and 17 into the zakryte, rodzaje and wRece already built.
    CzytajSlot(z, 16, reka[16], kamienie);
    CzytajSlot(z, 17, reka[17], kamienie);
    return z;
}

QUORVANE_AVX2 std::uint32_t SlotyZbioruWektorami(const KZakryteBota& z, std::uint64_t zbior) {
    // Bit k of the set is bit k & 7 of its byte k >> 3: both looked up per slot by shuffles.
    const __m256i b = Wczytaj(z.rodzaje.data());
    const __m256i siedem = _mm256_set1_epi8(7);
    // Each slot's byte is shifted right by 3 and masked with 7 (which also drops bits carried in
    // from the neighbouring byte), then used to pick a byte of the broadcast set. For kind 19 that
    // is byte 2 and bit 3, that is bit 19; for byte 255 it is byte 7, bit 7, that is bit 63.
    const __m256i bajty = _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(zbior)),
                                              _mm256_and_si256(_mm256_srli_epi16(b, 3), siedem));
    const __m256i potegi = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32,
                                            64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    // The low 3 bits pick the power of two from potegi, the bit within the chosen byte.
    const __m256i bity = _mm256_shuffle_epi8(potegi, _mm256_and_si256(b, siedem));
    const __m256i jest = _mm256_cmpeq_epi8(_mm256_and_si256(bajty, bity), bity);
    // The mask drops empty slots and bytes 18 to 31, which are always zero.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(jest)) & z.zakryte;
}

QUORVANE_AVX2 std::uint32_t SlotyRodzajuWektorami(const KZakryteBota& z, std::uint8_t rodzaj) {
    // An empty slot's byte 0 may compare equal, but zakryte removes it.
    const __m256i rowne = _mm256_cmpeq_epi8(Wczytaj(z.rodzaje.data()), _mm256_set1_epi8(static_cast<char>(rodzaj)));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(rowne)) & z.zakryte;
}

QUORVANE_AVX2 bool TeSameMartweWektorami(const int* martwe, const int* numery, const std::uint32_t* obrazy, int ile,
                                         const KKamienie& kamienie) {
    const int* baza = Slowa(kamienie);
    __m256i rozne = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= ile; i += 8) {
        const __m256i n = Wczytaj(numery + i);
        rozne = _mm256_or_si256(rozne, _mm256_xor_si256(Wczytaj(martwe + i), n));
        rozne = _mm256_or_si256(rozne, _mm256_xor_si256(_mm256_i32gather_epi32(baza, n, 4), Wczytaj(obrazy + i)));
    }
    if (i < ile) {
        // The last, partial eight: the arrays run to 144 entries, so a whole vector is read;
        // the lanes past ile are left out of the gather and the answer.
        const __m256i maska = _mm256_cmpgt_epi32(_mm256_set1_epi32(ile - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i n = Wczytaj(numery + i);
        const __m256i o = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), baza, n, maska, 4);
        const __m256i r =
            _mm256_or_si256(_mm256_xor_si256(Wczytaj(martwe + i), n), _mm256_xor_si256(o, Wczytaj(obrazy + i)));
        // Lanes past ile are cleared, so whatever the full-vector loads read there cannot change
        // the answer.
        rozne = _mm256_or_si256(rozne, _mm256_and_si256(r, maska));
    }
    return _mm256_testz_si256(rozne, rozne) != 0;
}

QUORVANE_AVX2 int WMurzeWektorami(const KKamienie& kamienie) {
    // The loop takes eight words per step with no remainder, which needs a count that is a
    // multiple of eight.
    static_assert(LICZBA_KAMIENI % 8 == 0);
    const int* baza = Slowa(kamienie);
    const __m256i bajt = _mm256_set1_epi32(static_cast<int>(maskaStanu)),
                  mur = _mm256_set1_epi32(static_cast<int>(Stan::mur));
    __m256i suma = _mm256_setzero_si256();
    for (int i = 0; i < LICZBA_KAMIENI; i += 8)
        suma = _mm256_sub_epi32(suma, _mm256_cmpeq_epi32(_mm256_and_si256(Wczytaj(baza + i), bajt), mur));
    // A horizontal sum: the halves are added, then the 64-bit pairs are swapped (0x4E) and added,
    // then neighbouring lanes (0xB1), leaving the total in lane 0.
    __m128i x = _mm_add_epi32(_mm256_castsi256_si128(suma), _mm256_extracti128_si256(suma, 1));
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0x4E));
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0xB1));
    return _mm_cvtsi128_si32(x);
}

#endif

}  // namespace

const KOdczytBota& OdczytBota([[maybe_unused]] KSposobLiczenia sposob) {
    // The tables are static, so the returned reference stays valid for the whole run.
    static constexpr KOdczytBota poKolei{ZakryteKolejno, SlotyZbioruKolejno, SlotyRodzajuKolejno, TeSameMartweKolejno,
                                         WMurzeKolejno};
#ifdef QUORVANE_WEKTORY_AVX2
    static constexpr KOdczytBota wektorami{ZakryteWektorami, SlotyZbioruWektorami, SlotyRodzajuWektorami,
                                           TeSameMartweWektorami, WMurzeWektorami};
    // In a build without AVX2, sposob is never read and the tile-by-tile table is returned.
    if (sposob == KSposobLiczenia::wektorami) return wektorami;
#endif
    return poKolei;
}
