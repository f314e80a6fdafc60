#include "tests/engine/StolKontrolera.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

// A seat's hand written as kinds ("K1 K1 Sc"), all concealed, on tiles 0.. of the record;
// the rest of the tiles stay in the wall.
struct StolBota : StolKontrolera {
    KBoty& boty = okno.boty;

    KGracz& Reka(int gracz, std::string_view rodzaje, const std::string& poziom) {
        KGracz& g = r.gracze[gracz];
        g.poziom = PoziomBotaZTekstu(poziom).value();
        g.reka.fill(-1);
        int t = 0;
        int slot = 0;
        for (const std::string& rodzaj : PodzielTekst(rodzaje, ' ')) {
            r.kamienie[t].nazwa = KRodzaj(rodzaj);
            r.kamienie[t].stan = Stan::zakr;
            r.kamienie[t].gracz = gracz;
            g.reka[slot++] = t++;
        }
        for (; t < LICZBA_KAMIENI; ++t) r.kamienie[t].stan = Stan::mur;
        return g;
    }
    // The set of the kinds ("K1 K2 Sc"), as the analysis hands over the kinds of its melds.
    static std::uint64_t Rodzaje(std::string_view rodzaje) {
        std::uint64_t zbior = 0;
        for (const std::string& rodzaj : PodzielTekst(rodzaje, ' ')) zbior |= std::uint64_t{1} << KRodzaj(rodzaj).kod();
        return zbior;
    }
    // Leaves w tiles in the wall.
    void Mur(int w) {
        for (int t = 0; t < LICZBA_KAMIENI; ++t) r.kamienie[t].stan = t < w ? Stan::mur : Stan::mar;
    }
    // The ranges asked of the random source by one decision.
    template <typename F>
    std::vector<int> Zakresy(F decyzja) {
        los.zakresy.clear();
        decyzja();
        return los.zakresy;
    }
};

TEST(FazaGry, ByTheTilesLeftInTheWall) {
    struct Przypadek {
        const char* reguly;
        int mur;
        int faza;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"chinski", 91, 1}, {"chinski", 61, 1}, {"chinski", 60, 2}, {"chinski", 31, 2},
        {"chinski", 30, 3}, {"chinski", 14, 3}, {"hongkong", 91, 1}, {"riichi", 72, 1},
        {"japonski", 71, 2}, {"hongkong", 36, 2}, {"riichi", 35, 3}, {"japonski", 0, 3},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        StolBota t;
        t.u.setTypMahjonga = TypMahjongaZTekstu(p.reguly).value();
        t.Mur(p.mur);
        EXPECT_EQ(t.boty.FazaGry(), p.faza) << p.reguly << " " << p.mur;
    }
}

// The phase read in whole numbers is the one the floored share of the wall gives, for every
// count of wall tiles under every rule set.
TEST(FazaGry, AsTheFlooredShareOfTheWall) {
    for (const char* reguly : {"chinski", "hongkong", "riichi", "japonski"}) {
        for (int mur = 0; mur <= LICZBA_KAMIENI; ++mur) {
            StolBota t;
            t.u.setTypMahjonga = TypMahjongaZTekstu(reguly).value();
            t.Mur(mur);
            const int rezerwa = std::string_view(reguly) == "chinski" ? 14 : 0;
            const double p = std::floor((91 - mur - rezerwa) * 100.0 / (91 - rezerwa));
            EXPECT_EQ(t.boty.FazaGry(), p <= 20 ? 1 : p <= 60 ? 2 : 3) << reguly << " " << mur;
        }
    }
}

TEST(NajlepszyMahjong, TheFirstStrictlyBestAndTheChinskiMinimum) {
    struct Przypadek {
        const char* reguly;
        std::vector<std::vector<std::string>> premie;  // per candidate
        int wynik;                                     // candidate index, -1 for ""
    };
    // catalogue points: element 1 is worth 4, element 2 worth 8, element 3 nothing
    const std::vector<Przypadek> przypadki = {
        {"hongkong", {{"1"}, {"2"}, {"1", "1"}}, 1},
        {"hongkong", {{"1", "1"}, {"2"}}, 0},  // a tie keeps the earlier one
        {"hongkong", {{"3"}, {}}, 0},          // nothing scores: the first
        {"chinski", {{"3"}, {}}, -1},
        {"chinski", {{"1"}, {"1", "3"}}, -1},  // 4 points is under the minimum
        {"chinski", {{"1"}, {"1", "1"}}, 1},   // 8 points is enough
    };
    for (const Przypadek& p : przypadki) {
        StolBota t;
        t.u.setTypMahjonga = TypMahjongaZTekstu(p.reguly).value();
        for (int typ = 0; typ < 4; ++typ) {
            t.r.premieSpecjalne[1].punkty[typ] = 4;
            t.r.premieSpecjalne[2].punkty[typ] = 8;
        }
        KGracz& g = t.Reka(0, "K1", "amator");
        for (std::size_t i = 0; i < p.premie.size(); ++i) {
            const std::string kandydat = "KAND" + std::to_string(i) + std::string(24, 'x');
            g.mozliweMahjongi.push_back(kandydat);
            t.reguly.premie[kandydat] = p.premie[i];
        }
        const std::string wynik = t.boty.NajlepszyMahjong(0);
        EXPECT_EQ(wynik, p.wynik < 0 ? "" : g.mozliweMahjongi[p.wynik]) << p.reguly;
        // the detection's list is that of the last candidate tried
        EXPECT_EQ(g.mozliwePremie, p.premie.back());
    }
}

TEST(WybierzKamienBota, AmatorAndAdeptDiscardATileOutsideEveryMeld) {
    for (const char* poziom : {"amator", "adept"}) {
        StolBota t;
        KGracz& g = t.Reka(0, "K1 K2 K3 L5 Sc Sc Wn", poziom);
        g.rodzajeWUkladach = StolBota::Rodzaje("K1 K2 K3 Sc");  // K1K2K3, ScSc
        t.los.odpowiedzi = {2};
        EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzKamienBota(0), 6); }), (std::vector<int>{2}));
        // every tile in some meld: slot 0, with no random draw
        g.rodzajeWUkladach = StolBota::Rodzaje("K1 K2 K3 Sc L5 Wn");  // K1K2K3, ScSc, L5L5, WnWn
        EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzKamienBota(0), 0); }), (std::vector<int>{}));
    }
}

TEST(WybierzKamienBota, AnyOtherLevelDiscardsAnyConcealedTile) {
    StolBota t;
    KGracz& g = t.Reka(0, "K1 K2 K3 L5 Sc", "losowy");
    t.r.kamienie[g.reka[1]].stan = Stan::odkr;
    t.los.odpowiedzi = {2};
    EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzKamienBota(0), 2); }), (std::vector<int>{4}));
}

TEST(WybierzKamienBota, MistrzWeighsIsolatedDeadAndOuterTiles) {
    struct Przypadek {
        const char* reka;
        std::vector<std::string> martwe;
        int odpowiedz;
        int slot;
        int zakres;
    };
    const std::vector<Przypadek> przypadki = {
        // an isolated honour (4 + 1) before an isolated simple tile (4)
        {"K2 K3 K4 L5 Sc", {}, 1, 4, 1},
        // a dead kind adds 2: the isolated L5 (4 + 2) beats the honour (4 + 1)
        {"K2 K3 K4 L5 Sc", {"L5"}, 1, 3, 1},
        // two tiles of the top weight: the draw picks the kind, the first slot of it
        {"K2 K3 K4 Sc Wn", {}, 2, 4, 2},
        {"K2 K3 K4 Sc Wn", {}, 1, 3, 2},
        {"K2 K3 K4 Sc Sc Wn", {}, 2, 3, 3},
        {"K2 K3 K4 Sc Sc Wn", {}, 3, 5, 3},
        // every tile in a possible meld: the dead kind alone is heaviest, else all three draw
        {"K2 K3 K4", {"K3"}, 1, 1, 1},
        {"K2 K3 K4", {}, 2, 1, 3},
        // a dead kind of a possible meld (0 + 2) stays below a lone isolated tile (4)
        {"K2 K3 K4 L5", {"K3"}, 1, 3, 1},
        // both isolated kinds dead: the honour's 1 decides (4 + 2 + 1 over 4 + 2)
        {"K2 K3 K4 L5 Sc", {"L5", "Sc"}, 1, 4, 1},
    };
    for (const Przypadek& p : przypadki) {
        StolBota t;
        KGracz& g = t.Reka(0, p.reka, "mistrz");
        g.rodzajeWUkladach = StolBota::Rodzaje("K2 K3 K4");  // K2K3K4
        int nr = 100;
        int i = 0;
        for (const std::string& rodzaj : p.martwe) {
            t.r.kamienie[nr].nazwa = KRodzaj(rodzaj);
            t.r.kamienie[nr].stan = Stan::mar;
            t.r.kamienie[nr].gracz = 1;
            t.r.martwe[i++] = nr++;
        }
        t.los.odpowiedzi = {p.odpowiedz};
        EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzKamienBota(0), p.slot) << p.reka; }),
                  (std::vector<int>{p.zakres}));
    }
}

// The master bot's discard as the rule states it: each concealed tile weighs 4 when its
// kind is in no possible meld, 2 more when the kind is dead, 1 more for a terminal or
// honour; the kinds of the top-weight tiles are listed one entry per tile in slot order,
// entry `odpowiedz` (from 1) of them is drawn, and the discard is the first concealed slot
// of that kind. Returns the slot and the list's length, the range of the draw.
std::pair<int, int> KamienMistrzaWzor(const KRozgrywka& r, const KGracz& g, int odpowiedz) {
    std::set<int> martwe;
    for (int t : r.martwe) {
        if (t < 0) break;
        if (r.kamienie[t].gracz >= 0) martwe.insert(r.kamienie[t].nazwa.kod());
    }
    std::vector<std::pair<int, int>> zakryte;  // slot, kind
    for (int s = 0; s < SLOTY_REKI; ++s)
        if (g.reka[s] >= 0 && r.kamienie[g.reka[s]].stan == Stan::zakr)
            zakryte.emplace_back(s, r.kamienie[g.reka[s]].nazwa.kod());
    if (zakryte.empty()) return {0, -1};
    const auto waga = [&](int kod) {
        const bool wUkladzie = kod >= 0 && (g.rodzajeWUkladach >> kod & 1U) != 0;
        return (wUkladzie ? 0 : 4) + (kod >= 0 && martwe.count(kod) != 0 ? 2 : 0) +
               (CzyKodTerminal(kod) || CzyKodHonor(kod) ? 1 : 0);
    };
    int najwyzsza = -1;
    for (const auto& [s, kod] : zakryte) najwyzsza = std::max(najwyzsza, waga(kod));
    std::vector<int> lista;
    for (const auto& [s, kod] : zakryte)
        if (waga(kod) == najwyzsza) lista.push_back(kod);
    const int rodzaj = lista[static_cast<std::size_t>(odpowiedz - 1)];
    for (const auto& [s, kod] : zakryte)
        if (kod == rodzaj) return {s, static_cast<int>(lista.size())};
    return {0, -1};
}

// Random hands (gaps, exposed tiles, tiles without a kind) and random dead lists that grow,
// start anew and change under the same tile numbers, on one table so that what the bots
// keep between discards is put to the test: every discard and draw range is the rule's.
TEST(WybierzKamienBota, MistrzMatchesTheWeighingRuleOnRandomHands) {
    std::mt19937 los(121);
    const auto losuj = [&los](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
    StolBota t;
    KGracz& g = t.Reka(0, "K1", "mistrz");
    int martwych = 0;
    for (int krok = 0; krok < 4000; ++krok) {
        // the hand: tiles 0..17
        g.reka.fill(-1);
        std::uint64_t wRece = 0;
        for (int s = 0; s < SLOTY_REKI; ++s) {
            if (losuj(6) == 0) continue;
            KKamien& k = t.r.kamienie[s];
            k.nazwa = losuj(25) == 0 ? KRodzaj{} : KRodzaj::ZKodu(losuj(10) == 0 ? 27 + losuj(15) : losuj(12));
            k.stan = losuj(5) == 0 ? Stan::odkr : Stan::zakr;
            k.gracz = 0;
            g.reka[s] = s;
            if (!k.nazwa.empty()) wRece |= std::uint64_t{1} << k.nazwa.kod();
        }
        g.rodzajeWUkladach = wRece & (los() | static_cast<std::uint64_t>(los()) << 32);
        // the dead list: tiles 20..143
        switch (losuj(8)) {
            case 0:  // a new hand
                t.r.martwe.fill(-1);
                martwych = 0;
                break;
            case 1:  // a dead tile changed where it lies
                if (martwych > 0) {
                    KKamien& k = t.r.kamienie[t.r.martwe[losuj(martwych)]];
                    if (losuj(2) == 0)
                        k.nazwa = KRodzaj::ZKodu(losuj(34));
                    else
                        k.gracz = static_cast<std::int8_t>(losuj(5) - 1);
                }
                break;
            case 2:  // the list cut short
                if (martwych > 0) {
                    martwych = losuj(martwych);
                    std::fill(t.r.martwe.begin() + martwych, t.r.martwe.end(), -1);
                }
                break;
            default:  // discards die
                for (int n = losuj(3); n > 0 && martwych < LICZBA_KAMIENI; --n) {
                    const int nr = 20 + losuj(LICZBA_KAMIENI - 20);
                    KKamien& k = t.r.kamienie[nr];
                    k.nazwa = KRodzaj::ZKodu(losuj(10) == 0 ? 27 + losuj(7) : losuj(12));
                    k.stan = Stan::mar;
                    k.gracz = static_cast<std::int8_t>(losuj(12) == 0 ? -1 : losuj(4));
                    t.r.martwe[martwych++] = nr;
                }
        }
        const int odpowiedz = 1 + losuj(SLOTY_REKI);
        const int zakres = KamienMistrzaWzor(t.r, g, 1).second;
        if (zakres < 0) {
            EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzKamienBota(0), 0); }), (std::vector<int>{}));
            continue;
        }
        const int wybor = 1 + (odpowiedz - 1) % zakres;
        t.los.odpowiedzi = {wybor};
        const int oczekiwany = KamienMistrzaWzor(t.r, g, wybor).first;
        EXPECT_EQ(t.Zakresy([&] { ASSERT_EQ(t.boty.WybierzKamienBota(0), oczekiwany) << krok; }),
                  (std::vector<int>{zakres}))
            << krok;
    }
}

// The kinds with at least one copy among the dead tiles, bit k for kind k, read from the
// whole list, which holds no gap: the reference the kept set is held to. A tile without a
// kind or without a seat counts in none.
std::uint64_t RodzajeMartweOdNowa(const KRozgrywka& gra) {
    std::uint64_t zbior = 0;
    for (int t : gra.martwe) {
        if (t < 0) break;
        const KKamien& k = gra.kamienie[t];
        const int kod = k.nazwa.kod();
        if (k.gracz >= 0 && kod >= 0 && kod < LICZBA_RODZAJOW) zbior |= std::uint64_t{1} << kod;
    }
    return zbior;
}

// The kept dead-kind set against the whole list read anew, over a run of the changes a
// dead list sees: tiles dying, a new hand refilling the list with the same tile numbers
// under other kinds, a loaded game, a full list, a dead tile's kind or seat changed.
TEST(RodzajeMartwe, KeptSetEqualsTheListReadAnew) {
    std::mt19937 los(7);
    const auto losuj = [&los](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
    KRozgrywka r;
    KMartweRodzaje pamiec;
    std::vector<int> poprzednie;  // the tile numbers of the last hand, to be used again
    int martwych = 0;
    const auto zgin = [&](int nr) {
        r.kamienie[nr].stan = Stan::mar;
        r.martwe[martwych++] = nr;
    };
    for (int krok = 0; krok < 20000; ++krok) {
        switch (losuj(12)) {
            case 0:  // a new deal: the same tiles die in the same order, with new kinds
                poprzednie.assign(r.martwe.begin(), r.martwe.begin() + martwych);
                r.martwe.fill(-1);
                martwych = 0;
                for (KKamien& k : r.kamienie) k.nazwa = KRodzaj::ZKodu(losuj(42));
                for (std::size_t i = 0; i < poprzednie.size() && losuj(8) != 0; ++i) zgin(poprzednie[i]);
                break;
            case 1:  // a loaded game: another list altogether
                r.martwe.fill(-1);
                martwych = 0;
                for (int n = losuj(40); n > 0; --n) zgin(losuj(LICZBA_KAMIENI));
                break;
            case 2:  // a dead tile's kind or seat changed
                if (martwych > 0) {
                    KKamien& k = r.kamienie[r.martwe[losuj(martwych)]];
                    if (losuj(2) == 0)
                        k.nazwa = losuj(10) == 0 ? KRodzaj{} : KRodzaj::ZKodu(losuj(42));
                    else
                        k.gracz = static_cast<std::int8_t>(losuj(5) - 1);
                }
                break;
            case 3:  // a full list, with no free place left
                while (martwych < LICZBA_KAMIENI) zgin(losuj(LICZBA_KAMIENI));
                break;
            default:
                for (int n = losuj(3); n > 0 && martwych < LICZBA_KAMIENI; --n) {
                    const int nr = losuj(LICZBA_KAMIENI);
                    r.kamienie[nr].gracz = static_cast<std::int8_t>(losuj(5) - 1);
                    zgin(nr);
                }
        }
        ASSERT_EQ(pamiec.Rodzaje(r), RodzajeMartweOdNowa(r)) << krok;
    }
}

TEST(WybierzLicytacjeBota, RandomClaimsTakeEachNonEmptyListAlike) {
    for (int odpowiedz : {1, 2}) {
        StolBota t;
        KGracz& g = t.Reka(0, "K1", "losowy");
        g.mozliwePungi = {"L5L5L5"};
        g.mozliweChowy = {"K1K2K3", "K2K3K4", "K3K4K5"};
        t.los.odpowiedzi = {odpowiedz, odpowiedz == 1 ? 1 : 3};
        const auto zakresy =
            t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), odpowiedz == 1 ? "L5L5L5" : "K3K4K5"); });
        EXPECT_EQ(zakresy, (std::vector<int>{2, odpowiedz == 1 ? 1 : 3}));
    }
    StolBota t;
    t.Reka(0, "K1", "losowy");
    EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), "pas");
}

TEST(WybierzLicytacjeBota, GreedyClaimsByLevelAndPhase) {
    struct Przypadek {
        const char* poziom;
        int mur;
        bool zachlanny;
    };
    // hongkong: 72 tiles left is phase 1, 71 phase 2
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"amator", 91, true}, {"amator", 10, true}, {"adept", 72, false}, {"adept", 71, true},
        {"mistrz", 72, false}, {"mistrz", 71, true}, {"mistrz", 5, true}, {"", 5, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        StolBota t;
        t.u.setTypMahjonga = TypMahjonga::hongkong;
        KGracz& g = t.Reka(0, "K1", p.poziom);
        t.Mur(p.mur);
        g.mozliwePungi = {"L5L5L5", "B1B1B1"};
        g.mozliweChowy = {"K1K2K3"};
        t.los.odpowiedzi = {2, 1};
        // greedy takes an entry of the first non-empty list; random first picks a list
        const auto zakresy =
            t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), p.zachlanny ? "B1B1B1" : "K1K2K3"); });
        const std::vector<int> oczekiwane = p.zachlanny ? std::vector<int>{2} : std::vector<int>{2, 1};
        EXPECT_EQ(zakresy, oczekiwane) << p.poziom << " " << p.mur;
    }
}

TEST(WybierzLicytacjeBota, NothingToClaimPassesWithoutADrawInEveryPhase) {
    for (const char* poziom : {"amator", "adept", "mistrz", "losowy"})
        for (int mur : {91, 71, 5}) {
            StolBota t;
            t.u.setTypMahjonga = TypMahjonga::hongkong;
            t.Reka(0, "K1 K5 Sc", poziom);
            t.Mur(mur);
            EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), "pas"); }), (std::vector<int>{}))
                << poziom << " " << mur;
        }
}

TEST(WybierzLicytacjeBota, AGreedyBidderPassesAWinUnderTheChinskiMinimum) {
    StolBota t;
    KGracz& g = t.Reka(0, "K1", "amator");
    const std::string mahjong = "K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5";
    g.mozliweMahjongi = {mahjong};
    g.mozliwePungi = {"K2K2K2"};
    t.reguly.premie[mahjong] = {"1"};
    t.r.premieSpecjalne[1].punkty[0] = 7;
    EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), "pas");
    EXPECT_EQ(t.boty.WybierzDeklaracjeBota(0), "");
    t.r.premieSpecjalne[1].punkty[0] = 8;
    EXPECT_EQ(t.boty.WybierzLicytacjeBota(0), mahjong);
    EXPECT_EQ(t.boty.WybierzDeklaracjeBota(0), mahjong);
}

TEST(WybierzDeklaracjeBota, AWinFirstThenAConcealedKong) {
    StolBota t;
    t.u.setTypMahjonga = TypMahjonga::riichi;
    KGracz& g = t.Reka(0, "K1", "mistrz");
    EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzDeklaracjeBota(0), ""); }), (std::vector<int>{}));
    g.mozliweKongi = {"K1K1K1K1", "ScScScSc"};
    t.los.odpowiedzi = {2};
    EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzDeklaracjeBota(0), "ScScScSc"); }), (std::vector<int>{2}));
    g.mozliweMahjongi = {"K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5"};
    EXPECT_EQ(t.Zakresy([&] { EXPECT_EQ(t.boty.WybierzDeklaracjeBota(0), g.mozliweMahjongi[0]); }),
              (std::vector<int>{}));
}

}  // namespace
