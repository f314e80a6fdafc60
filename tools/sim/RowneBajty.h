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

// Not zero when the N bytes from x and from y differ.
template <std::size_t N>
[[gnu::always_inline]] inline std::uint64_t RoznicaBajtow(const unsigned char* x, const unsigned char* y)
{
    using Wektor = std::uint64_t __attribute__((vector_size(32)));
    Wektor roznice{};
#pragma GCC unroll 64
    for (std::size_t i = 0; i + sizeof(Wektor) <= N; i += sizeof(Wektor)) {
        Wektor p, q;
        std::memcpy(&p, x + i, sizeof p);
        std::memcpy(&q, y + i, sizeof q);
        roznice |= p ^ q;
    }
    std::uint64_t roznica = roznice[0] | roznice[1] | roznice[2] | roznice[3];
    constexpr std::size_t ogon = N / sizeof(Wektor) * sizeof(Wektor);
    static_assert((N - ogon) % sizeof(std::uint32_t) == 0);
#pragma GCC unroll 8
    for (std::size_t i = ogon; i < N; i += sizeof(std::uint32_t)) {
        std::uint32_t p, q;
        std::memcpy(&p, x + i, sizeof p);
        std::memcpy(&q, y + i, sizeof q);
        roznica |= p ^ q;
    }
    return roznica;
}

template <std::size_t N>
QUORVANE_WEKTOROWO bool RowneBajty(const void* a, const void* b)
{
    return RoznicaBajtow<N>(static_cast<const unsigned char*>(a), static_cast<const unsigned char*>(b)) == 0;
}

// K blocks of N bytes, the first at a and each Krok bytes after the one before, against K
// blocks laid one after another from b: a bit for each block that differs.
template <std::size_t N, std::size_t Krok, std::size_t K>
QUORVANE_WEKTOROWO unsigned RozneBloki(const void* a, const void* b)
{
    static_assert(K <= 32);
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    unsigned bity = 0;
    for (std::size_t k = 0; k < K; ++k)
        bity |= unsigned{RoznicaBajtow<N>(x + k * Krok, y + k * N) != 0} << k;
    return bity;
}
