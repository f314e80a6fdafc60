#include "app/MiejscaWyboruUkladu.h"

#include <algorithm>

namespace {

// Division rounded towards minus infinity: the block of many rows starts above the window.
int Podloga(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

QRect MiejsceKamieniaUkladu(int i, int j, int n, int R, int w, int h, int szerokoscOkna, int wysokoscOkna) {
    const int lewy = Podloga(szerokoscOkna - n * (w + kOdstepW), 2) + j * (w + kOdstepW);
    const int gora = Podloga(wysokoscOkna - R * (h + kOdstepH), 2) + 7 + i * (h + kOdstepH);
    return QRect(lewy, gora, w, h);
}

std::vector<int> WierszeWyboru(const std::vector<std::string>& uklady) {
    std::vector<int> wiersze;
    for (int i = 0; i < static_cast<int>(uklady.size()); ++i) {
        const bool powtorzony =
            std::any_of(wiersze.begin(), wiersze.end(), [&](int k) { return uklady[k] == uklady[i]; });
        if (uklady.size() <= static_cast<size_t>(kWierszeWOknie) || !powtorzony) wiersze.push_back(i);
    }
    return wiersze;
}

int WysokoscOknaWyboru(int R) {
    // The rows' block is centred 7 pixels low: its top at half the spare height plus 7.
    return std::max(kWysokoscWyboru, R * (kKamienH + kOdstepH) + 2 * (kDolTytulu - 7));
}
