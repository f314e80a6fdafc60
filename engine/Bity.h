#pragma once
// The bit and vector idioms of the hot paths, each named once here. Sets of small numbers
// (kinds, hand slots, places, elements) are kept as the bits of one word; a few hot
// readings of the record also have a way with the processor's vectors.
#include <bit>
#include <cstdint>
#include <cstring>

// The set holding only k.
constexpr std::uint64_t Bit(int k) { return std::uint64_t{1} << k; }

// The number of set bits. The program is built for every x86-64 processor, where
// std::popcount is a library call; this stays inline.
constexpr int LiczBity(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// The lowest set bit alone (0 for an empty set).
template <typename T>
constexpr T NajnizszyBit(T x) {
    return x & (~x + 1);
}

// The place of the highest set bit; -1 for an empty set.
template <typename T>
constexpr int NajwyzszyBit(T x) {
    return std::bit_width(x) - 1;
}

// The numbers in a set, lowest first: for (const int k : KazdyBit(zbior)).
template <typename T>
class KazdyBit {
public:
    constexpr explicit KazdyBit(T zbior) : zbior_(zbior) {}
    struct Koniec {};
    class Iterator {
    public:
        constexpr explicit Iterator(T z) : z_(z) {}
        constexpr int operator*() const { return std::countr_zero(z_); }
        constexpr Iterator& operator++() {
            z_ &= z_ - 1;
            return *this;
        }
        constexpr bool operator!=(Koniec) const { return z_ != 0; }

    private:
        T z_;
    };
    constexpr Iterator begin() const { return Iterator(zbior_); }
    constexpr Koniec end() const { return {}; }

private:
    T zbior_;
};

// Eight bytes, each 0 or 1, gathered into the eight low bits, byte i into bit i: a
// multiplication moves every byte's bit into the top byte.
constexpr unsigned BajtyNaBity(std::uint64_t bajty) {
    return static_cast<unsigned>((bajty * 0x0102040810204080u) >> 56);
}

// Four 32-bit numbers as one 16-byte vector, which every x86-64 processor has (SSE2):
// compared and masked four at a time with the plain operators.
using KCzworka = std::int32_t __attribute__((vector_size(16)));

// The build has the processor's 32-byte vectors (AVX2) as code to choose at run time: GCC
// or Clang on x86-64. Functions that use them are marked QUORVANE_AVX2.
#if defined(__GNUC__) && defined(__x86_64__)
#define QUORVANE_WEKTORY_AVX2 1
#define QUORVANE_AVX2 [[gnu::target("avx2")]]
#endif
