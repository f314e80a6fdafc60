/*
 * Checks the payment matrix that PoliczPlatnosci builds for a won hand in each rule set, plus the
 * hongkong rate table StawkaHongkong. In wyniki, entry r*5+c is what wind r receives from wind c,
 * entry r*5+4 is r's total, and the diagonal holds a marker. A table of worked hands fixes exact
 * payments and totals. Further tests cover riichi declarers' stakes, the payment cap, and
 * properties that must hold for random hands.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/scoring/KatalogPremii.h"
#include "engine/scoring/Platnosci.h"

namespace {

// Winds are the row and column indices of wyniki; SAM as the discarder marks a self-drawn win.
constexpr int E = 0, S = 1, W = 2, N = 3, SAM = -1;

// One worked hand: punkty is the count the function reports (P, fan or han), and razem is the sum
// of odKazdego, e.g. 8+0+20+8 = 36.
struct Przypadek {
    const char* opis;
    TypMahjonga typ;
    std::vector<std::string> premie;
    int fu, premiowych, zwyciezca, odrzucajacy;
    int punkty;
    std::array<int, 4> odKazdego;  // what the winner receives from each wind (its own 0)
    int razem;
};

// The worked payments of every rule set.
// clang-format off
const Przypadek przypadki[] = {
    {"chinski P 10, two bonus tiles, discard", TypMahjonga::chinski, {"49", "57"}, 0, 2, S, W, 10, {8, 0, 20, 8}, 36},
    {"chinski P 10, two bonus tiles, self-drawn", TypMahjonga::chinski, {"49", "57"}, 0, 2, S, SAM, 10, {20, 0, 20, 20}, 60},
    {"chinski P 6 on a discard: the winner pays", TypMahjonga::chinski, {"49"}, 0, 0, S, W, 6, {-10, 0, -10, -10}, -30},
    {"chinski P 6 self-drawn: the winner pays", TypMahjonga::chinski, {"49"}, 0, 0, N, SAM, 6, {-10, -10, -10, 0}, -30},
    {"chinski P 8 exactly", TypMahjonga::chinski, {"44"}, 0, 0, E, N, 8, {0, 8, 8, 16}, 32},
    {"hongkong fan 3, discard", TypMahjonga::hongkong, {"87"}, 0, 0, S, W, 3, {8, 0, 16, 8}, 32},
    {"hongkong fan 3, East winner, discard", TypMahjonga::hongkong, {"87"}, 0, 0, E, W, 3, {0, 16, 32, 16}, 64},
    {"hongkong fan 3, self-drawn", TypMahjonga::hongkong, {"87"}, 0, 0, W, SAM, 3, {16, 16, 0, 16}, 48},
    {"hongkong fan 0, self-drawn", TypMahjonga::hongkong, {"43"}, 0, 0, W, SAM, 0, {0, 0, 0, 0}, 0},
    {"hongkong fan 0, discard", TypMahjonga::hongkong, {"43"}, 0, 0, W, S, 0, {1, 2, 0, 1}, 4},
    {"hongkong fan 12 pays as 10", TypMahjonga::hongkong, {"96", "86"}, 0, 0, S, SAM, 12, {128, 0, 128, 128}, 384},
    {"hongkong: an element outside the rule set counts nothing", TypMahjonga::hongkong, {"87", "45"}, 0, 0, S, SAM, 3, {16, 0, 16, 16}, 48},
    {"riichi han 2 fu 30, discard, no East", TypMahjonga::riichi, {"49"}, 30, 0, S, W, 2, {0, 0, 360, 0}, 360},
    {"riichi han 2 fu 30, East discarder", TypMahjonga::riichi, {"49"}, 30, 0, S, E, 2, {480, 0, 0, 0}, 480},
    {"riichi han 2 fu 30, East winner", TypMahjonga::riichi, {"49"}, 30, 0, E, N, 2, {0, 0, 0, 480}, 480},
    {"riichi han 2 fu 30, self-drawn", TypMahjonga::riichi, {"49"}, 30, 0, S, SAM, 2, {240, 0, 120, 120}, 480},
    {"riichi: 100 and 10 add no han", TypMahjonga::riichi, {"49", "2", "103"}, 30, 0, S, W, 2, {0, 0, 360, 0}, 360},
    {"riichi han 5 counts", TypMahjonga::riichi, {"102"}, 20, 0, W, S, 5, {0, 1920, 0, 0}, 1920},
    {"japonski han 3 fu 40, discard to non-East", TypMahjonga::japonski, {"22"}, 40, 0, S, W, 3, {0, 0, 500, 0}, 500},
    {"japonski han 3 fu 40, discard to East", TypMahjonga::japonski, {"22"}, 40, 0, E, W, 3, {0, 0, 1000, 0}, 1000},
    {"japonski: an East discarder pays B(4)", TypMahjonga::japonski, {"59"}, 30, 0, S, E, 1, {240, 0, 0, 0}, 240},
    {"japonski han 3 fu 40, self-drawn", TypMahjonga::japonski, {"22"}, 40, 0, N, SAM, 3, {640, 320, 320, 0}, 1280},
    {"japonski limit hand, self-drawn", TypMahjonga::japonski, {"1", "59"}, 40, 0, N, SAM, 1, {1000, 500, 500, 0}, 2000},
    {"japonski limit hand, discard", TypMahjonga::japonski, {"1"}, 40, 0, E, S, 0, {0, 1000, 0, 0}, 1000},
};
// clang-format on

}  // namespace

TEST(Platnosci, WorkedPayments) {
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const KWygranaReka reka{p.premie, p.fu, p.premiowych, p.zwyciezca, p.odrzucajacy};
        // The empty list means no seat declared riichi, so totals equal the row sums.
        const KPlatnosci wynik = PoliczPlatnosci(p.typ, reka, {});
        EXPECT_EQ(wynik.punkty, p.punkty);
        for (int c = 0; c < 4; ++c) {
            if (c == p.zwyciezca) continue;
            // Each payment must appear twice: positive in the winner's row and negated in the
            // payer's row.
            EXPECT_EQ(wynik.wyniki[p.zwyciezca * 5 + c], p.odKazdego[c]) << "from wind " << c;
            EXPECT_EQ(wynik.wyniki[c * 5 + p.zwyciezca], -p.odKazdego[c]) << "to wind " << c;
        }
        // Column 4 of the winner's row is its total.
        EXPECT_EQ(wynik.wyniki[p.zwyciezca * 5 + 4], p.razem);
    }
}

TEST(Platnosci, HongkongTable) {
    // Fan 0 self-drawn pays 0, while on a discard it still pays 2 and 1. From fan 4 on the rates
    // step only every three fan.
    const int odrzucajacy[] = {2, 4, 8, 16, 32, 32, 32, 64, 64, 64, 128, 128};
    const int inny[] = {1, 2, 4, 8, 16, 16, 16, 32, 32, 32, 64, 64};
    const int sam[] = {0, 4, 8, 16, 32, 32, 32, 64, 64, 64, 128, 128};
    for (int fan = 0; fan <= 11; ++fan) {
        SCOPED_TRACE(fan);
        EXPECT_EQ(StawkaHongkong(fan, 0, false, false), odrzucajacy[fan]);
        EXPECT_EQ(StawkaHongkong(fan, 1, false, false), inny[fan]);
        EXPECT_EQ(StawkaHongkong(fan, 0, true, false), sam[fan]);
        // The fourth flag doubles every rate, and with self-draw set the second argument makes no
        // difference.
        EXPECT_EQ(StawkaHongkong(fan, 1, true, true), 2 * sam[fan]);
        EXPECT_EQ(StawkaHongkong(fan, 0, false, true), 2 * odrzucajacy[fan]);
    }
}

// Index order is E, S, W, N, so S and W declared riichi and S wins self-drawn.
TEST(Platnosci, RiichiDeclarersTotalIs1000LowerUnderRiichiOnly) {
    const KWygranaReka reka{{"49"}, 30, 0, S, SAM};
    const KPlatnosci riichi = PoliczPlatnosci(TypMahjonga::riichi, reka, {false, true, true, false});
    // Under riichi each declarer's total drops by 1000 while the pair payments stay. S: 480 − 1000
    // = −520, but its row still sums to 480.
    EXPECT_EQ(riichi.wyniki[S * 5 + 4], 480 - 1000);
    // W pays 120 for the self-draw and loses its 1000 stake.
    EXPECT_EQ(riichi.wyniki[W * 5 + 4], -120 - 1000);
    EXPECT_EQ(riichi.wyniki[E * 5 + 4], -240);
    EXPECT_EQ(SumaWiersza(riichi.wyniki, S), 480);
    const KPlatnosci japonski = PoliczPlatnosci(TypMahjonga::japonski, reka, {false, true, true, false});
    // Under japonski the same declarations leave the total equal to the row sum.
    EXPECT_EQ(japonski.wyniki[S * 5 + 4], SumaWiersza(japonski.wyniki, S));
}

TEST(Platnosci, HugeHandsStayInRange) {
    std::vector<std::string> premie(40, "102");  // 200 han
    const KPlatnosci wynik = PoliczPlatnosci(TypMahjonga::riichi, KWygranaReka{premie, 110, 0, S, SAM}, {});
    // Each payment is held at 2^28, so that a row and a score cannot overflow.
    EXPECT_EQ(wynik.wyniki[S * 5 + E], 1 << 28);
    EXPECT_EQ(wynik.wyniki[S * 5 + W], 1 << 28);
    // Three payers at the cap give 805306368, still below the int maximum.
    EXPECT_EQ(wynik.wyniki[S * 5 + 4], 3 * (1 << 28));
}

// Over random hands of every rule set: payments flow both ways, the rows balance and the
// totals are the row sums.
TEST(Platnosci, MatrixProperties) {
    // The fixed seed makes the 2000 hands the same on every run.
    std::mt19937 los(7);
    std::uniform_int_distribution<int> numer(1, 106), ile(0, 6), wiatr(0, 3), fu(20, 70), moneta(0, 1);
    for (int proba = 0; proba < 2000; ++proba) {
        // Cycling by proba % 4 gives each rule set 500 hands.
        const TypMahjonga typ = typyMahjonga[static_cast<std::size_t>(proba % 4)];
        KWygranaReka reka;
        for (int i = ile(los); i > 0; --i) {
            const int n = numer(los);
            // Numbers not valid in the rule set are dropped, so a hand may end up with no
            // elements.
            if (CzyPremiaWOdmianie(n, typ)) reka.premie.push_back(std::to_string(n));
        }
        reka.fu = fu(los);
        reka.premiowych = ile(los);
        reka.wiatrZwyciezcy = wiatr(los);
        // Otherwise the discarder is 1 to 3 seats after the winner, so never the winner. E.g.
        // winner 3 with offset 3 gives (3+1+2)%4 = 2.
        reka.wiatrOdrzucajacego = moneta(los) ? -1 : (reka.wiatrZwyciezcy + 1 + wiatr(los) % 3) % 4;
        const KPlatnosci w = PoliczPlatnosci(typ, reka, {});
        int suma = 0;
        for (int r = 0; r < 4; ++r) {
            // The diagonal holds −999, not a payment, so a row sum must skip it.
            EXPECT_EQ(w.wyniki[r * 5 + r], -999);
            for (int c = 0; c < 4; ++c) {
                if (c != r) {
                    EXPECT_EQ(w.wyniki[r * 5 + c], -w.wyniki[c * 5 + r]);
                }
            }
            EXPECT_EQ(w.wyniki[r * 5 + 4], SumaWiersza(w.wyniki, r));
            suma += w.wyniki[r * 5 + 4];
        }
        // With no riichi stakes, money only moves between seats, so all totals cancel.
        EXPECT_EQ(suma, 0);
        // Only the winner's row and column carry payments.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (r != c && r != reka.wiatrZwyciezcy && c != reka.wiatrZwyciezcy) {
                    EXPECT_EQ(w.wyniki[r * 5 + c], 0);
                }
            }
        }
    }
}
