// The hand analysis with the real bonus detection: which special hands each rule set
// accepts as winning hands.
#include <gtest/gtest.h>

#include <string>

#include "MozliweUklady.h"
#include "StolAnalizy.h"

using namespace analiza_test;

namespace {

// The first winning hand of seat 0 under the rule set, "" when there is none.
std::string PierwszyMahjong(const char* typ, std::string_view opis) {
    KRozgrywka r = NowyStol();
    const int odrzucony = Przygotuj(r, 0, opis);
    r.aktywnyGracz = 0;
    KUstawienia u;
    u.setTypMahjonga = typ;
    ZnajdzMozliweUklady(r, u, 0, odrzucony, false, nullptr);
    const auto& m = r.gracze[0].mozliweMahjongi;
    return m.empty() ? std::string() : m.front();
}

}  // namespace

TEST(MozliweUkladyPremie, SpecialHandsPerRuleSet) {
    const struct {
        const char* opis;
        const char* wygrana;  // the special text
        bool chinski, hongkong, riichi, japonski;
    } przypadki[] = {
        {"K1 K1 K1 K2 K3 K4 K5 K5 K6 K7 K8 K9 K9 K9", "K1K1K1K2K3K4K5K5K6K7K8K9K9K9", true, true, true, true},
        {"K1 K9 L1 L9 B1 B9 Sc Sb Sz Wn Ws Ww We We", "K1K9L1L9B1B9ScSbSzWnWsWwWeWe", true, true, true, true},
        {"K1 K1 K3 K3 L5 L5 B7 B7 B9 B9 Sc Sc Wn Wn", "K1K1K3K3L5L5B7B7B9B9ScScWnWn", true, true, true, false},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sb Sz Wn Ws", "K1K4K7L2L5L8B3B6B9ScSbSzWnWs", true, false, false, false},
        {"K1 K4 K7 L2 L5 L8 B3 Sc Sb Sz Wn Ws Ww We", "K1K4K7L2L5L8B3ScSbSzWnWsWwWe", true, false, false, false},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sc Sc Wn Wn", "K1K4K7L2L5L8B3B6B9ScScScWnWn", true, false, false, false},
        // All green pays as a bonus of a standard hand, never as a hand of its own.
        {"B2 B2 B3 B3 B4 B4 B6 B6 B6 B8 B8 B8 Sz Sb", "", false, false, false, false},
    };
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    for (const auto& p : przypadki) {
        const bool oczekiwane[] = {p.chinski, p.hongkong, p.riichi, p.japonski};
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(std::string(typy[t]) + " " + p.opis);
            EXPECT_EQ(PierwszyMahjong(typy[t], p.opis), oczekiwane[t] ? p.wygrana : "");
        }
    }
}

TEST(MozliweUkladyPremie, AllGreenStandardHandIsFoundByTheSearch) {
    EXPECT_EQ(PierwszyMahjong("chinski", "B2 B2 B3 B3 B4 B4 B6 B6 B6 B8 B8 B8 Sz Sz"),
              "SzSz B6B6B6 B8B8B8 B2B3B4 B2B3B4");
}
