#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Rozklad.h"

namespace {

// The tiles written as the game writes kinds, separated or not by blanks.
LicznikRodzajow Kamienie(const std::string& tekst) {
    LicznikRodzajow l{};
    std::string bez;
    for (char c : tekst)
        if (c != ' ') bez += c;
    for (std::size_t i = 0; i + 1 < bez.size(); i += 2) ++l[KodKamienia(bez.substr(i, 2))];
    return l;
}

std::uint64_t Obecne(const LicznikRodzajow& l, int ile) {
    std::uint64_t z = 0;
    for (int k = 0; k < LICZBA_RODZAJOW; ++k)
        if (l[k] >= ile) z |= std::uint64_t{1} << k;
    return z;
}

// Every split as text: the pair, then the sets, each as its lowest kind and its type.
struct Wypis {
    std::vector<std::string> rozklady;
    std::vector<std::string> biezacy;
    void Wloz(int kod, int typ) {
        static constexpr const char* typy[] = {"", "chow", "para", "pung", "kong"};
        biezacy.push_back(std::string(nazwyKamieni[kod]) + typy[typ]);
    }
    void Zdejmij() { biezacy.pop_back(); }
    bool Gotowy() {
        std::string t;
        for (const auto& s : biezacy) t += (t.empty() ? "" : " ") + s;
        rozklady.push_back(t);
        return false;
    }
};

std::vector<std::string> Rozklady(const std::string& tekst, int zestawy) {
    LicznikRodzajow l = Kamienie(tekst);
    Wypis w;
    RozlozZPara(l, Obecne(l, 1), Obecne(l, 2), zestawy, w);
    EXPECT_EQ(l, Kamienie(tekst)) << "the counts are given back";
    return w.rozklady;
}

TEST(Rozklad, EverySplitInOrderPairKindsUpThenSetsFromTheLowestKind) {
    // The pair comes first in each split; the first hand reads as pungs or as chows, the
    // pungs first, beside the pair of winds.
    EXPECT_EQ(Rozklady("K1K1K1 K2K2K2 K3K3K3 WeWe", 3),
              (std::vector<std::string>{"Wepara K1pung K2pung K3pung", "Wepara K1chow K1chow K1chow"}));
    EXPECT_EQ(Rozklady("K1K1 K2K3K4", 1), (std::vector<std::string>{"K1para K2chow"}));
    EXPECT_EQ(Rozklady("K1K1K1 K2K3", 1), (std::vector<std::string>{"K1para K1chow"}));
    EXPECT_EQ(Rozklady("K1K2K3 K4K4", 1), (std::vector<std::string>{"K4para K1chow"}));
    EXPECT_EQ(Rozklady("K1K1K1K1 ScScSc WeWe", 2), (std::vector<std::string>{"Wepara K1kong Scpung"}));
    EXPECT_EQ(Rozklady("K2K2 K2K3K4 K3K4", 1), (std::vector<std::string>{}));
    EXPECT_EQ(Rozklady("K2K2K2 K3K3K3 K4K4K4 K4", 2), (std::vector<std::string>{}));
    EXPECT_EQ(Rozklady("K2K2K2 K3K3 K4K4 K5", 2), (std::vector<std::string>{"K2para K2chow K3chow"}));
    EXPECT_EQ(Rozklady("K1K1K2K2K3K3K4K4", 2),
              (std::vector<std::string>{"K1para K2chow K2chow", "K4para K1chow K1chow"}));
    EXPECT_EQ(Rozklady("ScSc", 0), (std::vector<std::string>{"Scpara"}));
    EXPECT_EQ(Rozklady("ScSc WeWe", 0), (std::vector<std::string>{}));
    EXPECT_EQ(Rozklady("K1K2K4 K5K5", 1), (std::vector<std::string>{}));
    EXPECT_EQ(Rozklady("K8K9L1 K5K5", 1), (std::vector<std::string>{}));
}

TEST(Rozklad, TheYesNoFormAnswersWhetherTheListedSplitsAreAny) {
    std::mt19937 los(25);
    int zRozkladem = 0;
    for (int proba = 0; proba < 4000; ++proba) {
        // few kinds of one or two suits, so that many hands split
        const int zestawy = static_cast<int>(los() % 5);
        LicznikRodzajow l{};
        int ile = 0;
        const auto dodaj = [&](int k) {
            if (l[k] == 4) return false;
            ++l[k];
            ++ile;
            return true;
        };
        if (proba % 2 == 0) {
            // made of a pair and sets, which must split; at most four tiles of a kind
            for (int i = 0; i <= zestawy; ++i) {
                const int k = static_cast<int>(los() % 9);
                const int typ = i == 0 ? UKLAD_PARA : k <= 6 && los() % 2 == 0 ? UKLAD_CHOW : UKLAD_PUNG;
                const int razy = typ == UKLAD_PARA ? 2 : 3;
                for (int j = 0; j < razy; ++j) dodaj(typ == UKLAD_CHOW ? k + j : k);
            }
        }
        while (ile < 2 + 3 * zestawy) dodaj(static_cast<int>(los() % 12) + (los() % 4 == 0 ? 27 : 0));
        if (ile != 2 + 3 * zestawy) continue;  // a kind ran out of tiles
        LicznikRodzajow kopia = l;
        Wypis w;
        RozlozZPara(kopia, Obecne(l, 1), Obecne(l, 2), zestawy, w);
        const bool jest = !w.rozklady.empty();
        zRozkladem += jest;
        EXPECT_EQ(CzyParaIZestawy(l, zestawy), jest) << proba;
        KTylkoCzyJest tylko;
        EXPECT_EQ(RozlozZPara(kopia, Obecne(l, 1), Obecne(l, 2), zestawy, tylko), jest) << proba;
        EXPECT_EQ(kopia, l);
    }
    EXPECT_GT(zRozkladem, 1000);
}

}  // namespace
