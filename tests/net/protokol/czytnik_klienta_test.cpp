// The client's reader: the command buffer and its runs, the lobby's and the setup's
// messages, and the host's data checked before anything of it is applied.
#include <gtest/gtest.h>

#include "common/MD5.h"
#include "net/protokol/DaneGry.h"
#include "net/protokol/HasloStolu.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/Ramki.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

// A client table that holds the same hand as the host's, at the person's turn.
struct KPara {
    explicit KPara(std::uint32_t ziarno, bool licytacja = false) {
        h.RozdajDoCzlowieka(ziarno, licytacja);
        k.okno.InicjujRozgrywke();
        for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s)
            EXPECT_TRUE(k.klient.CzytajLinie(TekstDanychGry(h.rekord, h.ustawienia, s)));
        EXPECT_TRUE(k.klient.CzytajLinie("LETS_PLAY;1"));
        EXPECT_TRUE(k.klient.CzytajLinie("IN_GAME;**"));
        h.P(0).wyslane.clear();  // the moves before the data are in it
    }
    KHostTestowy h{1};
    KKlientTestowy k;
};

int DobrySlot(const KRozgrywka& r, int w) {
    for (int s = 0; s < SLOTY_REKI; ++s)
        if (CzyRuchPoprawny(r, {Polecenie::odrzuc, w, s, {}})) return s;
    return -1;
}

}  // namespace

// The discard is only buffered when it arrives, so the stone stays hidden and the buffer holds one
// piece; EXECUTE_PLAY_BUFFER then runs it and empties the buffer. The log keeps the piece without
// its closing '*', prefixed with "0: ".
TEST(CzytnikKlienta, TwoMessagesOfOneReadAreHandledInOrder) {
    KPara p(13);
    // The slot is looked up on the client's own table, which KPara built from the host's data, so
    // the move is one the client's rules accept.
    const int slot = DobrySlot(p.k.rekord, 0);
    ASSERT_GE(slot, 0);
    const int kamien = p.k.rekord.gracze[0].reka[slot];
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;" + std::to_string(slot) + ";test: 7*"));
    EXPECT_EQ(p.k.klient.siecKlientBuforPolecen().size(), 1u);
    EXPECT_EQ(p.k.rekord.kamienie[kamien].stan, Stan::zakr) << "nothing runs before the execute";
    EXPECT_TRUE(p.k.klient.CzytajLinie("EXECUTE_PLAY_BUFFER*"));
    EXPECT_TRUE(p.k.klient.siecKlientBuforPolecen().empty());
    EXPECT_NE(p.k.rekord.kamienie[kamien].stan, Stan::zakr);
    EXPECT_EQ(p.k.dziennik.back(), "0: GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;" + std::to_string(slot) + ";test: 7");
}

// The host reads the person's move as a FROM_PLAY line, and the bots are then driven by firing the
// delay timer. Every line the host wrote to connection 0 is replayed on the client, and both
// tables must then agree on state, turn, hands and each stone.
TEST(CzytnikKlienta, TheHostsMovesRunAsOnTheHostAndLeaveTheSameTable) {
    KPara p(14);
    const int slot = DobrySlot(p.h.rekord, 0);
    // the host takes the person's move from its connection and relays it
    ASSERT_TRUE(p.h.host.CzytajLinie(p.h.P(0), "FROM_PLAY;0;ODRZUC_KAMIEN;0;" + std::to_string(slot) + "*"));
    // the bots play on until the person's next turn or the hand's end
    for (int i = 0; i < 10000 && p.h.okno.tmOpoznijBota.CzyWlaczony(); ++i) p.h.okno.tmOpoznijBotaTimer();
    const auto& wyslane = p.h.P(0).wyslane;
    ASSERT_FALSE(wyslane.empty());
    // The host's last line is the execute, unless the hand ended and the last line may be
    // something else.
    EXPECT_TRUE(wyslane.back() == "EXECUTE_PLAY_BUFFER*" || p.h.rekord.stan == StanRozgrywki::koniec);
    for (const auto& l : wyslane) ASSERT_TRUE(p.k.klient.CzytajLinie(l)) << l;
    EXPECT_EQ(p.k.rekord.stan, p.h.rekord.stan);
    EXPECT_EQ(p.k.rekord.aktywnyGracz, p.h.rekord.aktywnyGracz);
    for (int s = 0; s < LICZBA_GRACZY; ++s) EXPECT_EQ(p.k.rekord.gracze[s].reka, p.h.rekord.gracze[s].reka);
    for (int t = 0; t < LICZBA_KAMIENI; ++t) EXPECT_EQ(p.k.rekord.kamienie[t].stan, p.h.rekord.kamienie[t].stan) << t;
}

// The unknown command is skipped when the buffer runs, and DALEJ still runs after it. The buffer
// is empty afterwards, so skipped pieces leave it too.
TEST(CzytnikKlienta, UnknownBufferedCommandsAreSkippedAndOnlyThePiecesRunAreRemoved) {
    KPara p(15, true);
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;NIEZNANE;0;x;test: 1*"));
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;DALEJ;test: 2*"));
    // The active bidder is read before the execute, because the pass may move the turn.
    const int aktywny = p.k.rekord.aktywnyGracz;
    EXPECT_TRUE(p.k.klient.CzytajLinie("EXECUTE_PLAY_BUFFER*"));
    EXPECT_TRUE(p.k.klient.siecKlientBuforPolecen().empty());
    EXPECT_EQ(p.k.rekord.gracze[aktywny].licytuje, "pas") << "DALEJ without a seat passes for the active bidder";
    // LETS_PLAY empties the buffer (and needs the whole data)
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;DALEJ;test: 3*"));
    EXPECT_TRUE(p.k.klient.CzytajLinie("LETS_PLAY;1"));
    EXPECT_TRUE(p.k.klient.siecKlientBuforPolecen().empty());
    // a watcher's number is 0 whatever the host sends; no number at all is an error
    KKlientTestowy w;
    EXPECT_FALSE(w.klient.CzytajLinie("LETS_PLAY;1")) << "no game data came";
    // The number after LETS_PLAY must parse, so "x" is refused.
    EXPECT_FALSE(p.k.klient.CzytajLinie("LETS_PLAY;x"));
}

// Slot 99 lies past any hand, and seat 2 is not the one whose turn it is, so both discards are
// refused when the buffer runs. Both are still buffered without complaint, because checking waits
// for the execute.
TEST(CzytnikKlienta, AMoveTheTableRefusesIsALostConnection) {
    KPara p(16);
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;ODRZUC_KAMIEN;0;99;test: 1*"));
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;ODRZUC_KAMIEN;2;0;test: 2*"));
    // A snapshot taken before the execute shows that the refused run left the person's hand
    // untouched.
    const KRozgrywka przed = p.k.rekord;
    EXPECT_FALSE(p.k.klient.CzytajLinie("EXECUTE_PLAY_BUFFER*"));
    EXPECT_EQ(p.k.rekord.gracze[0].reka, przed.gracze[0].reka);
    // a seat that is no number stops the read: the second message is not handled
    KPara q(16);
    // Three messages arrive in one read. The seat "x" fails, and the read stops there, so the
    // DALEJ piece is buffered but never executed.
    EXPECT_FALSE(q.k.klient.CzytajLinie(
        "GAME_DATA_UPDATE;ODRZUC_KAMIEN;x;0;test: 1*GAME_DATA_UPDATE;DALEJ;test: 2*EXECUTE_PLAY_BUFFER*"));
    EXPECT_EQ(q.k.klient.siecKlientBuforPolecen(), std::vector<std::string>{"GAME_DATA_UPDATE;DALEJ;test: 2"})
        << "the refused piece is gone, the one after it waits";
    // IN_GAME would switch the stage to rozgrywka (as the number-query test shows), so an
    // unchanged stage proves it was not handled after the bad seat "x".
    q.k.ustawienia.menuEtap = EtapMenu::ustawienia;
    EXPECT_FALSE(q.k.klient.CzytajLinie("GAME_PLAYER_DATE;x;A;bot;adept;B**IN_GAME;**"));
    EXPECT_EQ(q.k.ustawienia.menuEtap, EtapMenu::ustawienia) << "the message after the bad one is not handled";
    // the lost connection after the refused data: a message that says so, and the game left
    q.k.ustawienia.menuEtap = EtapMenu::rozgrywka;
    // The loss is reported with the bad-data text, and the game is marked as left, only because
    // the stage is rozgrywka.
    q.k.klient.PolaczenieUtracone();
    EXPECT_TRUE(q.k.zdarzenia.opuscil);
    EXPECT_EQ(q.k.zdarzenia.komunikaty.back(), tekstZleDaneHosta);
}

// Sections 0 through 9 are each answered with GOT_DATA_GAME and the section's number. Section 9
// carries nothing but is still acknowledged. After the last of them, the transfer counts as
// complete.
TEST(CzytnikKlienta, GameDataIsAcknowledgedAndBadDataIsRefused) {
    KHostTestowy h;
    h.RozdajDoCzlowieka(17);
    KKlientTestowy k;
    k.okno.InicjujRozgrywke();
    for (int s = 0; s <= 9; ++s) {
        ASSERT_TRUE(k.klient.CzytajLinie(TekstDanychGry(h.rekord, h.ustawienia, s)));
        EXPECT_EQ(k.polaczenie.wyslane.back(), "GOT_DATA_GAME" + std::to_string(s));
    }
    EXPECT_TRUE(k.klient.OdbiorDanych().CzyKompletne());
    EXPECT_EQ(k.rekord.gracze[1].reka, h.rekord.gracze[1].reka);
    // A section number that is not a number, a line with no section at all, and a non-numeric cG
    // are each refused. None of them sends an acknowledgement.
    EXPECT_FALSE(k.klient.CzytajLinie("GAME_DATA;x;"));
    EXPECT_FALSE(k.klient.CzytajLinie("GAME_DATA"));
    EXPECT_FALSE(k.klient.CzytajLinie("GAME_DATA;0;cG:abc;"));
    EXPECT_EQ(k.polaczenie.wyslane.back(), "GOT_DATA_GAME9") << "no acknowledgement of a bad section";
}

TEST(CzytnikKlienta, PlayersListSetsTheSeatsItCanRead) {
    KKlientTestowy k;
    // Every seat is preset as an amateur bot named "B", so any seat the list does not set can be
    // seen unchanged.
    for (auto& g : k.rekord.gracze) {
        g.typ = RodzajGracza::bot;
        g.poziom = PoziomBota::amator;
        g.nazwa = "B";
    }
    // Each entry is "kind:name" or "bot:level". An entry that cannot be read is skipped, but the
    // line as a whole is still accepted.
    EXPECT_TRUE(k.klient.CzytajLinie("PLAYERS_LIST;czlowiek:Jan;bot:mistrz;zle;"));
    EXPECT_EQ(k.rekord.gracze[0].typ, RodzajGracza::czlowiek);
    EXPECT_EQ(k.rekord.gracze[0].nazwa, "Jan");
    EXPECT_EQ(k.rekord.gracze[1].poziom, PoziomBota::mistrz);
    EXPECT_EQ(k.rekord.gracze[3].poziom, PoziomBota::amator) << "an entry without a colon leaves its seat";
    // A name with two colons, an unknown level and an unknown kind are each left out. The earlier
    // values of those seats stay.
    EXPECT_TRUE(k.klient.CzytajLinie("PLAYERS_LIST;a:b:c;bot:geniusz;x:y;"));
    EXPECT_EQ(k.rekord.gracze[0].nazwa, "Jan") << "two colons leave it too";
    EXPECT_EQ(k.rekord.gracze[1].poziom, PoziomBota::mistrz) << "a level that is no level leaves it";
    EXPECT_EQ(k.rekord.gracze[3].typ, RodzajGracza::bot) << "a kind that is no kind leaves it";
}

// The fields after UPDATE_ROOM fill a KPokoj: "2/4" yields 2, and "0" becomes false. The room's
// address is the peer's, and the connection is aborted once the table is known. The log keeps only
// the start of the line.
TEST(CzytnikKlienta, AnAnnouncedTableGoesToTheGridAndTheConnectionIsAborted) {
    KKlientTestowy k;
    EXPECT_TRUE(k.klient.CzytajLinie("UPDATE_ROOM;Stół;hongkong;1;0;2/4;1;0;hash;"));
    ASSERT_EQ(k.zdarzenia.pokoje.size(), 1u);
    EXPECT_EQ(k.zdarzenia.pokoje[0], (KPokoj{"Stół", "hongkong", 1, 0, 2, 1, false, "hash"}));
    EXPECT_EQ(k.zdarzenia.adresPokoju, "127.0.0.1");
    EXPECT_TRUE(k.polaczenie.przerwane);
    EXPECT_EQ(k.dziennik.back(), "127.0.0.1: UPDATE_ROOM;Stół;hon");
}

// Seat 1 takes the new name, kind and level. The last field names the player who left, and the
// message is built from it and the new name.
TEST(CzytnikKlienta, APlayerWhoLeftIsReplacedWithTheExactMessage) {
    KPara p(18);
    KKlientTestowy& k = p.k;
    k.zdarzenia.komunikaty.clear();
    k.rekord.gracze[1].typ = RodzajGracza::czlowiek;
    EXPECT_TRUE(k.klient.CzytajLinie("GAME_PLAYER_DATE;1;Chen;bot;adept;Ola**"));
    EXPECT_EQ(k.rekord.gracze[1].nazwa, "Chen");
    EXPECT_EQ(k.rekord.gracze[1].typ, RodzajGracza::bot);
    EXPECT_EQ(k.rekord.gracze[1].poziom, PoziomBota::adept);
    EXPECT_EQ(k.zdarzenia.komunikaty, std::vector<std::string>{"Gracz Ola opuścił grę. Zastąpił go Chen."});
    // Each line is refused: seat 4 is out of range, the seat "x" is not a number, the kind "robot"
    // and the level "as" are unknown, fields are missing, and the last pairs czlowiek with
    // arcymistrz. None of them adds a message.
    for (const char* zly : {"GAME_PLAYER_DATE;4;A;bot;adept;B**", "GAME_PLAYER_DATE;x;A;bot;adept;B**",
                            "GAME_PLAYER_DATE;1;A;robot;adept;B**", "GAME_PLAYER_DATE;1;A;bot;as;B**",
                            "GAME_PLAYER_DATE;1;A;bot**", "GAME_PLAYER_DATE;1;A;czlowiek;arcymistrz;B**"})
        EXPECT_FALSE(k.klient.CzytajLinie(zly)) << zly;
    EXPECT_EQ(k.zdarzenia.komunikaty.size(), 1u);
}

TEST(CzytnikKlienta, TheClientNumberQueryAndTheSendsToTheHost) {
    KPara p(19);
    KKlientTestowy& k = p.k;
    // A watcher's number, 0, is answered as -1.
    k.ustawienia.siecNumerKlienta = 0;  // a watcher
    EXPECT_TRUE(k.klient.CzytajLinie("GAME_WHATS_YOUR_KLEINT_NUMBER*"));
    EXPECT_EQ(k.polaczenie.wyslane.back(), "MY_KLIENT_NUMBER_IS;-1;*");
    // Outgoing lines are logged with the "WYSYŁAM: " prefix.
    EXPECT_EQ(k.dziennik.back(), "WYSYŁAM: MY_KLIENT_NUMBER_IS;-1;*");
    // a table click outside the table stage sends nothing
    const auto ile = k.polaczenie.wyslane.size();
    k.ustawienia.menuEtap = EtapMenu::ustawienia;
    // Outside the rozgrywka stage, the send returns false and writes nothing.
    EXPECT_FALSE(k.klient.WyslijDaneZGryHostowi("0;DALEJ;0"));
    EXPECT_EQ(k.polaczenie.wyslane.size(), ile);
    EXPECT_TRUE(k.klient.CzytajLinie("IN_GAME;**"));
    EXPECT_EQ(k.ustawienia.menuEtap, EtapMenu::rozgrywka);
    // A game send is wrapped as FROM_PLAY;…* once IN_GAME has set the stage to rozgrywka.
    EXPECT_TRUE(k.klient.WyslijDaneZGryHostowi("0;DALEJ;0"));
    EXPECT_EQ(k.polaczenie.wyslane.back(), "FROM_PLAY;0;DALEJ;0*");
    // a closed connection: the send fails and says so
    k.polaczenie.przerwane = true;
    EXPECT_FALSE(k.klient.WyslijDaneZGryHostowi("0;DALEJ;0"));
    EXPECT_FALSE(k.klient.WyslijDaneHostowi("IN_GAME;1;"));
}

// The stream has all data sections, then LETS_PLAY and IN_GAME, then every line the host wrote to
// connection 0 while bots played the hand to its end, each ended by CRLF. Cutting it into two
// buffer feeds must not change the client's final table.
TEST(CzytnikKlienta, AWholeHandCutAnywhereIntoTwoReadsLeavesTheSameTable) {
    // what a host sends one client for a whole hand of bots
    KHostTestowy h(1);
    h.RozdajBotom(23);
    h.okno.RozpocznijRozgrywke();
    std::string strumien;
    for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s) strumien += TekstDanychGry(h.rekord, h.ustawienia, s) + "\r\n";
    strumien += "LETS_PLAY;1\r\nIN_GAME;**\r\n";
    h.ustawienia.menuEtap = EtapMenu::rozgrywka;
    h.okno.Graj();
    // The bound of 100000 timer firings keeps the test finite, and the assertion after it checks
    // that the hand really ended.
    for (int i = 0; i < 100000 && h.rekord.stan != StanRozgrywki::koniec; ++i) h.okno.tmOpoznijBotaTimer();
    ASSERT_EQ(h.rekord.stan, StanRozgrywki::koniec);
    for (const auto& l : h.P(0).wyslane) strumien += l + "\r\n";

    // Zagraj feeds the first ciecie bytes and the rest as two Dodaj calls on one KBuforLinii. Only
    // then does it read every line that came out.
    auto Zagraj = [&](std::size_t ciecie) {
        auto k = std::make_unique<KKlientTestowy>();
        k->okno.InicjujRozgrywke();
        KBuforLinii bufor;
        std::vector<std::string> linie;
        EXPECT_TRUE(bufor.Dodaj(std::string_view(strumien).substr(0, ciecie), linie));
        EXPECT_TRUE(bufor.Dodaj(std::string_view(strumien).substr(ciecie), linie));
        for (const auto& l : linie) EXPECT_TRUE(k->klient.CzytajLinie(l)) << ciecie << ": " << l;
        return k;
    };
    // Cutting at the stream's size puts everything in the first feed, and the second feed is
    // empty. That uncut run is the reference the cut runs must match.
    const auto calosc = Zagraj(strumien.size());
    EXPECT_EQ(calosc->rekord.stan, StanRozgrywki::koniec);
    for (int s = 0; s < LICZBA_GRACZY; ++s) EXPECT_EQ(calosc->rekord.gracze[s].punkty, h.rekord.gracze[s].punkty);
    // Cuts step by 211 bytes from 0, where the first feed is empty. They land inside sections,
    // inside moves and between CR and LF.
    for (std::size_t ciecie = 0; ciecie < strumien.size(); ciecie += 211) {
        const auto k = Zagraj(ciecie);
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            EXPECT_EQ(k->rekord.gracze[s].punkty, calosc->rekord.gracze[s].punkty) << ciecie;
            EXPECT_EQ(k->rekord.gracze[s].reka, calosc->rekord.gracze[s].reka) << ciecie;
        }
        for (int t = 0; t < LICZBA_KAMIENI; ++t) EXPECT_EQ(k->rekord.kamienie[t].stan, calosc->rekord.kamienie[t].stan);
    }
}

// Before LETS_PLAY, updates are accepted but nothing is kept. Even 10000 of them leave the buffer
// empty.
TEST(CzytnikKlienta, MessagesOfPlayBeforePlayAreIgnoredAndNothingOfThemKept) {
    // a host that has not sent LETS_PLAY has no moves to make: none is kept or run
    KKlientTestowy k;
    k.rekord.gracze[1].typ = RodzajGracza::czlowiek;
    k.rekord.gracze[1].nazwa = "Ola";
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(k.klient.CzytajLinie("GAME_DATA_UPDATE;ZGLOS_UKLAD;0;" + std::to_string(i) + ";test: 1*"));
    EXPECT_TRUE(k.klient.siecKlientBuforPolecen().empty());
    // clang-format off
    for (const char* linia : {"EXECUTE_PLAY_BUFFER*", "GAME_PLAYER_DATE;1;Chen;bot;adept;Ola**", "IN_GAME;**",
                              "GAME_WHATS_YOUR_KLEINT_NUMBER*"})
        EXPECT_TRUE(k.klient.CzytajLinie(linia)) << linia;
    // clang-format on
    EXPECT_EQ(k.rekord.gracze[1].nazwa, "Ola");
    EXPECT_EQ(k.rekord.gracze[1].typ, RodzajGracza::czlowiek);
    EXPECT_TRUE(k.zdarzenia.komunikaty.empty());
    EXPECT_NE(k.ustawienia.menuEtap, EtapMenu::rozgrywka);
    EXPECT_TRUE(k.polaczenie.wyslane.empty()) << "nothing answered";
    // in play, a piece longer than any move is no move of a host of ours
    KPara p(20);
    EXPECT_TRUE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;ZGLOS_UKLAD;0;pas;test: 1*"));
    // In play, a piece with a 300-character field is refused and not buffered, and the earlier
    // valid piece stays alone in the buffer.
    EXPECT_FALSE(p.k.klient.CzytajLinie("GAME_DATA_UPDATE;ZGLOS_UKLAD;0;" + std::string(300, 'x') + ";test: 2*"));
    EXPECT_EQ(p.k.klient.siecKlientBuforPolecen().size(), 1u);
}

// The answer sent is READY_TO_PLAY with the name and OdpowiedzNaWyzwanie of the challenge and the
// password, and the password itself never appears on the wire. The host's verdicts are only
// counted as events.
TEST(CzytnikKlienta, TheTablePasswordIsProvedAgainstTheHostsChallengeAndItsVerdictPassedOn) {
    KKlientTestowy k;
    EXPECT_TRUE(k.klient.CzytajLinie("TABLE_CHALLENGE;0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(k.klient.ZglosGotowosc("Jan", "tajne"));
    EXPECT_EQ(k.polaczenie.wyslane.back(),
              "READY_TO_PLAY;Jan;" + OdpowiedzNaWyzwanie("0123456789abcdef0123456789abcdef", "tajne"));
    EXPECT_EQ(k.polaczenie.wyslane.back().find("tajne"), std::string::npos);
    EXPECT_TRUE(k.klient.CzytajLinie("WRONG_TABLE_PASSWORD"));
    EXPECT_EQ(k.zdarzenia.odrzucone, 1);
    EXPECT_TRUE(k.klient.CzytajLinie("SEATED"));
    EXPECT_EQ(k.zdarzenia.posadzony, 1);
    // The accepted challenge has 32 hex characters, while a 100-character one is refused.
    EXPECT_FALSE(k.klient.CzytajLinie("TABLE_CHALLENGE;" + std::string(100, 'a'))) << "no challenge of ours";
}

TEST(CzytnikKlienta, StartPressedBeforeTheChallengeCameIsAnsweredWhenItComes) {
    KKlientTestowy k;
    // Readiness is accepted but held back, because no challenge has arrived yet.
    ASSERT_TRUE(k.klient.ZglosGotowosc("Jan", "tajne"));
    EXPECT_TRUE(k.polaczenie.wyslane.empty()) << "an answer without the challenge can only be refused";
    EXPECT_TRUE(k.klient.CzytajLinie("TABLE_CHALLENGE;0123456789abcdef0123456789abcdef"));
    ASSERT_EQ(k.polaczenie.wyslane.size(), 1u);
    EXPECT_EQ(k.polaczenie.wyslane.back(),
              "READY_TO_PLAY;Jan;" + OdpowiedzNaWyzwanie("0123456789abcdef0123456789abcdef", "tajne"));
    // A second challenge brings no second answer, since only one readiness was pending.
    EXPECT_TRUE(k.klient.CzytajLinie("TABLE_CHALLENGE;fedcba9876543210fedcba9876543210"));
    EXPECT_EQ(k.polaczenie.wyslane.size(), 1u) << "one START, one answer";
}

TEST(CzytnikKlienta, AHostThatSentWhatTheGameCannotTakeIsNamedSoWhenItIsLost) {
    struct Przypadek {
        std::string linia;  // the host's last line before the connection ends
        std::string komunikat;
    };
    // After a players list, the loss gets the generic text. After a refused GAME_DATA, it gets the
    // bad-data text.
    const std::vector<Przypadek> przypadki = {
        {"PLAYERS_LIST;bot:adept;bot:adept;bot:adept;",
         "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana."},
        {"GAME_DATA;x;", std::string(tekstZleDaneHosta)},
    };
    for (const Przypadek& p : przypadki) {
        KKlientTestowy k;
        k.ustawienia.menuEtap = EtapMenu::ustawienia;
        // The read's result is ignored, because only the text reported at the loss is checked.
        k.klient.CzytajLinie(p.linia);
        k.klient.PolaczenieUtracone();
        ASSERT_FALSE(k.zdarzenia.komunikaty.empty()) << p.linia;
        EXPECT_EQ(k.zdarzenia.komunikaty.back(), p.komunikat) << p.linia;
    }
}
