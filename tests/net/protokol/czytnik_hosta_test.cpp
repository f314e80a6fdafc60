// The host's reader: acknowledgements, seats, counting, and every move checked before it
// is relayed and applied.
#include <gtest/gtest.h>

#include <optional>

#include "common/MD5.h"
#include "net/protokol/Komunikaty.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

// Linear search for an exact match, so a test can check that a line appears anywhere in a log or a
// sent list without depending on its position.
bool Zawiera(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A concealed tile's slot of the person at seat 0.
int DobrySlot(const KRozgrywka& r) {
    // Tries the slots in ascending order and returns the first one the move validator accepts as a
    // discard by seat 0. A result of -1 means there is no such slot, which is why callers guard it
    // with ASSERT_GE.
    for (int s = 0; s < SLOTY_REKI; ++s)
        if (CzyRuchPoprawny(r, {Polecenie::odrzuc, 0, s, {}})) return s;
    return -1;
}

}  // namespace

// Each row acknowledges one section from connection 0. A correct acknowledgement of section n is
// expected to give Czeka(n+1), and sections 8 and 9 are expected to give Odebrane. Rows with no
// state must leave the connection at Czeka(0), where starting the transfer puts it; a false result
// means the read itself is refused.
TEST(CzytnikHosta, AcknowledgementsMoveTheServedConnectionOnOnlyForTheSectionInFlight) {
    struct Wiersz {
        std::string ack;
        std::optional<KStanTransferu> stan;  // none: the state stays
        bool ok = true;
    };
    const std::vector<Wiersz> tabela = {{"GOT_DATA_GAME0", KStanTransferu::Czeka(1)},
                                        {"GOT_DATA_GAME6", KStanTransferu::Czeka(7)},
                                        {"GOT_DATA_GAME7", KStanTransferu::Czeka(8)},
                                        {"GOT_DATA_GAME8", KStanTransferu::Odebrane()},
                                        {"GOT_DATA_GAME9", KStanTransferu::Odebrane()},
                                        {"xGOT_DATA_GAME3", std::nullopt, true},  // another name: ignored
                                        {"GOT_DATA_GAME3x", std::nullopt, false},
                                        {"GOT_DATA_GAME12", std::nullopt, false},
                                        {"GOT_DATA_GAME", std::nullopt, false},
                                        {"GOT_DATA_GAMEx", std::nullopt, false}};
    for (const Wiersz& w : tabela) {
        // A fresh two-connection host for every row, so no acknowledgement or WlaczTransfer count
        // carries over into the next row.
        KHostTestowy h(2);
        h.host.RozpocznijTransfer();
        // Thirteen is the length of the GOT_DATA_GAME prefix, so index 13 is the first character
        // after it.
        const std::size_t d = 13;
        // Sets the section in flight to the digit after the prefix, or to 0 when there is none.
        // For example, "GOT_DATA_GAME6" gives 6, so the acknowledgement matches and Czeka(7) is
        // expected. "GOT_DATA_GAME12" gives 1, so the two-digit acknowledgement does not match.
        // "xGOT_DATA_GAME3" has 'E' at index 13 and gives 0.
        h.P(0).sekcjaWToku =
            d < w.ack.size() && std::isdigit(static_cast<unsigned char>(w.ack[d])) ? w.ack[d] - '0' : 0;
        EXPECT_EQ(h.host.CzytajLinie(h.P(0), w.ack), w.ok) << w.ack;
        EXPECT_EQ(h.P(0).stanDanych, w.stan.value_or(KStanTransferu::Czeka(0))) << w.ack;
        // WlaczTransfer is expected to be called exactly once for every row that moves the state,
        // and never for any other row.
        EXPECT_EQ(h.zdarzenia.wlaczenia, w.stan ? 1 : 0) << w.ack;
    }
    // from a connection not being served, or for another section: nothing
    KHostTestowy h(2);
    h.host.RozpocznijTransfer();
    h.P(0).sekcjaWToku = 3;
    h.P(1).sekcjaWToku = 3;
    // Connection 1 is not the one being served, so even its matching acknowledgement changes
    // nothing, yet the read still returns true.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "GOT_DATA_GAME3"));
    // Connection 0 is served but names section 2 while section 3 is in flight.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "GOT_DATA_GAME2"));
    EXPECT_EQ(h.P(0).stanDanych, KStanTransferu::Czeka(0));
    EXPECT_EQ(h.P(1).stanDanych, KStanTransferu::Czeka(0));
    EXPECT_EQ(h.zdarzenia.wlaczenia, 0);
}

TEST(CzytnikHosta, TheTransferSendsNineSectionsThenLetsPlayToEachConnectionInTurn) {
    KHostTestowy h(2);
    // A dealt hand gives the transfer something to send. RozdajDoCzlowieka already ran one full
    // transfer, so RozpocznijTransfer here starts a second one from connection 0.
    h.RozdajDoCzlowieka(2);
    h.host.RozpocznijTransfer();
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s) {
            // KrokTransferu returns false on a step that sends a section. The section number is
            // the field after GAME_DATA.
            EXPECT_FALSE(h.host.KrokTransferu());
            EXPECT_TRUE(h.P(i).wyslane.back().starts_with("GAME_DATA;" + std::to_string(s) + ";")) << i << " " << s;
            ASSERT_TRUE(h.host.CzytajLinie(h.P(i), TekstGotDataGame(s)));
            // After the last acknowledgement of section 8, the next step returns true and sends
            // LETS_PLAY with the client number, i+1. Serving then moves on to the next connection.
            if (s == 8) {
                EXPECT_TRUE(h.host.KrokTransferu());
                EXPECT_EQ(h.P(i).wyslane.back(), "LETS_PLAY;" + std::to_string(i + 1));
            }
        }
    EXPECT_TRUE(h.host.CzyTransferSkonczony());
    // Once every connection has been served, further steps do nothing and return false.
    EXPECT_FALSE(h.host.KrokTransferu());
}

TEST(CzytnikHosta, AreYouHostIsAnsweredOnTheAskingConnectionOnly) {
    KHostTestowy h(3);
    // Only seats 0 and 2 are marked as persons, and the expected reply carries 2/4 in the room
    // line.
    h.zdarzenia.pokoj = {"Stół", "chinski", 1, 0, 0, 0, false, ""};
    h.rekord.gracze[0].typ = RodzajGracza::czlowiek;
    h.rekord.gracze[2].typ = RodzajGracza::czlowiek;
    // all three share one address
    for (auto& p : h.polaczenia) p->adres = "127.0.0.1";
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "ARE_YOU_HOST"));
    EXPECT_TRUE(h.P(0).wyslane.empty());
    EXPECT_TRUE(h.P(2).wyslane.empty());
    ASSERT_EQ(h.P(1).wyslane.size(), 1u);
    EXPECT_EQ(h.P(1).wyslane[0], "UPDATE_ROOM;Stół;chinski;1;0;2/4;0;0;;");
    EXPECT_TRUE(Zawiera(h.dziennik, "ODBIERAM: 127.0.0.1: ARE_YOU_HOST"));
}

TEST(CzytnikHosta, ReadyToPlaySeatsTheConnectionOnlyWhileTheTableIsOpenUnderACleanName) {
    KHostTestowy h(2);
    for (auto& g : h.rekord.gracze) g.typ = RodzajGracza::bot;
    // The table is still closed, so the read succeeds but the seat stays a bot.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "READY_TO_PLAY;Ola"));
    EXPECT_EQ(h.rekord.gracze[1].typ, RodzajGracza::bot) << "a table not published takes nobody";
    h.zdarzenia.otwarty = true;
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "READY_TO_PLAY;Ola\tx*GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;3;test: 1"));
    EXPECT_EQ(h.rekord.gracze[1].typ, RodzajGracza::czlowiek);
    // Every read is cut at the first '*', so the name field arrives as "Ola\tx". The tab is then
    // dropped, which gives "Olax".
    EXPECT_EQ(h.rekord.gracze[1].nazwa, "Olax") << "cut at the * as every read is, the tab dropped";
    // The seat comes from the constructor's mapping of connection 1, and siecIp comes from that
    // connection's own address.
    EXPECT_EQ(h.P(1).miejsce, 1);
    EXPECT_EQ(h.rekord.gracze[1].siecIp, "127.0.0.3");
    // A READY_TO_PLAY with no name field is malformed, so the read fails.
    EXPECT_FALSE(h.host.CzytajLinie(h.P(0), "READY_TO_PLAY"));
    // The colon is dropped from the name, and the trailing empty field does not affect it.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "READY_TO_PLAY;Zo:ë;"));
    EXPECT_EQ(h.rekord.gracze[0].nazwa, "Zoë");
}

TEST(CzytnikHosta, PlayStartsOnceWhenEverySeatedConnectionIsInTheGame) {
    KHostTestowy h(4);  // connection 3 has no seat
    h.RozdajDoCzlowieka(6);
    // A second transfer, after RozdajDoCzlowieka's own, resets which connections count as in the
    // game, so the IN_GAME lines below are counted from zero.
    h.Transfer();
    EXPECT_TRUE(h.P(3).przerwane) << "a connection without a seat takes no part in the game";
    for (auto& p : h.polaczenia) p->wyslane.clear();
    EXPECT_TRUE(h.host.CzytajLinie(h.P(3), "IN_GAME;3;*"));  // not counted
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "IN_GAME;1;*"));
    // A repeated IN_GAME from the same connection adds no second entry.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "IN_GAME;1;*"));
    EXPECT_TRUE(h.P(1).wyslane.empty());
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "IN_GAME;7;*"));  // counted by connection, whatever it says
    EXPECT_TRUE(h.P(1).wyslane.empty());
    EXPECT_TRUE(h.host.CzytajLinie(h.P(2), "IN_GAME;3;*"));
    // The list holds the client numbers of the three counted connections, not the numbers they
    // sent.
    EXPECT_EQ(h.host.KlienciWGrze(), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_FALSE(h.P(2).wyslane.empty());
    EXPECT_EQ(h.P(2).wyslane[0], "IN_GAME;**");
    EXPECT_TRUE(Zawiera(h.dziennik, "IN_GAME;**"));
    const auto ile = h.P(2).wyslane.size();
    EXPECT_TRUE(h.host.CzytajLinie(h.P(2), "IN_GAME;3;*"));
    EXPECT_EQ(h.P(2).wyslane.size(), ile) << "play starts once";
}

// With the counter at 5, the relay is expected to carry test: 6, 7 and 8 to connections 0, 1 and
// 2, raising the counter once per connection.
TEST(CzytnikHosta, AClientsMoveIsRelayedFirstThenApplied) {
    KHostTestowy h(3);
    h.RozdajDoCzlowieka(7);
    const int slot = DobrySlot(h.rekord);
    ASSERT_GE(slot, 0);
    const int kamien = h.rekord.gracze[0].reka[slot];
    h.rekord.test_siec_nr_polecenia = 5;
    // the relay reaches the clients before the host applies the move
    h.P(1).wyslane.clear();
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;0;" + std::to_string(slot) + "*"));
    ASSERT_GE(h.P(1).wyslane.size(), 1u);
    // Counting back from the end of connection 0's list by connection 1's count locates the relay
    // there. This holds because every later line went to both connections.
    EXPECT_EQ(h.P(0).wyslane.at(h.P(0).wyslane.size() - h.P(1).wyslane.size()),
              "GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;" + std::to_string(slot) + ";test: 6*");
    EXPECT_EQ(h.P(1).wyslane[0], "GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;" + std::to_string(slot) + ";test: 7*");
    EXPECT_EQ(h.P(2).wyslane.at(h.P(2).wyslane.size() - h.P(1).wyslane.size()),
              "GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;" + std::to_string(slot) + ";test: 8*");
    // The discarded tile is no longer concealed, which shows the move was applied after the relay.
    EXPECT_NE(h.rekord.kamienie[kamien].stan, Stan::zakr);
}

TEST(CzytnikHosta, PassAndRiichiAreRelayedInTheirOwnForms) {
    KHostTestowy h(1);
    // Stops with seat 0 to bid while fewer than three bids are in. A pass is relayed without a
    // seat, and the counter is raised once.
    h.RozdajDoCzlowieka(9, true);
    h.P(0).wyslane.clear();
    const int n = h.rekord.test_siec_nr_polecenia;
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;DALEJ;0*"));
    ASSERT_FALSE(h.P(0).wyslane.empty());
    EXPECT_EQ(h.P(0).wyslane[0], "GAME_DATA_UPDATE;DALEJ;test: " + std::to_string(n + 1) + "*");

    KHostTestowy r(1);
    r.RozdajDoCzlowieka(9);
    r.P(0).wyslane.clear();
    EXPECT_TRUE(r.host.CzytajLinie(r.P(0), "FROM_PLAY;0;ZGLOS_RIICHI;0*"));
    ASSERT_FALSE(r.P(0).wyslane.empty());
    // A riichi keeps its seat in the relay and sets the seat's riichi flag.
    EXPECT_TRUE(r.P(0).wyslane[0].starts_with("GAME_DATA_UPDATE;ZGLOS_RIICHI;0;test: ")) << r.P(0).wyslane[0];
    EXPECT_TRUE(r.rekord.gracze[0].riichi);
}

TEST(CzytnikHosta, ForgedMovesAreRefusedAndTheTableGoesOn) {
    KHostTestowy h(2);  // connection 1 holds a bot's seat
    h.RozdajDoCzlowieka(11);
    const int slot = DobrySlot(h.rekord);
    ASSERT_GE(slot, 0);
    int pusty = -1;
    // The loop descends and overwrites pusty at each empty slot, so it ends on the lowest-numbered
    // empty slot.
    for (int s = SLOTY_REKI - 1; s >= 0; --s)
        if (h.rekord.gracze[0].reka[s] < 0) pusty = s;
    ASSERT_GE(pusty, 0);
    const std::string s = std::to_string(slot);
    // clang-format off
    const std::vector<std::pair<int, std::string>> podrobione = {
        {0, "FROM_PLAY;0;ODRZUC_KAMIEN;1;" + s + "*"},           // another seat
        {0, "FROM_PLAY;0;ODRZUC_KAMIEN;2;" + s + "*"},           // the host's seat
        {1, "FROM_PLAY;1;ODRZUC_KAMIEN;0;" + s + "*"},           // from another connection
        {0, "FROM_PLAY;0;ODRZUC_KAMIEN;0;18*"},                  // no such slot
        {0, "FROM_PLAY;0;ODRZUC_KAMIEN;0;-1*"},
        {0, "FROM_PLAY;0;ODRZUC_KAMIEN;0;" + std::to_string(pusty) + "*"},  // an empty slot
        {0, "FROM_PLAY;0;POKAZ_SELF_KONG;0;K1K1K1K1*"},          // a kong it cannot show
        {0, "FROM_PLAY;0;ZGLOS_UKLAD;0;K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn*"},  // no such winning hand
        {0, "FROM_PLAY;0;LICYTUJ_UKLAD;0;L5L5L5*"},              // a bid while discarding
        {0, "FROM_PLAY;0;DALEJ;0*"},
        {0, "FROM_PLAY;0;ULEPSZ_PUNGA;0;K9K9K9K9*"},
        {0, "FROM_PLAY;0;ZGLOS_KONIEC;0;x*"},                    // no such command
    };
    // clang-format on
    const KRozgrywka przed = h.rekord;
    // For each forged line, the read must still succeed while nothing is sent to connections 0 or
    // 1. The state, turn, hand and counter must also match the snapshot.
    for (const auto& [od, tekst] : podrobione) {
        for (auto& p : h.polaczenia) p->wyslane.clear();
        EXPECT_TRUE(h.host.CzytajLinie(h.P(od), tekst)) << tekst;
        EXPECT_TRUE(h.P(0).wyslane.empty()) << tekst;
        EXPECT_TRUE(h.P(1).wyslane.empty()) << tekst;
        EXPECT_EQ(h.rekord.stan, przed.stan) << tekst;
        EXPECT_EQ(h.rekord.aktywnyGracz, przed.aktywnyGracz) << tekst;
        EXPECT_EQ(h.rekord.gracze[0].reka, przed.gracze[0].reka) << tekst;
        EXPECT_EQ(h.rekord.test_siec_nr_polecenia, przed.test_siec_nr_polecenia) << tekst;
    }
    // before play has started (a new START, not every connection in the game yet)
    h.host.RozpocznijTransfer();
    // A new transfer has begun and not every connection is back in the game, so a correct move is
    // ignored.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;0;" + s + "*"));
    EXPECT_EQ(h.rekord.gracze[0].reka, przed.gracze[0].reka);
    h.WejdzDoGry();
    EXPECT_EQ(h.rekord.gracze[0].reka, przed.gracze[0].reka) << "the first step leaves the person to move";
    // a bot's seat, out of turn
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;3;0*"));
    EXPECT_EQ(h.rekord.aktywnyGracz, przed.aktywnyGracz);
    // malformed: a seat or slot that is no number ends the read and the connection
    EXPECT_FALSE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;x;1*"));
    EXPECT_FALSE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;0;y*"));
    EXPECT_FALSE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN*"));
    // and the right move still goes through
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;0;" + s + "*"));
    EXPECT_FALSE(h.P(1).wyslane.empty());
    EXPECT_NE(h.rekord.gracze[0].reka, przed.gracze[0].reka);
}

TEST(CzytnikHosta, AClientWhoLeftIsReplacedByABotOnceEveryConnectionAnswered) {
    KHostTestowy h(2);
    h.RozdajDoCzlowieka(12);
    h.rekord.gracze[1].typ = RodzajGracza::czlowiek;
    h.rekord.gracze[1].nazwa = "Ola";
    h.P(0).nrKlienta = 1;
    h.P(1).nrKlienta = 2;
    auto* odszedl = h.polaczenia[0].get();
    EXPECT_TRUE(h.host.UsunPolaczenie(odszedl));
    // After a removal, a step asks each remaining connection for its client number. It returns
    // true while at least one connection is left.
    ASSERT_TRUE(h.host.KrokPytaniaONumery());
    EXPECT_EQ(h.P(1).wyslane.back(), "GAME_WHATS_YOUR_KLEINT_NUMBER*");
    // Once the remaining connection has answered, the departed seat 0 is handed to a bot, seat 1
    // stays a person, and every client is sent the new player data.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(1), "MY_KLIENT_NUMBER_IS;1;*"));
    EXPECT_EQ(h.rekord.gracze[0].typ, RodzajGracza::bot);
    EXPECT_EQ(h.rekord.gracze[1].typ, RodzajGracza::czlowiek);
    EXPECT_TRUE(Zawiera(h.P(1).wyslane, "GAME_PLAYER_DATE;0;" + h.rekord.gracze[0].nazwa + ";bot;adept;Jan**"));
    EXPECT_TRUE(
        Zawiera(h.zdarzenia.komunikaty, "Gracz Jan opuścił grę. Zastąpił go " + h.rekord.gracze[0].nazwa + "."));
    // the bot now plays the seat
    EXPECT_TRUE(h.okno.tmOpoznijBota.CzyWlaczony() || h.rekord.aktywnyGracz != 0);
    // with nobody left the game cannot go on
    EXPECT_TRUE(h.host.UsunPolaczenie(h.polaczenia[1].get()));
    // With no connection left, the step returns false and the host reports that play cannot go on.
    EXPECT_FALSE(h.host.KrokPytaniaONumery());
    EXPECT_TRUE(Zawiera(h.zdarzenia.komunikaty, "Wszyscy gracze opuścili grę. Nie można kontynuować rozgrywki."));
}

TEST(CzytnikHosta, EveryPieceIsLoggedAndUnknownOnesIgnored) {
    KHostTestowy h(1);
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), "NIC;1*"));
    // The greeting constant is logged as two pieces, an empty one and then its text. Neither
    // piece, nor the unknown NIC command, produces a reply.
    EXPECT_TRUE(h.host.CzytajLinie(h.P(0), std::string(komunikat::POWITANIE)));
    EXPECT_EQ(h.dziennik, (std::vector<std::string>{"ODBIERAM: 127.0.0.2: NIC;1", "ODBIERAM: 127.0.0.2: ",
                                                    "ODBIERAM: 127.0.0.2: Welcome to OverByte ICS TcpSrv"}));
    EXPECT_TRUE(h.P(0).wyslane.empty());
}

TEST(CzytnikHosta, SendsGoToEveryConnectionWithTheCounterRaisedForEach) {
    KHostTestowy h(3);
    h.rekord.test_siec_nr_polecenia = 5;
    // The counter is raised before each send, so 5 becomes 6, 7 and then 8 for three connections.
    // The log's last entry shows the final send.
    EXPECT_TRUE(h.host.UaktualnijDaneGryKlientom("ODRZUC_KAMIEN;1;4"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(h.P(i).wyslane.back(), "GAME_DATA_UPDATE;ODRZUC_KAMIEN;1;4;test: " + std::to_string(6 + i) + "*");
    EXPECT_EQ(h.rekord.test_siec_nr_polecenia, 8);
    EXPECT_EQ(h.dziennik.back(), "WYSYŁAM: GAME_DATA_UPDATE;ODRZUC_KAMIEN;1;4;test: 8*");
    h.host.WykonajBuforKlientom();
    EXPECT_EQ(h.P(2).wyslane.back(), "EXECUTE_PLAY_BUFFER*");
    EXPECT_EQ(h.dziennik.back(), "WYSYŁAM: EXECUTE_PLAY_BUFFER*");
    // no connection: nothing sent, still true
    KHostTestowy pusty(0);
    // With no connections, nothing is sent, the counter is untouched and the call still returns
    // true.
    EXPECT_TRUE(pusty.host.UaktualnijDaneGryKlientom("ODRZUC_KAMIEN;1;4"));
    EXPECT_EQ(pusty.rekord.test_siec_nr_polecenia, 0);
    // over the limit of connections
    KHostTestowy pelny(MAKS_POLACZEN);
    KPolaczenieZapisane nadmiar;
    // Adding a connection to a host that already holds MAKS_POLACZEN connections is refused.
    EXPECT_FALSE(pelny.host.DodajPolaczenie(&nadmiar));
}

TEST(CzytnikHosta, AConnectionThatGoesDuringTheTransferHandsItToTheNext) {
    KHostTestowy h(2);
    h.RozdajDoCzlowieka(2);
    h.ustawienia.menuEtap = EtapMenu::ustawienia;  // the setup screen sends the data
    h.host.RozpocznijTransfer();
    // The first step sends section 0 to connection 0.
    EXPECT_FALSE(h.host.KrokTransferu());
    EXPECT_EQ(h.P(0).sekcjaWToku, 0);
    // Removing the served connection mid-transfer returns false and calls WlaczTransfer once. The
    // count is 1 because the earlier Transfer reset it to 0.
    EXPECT_FALSE(h.host.UsunPolaczenie(h.polaczenia[0].get()));
    EXPECT_EQ(h.zdarzenia.wlaczenia, 1);
    // The next step starts the transfer again at section 0 for the remaining connection.
    EXPECT_FALSE(h.host.KrokTransferu());
    EXPECT_TRUE(h.P(1).wyslane.back().starts_with("GAME_DATA;0;"));
}
