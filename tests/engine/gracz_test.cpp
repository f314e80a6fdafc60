#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "tests/engine/Stol.h"

namespace {

// The state words of the seat's hand slots, space-separated.
std::string Stany(const KRozgrywka& r, int gracz) {
    std::string wynik;
    for (int nr : r.gracze[gracz].reka) {
        if (nr < 0) continue;
        if (!wynik.empty()) wynik += ' ';
        wynik += r.kamienie[nr].stan.tekst();
    }
    return wynik;
}

// The meld slots of a seat as "text:typ" joined by " | ".
std::string Sloty(const KGracz& g) {
    std::string wynik;
    for (const auto& u : g.ukladyOdkryte) {
        if (!wynik.empty()) wynik += " | ";
        wynik += u.kamienie + ":" + std::string(u.typ.tekst());
    }
    return wynik;
}

void UstawSloty(KGracz& g) {
    for (auto& u : g.ukladyOdkryte) u.typ = Stan::zakr;
}

}  // namespace

TEST(Gracz, DodajKamienRekaFillsTheFirstHoleAndRefusesAFullHand) {
    KGracz g;
    EXPECT_EQ(g.DodajKamienReka(7), 0);
    g.reka[1] = 9;
    EXPECT_EQ(g.DodajKamienReka(8), 2);
    for (int i = 3; i < SLOTY_REKI; ++i) g.reka[i] = 20 + i;
    const auto przed = g.reka;
    EXPECT_EQ(g.DodajKamienReka(99), -1);
    EXPECT_EQ(g.reka, przed);
}

TEST(Gracz, CountsAndLookups) {
    KRozgrywka r = NowyStol();
    Reka(r, 0, "K1 K2:odkr K3:odrz K4 Cs:prem");
    const KGracz& g = r.gracze[0];
    EXPECT_EQ(g.LiczZakryte(r.kamienie), 3);  // zakr and odrz
    EXPECT_EQ(g.NumerKamieniaNaRece(g.reka[3]), 3);
    EXPECT_EQ(g.NumerKamieniaNaRece(143), -1);
    EXPECT_EQ(g.NumerKamieniaNaRece(-1), -1);  // an empty slot holds no tile
}

TEST(Gracz, ExposedMeldTileNumbers) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[1];
    g.numer = 1;
    std::vector<std::string> lista = {"stare"};
    Reka(r, 1, "B1 K1:odkr K1:odkr K1:odkr");
    for (int slot = 1; slot <= 3; ++slot) r.kamienie[g.reka[slot]].nrUkladu = 0;
    r.kamienie[g.reka[2]].gracz = 3;  // a tile another seat discarded keeps that seat
    g.ZnajdzNumeryOdkrytegoUkladu(r.kamienie, 0, lista);
    EXPECT_EQ(lista, (std::vector<std::string>{std::to_string(g.reka[1]), std::to_string(g.reka[3])}));
    g.ZnajdzNumeryOdkrytegoUkladu(r.kamienie, 4, lista);
    EXPECT_TRUE(lista.empty());
}

TEST(Gracz, TilesThatUpgradeAPung) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[0];
    g.ukladyOdkryte[0].kamienie = "B5B5B5";
    g.ukladyOdkryte[1].kamienie = "K1K2K3";
    g.ukladyOdkryte[2].kamienie = "ScScSc";
    Reka(r, 0, "K1 B5 Sc:odkr K2 Sc B5:odkr");
    EXPECT_EQ(g.ZnajdzKamienieDoUlepszaniaKongow(r.kamienie), "B5Sc");
    g.ukladyOdkryte[2].kamienie = "ScScScSc";  // already a kong
    EXPECT_EQ(g.ZnajdzKamienieDoUlepszaniaKongow(r.kamienie), "B5");
}

TEST(Gracz, SortingDropsOtherStatesLeavesNoHolesConcealedFirst) {
    KRozgrywka r = NowyStol();
    Reka(r, 0, "Sc K3:odkr B5:odrz K1 Cs:prem K3 Wn K1:odkr K1");
    KGracz& g = r.gracze[0];
    g.reka[9] = g.reka[2];  // a hole in the middle and a tile after it
    g.reka[2] = -1;
    const int k1a = g.reka[3];
    const int k1b = g.reka[8];
    g.UstawRekeKorzystnie(r.kamienie);
    EXPECT_EQ(Rodzaje(r, 0), "K1 K1 K3 Sc Wn K1 K3");
    EXPECT_EQ(Stany(r, 0), "zakr zakr zakr zakr zakr odkr odkr");
    EXPECT_EQ(g.reka[0], k1a);  // same kind keeps its slot order
    EXPECT_EQ(g.reka[1], k1b);
    for (int i = 7; i < SLOTY_REKI; ++i) EXPECT_EQ(g.reka[i], -1);
}

namespace {

// The sorted hand by the plain rule: concealed tiles by kind, then exposed tiles by kind,
// each kind in its old slot order; tiles in other states or without a kind leave the hand.
std::array<int, SLOTY_REKI> PosortowanaWprost(const KGracz& g, const KKamienie& kamienie) {
    std::vector<std::tuple<int, int, int>> zostaja;  // group, kind, old slot
    for (int i = 0; i < SLOTY_REKI; ++i) {
        const int nr = g.reka[i];
        if (nr < 0) continue;
        const KKamien& k = kamienie[nr];
        if (k.nazwa.empty() || (k.stan != Stan::zakr && k.stan != Stan::odkr)) continue;
        zostaja.emplace_back(k.stan == Stan::odkr ? 1 : 0, k.nazwa.kod(), i);
    }
    std::sort(zostaja.begin(), zostaja.end());
    std::array<int, SLOTY_REKI> reka;
    reka.fill(-1);
    for (std::size_t i = 0; i < zostaja.size(); ++i) reka[i] = g.reka[std::get<2>(zostaja[i])];
    return reka;
}

}  // namespace

TEST(Gracz, SortingMatchesThePlainRuleOnRandomHands) {
    // Hands of any fill with holes anywhere, every state, tiles without a kind, kinds given
    // in any order: the forms a loaded or edited record can take, not only those of play.
    std::mt19937 los(2026);
    for (int proba = 0; proba < 3000; ++proba) {
        KRozgrywka r = NowyStol();
        std::array<int, LICZBA_KAMIENI> numery;
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) numery[nr] = nr;
        std::shuffle(numery.begin(), numery.end(), los);
        KGracz& g = r.gracze[1];
        const int zapelnienie = static_cast<int>(los() % 101);
        for (int i = 0; i < SLOTY_REKI; ++i) {
            if (static_cast<int>(los() % 100) >= zapelnienie) continue;
            const int nr = numery[i];
            g.reka[i] = nr;
            KKamien& k = r.kamienie[nr];
            const int s = static_cast<int>(los() % 10);  // mostly concealed or exposed
            k.stan = s < 5 ? Stan::zakr : s < 8 ? Stan::odkr : static_cast<Stan>(los() % 7);
            if (los() % 40 == 0)
                k.nazwa = KRodzaj{};
            else if (los() % 3 == 0)
                k.nazwa = KRodzaj::ZKodu(static_cast<int>(los() % 4));  // many alike
        }
        const auto oczekiwana = PosortowanaWprost(g, r.kamienie);
        g.UstawRekeKorzystnie(r.kamienie);
        ASSERT_EQ(g.reka, oczekiwana) << "proba " << proba;
        g.UstawRekeKorzystnie(r.kamienie);  // a sorted hand stays as it is
        ASSERT_EQ(g.reka, oczekiwana) << "proba " << proba;
    }
}

TEST(Gracz, SortingAfterOneTileDrawnOrGoneMatchesThePlainRule) {
    // The changes of play between two sorts: a tile drawn into the first free slot of a
    // sorted hand, or a tile of it discarded, set aside or exposed; also several in a row
    // without a sort between them.
    std::mt19937 los(77);
    for (int proba = 0; proba < 2000; ++proba) {
        KRozgrywka r = NowyStol();
        std::array<int, LICZBA_KAMIENI> numery;
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) numery[nr] = nr;
        std::shuffle(numery.begin(), numery.end(), los);
        KGracz& g = r.gracze[2];
        const int ile = 1 + static_cast<int>(los() % 14);
        for (int i = 0; i < ile; ++i) {
            g.reka[i] = numery[i];
            r.kamienie[numery[i]].stan = los() % 4 == 0 ? Stan::odkr : Stan::zakr;
        }
        g.UstawRekeKorzystnie(r.kamienie);
        int nastepny = ile;
        for (int zmiana = 0; zmiana < 1 + static_cast<int>(los() % 3); ++zmiana) {
            const int slot = static_cast<int>(los() % SLOTY_REKI);
            switch (los() % 3) {
                case 0:  // a draw
                    if (g.DodajKamienReka(numery[nastepny]) >= 0) r.kamienie[numery[nastepny++]].stan = Stan::zakr;
                    break;
                case 1:  // a discard or a bonus tile set aside
                    if (g.reka[slot] >= 0) r.kamienie[g.reka[slot]].stan = los() % 2 ? Stan::odrz : Stan::prem;
                    break;
                default:  // exposed into a meld
                    if (g.reka[slot] >= 0) r.kamienie[g.reka[slot]].stan = Stan::odkr;
                    break;
            }
        }
        const auto oczekiwana = PosortowanaWprost(g, r.kamienie);
        g.UstawRekeKorzystnie(r.kamienie);
        ASSERT_EQ(g.reka, oczekiwana) << "proba " << proba;
    }
}

TEST(Gracz, SortingAfterAnyChangeBetweenSortsMatchesThePlainRule) {
    // A long run of sorts, each after one change of any kind: the draws and discards of
    // play, and changes made past the sort: a claim exposing tiles, a tile's kind or state
    // rewritten, slots edited or swapped, bad numbers, the hand sorted against another
    // record's tiles or copied to another seat. Every sort equals the plain rule.
    std::mt19937 los(4242);
    for (int gra = 0; gra < 60; ++gra) {
        KRozgrywka r = NowyStol();
        KRozgrywka inna = NowyStol();
        KGracz g;
        std::array<int, LICZBA_KAMIENI> numery;
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) numery[nr] = nr;
        std::shuffle(numery.begin(), numery.end(), los);
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) inna.kamienie[nr].nazwa = RodzajNumeru(numery[nr]);
        int nastepny = 0;
        for (int krok = 0; krok < 300; ++krok) {
            KKamienie& kamienie = los() % 10 == 0 ? inna.kamienie : r.kamienie;
            const int slot = static_cast<int>(los() % SLOTY_REKI);
            const int nr = g.reka[slot];
            switch (los() % 12) {
                case 0:
                case 1:
                case 2:  // a draw
                    if (nastepny < LICZBA_KAMIENI && g.DodajKamienReka(numery[nastepny]) >= 0)
                        r.kamienie[numery[nastepny++]].stan = Stan::zakr;
                    break;
                case 3:
                case 4:
                case 5:  // a discard
                    if (nr >= 0) r.kamienie[nr].stan = Stan::odrz;
                    break;
                case 6:  // a claim: two tiles exposed
                    for (int i = 0; i < 2; ++i)
                        if (g.reka[(slot + i) % SLOTY_REKI] >= 0)
                            r.kamienie[g.reka[(slot + i) % SLOTY_REKI]].stan = Stan::odkr;
                    break;
                case 7:  // a kind or a state rewritten
                    if (nr >= 0) {
                        if (los() % 2)
                            r.kamienie[nr].nazwa = KRodzaj::ZKodu(static_cast<int>(los() % 43) - 1);
                        else
                            r.kamienie[nr].stan = static_cast<Stan>(los() % 7);
                    }
                    break;
                case 8:  // slots swapped or emptied
                    std::swap(g.reka[slot], g.reka[los() % SLOTY_REKI]);
                    if (los() % 4 == 0) g.reka[los() % SLOTY_REKI] = -1;
                    break;
                case 9:  // a number that is no tile, or a tile's other bytes
                    if (los() % 2)
                        g.reka[slot] = -2 - static_cast<int>(los() % 3);
                    else if (nr >= 0)
                        r.kamienie[nr].nrUkladu = static_cast<std::int8_t>(los() % 5);
                    break;
                case 10: {  // the seat copied, sorted elsewhere
                    KGracz kopia = g;
                    kopia.UstawRekeKorzystnie(inna.kamienie);
                    ASSERT_EQ(kopia.reka, PosortowanaWprost(g, inna.kamienie)) << gra << " " << krok;
                    break;
                }
                default:  // two draws without a sort between them
                    for (int i = 0; i < 2 && nastepny < LICZBA_KAMIENI; ++i)
                        if (g.DodajKamienReka(numery[nastepny]) >= 0) r.kamienie[numery[nastepny++]].stan = Stan::zakr;
                    break;
            }
            const auto oczekiwana = PosortowanaWprost(g, kamienie);
            g.UstawRekeKorzystnie(kamienie);
            ASSERT_EQ(g.reka, oczekiwana) << gra << " " << krok;
        }
    }
}

TEST(Gracz, SortingRefusesATileNumberPastTheSet) {
    KRozgrywka r = NowyStol();
    Reka(r, 0, "K1 K2");
    r.gracze[0].reka[5] = LICZBA_KAMIENI;
    std::swap(r.gracze[0].reka[0], r.gracze[0].reka[1]);  // out of order: a sort would move them
    const auto przed = r.gracze[0].reka;
    EXPECT_THROW(r.gracze[0].UstawRekeKorzystnie(r.kamienie), std::out_of_range);
    EXPECT_EQ(r.gracze[0].reka, przed);  // the hand is left as it was
}

TEST(Gracz, ClaimedPungExposesTheFirstThreeConcealedTiles) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[2];
    UstawSloty(g);
    g.ukladyOdkryte[0].kamienie = "K1K2K3";
    Reka(r, 2, "B5 K9 B5 B5 B5");
    const auto reka = g.reka;
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, "B5B5B5", false, false));
    EXPECT_EQ(Sloty(g), "K1K2K3:zakr | B5B5B5:odkr | :zakr | :zakr | :zakr");
    EXPECT_EQ(Stany(r, 2), "odkr zakr odkr odkr zakr");
    for (int slot : {0, 2, 3}) EXPECT_EQ(r.kamienie[reka[slot]].nrUkladu, 1);
    EXPECT_EQ(r.kamienie[reka[4]].nrUkladu, -1);
}

TEST(Gracz, AMeldExposesForEachOfItsTilesTheFirstConcealedTileOfThatKind) {
    // The rule, a tile of the meld at a time: the first concealed tile of its kind in slot
    // order, not yet taken, is exposed into the meld's slot. Hands with several tiles of a
    // kind in any state, holes, melds asking more of a kind than the hand holds, kinds the
    // hand lacks, texts that name no kind and an odd last character.
    std::mt19937 los(909);
    const std::string_view kawalki[] = {"K1", "K2", "K3", "B5", "Wn", "Sc", "X9", "K0", "k1"};
    for (int proba = 0; proba < 3000; ++proba) {
        KRozgrywka r = NowyStol();
        KGracz& g = r.gracze[3];
        UstawSloty(g);
        for (int i = 0; i < 14; ++i) {
            static constexpr std::string_view rodzaje[] = {"K1", "K2", "K3", "B5", "Wn", "Sc"};
            static constexpr std::string_view stany[] = {"zakr", "zakr", "zakr", "odkr", "odrz"};
            Reka(r, 3, std::string(rodzaje[los() % 6]) + ":" + std::string(stany[los() % 5]));
        }
        if (los() % 3 == 0) g.reka[los() % SLOTY_REKI] = -1;
        std::string meld;
        for (int i = 0, n = 1 + static_cast<int>(los() % 5); i < n; ++i) meld += kawalki[los() % 9];
        if (los() % 5 == 0) meld += 'K';

        KKamienie oczekiwane = r.kamienie;
        for (std::size_t i = 0; i + 1 < meld.size(); i += 2) {
            const KRodzaj rodzaj(std::string_view(meld).substr(i, 2));
            for (const int nr : g.reka) {
                if (rodzaj.empty() || nr < 0) continue;
                KKamien& k = oczekiwane[static_cast<std::size_t>(nr)];
                if (k.stan != Stan::zakr || k.nazwa != rodzaj) continue;
                k.stan = Stan::odkr;
                k.nrUkladu = 0;
                break;
            }
        }
        ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, meld, false, false));
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
            ASSERT_EQ(r.kamienie[nr].stan, oczekiwane[nr].stan) << proba << " " << meld << " tile " << nr;
            ASSERT_EQ(r.kamienie[nr].nrUkladu, oczekiwane[nr].nrUkladu) << proba << " " << meld << " tile " << nr;
        }
    }
}

TEST(Gracz, SelfKongStaysConcealedInItsSlot) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[0];
    UstawSloty(g);
    Reka(r, 0, "Wn Wn Wn Wn K2");
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, "WnWnWnWn", true, false));
    EXPECT_EQ(Sloty(g), "WnWnWnWn:zakr | :zakr | :zakr | :zakr | :zakr");
    EXPECT_EQ(Stany(r, 0), "odkr odkr odkr odkr zakr");
}

TEST(Gracz, UpgradeAppendsOneKindAndExposesOneTile) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[0];
    UstawSloty(g);
    g.ukladyOdkryte[0].kamienie = "K1K2K3";
    g.ukladyOdkryte[1].kamienie = "B5B5B5";
    g.ukladyOdkryte[1].typ = Stan::odkr;
    Reka(r, 0, "B5:odkr B5:odkr B5:odkr K7 B5 K8");
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, "B5", false, true));
    EXPECT_EQ(Sloty(g), "K1K2K3:zakr | B5B5B5B5:odkr | :zakr | :zakr | :zakr");
    EXPECT_EQ(Stany(r, 0), "odkr odkr odkr zakr odkr zakr");
    EXPECT_EQ(r.kamienie[g.reka[4]].nrUkladu, 1);

    // No pung of that kind: refused, nothing changes.
    const auto kamienie = r.kamienie;
    EXPECT_FALSE(g.PokazZakrytyUklad(r.kamienie, "K7K7K7K7", false, true));
    EXPECT_EQ(Sloty(g), "K1K2K3:zakr | B5B5B5B5:odkr | :zakr | :zakr | :zakr");
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) EXPECT_EQ(r.kamienie[nr].stan, kamienie[nr].stan);
}

TEST(Gracz, DiscardWinLeavesTheDiscardOnTheTable) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[1];
    UstawSloty(g);
    Reka(r, 1, "K1 K2 K3 K4 K5 K6 K7 K8 K9 L1 L1 L1 Wn");
    const int odrzucony = Daj(r, 3, "Wn", Stan::odrz);
    const std::string wygrana = "K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn";
    g.mozliweMahjongi = {"K1K2K3 K4K5K6 L1L1L1 K7K8K9 WnWn", wygrana};
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, wygrana, false, false));
    EXPECT_EQ(Sloty(g), "K1K2K3:zakr | K4K5K6:zakr | K7K8K9:zakr | L1L1L1:zakr | WnWn:zakr");
    EXPECT_EQ(Stany(r, 1), "odkr odkr odkr odkr odkr odkr odkr odkr odkr odkr odkr odkr odkr");
    EXPECT_EQ(r.kamienie[g.reka[12]].nrUkladu, 4);
    EXPECT_EQ(r.kamienie[odrzucony].stan, KStan(Stan::odrz));
}

TEST(Gracz, UnlistedWinningHandIsRefused) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[1];
    Reka(r, 1, "K1 K2 K3 K4 K5 K6 K7 K8 K9 L1 L1 L1 Wn Wn");
    g.mozliweMahjongi = {"K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn"};
    EXPECT_FALSE(g.PokazZakrytyUklad(r.kamienie, "K1K2K3 K4K5K6 K7K8K9 WnWn L1L1L1", false, false));
    EXPECT_EQ(Stany(r, 1), "zakr zakr zakr zakr zakr zakr zakr zakr zakr zakr zakr zakr zakr zakr");
    EXPECT_TRUE(g.ukladyOdkryte[0].kamienie.empty());
}

TEST(Gracz, SpecialHandDoesNotCopyTheDeclaredMeldIntoAnotherSlot) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[0];
    UstawSloty(g);
    g.ukladyOdkryte[0] = {0, "B2B2B2", Stan::odkr};
    Reka(r, 0, "B2:odkr B2:odkr B2:odkr B2 B3 B3 B3 B4 B4 B4 B6 B6 Sz Sz");
    for (int slot = 0; slot < 3; ++slot) r.kamienie[g.reka[slot]].nrUkladu = 0;
    const std::string wygrana = "B2B2B2 B2B3B3B3B4B4B4B6B6SzSz";
    g.mozliweMahjongi = {wygrana};
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, wygrana, false, false));
    EXPECT_EQ(Sloty(g), "B2B2B2:odkr | B2B3B3B3B4B4B4B6B6SzSz:zakr | :zakr | :zakr | :zakr");
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_EQ(r.kamienie[g.reka[slot]].stan, KStan(Stan::odkr)) << slot;
        EXPECT_EQ(r.kamienie[g.reka[slot]].nrUkladu, slot < 3 ? 0 : 1) << slot;
    }
}

TEST(Gracz, StandardHandWithAConcealedTwinOfADeclaredChow) {
    KRozgrywka r = NowyStol();
    KGracz& g = r.gracze[0];
    UstawSloty(g);
    g.ukladyOdkryte[0] = {0, "K1K2K3", Stan::odkr};
    Reka(r, 0, "K1:odkr K2:odkr K3:odkr K1 K2 K3 L1 L1 L1 L5 L6 L7 Sc Sc");
    for (int slot = 0; slot < 3; ++slot) r.kamienie[g.reka[slot]].nrUkladu = 0;
    const std::string wygrana = "K1K2K3 L1L1L1 L5L6L7 ScSc K1K2K3";  // the declared meld last
    g.mozliweMahjongi = {wygrana};
    ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, wygrana, false, false));
    EXPECT_EQ(Sloty(g), "K1K2K3:odkr | K1K2K3:zakr | L1L1L1:zakr | L5L6L7:zakr | ScSc:zakr");
    const int oczekiwane[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_EQ(r.kamienie[g.reka[slot]].stan, KStan(Stan::odkr)) << slot;
        EXPECT_EQ(r.kamienie[g.reka[slot]].nrUkladu, oczekiwane[slot]) << slot;
    }
}

TEST(KGracz, EveryKindAndLevelIsWrittenAsItsWordAndReadBack) {
    const std::pair<RodzajGracza, std::string_view> rodzaje[] = {{RodzajGracza::bot, "bot"},
                                                                 {RodzajGracza::czlowiek, "czlowiek"}};
    for (const auto& [rodzaj, slowo] : rodzaje) {
        EXPECT_EQ(Tekst(rodzaj), slowo);
        EXPECT_EQ(RodzajGraczaZTekstu(slowo), rodzaj) << slowo;
    }
    // a person at this screen has no level: a saved game writes it as the empty word
    // clang-format off
    const std::tuple<PoziomBota, std::string_view, bool> poziomy[] = {
        {PoziomBota::amator, "amator", true}, {PoziomBota::adept, "adept", true},
        {PoziomBota::mistrz, "mistrz", true}, {PoziomBota::losowy, "losowy", false},
        {PoziomBota::brak, "", false}};
    // clang-format on
    for (const auto& [poziom, slowo, czyGry] : poziomy) {
        EXPECT_EQ(Tekst(poziom), slowo);
        EXPECT_EQ(PoziomBotaZTekstu(slowo), poziom) << slowo;
        EXPECT_EQ(CzyPoziomGry(poziom), czyGry) << slowo;
    }
}

TEST(KGracz, AWordThatIsNoKindOrLevelIsRefused) {
    for (const char* slowo : {"", "Bot", "robot", "czlowiek ", "boty", "amator"})
        EXPECT_FALSE(RodzajGraczaZTekstu(slowo).has_value()) << slowo;
    for (const char* slowo : {"Adept", "arcymistrz", " ", "amatorr", "bot", "brak"})
        EXPECT_FALSE(PoziomBotaZTekstu(slowo).has_value()) << slowo;
}
