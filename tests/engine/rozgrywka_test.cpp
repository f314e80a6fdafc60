/*
 * Tests of the record's readers and defaults: tile names and the wall count, the two-way mapping
 * between states and their words, a fresh record's -1 entries, and the first free place of the
 * dead list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/engine/Stol.h"

namespace {
// Takes the winning-situation flags by reference, so passing a KRozgrywka works only because the
// record converts to KSytuacjaWygranej.
bool CzyRiichi(const KSytuacjaWygranej& sytuacja) { return sytuacja.czyRiichi; }
}  // namespace

// Name -1 is empty, while 144 lies past the tiles and throws. Giving seat 0 three tiles, one of
// them exposed, takes all three from the wall: 144 - 3 = 141.
TEST(Rozgrywka, RecordReaders) {
    KRozgrywka r = NowyStol();
    EXPECT_EQ(r.NazwaKamienia(-1).tekst(), "");
    EXPECT_EQ(r.NazwaKamienia(108).tekst(), "Sc");
    EXPECT_THROW(r.NazwaKamienia(144), std::out_of_range);
    EXPECT_EQ(r.kamienie[0].stan, KStan(Stan::mur));
    EXPECT_EQ(r.LiczKamienieMuru(), 144);
    Reka(r, 0, "K1 K2 Sc:odkr");
    EXPECT_EQ(r.LiczKamienieMuru(), 141);
}

// Each word maps to its enum index and back. Prefixes, extra letters, a capital letter and a
// trailing blank all give nullopt.
TEST(Rozgrywka, StanZTekstuKnowsTheSixWordsExactly) {
    for (std::size_t i = 0; i < stanyRozgrywki.size(); ++i) {
        EXPECT_EQ(StanZTekstu(stanyRozgrywki[i]), static_cast<StanRozgrywki>(i)) << stanyRozgrywki[i];
        EXPECT_EQ(Tekst(static_cast<StanRozgrywki>(i)), stanyRozgrywki[i]);
    }
    for (const char* tekst : {"", "o", "odrzucani", "odrzucaniee", "Licytacja", "dobieranie ", "mahjongg", "g", "kon"})
        EXPECT_EQ(StanZTekstu(tekst), std::nullopt) << tekst;
    // the word is read whole, not from the start of a longer text
    EXPECT_EQ(StanZTekstu(std::string_view("koniecXYZ").substr(0, 6)), StanRozgrywki::koniec);
}

TEST(Rozgrywka, AFreshRecordHasNoHandInPlayAndACopyKeepsTheState) {
    KRozgrywka r;
    EXPECT_EQ(r.stan, StanRozgrywki::koniec);
    for (std::string_view slowo : stanyRozgrywki) {
        SCOPED_TRACE(slowo);
        r.stan = *StanZTekstu(slowo);
        const KRozgrywka kopia = r;
        EXPECT_EQ(kopia.stan, r.stan);
        EXPECT_EQ(Tekst(kopia.stan), slowo);
        std::ostringstream o;
        o << kopia.stan;
        EXPECT_EQ(o.str(), slowo);
    }
}

// Every index field of a fresh record starts at -1.
TEST(Rozgrywka, FreshRecordAndItsFlags) {
    KRozgrywka r;
    for (int m : r.martwe) EXPECT_EQ(m, -1);
    EXPECT_EQ(r.odrzucony, -1);
    EXPECT_EQ(r.otrzymany, -1);
    for (const auto& g : r.gracze) {
        for (int nr : g.reka) EXPECT_EQ(nr, -1);
        for (int nr : g.premiowe) EXPECT_EQ(nr, -1);
    }
    EXPECT_FALSE(CzyRiichi(r));
    r.czyRiichi = true;
    EXPECT_TRUE(CzyRiichi(r));  // the record passes as its own flags
}

// With a fixed seed, any failure repeats at the same trial.
TEST(Rozgrywka, TheFirstFreePlaceOfTheDeadListIsItsFirstMinusOne) {
    // Lists as play fills them (entries, then -1 from any place), lists with holes left by
    // a damaged record, and a full list: always the place std::find gives.
    std::mt19937 los(61);
    KRozgrywka r;
    for (int proba = 0; proba < 3000; ++proba) {
        // Ranges over 0..LICZBA_KAMIENI inclusive, so some trials fill the whole list and
        // std::find then gives its end index.
        const int pelne = static_cast<int>(los() % (LICZBA_KAMIENI + 1));
        r.martwe.fill(-1);
        for (int i = 0; i < pelne; ++i) r.martwe[i] = static_cast<int>(los() % LICZBA_KAMIENI);
        if (proba % 4 == 0)
            for (int i = 0; i < 3; ++i) r.martwe[los() % LICZBA_KAMIENI] = -1;
        if (proba % 5 == 0)
            for (int i = 0; i < 3; ++i) r.martwe[los() % LICZBA_KAMIENI] = static_cast<int>(los() % LICZBA_KAMIENI);
        const auto wprost = std::find(r.martwe.begin(), r.martwe.end(), -1) - r.martwe.begin();
        ASSERT_EQ(r.PierwszeWolneMartwe(), wprost) << "proba " << proba;
    }
}
