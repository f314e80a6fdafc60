/*
 * Seeds and reads the per-thread state that LosujZakres and PotasujTablice step; reading it before
 * any seed first seeds it from the clock.
 */
#include "common/Losowanie.h"

#include <chrono>

void UstawZiarnoLosowania(std::uint32_t ziarno) {
    losowanie::stan = ziarno;
    losowanie::zasiany = true;
}

void ZasiejZZegara() {
    const auto ns = std::chrono::steady_clock::now().time_since_epoch();
    UstawZiarnoLosowania(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(ns).count()));
}

std::uint32_t StanLosowania() {
    if (!losowanie::zasiany) ZasiejZZegara();
    return losowanie::stan;
}
