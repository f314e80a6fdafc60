// Framing: lines cut at CR LF whatever the reads, and the limits that close a connection.
#include <gtest/gtest.h>

#include "net/protokol/Ramki.h"

namespace {

// Dodaj is called before the &&, so every read is still fed after one fails; ok reports whether
// all of them succeeded.
std::vector<std::string> Linie(const std::vector<std::string_view>& odczyty, bool* ok = nullptr) {
    KBuforLinii b;
    std::vector<std::string> linie;
    bool wynik = true;
    for (auto o : odczyty) wynik = b.Dodaj(o, linie) && wynik;
    if (ok) *ok = wynik;
    return linie;
}

// Only CR LF ends a line: the lone CR in the GAME_DATA line stays in it, and the empty line
// between two CR LF comes out as an empty string.
const std::string strumien =
    "Welcome to OverByte ICS TcpSrv\r\nGAME_DATA_UPDATE;ODRZUC_KAMIEN;1;5;test: 7*\r\nEXECUTE_PLAY_BUFFER*\r\n"
    "GAME_DATA;0;cG:0;a\rb:1;\r\n\r\nIN_GAME;**\r\n";
const std::vector<std::string> oczekiwane = {"Welcome to OverByte ICS TcpSrv",
                                             "GAME_DATA_UPDATE;ODRZUC_KAMIEN;1;5;test: 7*",
                                             "EXECUTE_PLAY_BUFFER*",
                                             "GAME_DATA;0;cG:0;a\rb:1;",
                                             "",
                                             "IN_GAME;**"};

}  // namespace

TEST(Ramki, OneReadOrEveryByteOnItsOwnGivesTheSameLines) {
    EXPECT_EQ(Linie({strumien}), oczekiwane);
    std::vector<std::string_view> bajty;
    for (std::size_t i = 0; i < strumien.size(); ++i) bajty.push_back(std::string_view(strumien).substr(i, 1));
    EXPECT_EQ(Linie(bajty), oczekiwane);
}

TEST(Ramki, TwoReadsSplitAtEveryPositionGiveTheSameLines) {
    const std::string_view s = strumien;
    // i runs up to the size, so an empty first or an empty second read is tried too.
    for (std::size_t i = 0; i <= s.size(); ++i) EXPECT_EQ(Linie({s.substr(0, i), s.substr(i)}), oczekiwane) << i;
}

TEST(Ramki, AnUnfinishedLineWaitsForItsEnd) {
    KBuforLinii b;
    std::vector<std::string> linie;
    ASSERT_TRUE(b.Dodaj("GAME_DATA;6;k0s:mur;", linie));
    EXPECT_TRUE(linie.empty());
    // Oczekujace counts the held bytes: "GAME_DATA;6;k0s:mur;" is 20 of them.
    EXPECT_EQ(b.Oczekujace(), 20u);
    // A CR ending a read is held until the LF of the next read completes the line.
    ASSERT_TRUE(b.Dodaj("k1s:zakr;\r", linie));
    EXPECT_TRUE(linie.empty());
    ASSERT_TRUE(b.Dodaj("\n", linie));
    EXPECT_EQ(linie, std::vector<std::string>{"GAME_DATA;6;k0s:mur;k1s:zakr;"});
    EXPECT_EQ(b.Oczekujace(), 0u);
}

TEST(Ramki, ALineOverTheLimitClosesTheConnection) {
    // A line of exactly MAKS_DLUGOSC_LINII bytes is accepted; one more byte before its end makes
    // Dodaj fail.
    const std::string dluga(MAKS_DLUGOSC_LINII, 'x');
    bool ok = false;
    EXPECT_EQ(Linie({dluga + "\r\n"}, &ok), std::vector<std::string>{dluga});
    EXPECT_TRUE(ok);
    Linie({dluga, "y\r\n"}, &ok);
    EXPECT_FALSE(ok);
    // without an end, in small reads
    KBuforLinii b;
    std::vector<std::string> linie;
    const std::string kawalek(1000, 'z');
    bool wynik = true;
    for (int i = 0; i < 100 && wynik; ++i) wynik = b.Dodaj(kawalek, linie);
    EXPECT_FALSE(wynik);
    // After the failure nothing is held, so the buffer drops the overlong text rather than keeping
    // it.
    EXPECT_EQ(b.Oczekujace(), 0u);
}
