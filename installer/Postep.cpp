#include "installer/Postep.h"

#include <algorithm>
#include <cmath>

int PozycjaPaska(double procent) {
    if (!(procent > 0.0)) return 0;  // also NaN
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::min(procent, 100.0)));
}
