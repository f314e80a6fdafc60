#pragma once
// Byte ranges of sizes known when compiling compared for equality: the simulator's checks
// compare a few kilobytes of the game record with their copy after every move. The loops
// are unrolled in full; on x86-64 a second build of each with 32-byte vectors is chosen
// when the program loads, where the processor has them, so the binary runs on any x86-64.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#define QUORVANE_WEKTOROWO __attribute__((target_clones("avx2", "default")))
#else
#define QUORVANE_WEKTOROWO
#endif

using WektorBajtow = std::uint64_t __attribute__((vector_size(32)));

// Adds to roznice, as bits not zero, where the N bytes from x and from y differ. A size that
// is not a whole number of vectors ends with a vector that overlaps the one before it.
template <std::size_t N>
[[gnu::always_inline]] inline void RoznicaBajtow(const unsigned char* x, const unsigned char* y, WektorBajtow& roznice)
{
    constexpr std::size_t w = sizeof(WektorBajtow);
    static_assert(N >= w);
#pragma GCC unroll 64
    for (std::size_t i = 0; i < N; i += w) {
        const std::size_t od = i + w <= N ? i : N - w;
        WektorBajtow p, q;
        std::memcpy(&p, x + od, w);
        std::memcpy(&q, y + od, w);
        roznice |= p ^ q;
    }
}

// Adds to roznice where the M bytes from c and d differ, M a whole number of vectors: the
// first G vectors are compared, and after them c must hold only all-ones bytes, as d does.
template <std::size_t M, std::size_t G>
[[gnu::always_inline]] inline void RoznicaZOgonem(const unsigned char* c, const unsigned char* d, WektorBajtow& roznice)
{
    constexpr std::size_t w = sizeof(WektorBajtow);
    static_assert(M % w == 0 && G * w <= M);
    if constexpr (G > 0)
        RoznicaBajtow<G * w>(c, d, roznice);
    WektorBajtow jedynki = ~WektorBajtow{};
#pragma GCC unroll 64
    for (std::size_t i = G * w; i < M; i += w) {
        WektorBajtow p;
        std::memcpy(&p, c + i, w);
        jedynki &= p;
    }
    roznice |= ~jedynki;
}

[[gnu::always_inline]] inline bool CzyZero(const WektorBajtow& v) { return (v[0] | v[1] | v[2] | v[3]) == 0; }

template <std::size_t N>
QUORVANE_WEKTOROWO bool RowneBajty(const void* a, const void* b)
{
    WektorBajtow roznice{};
    RoznicaBajtow<N>(static_cast<const unsigned char*>(a), static_cast<const unsigned char*>(b), roznice);
    return CzyZero(roznice);
}

// K blocks of N bytes, the first at a and each Krok bytes after the one before, against K
// blocks laid one after another from b: a bit for each block that differs. With M above
// zero, bit K tells whether the M bytes from c differ from those from d, in the same pass;
// when d holds only all-ones bytes after its first G vectors, G tells so, and c is only
// checked to hold the same there, which costs a third of a comparison.
template <std::size_t N, std::size_t Krok, std::size_t K, std::size_t M = 0,
          std::size_t G = (M + sizeof(WektorBajtow) - 1) / sizeof(WektorBajtow)>
QUORVANE_WEKTOROWO unsigned RozneBloki(const void* a, const void* b, const void* c = nullptr, const void* d = nullptr)
{
    constexpr std::size_t wszystkich = M > 0 ? K + 1 : K;
    static_assert(wszystkich <= 32);
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    WektorBajtow roznice[wszystkich] = {};
    WektorBajtow wszystkie{};
    for (std::size_t k = 0; k < K; ++k) {
        RoznicaBajtow<N>(x + k * Krok, y + k * N, roznice[k]);
        wszystkie |= roznice[k];
    }
    if constexpr (M > 0) {
        const auto* z = static_cast<const unsigned char*>(c);
        const auto* kopia = static_cast<const unsigned char*>(d);
        if constexpr (G * sizeof(WektorBajtow) >= M)
            RoznicaBajtow<M>(z, kopia, roznice[K]);
        else
            RoznicaZOgonem<M, G>(z, kopia, roznice[K]);
        wszystkie |= roznice[K];
    }
    // most often nothing changed
    if (CzyZero(wszystkie))
        return 0;
    // each block's bit in every lane where it differs, the lanes then put together
    WektorBajtow bity{};
    for (std::size_t k = 0; k < wszystkich; ++k)
        bity |= reinterpret_cast<WektorBajtow>(roznice[k] != 0) & (std::uint64_t{1} << k);
    return static_cast<unsigned>(bity[0] | bity[1] | bity[2] | bity[3]);
}
