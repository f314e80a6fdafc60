#pragma once
// The program's one pseudo-random generator: a 32-bit linear congruential state.
// It is seeded once from the clock on first use; tests, the simulator and benchmarks
// set the seed themselves so that a whole game can be replayed from it.
#include <cstdint>

// Sets the generator's state; every draw after it is a fixed function of the seed.
void UstawZiarnoLosowania(std::uint32_t ziarno);
// Seeds the generator from the steady clock (low 32 bits of its nanosecond count).
void ZasiejZZegara();
// The current state, so a caller can note it and replay from it later.
std::uint32_t StanLosowania();

namespace losowanie {
// One state per thread: the game runs on one thread, and the simulator may play several
// games side by side without their draws mixing. Here rather than in the source file, so
// that a draw, taken at nearly every step of play, is inline.
inline thread_local std::uint32_t stan = 0;
inline thread_local bool zasiany = false;
}  // namespace losowanie

// One step of the generator from state s.
constexpr std::uint32_t KrokLosowania(std::uint32_t s) { return s * 134775813u + 1u; }
// The draw in 0..m-1 that state s gives: the top 32 bits of s * m.
constexpr std::uint32_t ZakresZeStanu(std::uint32_t s, std::uint32_t m) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * m) >> 32);
}

// One draw in 0..m-1 (0 when m is 0): one step, then the top 32 bits of state * m.
inline std::uint32_t LosujZakres(std::uint32_t m) {
    if (!losowanie::zasiany) ZasiejZZegara();
    losowanie::stan = KrokLosowania(losowanie::stan);
    return ZakresZeStanu(losowanie::stan, m);
}
