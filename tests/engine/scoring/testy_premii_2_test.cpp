// Element tests 53 to 106: hands that reach each element, near misses and the exact
// number of repeats, each case with the whole reported list.
#include "tests/engine/PrzypadkiPremii.h"

using namespace przypadki;

namespace {

constexpr std::string_view kurza = "K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc";

void SprawdzWszystkie(const std::vector<KPrzypadek>& lista) {
    for (const auto& p : lista) Sprawdz(p);
}

TEST(TestyPremii2, WiatryISmoki) {
    SprawdzWszystkie({
        // Two dragon pungs: 59 once, 54 once, 73 twice.
        {"ScScSc SbSbSb K1K2K3 L4L5L6 B7B7", O4Z, chinski, {73, 73, 59, 54}},
        // First hand, round wind E: a We pung gives 60, and 61 only to the East seat.
        {"WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", O4Z, chinski, {73, 60, 39}, "", {}, 0, 'S'},
        {"WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", O4Z, chinski, {73, 61, 60, 39}, "", {}, 0, 'E'},
        {"WeWe K1K2K3 L4L5L6 B7B8B9 K5K5K5", O4Z, chinski, {39}, "", {}, 0, 'E'},
        // Second hand: the round wind is S.
        {"WsWsWsWs K1K2K3 L4L5L6 B7B8B9 K5K5", O4Z, chinski, {74, 73, 60, 39}, "", {}, 1, 'W'},
    });
}

TEST(TestyPremii2, UkrycieUkladow) {
    SprawdzWszystkie({
        {kurza, "odkr odkr odkr odkr odkr", chinski, {53}},
        {kurza, "odkr odkr odkr odkr odkr", hongkong, {82, 53}},
        // 56 and 62 read the words only; 62 needs an exposed pair.
        {kurza, Z5, chinski, {56}},
        {kurza, "zakr zakr zakr zakr odkr", chinski, {62}},
        {kurza, "zakr zakr zakr zakr odkr", japonski, {62}},
        {"K2K2K2K2 L5L5L5L5 B3B4B5 K6K7K8 ScSc", "odkr odkr zakr zakr zakr", chinski, {74, 57}},
        // A kind held four times in a kong is not 64.
        {"K2K2K2K2 L5L6L7 B3B4B5 K6K7K8 ScSc", Z5, chinski, {67, 56}},
    });
}

TEST(TestyPremii2, KazdyUklad) {
    SprawdzWszystkie({
        {"K1K2K3 L7L8L9 B9B9B9 WnWnWn ScSc", O4Z, chinski, {73, 73, 55, 52}},
        {"K1K2K3 L7L8L9 B9B9B9 K1K1K1 L9L9", O4Z, hongkong, {105, 90, 82}},
        {"K1K2K3 L7L8L9 B9B9B9 K1K1K1 L9L9", O4Z, riichi, {100, 55}},
        {"K5K5K5 L4L5L6 B5B6B7 K3K4K5 L5L5", O4Z, hongkong, {105, 94, 91, 85, 82}},
        {"K5K5K5 L4L5L6 B5B6B7 K3K4K5 L5L5", O4Z, chinski, {76, 64, 51, 31}},
    });
}

TEST(TestyPremii2, ZakresyIKolory) {
    SprawdzWszystkie({
        {"K3K4K5 L5L6L7 B3B3B3 K7K7K7 L4L4", O4Z, hongkong, {91, 82}},
        {"K5K6K7 L7L8L9 B9B9B9 K8K8K8 L6L6", O4Z, hongkong, {92, 82}},
        {"K1K1K1 L1L2L3 B2B2B2 K3K3K3 WeWe", O4Z, hongkong, {95, 82}},
        {"K1K2K3 K1K2K3 K1K2K3 L1L2L3 B5B5", Z5, hongkong, {89, 85, 82, 70, 63, 23}},
        // No suit tile: 75 three times; one suit and honours: twice.
        {"ScScScSbSbSbWeWeWeWnWnWnWsWs", Z5, chinski, {75, 75, 75}},
        {"K1K1K1K2K3K4WeWeWeSbSbSbK9K9", Z5, chinski, {75, 75}},
    });
}

TEST(TestyPremii2, ZaleznosciChowow) {
    SprawdzWszystkie({
        {"K1K2K3 L1L2L3 K4K5K6 L4L5L6 B9B9", O4Z, chinski, {71, 71, 70, 70, 63}},
        {"K1K2K3 L1L2L3 K4K5K6 L4L5L6 B9B9", O4Z, hongkong, {82, 70, 70, 63}},
        // These tiles are also seven pairs (19).
        {"K1K2K3 K1K2K3 L4L5L6 L4L5L6 B9B9", Z5, riichi, {101, 69, 56, 19}},
        // u is 2 through the shared numbers 1 and 4, v is 1.
        {"K1K2K3 L1L2L3 K4K5K6 K4K5K6 B9B9", Z5, riichi, {101, 69, 56}},
        {"K1K2K3 K1K2K3 K4K5K6 K7K8K9 B9B9", Z5, riichi, {69, 56, 28}},
        {"K3K3K3 K3K4K5 K2K3K4 L7L8L9 B1B1", O4Z, hongkong, {105, 105, 82}},
        {"K5K5 K3K4K5 K4K5K6 L1L1L1 B7B8B9", "zakr odkr odkr odkr odkr", hongkong, {106, 85, 82}},
        {"K5K5 K3K4K5 K6K7K8 L1L1L1 B7B8B9", "zakr odkr odkr odkr odkr", hongkong, {85, 82}},
    });
}

TEST(TestyPremii2, Weze) {
    SprawdzWszystkie({
        {"K1K2K3 L4L5L6 B7B8B9 K5K5K5 WnWn", O4Z, hongkong, {82}},
        // One exposed and two concealed chows: 86, suits not compared.
        {"K1K2K3 L4L5L6 B7B8B9 K5K5K5 WnWn", "odkr zakr zakr odkr zakr", hongkong, {86, 82}},
        // With a fourth, concealed chow v counts it too: 88 instead.
        {"K1K2K3 L4L5L6 B7B8B9 K4K5K6 WnWn", "odkr zakr zakr zakr zakr", hongkong, {88, 82, 70}},
    });
}

TEST(TestyPremii2, KamieniePremiowe) {
    SprawdzWszystkie({
        {kurza, O4Z, hongkong, {82}, "", {}, 0, 'S'},
        {kurza, O4Z, hongkong, {87, 84, 83}, "CsCoCcCb", {}, 0, 'S'},
        {kurza, O4Z, hongkong, {87, 84, 83}, "PwPlPjPz", {}, 2, 'N'},
        {kurza, O4Z, hongkong, {84, 83}, "Pw", {}, 0, 'E'},
        // No bonus element reached: the chicken hand, which hongkong counts (worth 0).
        {kurza, O4Z, hongkong, {43}, "PwPl", {}, 2, 'W'},
    });
}

TEST(TestyPremii2, FlagiSytuacji) {
    using S = KSytuacjaWygranej;
    SprawdzWszystkie({
        {kurza, O4Z, chinski, {58}, "", Flaga(&S::czyOstatniZTypu)},
        {kurza, O4Z, chinski, {77}, "", Flaga(&S::czyCzekanieBrzegowe)},
        {kurza, O4Z, chinski, {78}, "", Flaga(&S::czyCzekanieZamkniete)},
        {kurza, O4Z, chinski, {79}, "", Flaga(&S::czyCzekaniePojedyncze)},
        {kurza, O4Z, chinski, {80}, "", Flaga(&S::czyWygranaZMuru)},
        {kurza, O4Z, hongkong, {93, 82}, "", Flaga(&S::czyWygranaPoKongu)},
        {kurza, O4Z, hongkong, {96, 82}, "", Flaga(&S::czyBlogoslawienstwoNiebios)},
        {kurza, O4Z, japonski, {97}, "", Flaga(&S::czyBlogoslawienstwoZiemii)},
        {kurza, O4Z, riichi, {98}, "", Flaga(&S::czyBlogoslawienstwoLudzi)},
        {kurza, O4Z, riichi, {99}, "", Flaga(&S::czyRiichi)},
        {kurza, O4Z, riichi, {102}, "", Flaga(&S::czyNagashiMangan)},
        // Pinfu needs four concealed chows besides its flag.
        {kurza, O4Z, riichi, {}, "", Flaga(&S::czyDwudrozneOczekiwanie)},
        {kurza, Z5, riichi, {104, 56}, "", Flaga(&S::czyDwudrozneOczekiwanie)},
        {kurza, Z5, riichi, {56}},
    });
}

}  // namespace
