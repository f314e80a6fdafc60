/*
 * Tests the console sinks: the in-memory sink keeps lines per channel and the null sink only
 * counts them. It then traces which channels a game start, a hand start and a deal write or clear,
 * and checks that play runs headless with the null sink.
 */
#include "tests/engine/StolRozdania.h"

// Wyczysc clears only the named channel, and the other channels keep their lines.
TEST(Konsola, MemorySinkKeepsChannelsApart) {
    KKonsolaWPamieci k;
    EXPECT_TRUE(k.CzyZapisuje());
    k.Dodaj(Kanal::wyniki, "1. gulasz - mur: 14");
    k.Dodaj(Kanal::analiza, "Gracz: E");
    k.Dodaj(Kanal::wyniki, "2. x");
    EXPECT_EQ(k.Linie(Kanal::wyniki), (std::vector<std::string>{"1. gulasz - mur: 14", "2. x"}));
    EXPECT_EQ(k.LiczLinie(Kanal::analiza), 1);
    k.Wyczysc(Kanal::analiza);
    EXPECT_EQ(k.LiczLinie(Kanal::analiza), 0);
    EXPECT_EQ(k.LiczLinie(Kanal::wyniki), 2);
}

// The null sink reports that it does not record, yet LiczLinie still counts the lines and Wyczysc
// resets the count.
TEST(Konsola, NullSinkDropsLinesButCountsThem) {
    KKonsolaPusta k;
    EXPECT_FALSE(k.CzyZapisuje());
    k.Dodaj(Kanal::wyniki, "1. gulasz - mur: 14");
    k.Dodaj(Kanal::wyniki, "2. gulasz - mur: 0");
    EXPECT_EQ(k.LiczLinie(Kanal::wyniki), 2);
    k.Wyczysc(Kanal::wyniki);
    EXPECT_EQ(k.LiczLinie(Kanal::wyniki), 0);
}

TEST(Konsola, LinesAndClearingMomentsOfAGameStart) {
    auto s = NowyStolRozdania();
    s->konsola.Dodaj(Kanal::wyniki, "1. gulasz - mur: 14");  // from an earlier game
    // InicjujGre consumes these two dice for the side draw, which the first console line reports.
    s->los.kosci = {6, 5};
    s->rozdanie.InicjujGre();
    EXPECT_EQ(s->konsola.Linie(Kanal::konsola),
              (std::vector<std::string>{"Losowanie strony: 6+5", "Grę rozpoczął gracz nr: 4"}));

    s->konsola.Dodaj(Kanal::analiza, "Gracz: E");
    s->konsola.Dodaj(Kanal::braneZMuru, "K1");
    // A new hand clears the analiza and braneZMuru channels, writes one "nr - kind" line per tile,
    // and leaves the konsola channel alone.
    s->rozdanie.InicjujRozgrywke();
    const auto& kamienie = s->konsola.Linie(Kanal::kamienie);
    ASSERT_EQ(kamienie.size(), 144u);
    EXPECT_EQ(kamienie.front(), "0 - K1");
    // Tile 108 is the first Sc, in line with the nr / 4 layout.
    EXPECT_EQ(kamienie[108], "108 - Sc");
    EXPECT_EQ(kamienie.back(), "143 - Pz");
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::analiza), 0);
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::braneZMuru), 0);
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::konsola), 2);  // kept until the deal

    // The deal replaces the konsola lines with the break roll and leaves the results from the
    // earlier game in place.
    s->Rozdaj(3, 4);
    // Dealer 3: (7 + 108) = 115, odd, so the break is 116, stack 58.
    EXPECT_EQ(s->konsola.Linie(Kanal::konsola), (std::vector<std::string>{"Losowanie wyrwy: 3+4", "Wyrwa: 58"}));
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::kamienie), 144);  // the deal does not touch the tile list
    EXPECT_EQ(s->konsola.Linie(Kanal::wyniki), std::vector<std::string>{"1. gulasz - mur: 14"});

    // The second hand again lists the tiles before the shuffle.
    s->rozdanie.InicjujRozgrywke();
    // The tile list is rewritten, not appended to, so the count stays at 144 and does not reach
    // 288.
    EXPECT_EQ(s->konsola.Linie(Kanal::kamienie).front(), "0 - K1");
    EXPECT_EQ(s->konsola.LiczLinie(Kanal::kamienie), 144);
}

TEST(Konsola, HeadlessPlayWithTheNullSink) {
    // This builds a table without the test harness, using the null sink and scripted dice: two for
    // the side draw and two for the break.
    KRozgrywka r;
    KUstawienia u;
    KKonsolaPusta k;
    KLosowanieSkryptowe los;
    los.kosci = {2, 2, 1, 1};
    KZaznaczenie z;
    KZegar zegar;
    KRozdanie rozdanie(r, u, k, los, z, zegar);
    rozdanie.InicjujGre();
    rozdanie.InicjujRozgrywke();
    rozdanie.NowaRozgrywka();
    EXPECT_EQ(k.LiczLinie(Kanal::kamienie), 0);  // not even built
    EXPECT_EQ(k.LiczLinie(Kanal::konsola), 2);
    // The front pointer after the deal must be the same as when lines are recorded, so the null
    // sink does not change play.
    EXPECT_EQ(r.wyrwaLewa, (2 + 53) % 144);
}
