#include "Losowanie.h"

#include <chrono>

namespace {
// One state per thread: the game runs on one thread, and the simulator may play several
// games side by side without their draws mixing.
thread_local std::uint32_t stan = 0;
thread_local bool zasiany = false;

void upewnijSieZasiany()
{
    if (!zasiany)
        ZasiejZZegara();
}
} // namespace

void UstawZiarnoLosowania(std::uint32_t ziarno)
{
    stan = ziarno;
    zasiany = true;
}

void ZasiejZZegara()
{
    const auto ns = std::chrono::steady_clock::now().time_since_epoch();
    UstawZiarnoLosowania(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(ns).count()));
}

std::uint32_t StanLosowania()
{
    upewnijSieZasiany();
    return stan;
}

std::uint32_t LosujZakres(std::uint32_t m)
{
    upewnijSieZasiany();
    stan = stan * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(stan) * m) >> 32);
}
