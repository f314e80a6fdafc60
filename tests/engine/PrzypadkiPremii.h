#pragma once
// One line per detection case: the hand as the game writes it, its words, bonus tiles,
// rule set, winds and flags, and the whole expected list of element numbers.
#include "engine/scoring/WykrywaniePremii.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace przypadki {

inline constexpr TypMahjonga chinski = TypMahjonga::chinski, hongkong = TypMahjonga::hongkong,
                             riichi = TypMahjonga::riichi, japonski = TypMahjonga::japonski;
inline constexpr std::string_view Z5 = "zakr zakr zakr zakr zakr";
inline constexpr std::string_view O4Z = "odkr odkr odkr odkr zakr";

struct KPrzypadek {
    std::string_view zestaw;
    std::string_view slowa;
    TypMahjonga r;
    std::vector<int> oczekiwane;
    std::string_view premiowe = "";
    KSytuacjaWygranej sytuacja = {};
    int nrPartii = 0;
    char wiatrGracza = 'E';
};

inline KWynikPremii Wykryj(const KPrzypadek& p) {
    const KOcenianaReka reka{p.zestaw, p.slowa, p.premiowe, p.r, p.nrPartii, p.wiatrGracza};
    return ZnajdzPremie(reka, p.sytuacja);
}

inline void PrintTo(const KPrzypadek& p, std::ostream* os) {
    *os << '"' << p.zestaw << "\" words \"" << p.slowa << "\" " << Tekst(p.r) << " bonus \"" << p.premiowe
        << "\" round " << p.nrPartii << " seat " << p.wiatrGracza;
}

// Checks the whole reported list, in order.
inline void Sprawdz(const KPrzypadek& p) {
    SCOPED_TRACE(testing::PrintToString(p));
    EXPECT_EQ(Wykryj(p).premie.Lista(), p.oczekiwane);
}

inline KSytuacjaWygranej Flaga(bool KSytuacjaWygranej::*pole) {
    KSytuacjaWygranej s;
    s.*pole = true;
    return s;
}

}  // namespace przypadki
