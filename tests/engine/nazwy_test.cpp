/*
 * Tests the name tables: parsing of rule set and bot level words, side letters, bot names,
 * per-rule-set constants, and the seat, connection and view-shift mappings used in local and
 * network play.
 */
#include <gtest/gtest.h>

#include "engine/Gracz.h"
#include "engine/play/Miejsca.h"
#include "engine/Nazwy.h"

// Rule set words must match exactly, so wrong case or an empty string gives nullopt. IndexStrony
// maps E, S, W and N to 0..3 and returns 255 for anything else, including lowercase.
TEST(Nazwy, NameToIndexGives255ForUnknown) {
    EXPECT_EQ(TypMahjongaZTekstu("chinski"), TypMahjonga::chinski);
    EXPECT_EQ(TypMahjongaZTekstu("hongkong"), TypMahjonga::hongkong);
    EXPECT_EQ(TypMahjongaZTekstu("riichi"), TypMahjonga::riichi);
    EXPECT_EQ(TypMahjongaZTekstu("japonski"), TypMahjonga::japonski);
    EXPECT_EQ(TypMahjongaZTekstu("Chinski"), std::nullopt);
    EXPECT_EQ(TypMahjongaZTekstu(""), std::nullopt);
    EXPECT_EQ(PoziomBotaZTekstu("amator"), PoziomBota::amator);
    EXPECT_EQ(PoziomBotaZTekstu("adept"), PoziomBota::adept);
    EXPECT_EQ(PoziomBotaZTekstu("mistrz"), PoziomBota::mistrz);
    // losowy parses as a bot level, but CzyPoziomGry does not count it as a playing level.
    EXPECT_FALSE(CzyPoziomGry(*PoziomBotaZTekstu("losowy")));
    EXPECT_EQ(IndexStrony("E"), 0);
    EXPECT_EQ(IndexStrony("S"), 1);
    EXPECT_EQ(IndexStrony("W"), 2);
    EXPECT_EQ(IndexStrony("N"), 3);
    EXPECT_EQ(IndexStrony("e"), 255);
    EXPECT_EQ(IndexStrony(""), 255);
}

// Neither prefixes, extensions nor a wrong first letter may match, so the parser must compare
// whole words and not just leading letters.
TEST(Nazwy, AWordThatSharesOnlyItsLeadingLetterIsUnknown) {
    for (const char* nazwa : {"c", "chinsk", "chinskii", "hongkong ", "r", "riichii", "jap", "xhinski"})
        EXPECT_EQ(TypMahjongaZTekstu(nazwa), std::nullopt) << nazwa;
    for (const char* nazwa : {"a", "am", "amatorr", "xmator", "ad", "adepci", "mistr", "mistrzz", "Mistrz"})
        EXPECT_FALSE(PoziomBotaZTekstu(nazwa).has_value()) << nazwa;
}

TEST(Nazwy, BotNames) {
    // Each level has three names, for indices 0..2. An index outside that range, or the losowy
    // level, gives None.
    EXPECT_EQ(NazwaBota(0, PoziomBota::amator), "Ela Amator");
    EXPECT_EQ(NazwaBota(1, PoziomBota::amator), "Tom Amator");
    EXPECT_EQ(NazwaBota(2, PoziomBota::amator), "Bob Amator");
    EXPECT_EQ(NazwaBota(0, PoziomBota::adept), "Ron Adept");
    EXPECT_EQ(NazwaBota(2, PoziomBota::adept), "Iza Adept");
    EXPECT_EQ(NazwaBota(1, PoziomBota::mistrz), "Ula Mistrz");
    EXPECT_EQ(NazwaBota(2, PoziomBota::mistrz), "Sam Mistrz");
    EXPECT_EQ(NazwaBota(1, PoziomBota::losowy), "None");
    EXPECT_EQ(NazwaBota(3, PoziomBota::amator), "None");
    EXPECT_EQ(NazwaBota(-1, PoziomBota::adept), "None");
}

TEST(Nazwy, EachRuleSetIsWrittenAsTheWordItIsReadFrom) {
    // Tekst must produce exactly the word that TypMahjongaZTekstu reads back.
    for (const TypMahjonga typ :
         {TypMahjonga::chinski, TypMahjonga::hongkong, TypMahjonga::riichi, TypMahjonga::japonski})
        EXPECT_EQ(TypMahjongaZTekstu(Tekst(typ)), typ) << Tekst(typ);
    EXPECT_EQ(Tekst(TypMahjonga::japonski), "japonski");
    EXPECT_EQ(IndeksZasad(TypMahjonga::riichi), 2u);
}

TEST(Nazwy, ConstantsByRuleSet) {
    // Both arrays are indexed in the order chinski, hongkong, riichi, japonski. Only the chinski
    // rules end the wall with 14 tiles left.
    EXPECT_EQ(progMuru, (std::array<int, 4>{14, 0, 0, 0}));
    EXPECT_EQ(punktyStartowe, (std::array<int, 4>{500, 500, 25000, 2000}));
    // The strony table is indexed by IndexStrony, so W maps back to W.
    EXPECT_EQ(strony[IndexStrony("W")], "W");
}

TEST(Miejsca, SeatAndConnectionTables) {
    // These are expected values indexed by n + 1, because n starts at -1; -1 in a table means no
    // mapping.
    const int gracz[] = {-1, 0, 1, -1, 2, -1};              // seats -1..4
    const int klient[] = {-1, 0, 1, 3, -1, -1};             // connections -1..4
    const int klientSieci[] = {1, 2, 0, 1, 3, 1, 1, 1, 1};  // client numbers -1..7
    for (int n = -1; n <= 4; ++n) {
        EXPECT_EQ(NrGraczaNaNrKlienta(n), gracz[n + 1]) << n;
        EXPECT_EQ(NrKlientaNaNrGracza(n), klient[n + 1]) << n;
    }
    for (int n = -1; n <= 7; ++n) EXPECT_EQ(NrKlientaSieciowegoNaNrGracza(n), klientSieci[n + 1]) << n;
    // The two host tables are each other's inverse on the connected seats.
    for (int s : {0, 1, 3}) EXPECT_EQ(NrKlientaNaNrGracza(NrGraczaNaNrKlienta(s)), s);
    // The next seat counts downward: 0 is followed by 3 and 3 by 2.
    EXPECT_EQ(NastepneMiejsce(0), 3);
    EXPECT_EQ(NastepneMiejsce(3), 2);
}

TEST(Miejsca, LocalSeatAndViewShift) {
    // In the default mode the local player sits at seat 2 and the view is not shifted.
    KUstawienia u;
    int shift = -9, seat = -9;
    LiczPrzesuniecieWiodacego(u, shift, seat);
    EXPECT_EQ(seat, 2);
    EXPECT_EQ(shift, 0);

    u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    // In network play the client number picks the seat and the shift so that (seat + shift) % 4 is
    // always 2, the local view seat. For example, client 1 gets seat 0 and shift 2, and (0 + 2) %
    // 4 = 2.
    const struct { int klient, seat, shift; } przypadki[] = {{0, 2, 0}, {1, 0, 2}, {2, 1, 1}, {3, 3, 3}, {7, 1, 1}};
    for (const auto& p : przypadki) {
        u.siecNumerKlienta = p.klient;
        LiczPrzesuniecieWiodacego(u, shift, seat);
        EXPECT_EQ(seat, p.seat) << p.klient;
        EXPECT_EQ(shift, p.shift) << p.klient;
        EXPECT_EQ((seat + shift) % 4, 2) << p.klient;
    }
}
