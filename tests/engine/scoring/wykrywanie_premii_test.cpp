// Assembly of the result: rule-set mask before the exclusions, order, chicken hand, fu,
// unknown inputs, and properties that hold for every hand and rule set.
#include "engine/scoring/KatalogPremii.h"
#include "tests/engine/PrzypadkiPremii.h"

#include <algorithm>
#include <string>

using namespace przypadki;

namespace {

constexpr std::string_view kurza = "K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc";

TEST(WykrywaniePremii, MaskaPrzedWykluczeniami) {
    // 14 excludes 23 in chinski; in hongkong 14 is masked out first, so 23 stays.
    Sprawdz({"K2K3K4 K2K3K4 K2K3K4 K2K3K4 B5B5", Z5, chinski, {75, 68, 63, 56, 40, 14}});
    Sprawdz({"K2K3K4 K2K3K4 K2K3K4 K2K3K4 B5B5", Z5, hongkong, {89, 85, 82, 75, 63, 23}});
}

TEST(WykrywaniePremii, KolejnoscOdNajwyzszego) {
    Sprawdz({"WeWeWe ScScSc K2K2K2 L3L3L3 B5B5", O4Z, japonski, {60, 59, 49}, "", {}, 0, 'S'});
}

TEST(WykrywaniePremii, KurzaRekaPoMasce) {
    // Without bonus tiles only the hongkong element 82 is reached; the chicken hand is
    // still given where the rule set counts it, and never under riichi.
    Sprawdz({kurza, O4Z, chinski, {43}, "", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, hongkong, {82}, "", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, riichi, {}, "", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, japonski, {43}, "", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, chinski, {43}, "Cc", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, hongkong, {43}, "Cc", {}, 0, 'S'});
    Sprawdz({kurza, O4Z, japonski, {43}, "Cc", {}, 0, 'S'});
}

TEST(WykrywaniePremii, Fu) {
    struct {
        KPrzypadek p;
        int fu;
    } const przypadki[] = {
        // Four concealed chows, seat-wind pair, self-drawn, single wait: 20 + 2 + 2 + 2.
        {{"K2K3K4 L5L6L7 B3B4B5 K6K7K8 WsWs",
          Z5,
          riichi,
          {56},
          "",
          [] {
              KSytuacjaWygranej s;
              s.czyWygranaZMuru = s.czyCzekaniePojedyncze = true;
              return s;
          }(),
          0,
          'S'},
         26},
        // Exposed K1 pung 4, concealed B5 kong 16, dragon pair 2, and 20.
        {{"K1K1K1 B5B5B5B5 ScSc K2K3K4 L4L5L6", "odkr zakr zakr zakr zakr", riichi, {}}, 42},
        {{"K1K1K1 B5B5B5B5 ScSc K2K3K4 L4L5L6", "odkr zakr zakr zakr zakr", japonski, {43}}, 42},
        // A pair of the wind that is both the seat's and the round's gives 2, not 4.
        {{"WeWe K2K3K4 L5L6L7 B3B4B5 K6K7K8", O4Z, riichi, {}, "", {}, 0, 'E'}, 22},
        {{"WsWs K2K3K4 L5L6L7 B3B4B5 K6K7K8", O4Z, riichi, {}, "", {}, 1, 'E'}, 22},
        {{"WnWn K2K3K4 L5L6L7 B3B4B5 K6K7K8", O4Z, riichi, {}, "", {}, 1, 'E'}, 20},
        // Concealed terminal and honour pungs 8 each, an exposed simple kong 8.
        {{"K9K9K9 WnWnWn L2L2L2L2 B4B5B6 K5K5", "zakr zakr odkr zakr zakr", riichi, {}}, 44},
        // Concealed honour kong 32, exposed simple pung 2.
        {{"SbSbSbSb L2L2L2 B4B5B6 K1K2K3 K5K5", "zakr odkr zakr zakr zakr", riichi, {59}}, 54},
        // A special hand is one meld of another length: nothing but the 20.
        {{"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Z5, riichi, {7}}, 20},
    };
    for (const auto& [p, fu] : przypadki) {
        SCOPED_TRACE(testing::PrintToString(p));
        const KWynikPremii w = Wykryj(p);
        EXPECT_EQ(w.premie.Lista(), p.oczekiwane);
        EXPECT_EQ(w.punktyBazowe, fu);
    }
}

TEST(WykrywaniePremii, BezFuWChinskimIHongkongu) {
    EXPECT_FALSE(Wykryj({kurza, Z5, chinski, {}}).punktyBazowe.has_value());
    EXPECT_FALSE(Wykryj({kurza, Z5, hongkong, {}}).punktyBazowe.has_value());
}

TEST(WykrywaniePremii, NieznaneWiatryNicNieDaja) {
    // Round 7 has no wind and '?' is no seat: neither 60 nor 61, and no fu for the pair.
    Sprawdz({"WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", O4Z, chinski, {73, 39}, "Cs", {}, 7, '?'});
    const KWynikPremii w = Wykryj({"WeWe K2K3K4 L5L6L7 B3B4B5 K6K7K8", O4Z, riichi, {}, "", {}, -1, 'x'});
    EXPECT_EQ(w.punktyBazowe, 20);
}

TEST(WykrywaniePremii, DowolnyTekstBezBledu) {
    // Texts from a peer can be anything: odd lengths, unknown kinds, missing or extra
    // words, blanks in a row. Detection reads them as pairs of characters and copes.
    // clang-format off
    const std::vector<std::string> zestawy = {
        "", " ", "K", "K1K2K", "X9X9X9 Q1Q1 K1K2K3 L1L1L1 B2B2", "K1K2K3  L1L1L1 B2B2 ScScSc WeWe",
        "K1K2K3 L1L1L1 B2B2 ScScSc WeWe K5K5 B9B9B9", std::string(500, 'K'), "\xC5\x81\xC5\x81 K1K1K1",
        "K1K1K1K1K1K1K1K1 L2L2L2L2L2L2 B3B3B3B3B3B3 ScScScSc WeWeWeWeWe", "C1C1C1 PwPwPw K1K2K3 K4K5K6 K7K7",
    };
    // clang-format on
    const std::vector<std::string> slowa = {"", "zakr", "odkr odkr", Z5.data(), "zakr zakr zakr zakr zakr zakr zakr x"};
    for (const auto& z : zestawy)
        for (const auto& s : slowa)
            for (const TypMahjonga r : typyMahjonga) {
                const KWynikPremii w = Wykryj({z, s, r, {}, "CsX", {}, 3, 'N'});
                for (const int n : w.premie) EXPECT_TRUE(CzyPremiaWOdmianie(n, r)) << z << " / " << s;
            }
}

// The hands of the element tests, under every rule set: what the result must always be.
TEST(WykrywaniePremii, WlasnosciWyniku) {
    // clang-format off
    const std::vector<std::pair<std::string_view, std::string_view>> rece = {
        {kurza, O4Z}, {kurza, Z5}, {"WeWeWe WsWsWs WwWwWw WnWnWn K1K1", O4Z},
        {"K2K3K4 K2K3K4 K2K3K4 K2K3K4 B5B5", Z5}, {"K2K2K2 L5L5L5 B8B8B8 ScScSc WeWe", Z5},
        {"K1K1K1 K9K9K9 L1L1L1 B9B9B9 L9L9", O4Z}, {"ScScSc WeWeWe WsWsWs WnWnWn SbSb", O4Z},
        {"K1K2K3 K1K2K3 K7K8K9 K7K8K9 K5K5", Z5}, {"K1K1K2K2K3K3K4K4K5K5K6K6K7K7", Z5},
        {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Z5}, {"K1K4K7L2L5L8B3B6B9ScSzSbWeWn", Z5},
        {"K1K2K3 L1L2L3 K4K5K6 L4L5L6 B9B9", O4Z}, {"K5K5K5 L4L5L6 B5B6B7 K3K4K5 L5L5", O4Z},
    };
    // clang-format on
    KSytuacjaWygranej wszystkie;
    for (bool KSytuacjaWygranej::*pole :
         {&KSytuacjaWygranej::czyOstatniZMuru, &KSytuacjaWygranej::czyPoWymianie,
          &KSytuacjaWygranej::czyCzekanieBrzegowe, &KSytuacjaWygranej::czyCzekaniePojedyncze,
          &KSytuacjaWygranej::czyWygranaZMuru, &KSytuacjaWygranej::czyRiichi, &KSytuacjaWygranej::czyKradziezKonga})
        wszystkie.*pole = true;
    for (const auto& [zestaw, slowa] : rece) {
        for (const TypMahjonga r : typyMahjonga) {
            for (const auto& sytuacja : {KSytuacjaWygranej{}, wszystkie}) {
                SCOPED_TRACE(std::string(zestaw) + " " + std::string(Tekst(r)));
                const std::vector<int> lista = Wykryj({zestaw, slowa, r, {}, "Cs", sytuacja}).premie.Lista();
                EXPECT_TRUE(std::is_sorted(lista.rbegin(), lista.rend()));
                for (const int n : lista) {
                    EXPECT_TRUE(CzyPremiaWOdmianie(n, r)) << n;
                    EXPECT_NE(n, 81);
                    EXPECT_NE(n, 103);
                }
                if (std::find(lista.begin(), lista.end(), 43) != lista.end()) {
                    EXPECT_EQ(lista.size(), 1u);
                }
                if (r != riichi) {
                    EXPECT_FALSE(lista.empty());
                }
            }
        }
    }
}

}  // namespace
