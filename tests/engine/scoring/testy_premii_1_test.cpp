// Element tests 1 to 52, each with hands that reach it and near misses; every case states
// the whole reported list, so neighbouring elements and the exclusions are checked too.
#include "tests/engine/PrzypadkiPremii.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "engine/Kamien.h"

using namespace przypadki;

namespace {

void SprawdzWszystkie(const std::vector<KPrzypadek>& lista) {
    for (const auto& p : lista) Sprawdz(p);
}

TEST(TestyPremii1, WiatryISmoki) {
    SprawdzWszystkie({
        // 1 with 18 and 50; 38, 49, 55, 60, 61, 73 and 75 are left out.
        {"WeWeWe WsWsWs WwWwWw WnWnWn K1K1", O4Z, chinski, {50, 18, 1}},
        // Three wind kongs and a wind pair: 1 and 9 missed, 38 stays.
        {"WeWeWeWe WsWsWsWs WwWwWwWw WnWn K1K1K1",
         "odkr odkr odkr zakr odkr",
         chinski,
         {74, 61, 60, 57, 50, 38, 18, 17}},
        {"WeWeWeWe WsWsWsWs WwWwWwWw WnWnWnWn K1K1", O4Z, chinski, {74, 57, 50, 18, 5, 1}},
        {"WeWeWe WsWsWs WwWwWw WnWn K2K3K4", Z5, chinski, {61, 60, 56, 50, 33, 9}},
        {"ScScSc SbSbSb SzSzSz K2K3K4 L5L5", "odkr odkr odkr zakr zakr", chinski, {75, 73, 73, 73, 2}},
        {"ScScSc SbSbSb SzSzSz K2K3K4 L5L5", "odkr odkr odkr zakr zakr", hongkong, {85, 82, 75, 2}},
        {"ScScSc SbSbSb SzSz K2K3K4 L5L6L7", Z5, chinski, {75, 73, 73, 66, 56, 10}},
        // A dragon kong in place of a pung misses 10; 54 and 59 then stay.
        {"ScScScSc SbSbSb SzSz K2K3K4 L5L6L7", Z5, chinski, {75, 73, 73, 67, 59, 56, 54}},
    });
}

TEST(TestyPremii1, ZakresyKamieni) {
    SprawdzWszystkie({
        {"K1K1K1 K9K9K9 L1L1L1 B9B9B9 L9L9", O4Z, chinski, {65, 65, 18, 8}},
        {"K1K1K1 K9K9K9 L1L1L1 B9B9B9 L9L9", O4Z, hongkong, {90, 82, 8}},
        // All honours: 11, 18 and 50 once; 49 is left out, 50 is not.
        {"ScScSc WeWeWe WsWsWs WnWnWn SbSb", O4Z, chinski, {61, 60, 59, 50, 38, 18, 11}},
        {"K1K2K3 K4K5K6 K7K8K9 K2K3K4 K5K5", Z5, chinski, {72, 63, 56, 28, 22}},
        {"K7K8K9 L7L8L9 B7B7B7 K9K9K9 L8L8", O4Z, chinski, {73, 70, 64, 36, 25}},
        {"K4K5K6 L4L5L6 B4B5B6 K5K5K5 B6B6", Z5, chinski, {70, 64, 56, 41, 26}},
        {"K1K2K3 L1L2L3 B1B2B3 K3K3K3 L2L2", O4Z, chinski, {70, 64, 41, 27}},
        {"K1K2K3 L2L3L4 B4B4B4 K4K4K4 L1L1", O4Z, chinski, {76, 65, 37}},
        {"B2B2B2 B4B5B6 K1K2K3 K4K4K4 SbSb", O4Z, chinski, {75, 40}},
        {"K1K1K1 K5K6K7 WeWeWe SzSzSz K9K9", O4Z, chinski, {73, 73, 73, 61, 60, 59, 50}},
    });
}

TEST(TestyPremii1, WzoryChowow) {
    SprawdzWszystkie({
        {"K1K2K3 K1K2K3 K7K8K9 K7K8K9 K5K5", Z5, chinski, {56, 13}},
        {"K2K3K4 K2K3K4 K2K3K4 K2K3K4 B5B5", Z5, chinski, {75, 68, 63, 56, 40, 14}},
        // Three equal chows and a fourth of another suit: 14 missed, 23 reached.
        {"K1K2K3 K1K2K3 K1K2K3 L1L2L3 B5B5", Z5, chinski, {70, 63, 56, 23}},
        {"K1K2K3 K2K3K4 K3K4K5 K4K5K6 L9L9", O4Z, chinski, {75, 63, 30, 16}},
        {"K2K3K4 K3K4K5 K4K5K6 K5K6K7 L9L9", O4Z, chinski, {75, 71, 63, 30}},
        {"K1K2K3 K7K8K9 L1L2L3 L7L8L9 B5B5", Z5, chinski, {56, 29}},
        {"K1K2K3 K3K4K5 K5K6K7 L1L1L1 B9B9", O4Z, chinski, {76, 73}},
        {"K1K2K3 L4L5L6 B7B8B9 K5K5K5 WnWn", O4Z, chinski, {39}},
        // Two starts succeed (1: K L B, 2: L B K); 51 is still reported once.
        {"K1K2K3 L2L3L4 B3B4B5 K4K5K6 SzSz", O4Z, chinski, {71, 51}},
    });
}

TEST(TestyPremii1, WzoryPungow) {
    SprawdzWszystkie({
        {"K2K2K2 K3K3K3 K4K4K4 K5K5K5 L9L9", O4Z, chinski, {76, 75, 24, 15}},
        {"K2K2K2 L4L4L4 B6B6B6 K8K8K8 L2L2", O4Z, chinski, {76, 21}},
        {"B3B3B3 B4B4B4 B5B5B5 K7K8K9 L1L1", O4Z, chinski, {76, 24}},
        {"B3B3B3 B4B4B4 B5B5B5 K7K8K9 L1L1", O4Z, hongkong, {82, 24}},
        {"K5K5K5 L5L5L5 B5B5B5 K1K2K3 WsWs", O4Z, chinski, {65, 32}},
        {"K2K2K2 L3L3L3 B4B4B4 K7K8K9 SbSb", O4Z, chinski, {42}},
    });
}

TEST(TestyPremii1, UkrycieUkladow) {
    SprawdzWszystkie({
        {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", Z5, chinski, {73, 59, 56, 52, 12}},
        // 12 and 33: riichi keeps 12, japonski 33 (12 is not a member), hongkong 12.
        {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", Z5, riichi, {59, 56, 12}},
        {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", Z5, japonski, {59, 49, 33}},
        {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", Z5, hongkong, {95, 82, 59, 52, 12}},
        {"K2K2K2K2 L5L5L5L5 B8B8B8 ScScSc WeWe", "zakr zakr odkr odkr zakr", chinski, {73, 67, 59, 52, 49, 48}},
    });
}

TEST(TestyPremii1, RekiLiczoneKamieniami) {
    SprawdzWszystkie({
        {"B2B3B4 B2B3B4 B6B6B6 B8B8B8 SzSz", O4Z, chinski, {69, 50, 3}},
        // The raw hand of the analyser: 3 looks at the tiles only, however they group.
        {"B2B2B3B3B4B4B5B6B6B7B8B8SzSz", Z5, chinski, {75, 75, 3}},
        {"K1K1K1 K2K3K4 K5K5 K6K7K8 K9K9K9", Z5, chinski, {66, 56, 4}},
        // A fourth K1 in place of the extra K5 misses 4.
        {"K1K1K1 K1K2K3 K4K5K6 K7K8K9 K9K9", Z5, chinski, {73, 72, 64, 56, 28, 22}},
        // One exposed meld: not a concealed hand, so no 4.
        {"K1K1K1 K2K3K4 K5K5 K6K7K8 K9K9K9", "zakr odkr zakr zakr zakr", chinski, {73, 73, 66, 22}},
        {"K1K1K2K2K3K3K4K4K5K5K6K6K7K7", Z5, chinski, {76, 75, 75, 19, 6}},
        {"K1K1K2K2K3K3K4K4K5K5K6K6K7K7", "odkr odkr odkr odkr odkr", chinski, {76, 75, 75, 19}},
        // Seven tiles of K3..K9 with repeats that are not seven pairs: no 6.
        {"K3K3K3K4K5K5K6K7K7K8K8K9K9K9", Z5, chinski, {76, 75, 75}},
        {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Z5, chinski, {7}},
        {"K1K1L2L2B3B3ScScWeWeK5K5L8L8", Z5, chinski, {19}},
        {"K1K1L2L2B3B3ScScWeWeK5K5L8L8", Z5, hongkong, {82, 19}},
        // Four of a kind is one pair, not two.
        {"K1K1K1K1L2L2B3B3ScScWeWeK5K5", Z5, chinski, {43}},
        {"K1K4K7L2L5L8B3ScSzSbWeWnWsWw", Z5, chinski, {20}},
        // The knitted tiles are counted with repeats.
        {"K1K1K4K4K7L2L5ScSzSbWeWnWsWw", Z5, chinski, {75, 20}},
        {"K1K4K7L2L5L8B3B6B9ScSzSbWeWn", Z5, chinski, {35, 34}},
        {"K1K4K7L2L5L8B3B6B9K2K3K4WeWe", Z5, chinski, {35}},
        // 35 asks nothing of the other five tiles.
        {"K1K4K7L2L5L8B3B6B9WeScL1K2B5", Z5, chinski, {35}},
    });
}

// Seven pairs on random tile texts: reported exactly when every kind held is held twice,
// whatever the number of kinds, and never beside a pair of characters that names no kind.
TEST(TestyPremii1, SiedemParNaLosowychRekach) {
    std::mt19937 los(19);
    int osiagniete = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string tekst;
        std::array<int, LICZBA_RODZAJOW + 1> ile{};  // the last one: no kind
        const int rodzajow = 1 + static_cast<int>(los() % 8);
        for (int i = 0; i < rodzajow; ++i) {
            const int k = los() % 30 == 0 ? LICZBA_RODZAJOW : static_cast<int>(los() % LICZBA_RODZAJOW);
            const int razy = los() % 3 == 0 ? 1 + static_cast<int>(los() % 4) : 2;
            for (int j = 0; j < razy; ++j) tekst += k == LICZBA_RODZAJOW ? "X9" : nazwyKamieni[k];
            ile[k] += razy;
        }
        const bool pary =
            ile[LICZBA_RODZAJOW] == 0 && std::all_of(ile.begin(), ile.end(), [](int c) { return c == 0 || c == 2; });
        const std::vector<int> lista = Wykryj({tekst, Z5, chinski, {}}).premie.Lista();
        EXPECT_EQ(std::find(lista.begin(), lista.end(), 19) != lista.end(), pary) << tekst;
        osiagniete += pary;
    }
    EXPECT_GT(osiagniete, 1000);
}

TEST(TestyPremii1, FlagiSytuacji) {
    SprawdzWszystkie({
        {"K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc", O4Z, chinski, {44}, "", Flaga(&KSytuacjaWygranej::czyOstatniZMuru)},
        {"K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc", O4Z, chinski, {45}, "", Flaga(&KSytuacjaWygranej::czyOstatniOdrzucony)},
        {"K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc", O4Z, chinski, {46}, "", Flaga(&KSytuacjaWygranej::czyPoWymianie)},
        {"K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc", O4Z, chinski, {47}, "", Flaga(&KSytuacjaWygranej::czyKradziezKonga)},
        // The flags count whatever the hand, also for a hand that is not five melds.
        {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Z5, chinski, {44, 7}, "", Flaga(&KSytuacjaWygranej::czyOstatniZMuru)},
    });
}

}  // namespace
