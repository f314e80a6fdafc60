// Lockstep over real loopback connections: a host and three clients, each with its own
// table, play seeded hands; every client's table equals the host's after each run of its
// command buffer and at each hand's end.
#include <gtest/gtest.h>

#include "tools/net-sim/SymulacjaSieci.h"

TEST(Lockstep, TwoHundredHandsWithPeopleBotsAndTimeOutsKeepEveryTableEqual) {
    KOpcjeSieci o;
    o.partie = 200;
    o.ziarno = 101;
    o.klienci = 3;
    o.ludzie = true;
    o.czasRuchu = 1;
    const KWynikSieci w = GrajSiec(o);
    EXPECT_EQ(w.blad, "");
    EXPECT_EQ(w.partie, 200);
    // the script and the clock really played: people moved, some ran out of time
    EXPECT_GT(w.ruchyLudzi, 200 * 3);
    EXPECT_GT(w.czasyMinely, 0);
    EXPECT_GT(w.porownania, 200 * 3 * 2);
}

TEST(Lockstep, EveryRuleSetWithBotsPlayingEverySeat) {
    for (const char* reguly : {"chinski", "hongkong", "riichi", "japonski"}) {
        KOpcjeSieci o;
        o.reguly = TypMahjongaZTekstu(reguly).value();
        o.partie = 10;
        o.ziarno = 7;
        o.ludzie = false;
        o.poziomBotow = PoziomBota::mistrz;
        const KWynikSieci w = GrajSiec(o);
        EXPECT_EQ(w.blad, "") << reguly;
        EXPECT_EQ(w.partie, 10) << reguly;
        EXPECT_EQ(w.ruchyLudzi, 0);
    }
}

TEST(Lockstep, AClientWhoseConnectionDropsMidHandIsReplacedAndTheOthersPlayOn) {
    for (int ktory : {0, 2}) {
        KOpcjeSieci o;
        o.partie = 3;
        o.ziarno = 31;
        o.ludzie = true;
        o.wypadaKlient = ktory;
        o.wypadaPoWykonaniach = 2;
        const KWynikSieci w = GrajSiec(o);
        EXPECT_EQ(w.blad, "") << ktory;
        EXPECT_EQ(w.wypadli, 1) << ktory;
        EXPECT_EQ(w.partie, 3) << ktory;
    }
}

TEST(Lockstep, APlayerWhoLeavesBeforePlayLeavesEveryOtherPlayerAtItsOwnSeat) {
    struct Przypadek {
        std::string opis;
        int odchodziPrzedStartem = -1;
        int wypadaPoLetsPlay = -1;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"the first leaves between READY_TO_PLAY and START", 0, -1},
        {"the second leaves between READY_TO_PLAY and START", 1, -1},
        {"the third leaves between READY_TO_PLAY and START", 2, -1},
        {"the first drops after its LETS_PLAY, the others still served", -1, 0},
        {"the second drops after its LETS_PLAY, the third still served", -1, 1},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        KOpcjeSieci o;
        o.partie = 2;
        o.ziarno = 41;
        o.ludzie = true;
        o.odchodziPrzedStartem = p.odchodziPrzedStartem;
        o.wypadaPoLetsPlay = p.wypadaPoLetsPlay;
        const KWynikSieci w = GrajSiec(o);
        EXPECT_EQ(w.blad, "") << p.opis;
        EXPECT_EQ(w.wypadli, 1) << p.opis;
        EXPECT_EQ(w.partie, 2) << p.opis;
        EXPECT_GT(w.ruchyLudzi, 0) << p.opis;
    }
}

TEST(Lockstep, ClientsOnThreadsOfTheirOwnPlayTheSameGamesAsOnOne) {
    KOpcjeSieci o;
    o.partie = 20;
    o.ziarno = 5;
    o.ludzie = true;
    o.czasRuchu = 1;
    const KWynikSieci jeden = GrajSiec(o);
    o.watki = true;
    const KWynikSieci watki = GrajSiec(o);
    EXPECT_EQ(jeden.blad, "");
    EXPECT_EQ(watki.blad, "");
    EXPECT_EQ(watki.partie, 20);
    // the same seeds give the same games, move for move, however the clients are run
    EXPECT_EQ(watki.ruchyLudzi, jeden.ruchyLudzi);
    EXPECT_EQ(watki.czasyMinely, jeden.czasyMinely);
    EXPECT_EQ(watki.porownania, jeden.porownania);
}
