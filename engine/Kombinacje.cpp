#include "Kombinacje.h"

void PierwszaKombinacja(std::span<int> indeksy) {
    for (std::size_t i = 0; i < indeksy.size(); ++i) indeksy[i] = static_cast<int>(i);
}

bool NastepnaKombinacja(std::span<int> indeksy, int n) {
    const int k = static_cast<int>(indeksy.size());
    // The rightmost index that can still grow; everything after it restarts just above it.
    int i = k - 1;
    while (i >= 0 && indeksy[i] == n - k + i) --i;
    if (i < 0) return false;
    ++indeksy[i];
    for (int j = i + 1; j < k; ++j) indeksy[j] = indeksy[j - 1] + 1;
    return true;
}
