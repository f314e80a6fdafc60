#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Stol.h"

namespace {
bool CzyRiichi(const KSytuacjaWygranej& sytuacja) { return sytuacja.czyRiichi; }
}  // namespace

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

TEST(Rozgrywka, StanZTekstuKnowsTheSixWordsExactly) {
    for (std::size_t i = 0; i < stanyRozgrywki.size(); ++i)
        EXPECT_EQ(StanZTekstu(stanyRozgrywki[i]), static_cast<StanRozgrywki>(i)) << stanyRozgrywki[i];
    for (const char* tekst : {"", "o", "odrzucani", "odrzucaniee", "Licytacja", "dobieranie ", "mahjongg", "g", "kon"})
        EXPECT_EQ(StanZTekstu(tekst), StanRozgrywki::inny) << tekst;
}

TEST(Rozgrywka, TheRecordsStateKeepsItsValueWithItsWord) {
    // Every way of setting the word gives the value StanZTekstu reads from it, and the
    // word compares as text with the six words and with any other.
    const char* teksty[] = {"odrzucanie", "licytacja", "dobieranie", "mahjong", "gulasz", "koniec",
                            "", "zepsuty", "odrzucani", "Koniec", "mahjongg"};
    KRozgrywka r;
    EXPECT_EQ(StanZTekstu(r.stan), StanRozgrywki::inny);  // a fresh record: no state yet
    EXPECT_TRUE(r.stan.empty());
    for (const char* tekst : teksty) {
        SCOPED_TRACE(tekst);
        r.stan = tekst;
        EXPECT_EQ(StanZTekstu(r.stan), StanZTekstu(std::string_view(tekst)));
        EXPECT_EQ(std::string(r.stan), tekst);
        for (const char* inny : teksty) {
            EXPECT_EQ(r.stan == inny, std::string_view(tekst) == inny) << inny;
            EXPECT_EQ(r.stan != std::string(inny), std::string_view(tekst) != inny) << inny;
        }
        KRozgrywka kopia = r;
        EXPECT_EQ(kopia.stan, r.stan);
        EXPECT_EQ(StanZTekstu(kopia.stan), StanZTekstu(r.stan));
        EXPECT_EQ("[" + r.stan + "]", "[" + std::string(tekst) + "]");
        std::ostringstream o;
        o << r.stan;
        EXPECT_EQ(o.str(), tekst);
    }
    r.stan = std::string("licytacja");
    EXPECT_EQ(StanZTekstu(r.stan), StanRozgrywki::licytacja);
    r.stan.assign(3, 'x');
    EXPECT_EQ(r.stan, "xxx");
    EXPECT_EQ(StanZTekstu(r.stan), StanRozgrywki::inny);
    r.stan.assign(std::string_view("koniecXYZ").substr(0, 6));
    EXPECT_EQ(StanZTekstu(r.stan), StanRozgrywki::koniec);
}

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

TEST(Rozgrywka, TheFirstFreePlaceOfTheDeadListIsItsFirstMinusOne) {
    // Lists as play fills them (entries, then -1 from any place), lists with holes left by
    // a damaged record, and a full list: always the place std::find gives.
    std::mt19937 los(61);
    KRozgrywka r;
    for (int proba = 0; proba < 3000; ++proba) {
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
