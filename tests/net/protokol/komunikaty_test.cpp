// The messages as written and as a reader takes them apart: one table of every message.
#include <gtest/gtest.h>

#include "common/MD5.h"
#include "net/protokol/DaneGry.h"
#include "net/protokol/Komunikaty.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

using Pola = std::vector<std::string>;

// One row of the message table: nazwa only labels a failure, and oczekiwane holds one field list
// per piece the read is cut into, so a text ending in stars also expects the empty pieces after
// them.
struct KPrzypadek {
    std::string nazwa;
    std::string wire;              // the text before CR LF
    std::vector<Pola> oczekiwane;  // the fields of each piece
};

// Cuts a read into pieces with KawalkiOdczytu, then each piece into fields with PolaKawalka, the
// same two steps a reader takes. For example "IN_GAME;**" gives {"IN_GAME", ""}, {""}, {""}: the
// first star ends the piece with its empty last field, and each star leaves an empty piece after
// it.
std::vector<Pola> Rozbierz(std::string_view odczyt) {
    std::vector<Pola> w;
    for (const auto& k : KawalkiOdczytu(odczyt)) w.push_back(PolaKawalka(k));
    return w;
}

// The wire text of what the host's and the client's sends put on a connection.
std::string WyslaneHosta(const std::function<void(KHostGry&)>& wyslij) {
    KHostTestowy h;
    wyslij(h.host);
    // at(0) throws if the send wrote nothing, so a send that puts no line on connection 0 fails
    // the test instead of reading past the end; only the first line is compared.
    return h.P(0).wyslane.at(0);
}
std::string WyslaneKlienta(const std::function<void(KKlientGry&)>& wyslij) {
    KKlientTestowy k;
    // The client's sends are made with the settings in the play stage, and the first line on its
    // connection to the host is taken as the wire text.
    k.ustawienia.menuEtap = EtapMenu::rozgrywka;
    wyslij(k.klient);
    return k.polaczenie.wyslane.at(0);
}

}  // namespace

TEST(Komunikaty, EveryMessageAsWrittenAndAsRead) {
    KGracz bot, czlowiek;
    bot.typ = RodzajGracza::bot;
    bot.poziom = PoziomBota::adept;
    bot.nazwa = "Chen";
    czlowiek.typ = RodzajGracza::czlowiek;
    czlowiek.nazwa = "Jan";
    // The fifth value, 2, is written as "2/4" and the true password flag as "1", as the exact text
    // below shows.
    KPokoj pokoj{"Stół", "hongkong", 1, 0, 2, 1, true, ""};
    KRozgrywka r;
    // A default game and default settings give GAME_DATA just the number 9 and one empty field.
    KUstawienia u;
    // clang-format off
    const std::vector<KPrzypadek> przypadki = {
        {"1 ARE_YOU_HOST", "ARE_YOU_HOST", {{"ARE_YOU_HOST"}}},
        {"2 UPDATE_ROOM", TekstUpdateRoom(pokoj),
         {{"UPDATE_ROOM", "Stół", "hongkong", "1", "0", "2/4", "1", "1", "", ""}}},
        {"3 PLAYERS_LIST",
         TekstPlayersList({WpisListyGraczy(czlowiek), WpisListyGraczy(bot), WpisListyGraczy(bot)}),
         {{"PLAYERS_LIST", "czlowiek:Jan", "bot:adept", "bot:adept", ""}}},
        {"4 READY_TO_PLAY", TekstReadyToPlay("Jan", "ab12"), {{"READY_TO_PLAY", "Jan", "ab12"}}},
        {"5 GAME_DATA", TekstDanychGry(r, u, 9), {{"GAME_DATA", "9", ""}}},
        {"6 GOT_DATA_GAME", TekstGotDataGame(7), {{"GOT_DATA_GAME7"}}},
        {"7 LETS_PLAY", TekstLetsPlay(3), {{"LETS_PLAY", "3"}}},
        {"8 IN_GAME client", WyslaneKlienta([](KKlientGry& k) { k.WyslijDaneHostowi(TekstInGame(2)); }),
         {{"IN_GAME", "2", ""}, {""}}},
        {"9 IN_GAME host", WyslaneHosta([](KHostGry& h) { h.UaktualnijDaneKlientom(tekstInGameHosta); }),
         {{"IN_GAME", ""}, {""}, {""}}},
        {"10 FROM_PLAY",
         WyslaneKlienta([](KKlientGry& k) { k.WyslijDaneZGryHostowi(LiniaRuchuKlienta(2, "ODRZUC_KAMIEN", 1, "5")); }),
         {{"FROM_PLAY", "1", "ODRZUC_KAMIEN", "1", "5"}, {""}}},
        {"11 GAME_DATA_UPDATE", WyslaneHosta([](KHostGry& h) { h.UaktualnijDaneGryKlientom("ZGLOS_UKLAD;3;pas"); }),
         {{"GAME_DATA_UPDATE", "ZGLOS_UKLAD", "3", "pas", "test: 1"}, {""}}},
        {"12 EXECUTE_PLAY_BUFFER", WyslaneHosta([](KHostGry& h) { h.WykonajBuforKlientom(); }),
         {{"EXECUTE_PLAY_BUFFER"}, {""}}},
        {"13 GAME_WHATS_YOUR_KLEINT_NUMBER", WyslaneHosta([](KHostGry& h) { h.KrokPytaniaONumery(); }),
         {{"GAME_WHATS_YOUR_KLEINT_NUMBER"}, {""}}},
        {"14 MY_KLIENT_NUMBER_IS", WyslaneKlienta([](KKlientGry& k) { k.WyslijDaneHostowi(TekstMyKlientNumberIs(0)); }),
         {{"MY_KLIENT_NUMBER_IS", "-1", ""}, {""}}},
        {"15 GAME_PLAYER_DATE",
         WyslaneHosta([&](KHostGry& h) { h.UaktualnijDaneKlientom(TekstGamePlayerDate(1, bot, "Jan")); }),
         {{"GAME_PLAYER_DATE", "1", "Chen", "bot", "adept", "Jan"}, {""}, {""}}},
        {"greeting", std::string(komunikat::POWITANIE), {{"Welcome to OverByte ICS TcpSrv"}}},
        {"challenge", TekstWyzwania("0a1b"), {{"TABLE_CHALLENGE", "0a1b"}}},
    };
    // clang-format on
    for (const auto& p : przypadki) EXPECT_EQ(Rozbierz(p.wire), p.oczekiwane) << p.nazwa << ": " << p.wire;

    // the texts exactly as the lobby and the host write them
    EXPECT_EQ(TekstUpdateRoom(pokoj), "UPDATE_ROOM;Stół;hongkong;1;0;2/4;1;1;;");
    // With the password flag off, only the eighth field changes, from 1 to 0.
    pokoj.czyHaslo = false;
    EXPECT_EQ(TekstUpdateRoom(pokoj), "UPDATE_ROOM;Stół;hongkong;1;0;2/4;1;0;;");
    // The indices are one less than the numbers in the cases' names: przypadki[7] is case 8, the
    // client's IN_GAME. The client's texts end in one star, and the host's IN_GAME and
    // GAME_PLAYER_DATE end in two.
    EXPECT_EQ(przypadki[7].wire, "IN_GAME;2;*");
    EXPECT_EQ(przypadki[8].wire, "IN_GAME;**");
    EXPECT_EQ(przypadki[9].wire, "FROM_PLAY;1;ODRZUC_KAMIEN;1;5*");
    // The number 0 given to TekstMyKlientNumberIs goes on the wire as -1.
    EXPECT_EQ(przypadki[13].wire, "MY_KLIENT_NUMBER_IS;-1;*");
    EXPECT_EQ(przypadki[14].wire, "GAME_PLAYER_DATE;1;Chen;bot;adept;Jan**");
}

TEST(Komunikaty, AReadIsTrimmedCutAtStarsAndEachPieceAtSemicolons) {
    // Before cutting, a read is trimmed of outer blanks, so "  IN_GAME;** \t" reads like
    // "IN_GAME;**". An empty read still gives one piece of one empty field, never an empty list.
    const std::vector<std::pair<std::string, std::vector<Pola>>> tabela = {
        // two messages of play in one read
        {"GAME_DATA_UPDATE;ODRZUC_KAMIEN;1;5;test: 7*\r\nEXECUTE_PLAY_BUFFER*\r\n",
         {{"GAME_DATA_UPDATE", "ODRZUC_KAMIEN", "1", "5", "test: 7"}, {"EXECUTE_PLAY_BUFFER"}, {""}}},
        {"  IN_GAME;** \t", {{"IN_GAME", ""}, {""}, {""}}},
        {"", {{""}}},
        {"*", {{""}, {""}}},
        {"a;;b; ;", {{"a", "", "b", " ", ""}}},  // fields are not trimmed one by one
        // a lobby message is the whole of its read: the second runs on in the fields
        {"LETS_PLAY;1\r\nPLAYERS_LIST;x", {{"LETS_PLAY", "1\r\nPLAYERS_LIST", "x"}}},
    };
    for (const auto& [odczyt, pola] : tabela) EXPECT_EQ(Rozbierz(odczyt), pola) << odczyt;
}

TEST(Komunikaty, AnAnnouncedTableIsReadWithinItsRanges) {
    EXPECT_EQ(CzytajPokoj(PolaKawalka("UPDATE_ROOM;Stół;riichi;1;0;2/4;0;0;;")),
              (KPokoj{"Stół", "riichi", 1, 0, 2, 0, false, ""}));
    // The name " T\x01 " is cleaned to "T". The upper ends are accepted: 4 in the third field,
    // 3600 in the fourth and 4/4 players.
    EXPECT_EQ(CzytajPokoj(PolaKawalka("UPDATE_ROOM; T\x01 ;chinski;4;3600;4/4;1;1;hash;")),
              (KPokoj{"T", "chinski", 4, 3600, 4, 1, true, "hash"}));
    // anything but the flag (an old host's digest) is no password; a short message has no hash
    EXPECT_EQ(CzytajPokoj(PolaKawalka("UPDATE_ROOM;T;chinski;1;15;1/4;1;d41d8cd98f00b204e9800998ecf8427e"))
                  .value_or(KPokoj{})
                  .czyHaslo,
              false);
    EXPECT_EQ(CzytajPokoj(PolaKawalka("UPDATE_ROOM;T;chinski;1;15;1/4;1;1")).value_or(KPokoj{}).hashStolu, "");
    // Each row breaks one range that the accepted rows show: a name empty or empty once cleaned,
    // an unknown or differently cased rule set, a third field outside 1 to 4 or not a number, a
    // fourth outside 0 to 3600 or not a number, players over 4, over anything but 4 or with no
    // slash, or a seventh field other than 0 or 1.
    const std::vector<std::string> zle = {
        "UPDATE_ROOM;T",                            // a short message
        "UPDATE_ROOM;;chinski;1;15;1/4;0;0;;",      // no name
        "UPDATE_ROOM;\x02;chinski;1;15;1/4;0;0;;",  // none once cleaned
        "UPDATE_ROOM;T;europejski;1;15;1/4;0;0;;",
        "UPDATE_ROOM;T;Chinski;1;15;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;0;15;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;5;15;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;x;15;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;1;3601;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;1;-1;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;1;∞;1/4;0;0;;",
        "UPDATE_ROOM;T;chinski;1;15;5/4;0;0;;",
        "UPDATE_ROOM;T;chinski;1;15;1/3;0;0;;",
        "UPDATE_ROOM;T;chinski;1;15;1;0;0;;",
        "UPDATE_ROOM;T;chinski;1;15;1/4;2;0;;",
    };
    for (const std::string& z : zle) EXPECT_FALSE(CzytajPokoj(PolaKawalka(z)).has_value()) << z;
}

// Semicolons, stars and colons are dropped, outer blanks and CR LF are trimmed, and the result is
// cut to 32 letters. The second row keeps 32 characters, which is why "test: 1" is gone, and 34
// two-byte letters become 32 whole ones.
TEST(Komunikaty, NamesFromPeersAreMadeFitToCarry) {
    const std::vector<std::pair<std::string, std::string>> tabela = {
        {"Jan", "Jan"},
        {"x*GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;3;test: 1", "xGAME_DATA_UPDATEODRZUC_KAMIEN03"},
        {"  Zoë\r\n\t ", "Zoë"},
        {"ąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąą", "ąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąą"},
        {";*:", ""},
    };
    for (const auto& [we, wy] : tabela) EXPECT_EQ(OczyscNazwe(we), wy) << we;
}
