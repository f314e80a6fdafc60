// The narrow question the hand analysis asks of the bonus detection: which of a few
// elements a raw hand reaches. It runs only those tests (and the tests of the elements
// that exclude them), so it must agree with the full detection on every hand.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scoring/AnalizaReki.h"
#include "tests/engine/ElementyRekWyjatkowych.h"
#include "tests/engine/LosoweRece.h"
#include "tests/engine/PrzypadkiPremii.h"
#include "engine/analysis/RekiNietypowe.h"
#include "engine/scoring/TestyPremii.h"

using namespace losowe_rece;
using namespace przypadki;

namespace {

constexpr std::uint64_t Bit64(int n) { return std::uint64_t{1} << n; }

// What the full detection reports for the hand, among the elements asked about.
std::uint64_t Pelna(const KLosowaReka& r, TypMahjonga typ, std::uint64_t ktore) {
    const KOcenianaReka reka{r.zestaw, r.slowa, r.premiowe, typ, 0, 'E'};
    std::uint64_t b = 0;
    for (const int n : ZnajdzPremie(reka, KSytuacjaWygranej{}).premie)
        if (n < 64) b |= Bit64(n);
    return b & ktore;
}

// The narrow question on the hand's texts.
std::uint64_t Waska(const KLosowaReka& r, TypMahjonga typ, std::uint64_t ktore) {
    return ZnajdzPremieZKamieni(typ, PoliczKamienieReki(r.zestaw, r.slowa), ktore);
}

}  // namespace

TEST(PremieZKamieni, AgreesWithTheFullDetectionOnRandomHands) {
    std::mt19937 los(6141226);
    std::array<int, 64> osiagniete{};
    for (int n = 0; n < 20000; ++n) {
        const KLosowaReka r = n % 3 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        SCOPED_TRACE(r.zestaw + " | " + r.slowa);
        for (const TypMahjonga typ : typyMahjonga) {
            SCOPED_TRACE(Tekst(typ));
            const std::uint64_t pelna = Pelna(r, typ, premieZKamieni);
            EXPECT_EQ(Waska(r, typ, premieZKamieni), pelna);
            EXPECT_EQ(Waska(r, typ, ElementyRekSpecjalnych()), pelna & ElementyRekSpecjalnych());
            // The same hand as the analysis has it, counted without its texts.
            const KLosowaReka surowa = SurowaReka(r.zadeklarowane, r.wolne);
            const std::vector<std::string_view> uklady(r.zadeklarowane.begin(), r.zadeklarowane.end());
            EXPECT_EQ(ZnajdzPremieSurowejReki(typ, uklady, r.wolne, premieZKamieni),
                      Pelna(surowa, typ, premieZKamieni));
            // One element at a time: its excluders still run.
            for (int e = 0; e < 64; ++e) {
                if ((premieZKamieni >> e & 1u) == 0) continue;
                EXPECT_EQ(Waska(r, typ, Bit64(e)), pelna & Bit64(e));
                osiagniete[e] += (pelna >> e & 1u) != 0;
            }
        }
        if (HasFailure()) break;
    }
    // Every element asked about was reached often enough to be compared.
    for (int e = 0; e < 64; ++e) {
        if ((premieZKamieni >> e & 1u) != 0) {
            EXPECT_GT(osiagniete[e], 50) << e;
        }
    }
}

TEST(PremieZKamieni, ExclusionAndRuleSets) {
    // Pure terminal chows (13) exclude the seven pairs its tiles also make (19), whichever
    // of them is asked about; hongkong counts no 13, so there 19 stays.
    const KLosowaReka chowy{"K1K2K3 K1K2K3 K7K8K9 K7K8K9 K5K5", std::string(Z5), "", {}, {}};
    EXPECT_EQ(Waska(chowy, chinski, Bit64(13) | Bit64(19)), Bit64(13));
    EXPECT_EQ(Waska(chowy, chinski, Bit64(19)), 0u);
    EXPECT_EQ(Waska(chowy, hongkong, Bit64(13) | Bit64(19)), Bit64(19));
    // The same tiles as one concealed field: seven shifted pairs and seven pairs, of which
    // japonski counts neither.
    const KLosowaReka pary{"K1K1K2K2K3K3K4K4K5K5K6K6K7K7", "zakr zakr zakr zakr zakr ", "", {}, {}};
    EXPECT_EQ(Waska(pary, chinski, Bit64(6) | Bit64(19)), Bit64(6) | Bit64(19));
    EXPECT_EQ(Waska(pary, japonski, Bit64(6) | Bit64(19)), 0u);
    // Nothing asked reaches nothing.
    EXPECT_EQ(Waska(pary, chinski, 0), 0u);
}
