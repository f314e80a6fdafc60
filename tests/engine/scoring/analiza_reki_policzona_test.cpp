// The counted part of a hand (its tiles, melds and words) must be what the whole analysis
// derives from the texts, and a raw hand counted from its melds and free-tile codes must
// count as its texts do.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scoring/AnalizaReki.h"
#include "tests/engine/LosoweRece.h"

using namespace losowe_rece;

namespace {

// What a raw hand's count gives: the tiles and the numbers of melds and "zakr" words.
void PorownajSurowe(const KAnalizaReki& a, const KAnalizaReki& b) {
    EXPECT_EQ(a.kamienie.ile, b.kamienie.ile);
    EXPECT_EQ(a.kamienie.len, b.kamienie.len);
    EXPECT_EQ(a.kamienie.obecne, b.kamienie.obecne);
    EXPECT_EQ(a.liczbaUkladow, b.liczbaUkladow);
    EXPECT_EQ(a.liczbaZakr, b.liczbaZakr);
}

void PorownajPoliczone(const KAnalizaReki& a, const KAnalizaReki& b) {
    PorownajSurowe(a, b);
    EXPECT_EQ(a.litery, b.litery);
    EXPECT_EQ(a.drugieZnakiPozaH7, b.drugieZnakiPozaH7);
}

TEST(PoliczonaReka, CountedPartAsInTheWholeAnalysis) {
    std::mt19937 los(1412);
    const KSytuacjaWygranej sytuacja;
    for (int n = 0; n < 5000; ++n) {
        const KLosowaReka r = n % 2 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        SCOPED_TRACE(r.zestaw + " | " + r.slowa);
        const KAnalizaReki cala = PrzeanalizujReke(r.zestaw, r.slowa, r.premiowe, 'E', 'S', sytuacja);
        PorownajPoliczone(PoliczKamienieReki(r.zestaw, r.slowa), cala);
        if (HasFailure()) break;
    }
    for (const char* zestaw : {"", " ", "K", "K1K1K B2B3", "K1K2K3  L1L1L1 ", "X9X9 \xC5\x81\xC5\x81 K1K1K1",
                               "K1K2K3 L4L5L6 B7B8B9 K5K5K5 W", "K K1K1K1 S", "ScScSc\tWe WeWe"}) {
        SCOPED_TRACE(zestaw);
        PorownajPoliczone(PoliczKamienieReki(zestaw, " odkr zakr  zakr x"),
                          PrzeanalizujReke(zestaw, " odkr zakr  zakr x", "", 'E', 'S', sytuacja));
    }
}

// A raw hand read from its melds and codes counts as its texts do; declared melds that are
// not runs of tile names are read as text.
TEST(PoliczonaReka, RawHandAsItsTexts) {
    std::mt19937 los(1214);
    KAnalizaReki policzone;
    const std::vector<std::string> dziwne = {"K1K2K", "", "X9X9X9", "K1 K1", " K1K1", "\tK1K1K", "ScSc\n"};
    for (int n = 0; n < 5000; ++n) {
        KLosowaReka r = n % 2 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        if (n % 10 == 0) {
            const auto gdzie = static_cast<long>(los() % (r.zadeklarowane.size() + 1));
            r.zadeklarowane.insert(r.zadeklarowane.begin() + gdzie, dziwne[los() % dziwne.size()]);
        }
        if (n % 7 == 0) r.wolne.clear();
        const KLosowaReka teksty = SurowaReka(r.zadeklarowane, r.wolne);
        SCOPED_TRACE(teksty.zestaw + " | " + teksty.slowa);
        const std::vector<std::string_view> uklady(r.zadeklarowane.begin(), r.zadeklarowane.end());
        PoliczSurowaReke(uklady, r.wolne, policzone);  // refilled, whatever the hand before
        PorownajSurowe(policzone, PoliczKamienieReki(teksty.zestaw, teksty.slowa));
        if (HasFailure()) break;
    }
    PoliczSurowaReke({}, {}, policzone);
    PorownajSurowe(policzone, PoliczKamienieReki("", ""));
}

}  // namespace
