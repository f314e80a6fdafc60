// The message table: every kind with its way and its fewest fields, the checked fields'
// ranges, and a message refused by every side it is not meant for, both by the table and
// by the host's and the client's readers.
#include <gtest/gtest.h>

#include <set>

#include "net/protokol/Komunikaty.h"
#include "net/protokol/TabelaKomunikatow.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

using R = RodzajKomunikatu;
using S = Strona;

// Every side a piece can be read as; a kind is expected to be refused by each one but its
// receiver.
constexpr std::array wszystkieStrony = {S::host, S::klient, S::lobby};

// Splits one piece into fields and reads it as the given side, filling k when it is a message.
WynikOdczytu Czytaj(S strona, std::string_view kawalek, KKomunikat& k) {
    return CzytajKomunikat(strona, PolaKawalka(kawalek), k);
}

// A message of the kind with exactly n fields, the checked one in range.
std::string Komunikat(const KOpisKomunikatu& o, std::size_t n) {
    // Builds the name, then '1' after it when the kind carries its number in the name, then n - 1
    // fields of "a". The checked numeric field gets "1" instead, so it stays in range. With n of 1
    // the loop does not run.
    std::string t(o.nazwa);
    if (o.czyNumerWNazwie) t += '1';
    for (std::size_t i = 1; i < n; ++i)
        t += o.pole.typ == KPoleKomunikatu::Typ::liczba && i == o.pole.indeks ? ";1" : ";a";
    return t;
}

// The expected row for a kind: its name, who sends it, who reads it and the fewest fields it is
// read with.
struct Rodzaj {
    std::string_view nazwa;
    R rodzaj;
    S nadawca;
    S odbiorca;
    std::size_t minPol;
};

}  // namespace

TEST(TabelaKomunikatow, EveryKindHasItsNameItsWayAndItsFewestFields) {
    const std::vector<Rodzaj> oczekiwane = {
        {"ARE_YOU_HOST", R::areYouHost, S::lobby, S::host, 1},
        {"UPDATE_ROOM", R::updateRoom, S::host, S::lobby, 1},
        {"READY_TO_PLAY", R::readyToPlay, S::klient, S::host, 2},
        {"GOT_DATA_GAME", R::gotDataGame, S::klient, S::host, 1},
        {"IN_GAME", R::inGameKlienta, S::klient, S::host, 2},
        {"MY_KLIENT_NUMBER_IS", R::myKlientNumberIs, S::klient, S::host, 2},
        {"FROM_PLAY", R::fromPlay, S::klient, S::host, 4},
        {"TABLE_CHALLENGE", R::tableChallenge, S::host, S::klient, 2},
        {"SEATED", R::seated, S::host, S::klient, 1},
        {"WRONG_TABLE_PASSWORD", R::wrongTablePassword, S::host, S::klient, 1},
        {"PLAYERS_LIST", R::playersList, S::host, S::klient, 1},
        {"GAME_DATA", R::gameData, S::host, S::klient, 2},
        {"LETS_PLAY", R::letsPlay, S::host, S::klient, 2},
        {"IN_GAME", R::inGameHosta, S::host, S::klient, 1},
        {"GAME_DATA_UPDATE", R::gameDataUpdate, S::host, S::klient, 1},
        {"EXECUTE_PLAY_BUFFER", R::executePlayBuffer, S::host, S::klient, 1},
        {"GAME_WHATS_YOUR_KLEINT_NUMBER", R::whatsYourKleintNumber, S::host, S::klient, 1},
        {"GAME_PLAYER_DATE", R::gamePlayerDate, S::host, S::klient, 6},
    };
    const auto& tabela = TabelaKomunikatow();
    // With the sizes equal, finding each of the 18 distinct expected kinds means the table holds
    // every kind exactly once and nothing else. The set catches a kind listed twice in the
    // expectations.
    ASSERT_EQ(tabela.size(), oczekiwane.size());
    std::set<R> rodzaje;
    for (const Rodzaj& o : oczekiwane) {
        const auto it = std::find_if(tabela.begin(), tabela.end(), [&](const auto& w) { return w.rodzaj == o.rodzaj; });
        ASSERT_NE(it, tabela.end()) << o.nazwa;
        EXPECT_EQ(it->nazwa, o.nazwa);
        EXPECT_EQ(it->nadawca, o.nadawca) << o.nazwa;
        EXPECT_EQ(it->odbiorca, o.odbiorca) << o.nazwa;
        EXPECT_EQ(it->minPol, o.minPol) << o.nazwa;
        EXPECT_TRUE(rodzaje.insert(o.rodzaj).second) << o.nazwa;
    }
}

TEST(TabelaKomunikatow, EachKindIsReadByItsSideWithItsFieldsAndRefusedByTheOthers) {
    for (const KOpisKomunikatu& o : TabelaKomunikatow()) {
        KKomunikat k;
        const std::string pelny = Komunikat(o, o.minPol);
        // A kind at its fewest fields is read by its receiver as a message whose opis is set and
        // whose kind matches.
        EXPECT_EQ(Czytaj(o.odbiorca, pelny, k), WynikOdczytu::komunikat) << pelny;
        ASSERT_NE(k.opis, nullptr) << pelny;
        EXPECT_EQ(k.Rodzaj(), o.rodzaj) << pelny;
        // One field fewer must be refused as malformed; a kind of one field has nothing to take
        // away.
        if (o.minPol > 1) {
            EXPECT_EQ(Czytaj(o.odbiorca, Komunikat(o, o.minPol - 1), k), WynikOdczytu::bledny) << pelny;
        }
        for (S s : wszystkieStrony) {
            if (s == o.odbiorca) continue;
            // IN_GAME goes both ways: each side reads its own row of it, tested on its own
            const bool wlasny = std::any_of(TabelaKomunikatow().begin(), TabelaKomunikatow().end(),
                                            [&](const auto& w) { return w.nazwa == o.nazwa && w.odbiorca == s; });
            if (wlasny) {
                EXPECT_EQ(o.nazwa, komunikat::IN_GAME);
                continue;
            }
            EXPECT_EQ(Czytaj(s, pelny, k), WynikOdczytu::obcy) << pelny << " to side " << static_cast<int>(s);
        }
    }
    KKomunikat k;
    // Unknown names give nieznany: the greeting, a name no row has, and a known name with a byte
    // before it, so a name must open the piece.
    EXPECT_EQ(Czytaj(S::host, komunikat::POWITANIE, k), WynikOdczytu::nieznany);
    EXPECT_EQ(Czytaj(S::klient, "HELLO;1;2", k), WynikOdczytu::nieznany);
    EXPECT_EQ(Czytaj(S::host, "xGOT_DATA_GAME3", k), WynikOdczytu::nieznany);
}

TEST(TabelaKomunikatow, ACheckedFieldOutOfItsRangeIsRefused) {
    struct Wiersz {
        S strona;
        std::string kawalek;
        WynikOdczytu wynik;
        int liczba = 0;
    };
    const std::string wyzwanie64(64, 'f');
    // The ranges shown: the number in GOT_DATA_GAME from 0 to 9 with nothing after it, LETS_PLAY
    // from 1 to 3, and a GAME_DATA number, negative ones too, but not empty or as large as
    // 99999999999. GAME_PLAYER_DATE runs from 0 to 3, and a TABLE_CHALLENGE has at most 64
    // characters.
    const std::vector<Wiersz> tabela = {
        {S::host, "GOT_DATA_GAME0", WynikOdczytu::komunikat, 0},
        {S::host, "GOT_DATA_GAME9", WynikOdczytu::komunikat, 9},
        {S::host, "GOT_DATA_GAME", WynikOdczytu::bledny},
        {S::host, "GOT_DATA_GAMEx", WynikOdczytu::bledny},
        {S::host, "GOT_DATA_GAME-1", WynikOdczytu::bledny},
        {S::host, "GOT_DATA_GAME10", WynikOdczytu::bledny},
        {S::host, "GOT_DATA_GAME3x", WynikOdczytu::bledny},
        {S::klient, "LETS_PLAY;1", WynikOdczytu::komunikat, 1},
        {S::klient, "LETS_PLAY;3", WynikOdczytu::komunikat, 3},
        {S::klient, "LETS_PLAY;0", WynikOdczytu::bledny},
        {S::klient, "LETS_PLAY;4", WynikOdczytu::bledny},
        {S::klient, "LETS_PLAY;1x", WynikOdczytu::bledny},
        {S::klient, "GAME_DATA;8;cG:1;", WynikOdczytu::komunikat, 8},
        {S::klient, "GAME_DATA;-7;", WynikOdczytu::komunikat, -7},  // past the sections: nothing changes
        {S::klient, "GAME_DATA;;", WynikOdczytu::bledny},
        {S::klient, "GAME_DATA;99999999999;", WynikOdczytu::bledny},
        {S::klient, "GAME_PLAYER_DATE;3;a;bot;adept;b", WynikOdczytu::komunikat, 3},
        {S::klient, "GAME_PLAYER_DATE;4;a;bot;adept;b", WynikOdczytu::bledny},
        {S::klient, "GAME_PLAYER_DATE;-1;a;bot;adept;b", WynikOdczytu::bledny},
        {S::klient, "TABLE_CHALLENGE;" + wyzwanie64, WynikOdczytu::komunikat},
        {S::klient, "TABLE_CHALLENGE;" + wyzwanie64 + "0", WynikOdczytu::bledny},
    };
    for (const Wiersz& w : tabela) {
        KKomunikat k;
        EXPECT_EQ(Czytaj(w.strona, w.kawalek, k), w.wynik) << w.kawalek;
        // Only accepted rows carry a number to compare.
        if (w.wynik == WynikOdczytu::komunikat) {
            EXPECT_EQ(k.liczba, w.liczba) << w.kawalek;
        }
    }
}

TEST(TabelaKomunikatow, TheReadersRefuseWhatTheirSideDoesNotReceiveAndKeepTheConnection) {
    // a host reading a client's messages, a client reading a host's: logged, nothing done
    const std::vector<std::string> doKlienta = {"GAME_DATA;0;", "LETS_PLAY;1", "SEATED", "UPDATE_ROOM;a;chinski"};
    for (const std::string& linia : doKlienta) {
        KHostTestowy h(2);
        h.zdarzenia.otwarty = true;
        // With the transfer started, a host reading a client-bound message such as GAME_DATA still
        // returns true, sends nothing and keeps the connection. It logs the refusal with the
        // peer's address and the message's name.
        h.host.RozpocznijTransfer();
        EXPECT_TRUE(h.host.CzytajLinie(h.P(0), linia)) << linia;
        EXPECT_TRUE(h.P(0).wyslane.empty()) << linia;
        EXPECT_FALSE(h.P(0).przerwane) << linia;
        // PolaKawalka(linia).front() is the message's name, the part before the first semicolon.
        EXPECT_EQ(h.dziennik.back(), "ODRZUCONO: " + h.P(0).adres + ": nie do hosta: " + PolaKawalka(linia).front());
    }
    const std::vector<std::string> doHosta = {"READY_TO_PLAY;Ala;x", "GOT_DATA_GAME0", "ARE_YOU_HOST",
                                              "FROM_PLAY;0;DALEJ;0;"};
    for (const std::string& linia : doHosta) {
        KKlientTestowy k;
        // The client likewise keeps the connection and seats nobody: posadzony stays 0, and the
        // log line names the side that refused.
        EXPECT_TRUE(k.klient.CzytajLinie(linia)) << linia;
        EXPECT_TRUE(k.polaczenie.wyslane.empty()) << linia;
        EXPECT_FALSE(k.polaczenie.przerwane) << linia;
        EXPECT_EQ(k.zdarzenia.posadzony, 0);
        EXPECT_TRUE(k.dziennik.back().starts_with("ODRZUCONO: 127.0.0.1: nie do klienta: ")) << linia;
    }
}
