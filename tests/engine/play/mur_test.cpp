#include "tests/engine/StolRozdania.h"

#include <algorithm>
#include <random>

#include "common/Losowanie.h"
#include "tests/engine/Stol.h"

namespace {

// Dealer 0, dice 1+1 on the given wall: the front is at 55 after the deal, the back at 0.
std::unique_ptr<StolRozdania> PoRozdaniu(std::vector<int> permutacja = {}) {
    auto s = NowyStolRozdania();
    s->Start(0, 0);
    s->Rozdaj(1, 1, std::move(permutacja));
    s->konsola.Wyczysc(Kanal::braneZMuru);
    return s;
}

// The seat discards the tile it drew: it dies and leaves the hand.
void Odrzuc(StolRozdania& s, int gracz, int nr) {
    s.r.kamienie[nr].stan = Stan::mar;
    s.r.gracze[gracz].UstawRekeKorzystnie(s.r.kamienie);
}

// Takes wall tiles out of play, from the back side, until n remain.
void ZostawWMurze(StolRozdania& s, int n) {
    for (int nr = LICZBA_KAMIENI - 1; nr >= 0 && s.IleWStanie(Stan::mur) > n; --nr)
        if (s.r.kamienie[nr].stan == Stan::mur && nr != s.r.wyrwaLewa) s.r.kamienie[nr].stan = Stan::mar;
    s.rozdanie.PoliczMur();
}

}  // namespace

TEST(Mur, OrdinaryDrawFromTheFront) {
    auto s = PoRozdaniu();
    ASSERT_EQ(s->r.wyrwaLewa, 55);
    EXPECT_EQ(s->rozdanie.DobierzZMuru(3), 55);
    EXPECT_EQ(s->r.otrzymany, 55);
    EXPECT_EQ(s->zaznaczenie.glOdrzucany, 55);
    EXPECT_EQ(s->r.wyrwaLewa, 56);
    EXPECT_EQ(s->r.kamienie[55].stan, KStan(Stan::zakr));
    EXPECT_EQ(s->r.kamienie[55].gracz, 3);
    EXPECT_EQ(s->IleWRece(3), 14);
    EXPECT_EQ(s->konsola.Linie(Kanal::braneZMuru), std::vector<std::string>{"L5"});
    EXPECT_EQ(Rodzaje(s->r, 3), "L2 L2 L2 L3 L3 L3 L3 L4 L4 L4 L4 L5 L5 L5");  // sorted at once
}

TEST(Mur, FrontWrapsFrom143To0) {
    auto s = PoRozdaniu();
    s->r.wyrwaLewa = 143;
    s->r.kamienie[143].nazwa = KRodzaj("K2");  // a plain tile at the wrap
    EXPECT_EQ(s->rozdanie.DobierzZMuru(1), 143);
    EXPECT_EQ(s->r.wyrwaLewa, 0);
}

TEST(Mur, DrawnBonusTileIsReplacedFromTheBack) {
    auto s = PoRozdaniu(Zamiana({{55, 136}}));
    EXPECT_EQ(s->rozdanie.DobierzZMuru(3), 55);  // the result is the front tile, a flower
    EXPECT_EQ(s->r.otrzymany, 0);                // what the seat got is the back tile
    EXPECT_EQ(s->zaznaczenie.glOdrzucany, 0);
    EXPECT_EQ(s->r.gracze[3].premiowe[0], 55);
    EXPECT_EQ(s->r.kamienie[55].stan, KStan(Stan::prem));
    EXPECT_EQ(s->r.wyrwaPrawa, 1);
    EXPECT_EQ(s->IleWRece(3), 14);
    EXPECT_EQ(s->konsola.Linie(Kanal::braneZMuru), (std::vector<std::string>{"Cs", "K1"}));
}

TEST(Mur, BonusReplacementThatIsItselfABonusTile) {
    auto s = PoRozdaniu(Zamiana({{55, 136}, {0, 137}}));
    EXPECT_EQ(s->rozdanie.DobierzZMuru(3), 55);
    EXPECT_EQ(s->r.otrzymany, 1);
    EXPECT_EQ(s->r.gracze[3].premiowe[0], 55);
    EXPECT_EQ(s->r.gracze[3].premiowe[1], 0);
    EXPECT_EQ(s->r.wyrwaPrawa, 142);
    EXPECT_EQ(s->IleWRece(3), 14);
}

TEST(Mur, FailedBonusReplacementSetsTheTileAsideAndEndsTheHand) {
    auto s = PoRozdaniu(Zamiana({{55, 136}}));
    s->r.kamienie[0].stan = Stan::mar;  // the back tile is already out of the wall
    s->r.stan = StanRozgrywki::dobieranie;
    EXPECT_EQ(s->rozdanie.DobierzZMuru(3), -1);
    EXPECT_EQ(s->r.stan, StanRozgrywki::gulasz);
    EXPECT_EQ(s->r.kamienie[55].stan, KStan(Stan::prem));
    EXPECT_EQ(s->r.gracze[3].premiowe[0], 55);
    EXPECT_EQ(s->r.otrzymany, -1);
    EXPECT_EQ(s->r.wyrwaLewa, 56);
    EXPECT_EQ(s->r.wyrwaPrawa, 0);
    EXPECT_EQ(s->IleWRece(3), 13);
    EXPECT_EQ(s->r.gracze[3].NumerKamieniaNaRece(55), -1);
    EXPECT_EQ(
        s->IleWStanie(Stan::mur) + s->IleWStanie(Stan::zakr) + s->IleWStanie(Stan::prem) + s->IleWStanie(Stan::mar),
        144);
}

TEST(Mur, FrontTileOutOfTheWallEndsTheHandAndChangesNothingElse) {
    auto s = PoRozdaniu();
    s->r.kamienie[55].stan = Stan::prem;  // the back pointer got there first
    s->r.stan = StanRozgrywki::dobieranie;
    const KKamienie kamienie = s->r.kamienie;
    const auto reka = s->r.gracze[3].reka;
    EXPECT_EQ(s->rozdanie.DobierzZMuru(3), -1);
    EXPECT_EQ(s->r.stan, StanRozgrywki::gulasz);
    EXPECT_EQ(s->r.wyrwaLewa, 55);
    EXPECT_EQ(s->r.gracze[3].reka, reka);
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) EXPECT_EQ(s->r.kamienie[nr].stan, kamienie[nr].stan);
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::braneZMuru), 0);
}

TEST(Mur, BackDrawRefusesATakenTileOrAnEndedWall) {
    for (bool czyKoniec : {false, true}) {
        auto s = PoRozdaniu();
        s->r.gracze[2].reka[0] = 136;  // a flower to replace
        s->r.kamienie[136].stan = Stan::zakr;
        if (czyKoniec)
            ZostawWMurze(*s, 14);
        else
            s->r.kamienie[s->r.wyrwaPrawa].stan = Stan::mar;
        s->rozdanie.PoliczMur();
        const auto reka = s->r.gracze[2].reka;
        const int prawa = s->r.wyrwaPrawa;
        EXPECT_EQ(s->rozdanie.DobierzZTylu(2, 0), -1) << czyKoniec;
        EXPECT_EQ(s->r.gracze[2].reka, reka);
        EXPECT_EQ(s->r.gracze[2].premiowe[0], -1);
        EXPECT_EQ(s->r.kamienie[136].stan, KStan(Stan::zakr));
        EXPECT_EQ(s->r.wyrwaPrawa, prawa);
    }
}

TEST(Mur, TheWallEndsAtItsThresholdPerRuleSet) {
    const struct {
        const char* zasady;
        int prog;
    } przypadki[] = {{"chinski", 14}, {"hongkong", 0}, {"riichi", 0}, {"japonski", 0}};
    for (const auto& p : przypadki) {
        auto s = PoRozdaniu();
        s->u.setTypMahjonga = TypMahjongaZTekstu(p.zasady).value();
        ZostawWMurze(*s, p.prog + 1);
        ASSERT_EQ(s->IleWStanie(Stan::mur), p.prog + 1);
        EXPECT_FALSE(s->rozdanie.CzyKoniecMuru());
        const int nr = s->rozdanie.DobierzZMuru(1);
        ASSERT_EQ(nr, 55) << p.zasady;
        Odrzuc(*s, 1, nr);
        EXPECT_TRUE(s->rozdanie.CzyKoniecMuru());
        EXPECT_EQ(s->rozdanie.DobierzZMuru(0), -1) << p.zasady;
        EXPECT_EQ(s->r.stan, StanRozgrywki::gulasz);
        EXPECT_EQ(s->IleWStanie(Stan::mur), p.prog);
    }
}

TEST(Mur, TheWallEndIsTheCountAtTheThresholdWhereverTheFrontStands) {
    // Walls of every size with their tiles anywhere, the front pointer at each place (also
    // where the run from it wraps past 143, and outside the table): the answer is always the
    // count of wall tiles against the rule set's threshold.
    std::mt19937 los(144);
    for (const char* zasady : {"chinski", "hongkong", "riichi", "japonski"}) {
        const int prog = progMuru[IndeksZasad(TypMahjongaZTekstu(zasady).value())];
        for (int proba = 0; proba < 60; ++proba) {
            auto s = NowyStolRozdania();
            s->u.setTypMahjonga = TypMahjongaZTekstu(zasady).value();
            const int wMurze = proba < 40 ? static_cast<int>(los() % 24) : static_cast<int>(los() % 145);
            for (auto& k : s->r.kamienie) k.stan = Stan::mar;
            // mostly one run from a random place, as play leaves it; sometimes scattered
            const int od = static_cast<int>(los() % LICZBA_KAMIENI);
            for (int i = 0; i < wMurze; ++i) {
                const int nr = proba % 3 == 0 ? static_cast<int>(los() % LICZBA_KAMIENI) : (od + i) % LICZBA_KAMIENI;
                s->r.kamienie[nr].stan = Stan::mur;
            }
            s->rozdanie.PoliczMur();
            for (int front : {od, od + 1, static_cast<int>(los() % LICZBA_KAMIENI), 130, 143, 0, -1, 144}) {
                s->r.wyrwaLewa = front;
                EXPECT_EQ(s->rozdanie.CzyKoniecMuru(), s->r.LiczKamienieMuru() <= prog)
                    << zasady << " proba " << proba << " front " << front;
            }
        }
    }
}

TEST(Mur, TheWallEndAtEveryPlaceOfTheFrontWithAHoleAnywhereNearIt) {
    // The wall as play leaves it, one run from the front (which may run past 143 to the
    // table's start), of every size near the threshold; then with one tile near the front
    // out of the wall, once with the count kept by a wall tile set past the run, once
    // without. The front at each of the 144 places; the answer is always the count.
    for (const char* zasady : {"chinski", "hongkong", "riichi", "japonski"}) {
        const int prog = progMuru[IndeksZasad(TypMahjongaZTekstu(zasady).value())];
        auto s = NowyStolRozdania();
        s->u.setTypMahjonga = TypMahjongaZTekstu(zasady).value();
        for (int front = 0; front < LICZBA_KAMIENI; ++front) {
            s->r.wyrwaLewa = front;
            for (int wMurze : {0, 1, prog, prog + 1, prog + 2, prog + 3, 60}) {
                const auto ustaw = [&] {
                    for (auto& k : s->r.kamienie) k.stan = Stan::odrz;
                    for (int i = 0; i < wMurze; ++i) s->r.kamienie[(front + i) % LICZBA_KAMIENI].stan = Stan::mur;
                    s->rozdanie.PoliczMur();
                };
                ustaw();
                ASSERT_EQ(s->rozdanie.CzyKoniecMuru(), wMurze <= prog)
                    << zasady << " front " << front << " wall " << wMurze;
                for (int dziura = 0; dziura < std::min(wMurze, prog + 2); ++dziura) {
                    for (bool zastepczy : {false, true}) {
                        ustaw();
                        s->r.kamienie[(front + dziura) % LICZBA_KAMIENI].stan = zastepczy ? Stan::zakr : Stan::prem;
                        if (zastepczy) s->r.kamienie[(front + wMurze) % LICZBA_KAMIENI].stan = Stan::mur;
                        s->rozdanie.PoliczMur();
                        ASSERT_EQ(s->rozdanie.CzyKoniecMuru(), s->r.LiczKamienieMuru() <= prog)
                            << zasady << " front " << front << " wall " << wMurze << " hole " << dziura;
                    }
                }
            }
        }
    }
}

TEST(Mur, WholeHandsOfDrawsAlwaysEndAsDrawnWithTilesConserved) {
    for (const char* zasady : {"chinski", "hongkong", "riichi", "japonski"}) {
        for (std::uint32_t ziarno = 1; ziarno <= 60; ++ziarno) {
            auto s = NowyStolRozdania();
            s->u.setTypMahjonga = TypMahjongaZTekstu(zasady).value();
            s->los.zWspolnego = true;
            UstawZiarnoLosowania(ziarno);
            s->rozdanie.InicjujGre();
            s->rozdanie.InicjujRozgrywke();
            s->rozdanie.NowaRozgrywka();
            ASSERT_EQ(s->rozdanie.IleWMurze(), s->IleWStanie(Stan::mur));
            Odrzuc(*s, s->r.aktywnyGracz, s->r.gracze[s->r.aktywnyGracz].reka[0]);
            int kroki = 0;
            for (;; ++kroki) {
                ASSERT_LT(kroki, 144) << zasady << " " << ziarno;
                s->rozdanie.NastepnyGracz();
                const int a = s->r.aktywnyGracz;
                if (s->rozdanie.DobierzZMuru(a) < 0) break;
                ASSERT_EQ(s->IleWRece(a), 14);
                ASSERT_FALSE(CzyKodPremiowy(s->r.NazwaKamienia(s->r.otrzymany).kod()));
                Odrzuc(*s, a, s->r.otrzymany);
                ASSERT_EQ(s->IleWStanie(Stan::mur) + s->IleWStanie(Stan::zakr) + s->IleWStanie(Stan::prem) +
                              s->IleWStanie(Stan::mar),
                          144);
                // the wall's kept count follows its operations: deal, replacements, draws
                ASSERT_EQ(s->rozdanie.IleWMurze(), s->IleWStanie(Stan::mur)) << zasady << " " << ziarno;
            }
            EXPECT_EQ(s->rozdanie.IleWMurze(), s->IleWStanie(Stan::mur));
            EXPECT_EQ(s->r.stan, StanRozgrywki::gulasz);
            for (int g = 0; g < 4; ++g) {
                EXPECT_EQ(s->IleWRece(g), 13) << zasady << " " << ziarno;
                for (int nr : s->r.gracze[g].reka) {
                    if (nr >= 0) {
                        EXPECT_FALSE(CzyKodPremiowy(s->r.NazwaKamienia(nr).kod()));
                    }
                }
            }
            const int mur = s->IleWStanie(Stan::mur);
            if (std::string(zasady) == "chinski") {
                EXPECT_EQ(mur, 14) << ziarno;
            } else {
                // Either nothing is left, or the last tile sits behind the back pointer
                // where the front cannot reach it.
                EXPECT_LE(mur, 1) << zasady << " " << ziarno;
                if (mur == 1) {
                    EXPECT_NE(s->r.kamienie[s->r.wyrwaLewa].stan, KStan(Stan::mur));
                }
            }
        }
    }
}

TEST(Mur, GiveAndSetAside) {
    auto s = PoRozdaniu();
    const int slot = s->rozdanie.DajKamienGraczowi(1, 60);
    EXPECT_EQ(slot, 13);
    EXPECT_EQ(s->r.kamienie[60].stan, KStan(Stan::zakr));
    EXPECT_EQ(s->r.kamienie[60].gracz, 1);
    s->rozdanie.OdlozPremiowy(2, 61);
    s->rozdanie.OdlozPremiowy(2, 62);
    EXPECT_EQ(s->r.gracze[2].premiowe[0], 61);
    EXPECT_EQ(s->r.gracze[2].premiowe[1], 62);
    EXPECT_EQ(s->r.kamienie[62].stan, KStan(Stan::prem));
    EXPECT_EQ(s->r.kamienie[62].gracz, 2);

    // A full hand takes nothing and the tile stays in the wall.
    for (int i = 0; i < SLOTY_REKI; ++i) s->r.gracze[0].reka[i] = i;
    EXPECT_EQ(s->rozdanie.DajKamienGraczowi(0, 70), -1);
    EXPECT_EQ(s->r.kamienie[70].stan, KStan(Stan::mur));
    EXPECT_EQ(s->r.kamienie[70].gracz, -1);
}
