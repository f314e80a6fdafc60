// The hand analysis with a stand-in for the bonus detection, so that each case states which
// elements the raw hand reaches. The real detection is exercised in mozliwe_uklady_premie_test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Konsola.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/analysis/RekiNietypowe.h"
#include "tests/engine/ElementyRekWyjatkowych.h"
#include "tests/engine/StolAnalizy.h"

using namespace analiza_test;

namespace {

// A detection that reaches the given elements and remembers what it was asked.
struct Wykrywacz {
    std::uint64_t premie = 0;
    std::string zadeklarowane, wolne;
    std::uint64_t pytanie = 0;
    WykrywaniePremiiReki Funkcja() {
        return
            [this](std::span<const std::string_view> uklady, std::span<const std::int8_t> kody, std::uint64_t ktore) {
                zadeklarowane.clear();
                for (const auto u : uklady) zadeklarowane.append(u).push_back(' ');
                wolne.clear();
                for (const int k : kody) wolne += nazwyKamieni[k];
                pytanie = ktore;
                return premie & ktore;
            };
    }
};

std::uint64_t Elementy(std::initializer_list<int> numery) {
    std::uint64_t b = 0;
    for (const int n : numery) b |= std::uint64_t{1} << n;
    return b;
}

struct Listy {
    std::string uklady, pary, chowy, pungi, kongi, mahjongi;
};

Listy Odczytaj(const KGracz& g) {
    return {Polacz(g.mozliweUklady), Polacz(g.mozliwePary),  Polacz(g.mozliweChowy),
            Polacz(g.mozliwePungi),  Polacz(g.mozliweKongi), Polacz(g.mozliweMahjongi)};
}

Listy Analizuj(std::string_view opis, bool czyChow = false) {
    KRozgrywka r = NowyStol();
    const int odrzucony = Przygotuj(r, 0, opis);
    // Lists left over from an earlier analysis, longer and with other texts: every list is
    // refilled in place and must hold exactly the new melds.
    KGracz& g = r.gracze[0];
    for (auto* lista :
         {&g.mozliweUklady, &g.mozliwePary, &g.mozliweChowy, &g.mozliwePungi, &g.mozliweKongi, &g.mozliweMahjongi})
        *lista = {"K9K9K9K9", "Sc", "a leftover longer than any meld text", "WnWnWn", "", "B1B2B3"};
    Wykrywacz w;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, czyChow, w.Funkcja(), nullptr);
    return Odczytaj(r.gracze[0]);
}

struct Przypadek {
    const char* opis;  // free tiles | declared melds | discard
    bool czyChow;
    Listy oczekiwane;
};

// Whole lists, in order: the order is what bots, the table and network peers rely on.
// clang-format off
const Przypadek przypadki[] = {
    // Four of a kind: its pung, its kong and one pair.
    {"K1 K1 K1 K1 K5", false, {"K1K1K1|K1K1K1K1|K1K1", "K1K1", "", "K1K1K1", "K1K1K1K1", ""}},
    // Each kind held exactly twice: the chow twice.
    {"K1 K1 K2 K2 K3 K3", true,
     {"K1K1|K2K2|K3K3|K1K2K3|K1K2K3", "K1K1|K2K2|K3K3", "K1K2K3|K1K2K3", "", "", ""}},
    // A third K1 makes it once.
    {"K1 K1 K1 K2 K2 K3 K3", true,
     {"K1K1K1|K1K1|K2K2|K3K3|K1K2K3", "K1K1|K2K2|K3K3", "K1K2K3", "K1K1K1", "", ""}},
    // Pairs come in the order of their second-to-last tile, chows from each tile upwards.
    {"K2 K3 K4 K5 K5 L7 L8 L9 Sc Sc", true,
     {"K5K5|ScSc|K2K3K4|K3K4K5|L7L8L9", "K5K5|ScSc", "K2K3K4|K3K4K5|L7L8L9", "", "", ""}},
    // A discard on offer: the claim lists hold only melds with its kind, pairs included.
    {"K2 K3 K5 K5 K5 L4 L4 Sc Sc | | K4", true,
     {"K5K5K5|K5K5|L4L4|ScSc|K2K3K4|K3K4K5", "", "K2K3K4|K3K4K5", "", "", ""}},
    {"K4 K4 K4 K5 K6 Sc | | K4", true,
     {"K4K4K4|K4K4K4K4|K4K4|K4K5K6", "K4K4", "K4K5K6", "K4K4K4", "K4K4K4K4", ""}},
    // A chow repeats only when each of its kinds is held exactly twice in the whole hand:
    // the declared K3 leaves it once.
    {"K1 K1 K2 K2 K3 K3 | K3K4K5", true,
     {"K1K1|K2K2|K3K3|K1K2K3", "K1K1|K2K2|K3K3", "K1K2K3", "", "", ""}},
    // Without czyChow no chow is claimable.
    {"K4 K4 K4 K5 K6 Sc | | K4", false,
     {"K4K4K4|K4K4K4K4|K4K4|K4K5K6", "K4K4", "", "K4K4K4", "K4K4K4K4", ""}},
    // The lowest tile discarded: found from the next concealed tile.
    {"K4 K5 Sc | | K3", true, {"K3K4K5", "", "K3K4K5", "", "", ""}},
    // Three declared melds, a concealed pair and pung: pair, pung, the declared melds.
    {"K4 K4 Sc Sc Sc | B1B2B3 L5L5L5 WnWnWnWn", false,
     {"ScScSc|K4K4|ScSc", "K4K4|ScSc", "", "ScScSc", "", "K4K4 ScScSc B1B2B3 L5L5L5 WnWnWnWn"}},
    // A standard hand of free tiles with a self-drawn last tile.
    {"K1 K2 K3 K7 K8 K9 L5 L5 L5 B2 B3 B4 We We", false,
     {"L5L5L5|L5L5|WeWe|K1K2K3|K7K8K9|B2B3B4", "L5L5|WeWe", "", "L5L5L5", "",
      "WeWe L5L5L5 K1K2K3 K7K8K9 B2B3B4"}},
};
// clang-format on

}  // namespace

TEST(MozliweUklady, ListsInOrder) {
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Listy l = Analizuj(p.opis, p.czyChow);
        EXPECT_EQ(l.uklady, p.oczekiwane.uklady);
        EXPECT_EQ(l.pary, p.oczekiwane.pary);
        EXPECT_EQ(l.chowy, p.oczekiwane.chowy);
        EXPECT_EQ(l.pungi, p.oczekiwane.pungi);
        EXPECT_EQ(l.kongi, p.oczekiwane.kongi);
        EXPECT_EQ(l.mahjongi, p.oczekiwane.mahjongi);
    }
}

// The lists follow the hand's slot order, not the order of kinds: here the slots hold the
// tiles from the highest kind down.
TEST(MozliweUklady, ListsFollowTheSlotOrder) {
    const struct {
        const char* opis;
        const char* uklady;
    } przypadki[] = {
        {"K2 K2 K5 K5 K5", "K5K5K5|K5K5|K2K2"},
        {"K1 K2 K3 K4", "K2K3K4|K1K2K3"},
        {"K1 K1 K2 K2 K3 K3 Sc Sc Sc", "ScScSc|ScSc|K3K3|K2K2|K1K1|K1K2K3|K1K2K3"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, p.opis);
        auto& reka = r.gracze[0].reka;
        std::reverse(reka.begin(), std::find(reka.begin(), reka.end(), -1));
        Wykrywacz w;
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, w.Funkcja(), nullptr);
        EXPECT_EQ(Polacz(r.gracze[0].mozliweUklady), p.uklady);
    }
}

TEST(MozliweUklady, RegressionsOfTheMendedSearch) {
    const struct {
        const char* opis;
        bool czyChow;
        const char* uklady;
        const char* chowy;
        const char* mahjongi;
    } przypadki[] = {
        // Not a win: the fourth Sc fits nowhere, though a kong and a partial chow would make
        // up the tile count.
        {"K1 K1 K1 K2 K3 L5 L5 Sc Sc Sc Sc Wn Wn Wn", false, "K1K1K1|ScScSc|ScScScSc|WnWnWn|K1K1|L5L5|ScSc|WnWn|K1K2K3",
         "", ""},
        // Three declared melds, a concealed pair and chow (with a pung beside them).
        {"K2 K3 K4 K4 K4 | L1L1L1 L2L2L2 L3L3L3", false, "K4K4K4|K4K4|K2K3K4", "", "K4K4 K2K3K4 L1L1L1 L2L2L2 L3L3L3"},
        // A discarded 7 below a held 8-9: the edge-wait chow is found, claimed and won on.
        {"K4 K5 K6 K8 K9 L3 L3 L3 B1 B2 B3 Sb Sb | | K7", true, "L3L3L3|L3L3|SbSb|K4K5K6|K5K6K7|K6K7K8|B1B2B3|K7K8K9",
         "K5K6K7|K6K7K8|K7K8K9", "SbSb L3L3L3 K4K5K6 B1B2B3 K7K8K9"},
        {"K8 K9 Sc Sc | | K7", true, "ScSc|K7K8K9", "K7K8K9", ""},
        // A chow twice beside a pair of its lowest kind: listed once (K1 is held four
        // times), so the hand is split from its tiles.
        {"K1 K1 K1 K1 K2 K2 K3 K3 K9 K9 K9 L3 L3 L3", false,
         "K1K1K1|K1K1K1K1|K9K9K9|L3L3L3|K1K1|K2K2|K3K3|K9K9|L3L3|K1K2K3", "", "K1K1 K1K2K3 K1K2K3 K9K9K9 L3L3L3"},
        {"K2 K2 K3 K3 K4 K4 K4 K4 Sc Sc Sc | WnWnWn", false, "K4K4K4|K4K4K4K4|ScScSc|K2K2|K3K3|K4K4|ScSc|K2K3K4", "",
         "K4K4 K2K3K4 K2K3K4 ScScSc WnWnWn"},
        // More listed melds than a fixed table of combinations holds (17): three wins.
        {"K1 K1 K2 K2 K3 K3 K4 K4 K5 K5 K6 K6 K7 K7", false,
         "K1K1|K2K2|K3K3|K4K4|K5K5|K6K6|K7K7|K1K2K3|K1K2K3|K2K3K4|K2K3K4|K3K4K5|K3K4K5|K4K5K6|"
         "K4K5K6|K5K6K7|K5K6K7",
         "",
         "K1K1 K2K3K4 K2K3K4 K5K6K7 K5K6K7|K4K4 K1K2K3 K1K2K3 K5K6K7 K5K6K7|"
         "K7K7 K1K2K3 K1K2K3 K4K5K6 K4K5K6"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Listy l = Analizuj(p.opis, p.czyChow);
        EXPECT_EQ(l.uklady, p.uklady);
        EXPECT_EQ(l.chowy, p.chowy);
        EXPECT_EQ(l.mahjongi, p.mahjongi);
    }
}

TEST(MozliweUklady, SpecialHandsFromTheDetection) {
    const struct {
        const char* opis;
        std::uint64_t premie;
        const char* pierwszy;  // the first winning hand, "" when there is none
    } przypadki[] = {
        {"K1 K1 K2 K2 K3 K3 K4 K4 K5 K5 K6 K6 K7 K7", Elementy({19, 6}), "K1K1K2K2K3K3K4K4K5K5K6K6K7K7"},
        {"K1 K9 L1 L9 B1 B9 Sc Sb Sz Wn Ws Ww We We", Elementy({7}), "K1K9L1L9B1B9ScSbSzWnWsWwWeWe"},
        {"K1 K1 K1 K2 K3 K4 K5 K5 K6 K7 K8 K9 K9 K9", Elementy({4}), "K1K1K1K2K3K4K5K5K6K7K8K9K9K9"},
        // Seven pairs only with no declared meld.
        {"K1 K1 K4 K4 K5 K5 K6 K6 K7 K7 Sc | K1K2K3 | Sc", Elementy({19}), ""},
        {"B2 B2 B3 B3 B4 B4 B6 B6 B8 B8 Sc Sc Sz Sz", Elementy({19}), "B2B2B3B3B4B4B6B6B8B8ScScSzSz"},
        // All green is a bonus, not a hand: these green tiles do not form four sets and a pair.
        {"B2 B2 B3 B3 B4 B4 B6 B6 B6 B8 B8 B8 Sz Sb", Elementy({3}), ""},
        // Knitted straight with a set and a pair; with five loose tiles it is no hand.
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sc Sc Wn Wn", Elementy({35}), "K1K4K7L2L5L8B3B6B9ScScScWnWn"},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sb Sz Wn Ws", Elementy({35}), ""},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 K2 K3 K4 Wn Wn", Elementy({35}), "K1K2K3K4K4K7L2L5L8B3B6B9WnWn"},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 We We | WnWnWn", Elementy({35}), "WnWnWn K1K4K7L2L5L8B3B6B9WeWe"},
        // Honours and knitted tiles count each knitted kind once.
        {"K1 K4 K7 L2 L5 L8 B3 Sc Sb Sz Wn Ws Ww We", Elementy({20}), "K1K4K7L2L5L8B3ScSbSzWnWsWwWe"},
        {"K1 K1 K4 K7 L2 L5 L8 Sc Sb Sz Wn Ws Ww We", Elementy({20}), ""},
        {"K1 K4 K7 L2 L5 L8 B3 B6 B9 Sc Sb Sz Wn Ws", Elementy({34}), "K1K4K7L2L5L8B3B6B9ScSbSzWnWs"},
        {"K1 K1 K4 K7 L2 L5 L8 B3 B6 Sc Sb Sz Wn Ws", Elementy({34}), ""},
        // An element that names no special hand.
        {"K1 K1 K4 K4 K5 K5 K6 K6 K7 K7 Sc Sc L1 L2", Elementy({22}), ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KRozgrywka r = NowyStol();
        const int odrzucony = Przygotuj(r, 0, p.opis);
        r.gracze[0].mozliwePremie = {"12"};
        Wykrywacz w;
        w.premie = p.premie;
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, false, w.Funkcja(), nullptr);
        const auto& m = r.gracze[0].mozliweMahjongi;
        EXPECT_EQ(m.empty() ? std::string() : m.front(), p.pierwszy);
        // Only special elements are asked about, the one that makes the hand among them; the
        // seat's bonus list is left alone for the bots and the scoring, which refill it for
        // the hand they evaluate.
        EXPECT_EQ(w.pytanie & ~ElementyRekSpecjalnych(), 0u);
        if (*p.pierwszy != '\0') {
            EXPECT_NE(w.pytanie & p.premie, 0u);
        }
        EXPECT_EQ(r.gracze[0].mozliwePremie, std::vector<std::string>{"12"});
    }
}

TEST(MozliweUklady, RawHandGivenToTheDetection) {
    // Five honour kinds leave a special hand open: the raw hand goes to the detection.
    KRozgrywka r = NowyStol();
    int odrzucony = Przygotuj(r, 0, "Sc Sb Sz Wn Ws K2 K3 | B1B1B1 L2L3L4 | K4");
    Wykrywacz w;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, false, w.Funkcja(), nullptr);
    EXPECT_EQ(w.zadeklarowane, "B1B1B1 L2L3L4 ");
    EXPECT_EQ(w.wolne, "K2K3ScSbSzWnWsK4");  // the free tiles in slot order, the discard among them
    EXPECT_NE(w.pytanie, 0u);

    // These kinds leave none open: the detection is not asked, the standard win is found.
    r = NowyStol();
    odrzucony = Przygotuj(r, 0, "K2 K3 Sc Sc Ws Ws Ws | B1B1B1 L2L3L4 | K4");
    Wykrywacz nieZapytany;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, false, nieZapytany.Funkcja(), nullptr);
    EXPECT_EQ(nieZapytany.pytanie, 0u);
    EXPECT_EQ(nieZapytany.wolne, "");
    EXPECT_EQ(Polacz(r.gracze[0].mozliweMahjongi), "ScSc WsWsWs K2K3K4 B1B1B1 L2L3L4");
}

TEST(MozliweUklady, DiscardLeavesTheHandAndRiichiEmptiesTheClaims) {
    KRozgrywka r = NowyStol();
    const int odrzucony = Przygotuj(r, 0, "K2 K3 K5 K5 L1 L2 L3 B7 B8 B9 Sc Sc Sc | | K4");
    const auto przed = r.gracze[0].reka;
    Wykrywacz w;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, true, w.Funkcja(), nullptr);
    EXPECT_EQ(r.gracze[0].reka, przed);
    EXPECT_EQ(Polacz(r.gracze[0].mozliweChowy), "K2K3K4|K3K4K5");
    EXPECT_EQ(Polacz(r.gracze[0].mozliweMahjongi), "K5K5 ScScSc K2K3K4 L1L2L3 B7B8B9");

    r.gracze[0].riichi = true;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, odrzucony, true, w.Funkcja(), nullptr);
    const Listy l = Odczytaj(r.gracze[0]);
    EXPECT_EQ(l.pary + l.chowy + l.pungi + l.kongi, "");
    EXPECT_EQ(l.mahjongi, "K5K5 ScScSc K2K3K4 L1L2L3 B7B8B9");
    EXPECT_FALSE(l.uklady.empty());
    EXPECT_EQ(r.gracze[0].reka, przed);
}

TEST(MozliweUklady, TraceLinesInTheConsole) {
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K1 K1 K2 K3");
    r.gracze[0].strona = std::string("W");
    KKonsolaWPamieci konsola;
    Wykrywacz w;
    ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, w.Funkcja(), &konsola);
    EXPECT_EQ(Polacz(konsola.Linie(Kanal::analiza)), "Gracz: W|K1K1|K1K2K3");
    EXPECT_EQ(konsola.LiczLinie(Kanal::wyniki), 0);
}
