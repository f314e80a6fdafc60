#pragma once
// The elements that name special hands, read from the scoring registry for the tests.
#include <cstdint>

#include "engine/scoring/TestyPremii.h"

// Bit n for element n: the elements whose registry row holds a special hand's look.
inline std::uint64_t ElementyRekSpecjalnych() {
    std::uint64_t elementy = 0;
    for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()})
        for (const KTestPremii& t : czesc)
            if (t.specjalna != nullptr) elementy |= std::uint64_t{1} << t.numer;
    return elementy;
}
