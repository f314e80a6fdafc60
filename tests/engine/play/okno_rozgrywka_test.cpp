#include <algorithm>

#include "engine/Nazwy.h"
#include "tests/engine/StolKontrolera.h"

namespace {

// Four people: nothing moves unless the test moves it. The dealer's slot 0 is a K5, which
// it discards; each bidder's first tiles are made to fit its bid.
struct Licytacja : StolKontrolera {
    int dealer = 1;
    int odrzucony = -1;

    void Start() {
        Gracze("cccc");
        Rozdaj(dealer);
        Rodzaj(dealer, 0, "K5");
        odrzucony = r.gracze[dealer].reka[0];
        okno.Graj();
        okno.OdrzucWybranyKamien(dealer, 0);
    }
    void Dopasuj(int gracz, const std::string& bid) {
        int slot = 0;
        for (int i = 1; i <= LiczKamienieUkladu(bid); ++i) {
            const std::string_view rodzaj = KamienUkladu(bid, i);
            if (rodzaj == "K5" && i == 1 + (TypUkladu(bid) == UKLAD_CHOW)) continue;  // the discard itself
            Rodzaj(gracz, slot++, rodzaj);
        }
        r.gracze[gracz].UstawRekeKorzystnie(r.kamienie);
    }
    void Licytuj(const std::vector<std::string>& bidy) {
        for (const std::string& bid : bidy) {
            ASSERT_EQ(r.stan, StanRozgrywki::licytacja);
            if (bid == "pas") {
                okno.LicytujDalej();
            } else {
                Dopasuj(r.aktywnyGracz, bid);
                okno.ZglosUklad(r.aktywnyGracz, bid);
            }
        }
    }
};

TEST(ZapisRuchu, TheLineOfAMoveWithATextOrANumberArgument) {
    const struct {
        KZapisRuchu ruch;
        const char* linia;
    } przypadki[] = {
        {{"ZGLOS_UKLAD", 3, "pas"}, "ZGLOS_UKLAD;3;pas"},
        {{"RIICHI", 1, ""}, "RIICHI;1;"},
        {{"DOBIERZ", 2, {}, 137, true}, "DOBIERZ;2;137"},
        {{"ARBITRAZ", 0, {}, -1, true}, "ARBITRAZ;0;-1"},
        {{"GULASZ", 3, {}, 0, true}, "GULASZ;3;0"},
        {{"ODRZUC_KAMIEN", -1, "x", 5, true}, "ODRZUC_KAMIEN;-1;5"},  // the number stands for the argument
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.ruch.Linia(), p.linia);
        std::string tekst = "przed\n";
        p.ruch.DopiszLinie(tekst);
        EXPECT_EQ(tekst, std::string("przed\n") + p.linia);
    }
}

TEST(Arbitraz, TheStrongestBidWinsAndAChowOnlyFromTheFirstBidder) {
    struct Przypadek {
        std::vector<std::string> bidy;
        int zwyciezca;  // index of the winning bid, -1 for none
        const char* stan;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {{"pas", "K5K5K5", "pas"}, 1, "odrzucanie"},
        {{"K4K5K6", "pas", "K5K5K5"}, 2, "odrzucanie"},
        {{"K4K5K6", "pas", "pas"}, 0, "odrzucanie"},
        {{"pas", "K4K5K6", "pas"}, -1, "odrzucanie"},
        {{"pas", "pas", "pas"}, -1, "odrzucanie"},
        {{"K5K5K5", "K5K5K5K5", "pas"}, 1, "odrzucanie"},
        {{"K5K5", "pas", "pas"}, -1, "odrzucanie"},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.bidy[0] + " " + p.bidy[1] + " " + p.bidy[2]);
        Licytacja t;
        t.Start();
        t.Licytuj(p.bidy);
        const int poDealerze = NastepneMiejsce(t.dealer);
        EXPECT_EQ(Tekst(t.r.stan), p.stan);
        EXPECT_TRUE(t.r.licytacja.empty());
        for (const KGracz& g : t.r.gracze) EXPECT_EQ(g.licytuje, "");
        if (p.zwyciezca < 0) {
            // the discard dies and the seat after the discarder has drawn
            EXPECT_EQ(t.r.aktywnyGracz, poDealerze);
            EXPECT_EQ(t.r.martwe[0], t.odrzucony);
            EXPECT_EQ(t.r.kamienie[t.odrzucony].stan, Stan::mar);
            EXPECT_GE(t.r.otrzymany, 0);
        } else {
            const int zwyciezca = (t.dealer + 3 * (p.zwyciezca + 1)) % 4;
            EXPECT_EQ(t.r.aktywnyGracz, zwyciezca);
            EXPECT_EQ(t.r.gracze[zwyciezca].ukladyOdkryte[0].kamienie, p.bidy[p.zwyciezca]);
            EXPECT_GE(t.r.gracze[zwyciezca].NumerKamieniaNaRece(t.odrzucony), 0);
            EXPECT_EQ(t.r.kamienie[t.odrzucony].gracz, zwyciezca);
            EXPECT_EQ(t.r.martwe[0], -1);
            EXPECT_EQ(t.r.odrzucony, -1);
            // a tile of the claimant's hand is chosen for the discard, as after a draw
            const int wybrany = t.zaznaczenie.glOdrzucany;
            ASSERT_GE(wybrany, 0);
            EXPECT_EQ(t.r.kamienie[wybrany].stan, Stan::zakr);
            EXPECT_GE(t.r.gracze[zwyciezca].NumerKamieniaNaRece(wybrany), 0);
        }
    }
}

TEST(Arbitraz, ADiscardNobodyClaimsLeavesAFullDeadListAsItIs) {
    // A loaded record may hold a dead list with no free place; the discard still dies.
    Licytacja t;
    t.Start();
    t.r.martwe.fill(t.odrzucony == 0 ? 1 : 0);
    const auto martwe = t.r.martwe;
    t.Licytuj({"pas", "pas", "pas"});
    EXPECT_EQ(t.r.martwe, martwe);
    EXPECT_EQ(t.r.kamienie[t.odrzucony].stan, Stan::mar);
    EXPECT_TRUE(t.r.licytacja.empty());
    EXPECT_EQ(t.r.aktywnyGracz, NastepneMiejsce(t.dealer));
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
}

TEST(Arbitraz, AClaimedKongDrawsAReplacementAndIsNoDrawnWin) {
    Licytacja t;
    t.Start();
    t.Licytuj({"pas", "pas", "K5K5K5K5"});
    const int zwyciezca = NastepneMiejsce(t.dealer + 2);
    EXPECT_EQ(t.r.aktywnyGracz, zwyciezca);
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    EXPECT_GE(t.r.otrzymany, 0);  // the replacement draw came straight after the claim
    EXPECT_TRUE(t.r.czyWygranaZMuru);
}

TEST(Arbitraz, AWinOnTheFirstBidEndsTheHandAtOnce) {
    Licytacja t;
    const std::string mahjong = "K5K5 K1K1K1 K2K2K2 K3K3K3 K4K4K4";
    t.reguly.analiza = [&](KGracz& g, int, int odrzucony, bool) {
        if (odrzucony >= 0) g.mozliweMahjongi = {mahjong};
    };
    t.Start();
    const int bidder = t.r.aktywnyGracz;
    t.okno.ZglosUklad(bidder, mahjong);
    EXPECT_EQ(t.r.stan, StanRozgrywki::koniec);
    EXPECT_EQ(t.reguly.ileMahjongow, 1);
    EXPECT_EQ(t.r.gracze[bidder].mahjong, mahjong);
    EXPECT_EQ(t.r.kamienie[t.odrzucony].stan, Stan::odrz);  // the discard stays outside the hand
    EXPECT_EQ(t.r.licytacja.size(), 0u);
    ASSERT_FALSE(t.widok.komunikaty.empty());
    EXPECT_EQ(t.widok.komunikaty[0],
              "Gracz G" + std::to_string(bidder) + " (" + t.r.gracze[bidder].strona + ") złożył MAHJONGA!");
}

TEST(Arbitraz, AfterAClaimedPungTheWinIsNotSelfDrawn) {
    Licytacja t;
    t.Start();
    t.Licytuj({"K5K5K5", "pas", "pas"});
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    EXPECT_FALSE(t.r.czyWygranaZMuru);
}

// Bots with nothing to claim: each bid waits one tick, and so does the arbitration when
// the turn is back with a bot discarder; the draw does not wait.
TEST(OpoznienieBota, OneTickBeforeEveryBotBidAndBeforeArbitration) {
    StolKontrolera t;
    t.Gracze("bbbb");
    t.Rozdaj(0);
    t.okno.Graj();
    // the bot dealer discards in the first step, without a delay
    EXPECT_EQ(t.r.stan, StanRozgrywki::licytacja);
    EXPECT_EQ(t.r.graczOdrzucajacy, 0);
    EXPECT_TRUE(t.okno.tmOpoznijBota.CzyWlaczony());
    std::vector<std::size_t> bidy;
    for (int tik = 1; tik <= 5; ++tik) {
        ASSERT_TRUE(t.Tik());
        bidy.push_back(t.r.licytacja.size());
    }
    EXPECT_EQ(bidy, (std::vector<std::size_t>{1, 2, 3, 0, 0}));
    // tick 4 arbitrated and the next seat drew at once; tick 5 was its discard
    EXPECT_EQ(t.r.graczOdrzucajacy, 3);
    EXPECT_EQ(t.r.stan, StanRozgrywki::licytacja);
}

TEST(ZegarRuchu, TheTimedOutDiscardComesOnTheSixteenthTick) {
    StolKontrolera t;
    t.u.setCzasRuchu = 15;
    t.Gracze("bbcb");
    t.Rozdaj(2);
    t.okno.Graj();
    for (int tik = 1; tik <= 15; ++tik) {
        ASSERT_TRUE(t.Tik());
        ASSERT_EQ(t.r.stan, StanRozgrywki::odrzucanie) << "tick " << tik;
    }
    EXPECT_EQ(t.r.liczCzasRuchu, 0);
    t.Tik();
    EXPECT_EQ(t.r.stan, StanRozgrywki::licytacja);
    EXPECT_EQ(t.r.graczOdrzucajacy, 2);
}

TEST(ZegarRuchu, PassingTheTurnToAPersonSetsTheClockAgain) {
    StolKontrolera t;
    t.u.setCzasRuchu = 15;
    t.Gracze("cccc");
    t.Rozdaj(0);
    t.okno.Graj();
    for (int tik = 0; tik < 4; ++tik) t.Tik();
    EXPECT_EQ(t.r.liczCzasRuchu, 11);
    t.okno.OdrzucWybranyKamien(0, 0);
    EXPECT_EQ(t.r.liczCzasRuchu, 15);  // the turn passed to a person
    EXPECT_EQ(t.r.czasGry, 4);
}

// The clock is set when the turn passes to a person, not when a person wins a claim: the
// claimer goes on with what was left when the bot discarder's turn came back.
TEST(ZegarRuchu, AClaimDoesNotSetTheClockAgain) {
    Licytacja t;
    t.u.setCzasRuchu = 15;
    t.Gracze("bccc");
    t.Rozdaj(0);
    for (int s = 0; s < SLOTY_REKI; ++s)
        if (t.r.gracze[0].reka[s] >= 0) t.Rodzaj(0, s, "K5");
    t.okno.Graj();
    ASSERT_EQ(t.r.stan, StanRozgrywki::licytacja);
    ASSERT_EQ(t.r.aktywnyGracz, 3);
    auto tiki = [&](int n) {
        for (int i = 0; i < n; ++i) t.Tik();
    };
    tiki(2);
    t.okno.LicytujDalej();
    tiki(5);
    t.Dopasuj(2, "K5K5K5");
    t.okno.ZglosUklad(2, "K5K5K5");
    tiki(3);
    EXPECT_EQ(t.r.liczCzasRuchu, 12);
    t.okno.LicytujDalej();  // back to the bot discarder, which waits a tick to arbitrate
    t.Tik();
    EXPECT_EQ(t.r.aktywnyGracz, 2);
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    EXPECT_EQ(t.r.liczCzasRuchu, 12);
}

// Only 15 tiles stay in the chinski wall: the seat after the discarder draws the last
// drawable one and the next step ends the hand as drawn.
TEST(KoniecMuru, TheSeatThatDrawsTheLastTileCannotMove) {
    StolKontrolera t;
    t.Gracze("cccc");
    t.Rozdaj(0);
    int zostaw = 15;
    int martwy = 0;
    for (int i = 0; i < LICZBA_KAMIENI; ++i) {
        const int p = (t.r.wyrwaLewa + i) % LICZBA_KAMIENI;
        if (t.r.kamienie[p].stan != Stan::mur) continue;
        if (zostaw > 0) {
            --zostaw;
        } else {
            t.r.kamienie[p].stan = Stan::mar;
            t.r.martwe[martwy++] = p;
        }
    }
    t.okno.PoliczMur();  // the wall set by hand
    t.okno.Graj();
    t.okno.OdrzucWybranyKamien(0, 0);
    t.okno.LicytujDalej();
    t.okno.LicytujDalej();
    t.okno.LicytujDalej();
    EXPECT_EQ(t.r.stan, StanRozgrywki::koniec);
    EXPECT_EQ(t.reguly.ileGulaszy, 1);
    EXPECT_EQ(t.r.aktywnyGracz, 3);
    EXPECT_EQ(t.r.LiczKamienieMuru(), 14);
    EXPECT_EQ(t.widok.komunikaty.front(), "Żaden z graczy nie złożył MAHJONGA");
    EXPECT_EQ(t.konsola.Linie(Kanal::wyniki), (std::vector<std::string>{"1. gulasz - mur: 14"}));
    EXPECT_FALSE(t.okno.tmRozgrywka.CzyWlaczony());
}

// A draw step of each rule set with the wall at its threshold + 1, at its threshold, and
// with the front tile taken while the wall holds plenty: only the first draws, the front
// tile; the others end the hand as drawn without touching the wall.
TEST(KoniecMuru, TheDrawStepDrawsOnlyTheFrontTileOfAWallPastItsThreshold) {
    const struct {
        const char* zasady;
        int wMurze;
        bool czyPrzodZajety;
        bool czyDobiera;
    } przypadki[] = {
        {"chinski", 15, false, true}, {"chinski", 14, false, false}, {"chinski", 40, true, false},
        {"riichi", 1, false, true},   {"riichi", 0, false, false},   {"riichi", 40, true, false},
        {"chinski", 40, false, true}, {"hongkong", 1, false, true},  {"japonski", 0, false, false},
    };
    for (const auto& p : przypadki) {
        StolKontrolera t;
        t.u.setTypMahjonga = TypMahjongaZTekstu(p.zasady).value();
        t.Gracze("cccc");
        t.Rozdaj(0);
        int zostaw = p.wMurze;
        int martwy = 0;
        for (int i = 0; i < LICZBA_KAMIENI; ++i) {
            const int nr = (t.r.wyrwaLewa + i) % LICZBA_KAMIENI;
            if (t.r.kamienie[nr].stan != Stan::mur) continue;
            const bool zostaje = zostaw > 0 && !(p.czyPrzodZajety && i == 0);
            zostaw -= zostaje;
            if (!zostaje) {
                t.r.kamienie[nr].stan = Stan::mar;
                t.r.martwe[martwy++] = nr;
            }
        }
        t.okno.PoliczMur();  // the wall set by hand
        const int przod = t.r.wyrwaLewa;
        const int wMurze = t.r.LiczKamienieMuru();
        t.r.stan = StanRozgrywki::dobieranie;
        t.r.aktywnyGracz = 1;
        t.okno.Graj();
        const std::string opis = std::string(p.zasady) + " " + std::to_string(p.wMurze);
        const bool dobral =
            std::find(t.ruchy.begin(), t.ruchy.end(), "DOBIERZ;1;" + std::to_string(przod)) != t.ruchy.end();
        EXPECT_EQ(dobral, p.czyDobiera) << opis;
        if (p.czyDobiera) {
            EXPECT_EQ(t.r.otrzymany, przod) << opis;
            EXPECT_EQ(t.r.LiczKamienieMuru(), wMurze - 1) << opis;
            // the next step ends a wall now at its threshold
            const bool koniec = wMurze - 1 <= progMuru[IndeksZasad(TypMahjongaZTekstu(p.zasady).value())];
            EXPECT_EQ(t.r.stan, koniec ? StanRozgrywki::koniec : StanRozgrywki::odrzucanie) << opis;
        } else {
            EXPECT_EQ(t.r.stan, StanRozgrywki::koniec) << opis;
            EXPECT_EQ(t.reguly.ileGulaszy, 1) << opis;
            EXPECT_EQ(t.r.LiczKamienieMuru(), wMurze) << opis;
            EXPECT_EQ(t.r.wyrwaLewa, przod) << opis;
            EXPECT_EQ(std::count(t.r.gracze[1].reka.begin(), t.r.gracze[1].reka.end(), -1), SLOTY_REKI - 13) << opis;
        }
    }
}

// A whole game of bots whose analysis finds nothing: every hand ends drawn.
TEST(DlugoscGry, SetupBetweenHandsAndTheStartMenuAfterTheLast) {
    for (int partie : {1, 4}) {
        SCOPED_TRACE(partie);
        StolKontrolera t;
        t.u.setIlePartii = partie;
        t.Gracze("bbbb");
        t.Rozdaj(0);
        for (int p = 0; p < partie; ++p) {
            if (p > 0) {
                ++t.r.nrPartii;
                t.NastepnaPartia();
            }
            t.okno.Graj();
            ASSERT_TRUE(t.GrajDoKonca());
            EXPECT_EQ(t.widok.ileUstawien, std::min(p + 1, partie - 1));
            EXPECT_EQ(t.widok.ileMenu, p == partie - 1 ? 1 : 0);
        }
        EXPECT_EQ(t.reguly.ileGulaszy, partie);
        EXPECT_EQ(t.widok.pokazanePartie.size(), static_cast<std::size_t>(partie));
    }
}

TEST(KoniecGry, TheMessageNamesTheBestSeatsInSeatOrder) {
    struct Przypadek {
        std::vector<int> punkty;
        const char* komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {{120, 120, -40, -200}, "Koniec gry. Wygrali gracze G0, G1. Gratulacje!"},
        {{-40, 120, -200, 120}, "Koniec gry. Wygrali gracze G1, G3. Gratulacje!"},
        {{10, 20, 300, -330}, "Koniec gry. Wygrał gracz G2. Gratulacje!"},
        {{0, 0, 0, 0}, "Koniec gry. Nikt nie wygrał."},  // a drawn hand of a one-hand game
    };
    for (const Przypadek& p : przypadki) {
        StolKontrolera t;
        t.Gracze("bbbb");
        t.reguly.wynikKoncowy = p.punkty;
        t.Rozdaj(0);
        t.okno.Graj();
        ASSERT_TRUE(t.GrajDoKonca());
        EXPECT_EQ(t.widok.komunikaty.back(), p.komunikat);
    }
}

// Behind the game's last message the table shows the totals the winner is named from, not
// those from before the last hand.
TEST(KoniecGry, TheTableBehindTheLastMessageShowsTheFinalTotals) {
    StolKontrolera t;
    t.Gracze("bbbb");
    t.reguly.wynikKoncowy = {10, 20, 300, -330};
    t.Rozdaj(0);
    std::vector<int> narysowane;
    t.widok.przyRysowaniu = [&] {
        narysowane.clear();
        for (const KGracz& g : t.r.gracze) narysowane.push_back(g.punkty);
    };
    std::vector<int> zaKomunikatem;
    t.widok.wKomunikacie = [&] {
        if (t.widok.komunikaty.back().starts_with("Koniec gry")) zaKomunikatem = narysowane;
    };
    t.okno.Graj();
    ASSERT_TRUE(t.GrajDoKonca());
    ASSERT_EQ(t.widok.komunikaty.back(), "Koniec gry. Wygrał gracz G2. Gratulacje!");
    EXPECT_EQ(zaKomunikatem, t.reguly.wynikKoncowy);
}

TEST(WynikiPartii, BrowsingStopsAtTheFirstAndTheLastHand) {
    StolKontrolera t;
    t.u.setIlePartii = 3;
    t.r.nrPartii = 1;
    t.r.stan = StanRozgrywki::odrzucanie;
    t.widok.odpowiedziWynikow = {1, 1, 2, 2, 2, 0};
    t.okno.PokazWynikiPartii();
    EXPECT_EQ(t.widok.pokazanePartie, (std::vector<int>{1, 0, 0, 1, 2, 2}));
}

// The results opened during a hand name the players of the hand in play by wind, as its
// result will; a hand not yet reached stays without names.
TEST(WynikiPartii, TheHandInPlayIsHeadedByItsPlayersNames) {
    StolKontrolera t;
    t.Gracze("cccc");
    t.u.setIlePartii = 2;
    t.Rozdaj(0);
    t.okno.Graj();
    ASSERT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    t.widok.odpowiedziWynikow = {2, 0};
    t.okno.PokazWynikiPartii();
    ASSERT_EQ(t.widok.pokazaneNazwy.size(), 2u);
    for (const KGracz& g : t.r.gracze) {
        const int wiatr = static_cast<int>(std::string_view("ESWN").find(g.strona[0]));
        ASSERT_GE(wiatr, 0) << g.strona;
        EXPECT_EQ(t.widok.pokazaneNazwy[0][wiatr], g.nazwa);
        EXPECT_EQ(t.widok.pokazaneNazwy[1][wiatr], "");
    }
    EXPECT_EQ(t.r.wynikiPartii[0].gracze[0], "");  // the record itself is left as it is
}

TEST(Riichi, OnlyOnceAndOnlyWhileDiscarding) {
    StolKontrolera t;
    t.Gracze("cccc");
    t.Rozdaj(0);
    t.okno.Graj();
    t.okno.OdrzucWybranyKamien(0, 0);
    t.okno.WybierzRiichi(1);
    EXPECT_FALSE(t.r.gracze[1].riichi);
    t.okno.LicytujDalej();
    t.okno.LicytujDalej();
    t.okno.LicytujDalej();
    ASSERT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    int analizy = 0;
    t.reguly.analiza = [&](KGracz&, int, int, bool) { ++analizy; };
    t.okno.WybierzRiichi(3);
    t.okno.WybierzRiichi(3);
    EXPECT_TRUE(t.r.gracze[3].riichi);
    EXPECT_EQ(analizy, 1);
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
}

// While the end of a hand is shown, a nested event that steps the game again must not
// score the hand a second time.
TEST(KoniecPartii, ANestedStepDuringTheMessageScoresNothingTwice) {
    StolKontrolera t;
    t.Gracze("bbbb");
    t.Rozdaj(0);
    t.widok.wKomunikacie = [&] {
        t.okno.Graj();
        t.okno.tmOpoznijBotaTimer();
        t.okno.tmRozgrywkaTimer();
    };
    t.okno.Graj();
    ASSERT_TRUE(t.GrajDoKonca());
    EXPECT_EQ(t.reguly.ileGulaszy, 1);
    t.okno.Graj();
    EXPECT_EQ(t.reguly.ileGulaszy, 1);
}

TEST(Siec, AClientLeavesABotsTurnToTheHost) {
    StolKontrolera t;
    t.u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    t.u.trybGracza = TrybGracza::klient;
    t.Gracze("bbcb");
    t.Rozdaj(0);
    t.okno.Graj();
    EXPECT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    EXPECT_FALSE(t.okno.tmOpoznijBota.CzyWlaczony());
    EXPECT_TRUE(t.siec.wyslane.empty());
}

TEST(Siec, TheHostSendsEveryBotMoveBeforeApplyingIt) {
    StolKontrolera t;
    t.u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    t.Gracze("bbcb");
    t.Rozdaj(0);
    // how many sends had gone out when each move was applied
    std::vector<std::size_t> wyslanePrzedRuchem;
    t.okno.przyRuchu = [&](const KZapisRuchu& ruch) {
        if (ruch.polecenie != "ARBITRAZ" && ruch.polecenie != "DOBIERZ")
            wyslanePrzedRuchem.push_back(t.siec.wyslane.size());
    };
    t.okno.Graj();
    for (int tik = 0; tik < 3; ++tik) t.Tik();
    // dealer 0 discards, seats 3 and 2 bid (2 is the person, who stops the bots)
    ASSERT_EQ(t.siec.wyslane.size(), 2u);
    EXPECT_EQ(t.siec.wyslane[0].substr(0, 16), "ODRZUC_KAMIEN;0;");
    EXPECT_EQ(t.siec.wyslane[1], "ZGLOS_UKLAD;3;pas");
    EXPECT_EQ(wyslanePrzedRuchem, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(t.siec.ileWykonan, 1);  // the person bids next: the clients catch up
    EXPECT_EQ(t.r.aktywnyGracz, 2);
}

}  // namespace
