// The host's seats and connections: a seat is its connection's from READY_TO_PLAY on,
// whatever other connections do; a player who leaves before play gives the seat back or a
// bot takes it with everyone told; peers that let their time pass are closed; and only the
// messages a connection may send in its state count.
#include <gtest/gtest.h>

#include "engine/play/Miejsca.h"
#include "net/protokol/Komunikaty.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

using namespace std::chrono_literals;

bool Zawiera(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A dealt hand of bots on a published table with connections that have no seat yet.
struct KStolOtwarty : KHostTestowy {
    explicit KStolOtwarty(int polaczen) : KHostTestowy(0) {
        for (int i = 0; i < polaczen; ++i) {
            polaczenia.push_back(std::make_unique<KPolaczenieZapisane>("127.0.0." + std::to_string(i + 2)));
            host.DodajPolaczenie(polaczenia.back().get());
        }
        RozdajBotom(5);
        okno.RozpocznijRozgrywke();
        zdarzenia.otwarty = true;
    }
    void Gotowy(int i, const std::string& nazwa) {
        ASSERT_TRUE(host.CzytajLinie(P(i), "READY_TO_PLAY;" + nazwa));
        ASSERT_EQ(P(i).wyslane.back(), "SEATED");
    }
    void Odchodzi(int i) {
        P(i).przerwane = true;
        host.UsunPolaczenie(&P(i));
    }
    // The client number the connection was sent with LETS_PLAY, 0 for none.
    int NumerZLetsPlay(int i) {
        for (const std::string& l : P(i).wyslane)
            if (l.starts_with("LETS_PLAY;")) return std::stoi(l.substr(10));
        return 0;
    }
    // Serves connections until the one of index i has its LETS_PLAY.
    void TransferDo(int i) {
        for (int krok = 0; krok < 1000 && NumerZLetsPlay(i) == 0; ++krok) {
            if (host.KrokTransferu() || host.CzyTransferSkonczony()) continue;
            IPolaczenie& p = *host.Polaczenia()[static_cast<std::size_t>(host.AktualnyKlient())];
            ASSERT_TRUE(host.CzytajLinie(p, TekstGotDataGame(p.sekcjaWToku)));
        }
    }
};

}  // namespace

TEST(KHostGry, EveryPlayerPlaysTheSeatThatCarriesItsNameWhateverTheOrderOfLeaving) {
    struct Przypadek {
        std::string opis;
        int polaczen;
        std::function<void(KStolOtwarty&)> przedStartem;
        std::vector<std::pair<int, std::string>> gracze;  // the connections that play, and their names
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"the first of two players goes back before START", 2,
         [](KStolOtwarty& s) { s.Gotowy(0, "Kuba"); s.Gotowy(1, "Ola"); s.Odchodzi(0); }, {{1, "Ola"}}},
        {"an idle connection made before the player closes after the player sat down", 2,
         [](KStolOtwarty& s) { s.Gotowy(1, "Ola"); s.Odchodzi(0); }, {{1, "Ola"}}},
        {"the middle one of three goes", 3,
         [](KStolOtwarty& s) { s.Gotowy(0, "Kuba"); s.Gotowy(1, "Ola"); s.Gotowy(2, "Zosia"); s.Odchodzi(1); },
         {{0, "Kuba"}, {2, "Zosia"}}},
        {"players ready in the reverse order of their connections", 3,
         [](KStolOtwarty& s) { s.Gotowy(2, "Zosia"); s.Gotowy(1, "Ola"); s.Gotowy(0, "Kuba"); },
         {{0, "Kuba"}, {1, "Ola"}, {2, "Zosia"}}},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        KStolOtwarty s(p.polaczen);
        p.przedStartem(s);
        // the seat of a player who went is a bot's again at once: START waits for nobody
        int ludzie = 0;
        for (const KGracz& g : s.rekord.gracze) ludzie += g.typ == RodzajGracza::czlowiek;
        EXPECT_EQ(ludzie, static_cast<int>(p.gracze.size())) << p.opis;
        s.WejdzDoGry();
        for (const auto& [i, nazwa] : p.gracze) {
            const int n = s.NumerZLetsPlay(i);
            const int miejsce = NrKlientaSieciowegoNaNrGracza(n);
            EXPECT_EQ(s.rekord.gracze[miejsce].nazwa, nazwa) << p.opis << ": LETS_PLAY;" << n;
            EXPECT_EQ(s.rekord.gracze[miejsce].typ, RodzajGracza::czlowiek) << p.opis;
            EXPECT_EQ(s.P(i).miejsce, miejsce) << p.opis;
        }
        EXPECT_TRUE(Zawiera(s.P(p.gracze.front().first).wyslane, "IN_GAME;**")) << p.opis << ": play started";
    }
}

TEST(KHostGry, APlayerWhoLeavesDuringTheTransferIsReplacedByABotOnEveryTableBeforePlay) {
    KStolOtwarty s(2);
    s.Gotowy(0, "Kuba");
    s.Gotowy(1, "Ola");
    s.host.RozpocznijTransfer();
    s.TransferDo(0);
    ASSERT_EQ(s.NumerZLetsPlay(0), 1);
    ASSERT_TRUE(s.host.CzytajLinie(s.P(0), "IN_GAME;1;*"));
    // it goes while the next is served
    s.TransferDo(1);
    s.Odchodzi(0);
    EXPECT_FALSE(Zawiera(s.P(1).wyslane, "IN_GAME;**"));
    ASSERT_TRUE(s.host.CzytajLinie(s.P(1), "IN_GAME;2;*"));
    const KGracz& bot = s.rekord.gracze[0];
    EXPECT_EQ(bot.typ, RodzajGracza::bot);
    const auto& w = s.P(1).wyslane;
    const auto gpd = std::find(w.begin(), w.end(), TekstGamePlayerDate(0, bot, "Kuba") + "*");
    const auto start = std::find(w.begin(), w.end(), "IN_GAME;**");
    ASSERT_NE(gpd, w.end()) << "the other tables are told";
    EXPECT_LT(gpd, start) << "before play starts";
    EXPECT_TRUE(Zawiera(s.zdarzenia.komunikaty, "Gracz Kuba opuścił grę. Zastąpił go " + bot.nazwa + "."));
}

TEST(KHostGry, WhenEveryPlayerLeavesBeforePlayTheGameIsGivenUp) {
    KStolOtwarty s(1);
    s.Gotowy(0, "Kuba");
    s.host.RozpocznijTransfer();
    s.TransferDo(0);
    s.P(0).przerwane = true;
    EXPECT_TRUE(s.host.UsunPolaczenie(&s.P(0))) << "the client-number question finds nobody";
    EXPECT_FALSE(s.host.KrokPytaniaONumery());
    EXPECT_TRUE(Zawiera(s.zdarzenia.komunikaty, "Wszyscy gracze opuścili grę. Nie można kontynuować rozgrywki."));
}

TEST(KHostGry, OnlySeatedConnectionsGetTheGameAndTheOthersAreClosedAtStart) {
    KStolOtwarty s(3);
    s.Gotowy(1, "Ola");
    s.WejdzDoGry();
    EXPECT_TRUE(s.P(0).przerwane);
    EXPECT_TRUE(s.P(2).przerwane);
    for (int i : {0, 2})
        for (const std::string& l : s.P(i).wyslane) EXPECT_FALSE(l.starts_with("GAME_DATA")) << l;
    EXPECT_TRUE(Zawiera(s.P(1).wyslane, "IN_GAME;**"));
}

TEST(KHostGry, APeerThatLetsItsTimeForAStepPassIsClosed) {
    struct Przypadek {
        std::string opis;
        std::function<void(KStolOtwarty&)> krok;  // brings connection 0 to the step it does not take
        std::chrono::seconds limit;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"never reports ready", [](KStolOtwarty&) {}, LIMIT_GOTOWOSCI},
        {"never acknowledges a section", [](KStolOtwarty& s) {
             s.Gotowy(0, "Kuba");
             s.host.RozpocznijTransfer();
             ASSERT_FALSE(s.host.KrokTransferu());
             ASSERT_EQ(s.P(0).sekcjaWToku, 0);
         }, LIMIT_POTWIERDZENIA},
        {"never enters play", [](KStolOtwarty& s) {
             s.Gotowy(0, "Kuba");
             s.host.RozpocznijTransfer();
             s.TransferDo(0);
         }, LIMIT_POTWIERDZENIA},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        KStolOtwarty s(2);
        s.Gotowy(1, "Ola");  // connection 1 takes every step
        p.krok(s);
        s.teraz += p.limit - 1s;
        s.host.Pilnuj();
        EXPECT_FALSE(s.P(0).przerwane) << p.opis;
        s.teraz += 2s;
        s.host.Pilnuj();
        EXPECT_TRUE(s.P(0).przerwane) << p.opis;
        EXPECT_FALSE(s.P(1).przerwane) << p.opis;
    }
}

TEST(KHostGry, AStartHeldUpByASilentPeerGoesOnOnceThePeerIsClosed) {
    KStolOtwarty s(2);
    s.Gotowy(0, "Kuba");
    s.Gotowy(1, "Ola");
    s.host.RozpocznijTransfer();
    ASSERT_FALSE(s.host.KrokTransferu());  // section 0 to connection 0, never acknowledged
    s.teraz += LIMIT_POTWIERDZENIA + 1s;
    s.host.Pilnuj();
    ASSERT_TRUE(s.P(0).przerwane);
    s.host.UsunPolaczenie(&s.P(0));
    EXPECT_EQ(s.zdarzenia.wlaczenia, 1) << "the transfer goes on to the next";
    s.TransferDo(1);
    ASSERT_TRUE(s.host.CzytajLinie(s.P(1), "IN_GAME;2;*"));
    EXPECT_TRUE(Zawiera(s.P(1).wyslane, "IN_GAME;**"));
    EXPECT_EQ(s.rekord.gracze[0].typ, RodzajGracza::bot);
}

TEST(KHostGry, MessagesOutOfTheirStateAreIgnoredAndKeepNothing) {
    KStolOtwarty s(2);
    s.Gotowy(0, "Kuba");
    // IN_GAME before any LETS_PLAY, from anyone, however many distinct ones
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(s.host.CzytajLinie(s.P(1), "IN_GAME;" + std::to_string(i) + ";*"));
        ASSERT_TRUE(s.host.CzytajLinie(s.P(0), "IN_GAME;" + std::to_string(i) + ";*"));
    }
    EXPECT_TRUE(s.host.KlienciWGrze().empty());
    s.WejdzDoGry();
    EXPECT_LE(s.host.KlienciWGrze().size(), 3u);
    // a client number answer with no departure does not touch the seats
    const KRozgrywka przed = s.rekord;
    for (auto& p : s.polaczenia) p->wyslane.clear();
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(s.host.CzytajLinie(s.P(0), "MY_KLIENT_NUMBER_IS;" + std::to_string(i) + ";*"));
    EXPECT_TRUE(s.host.DostepniGracze().empty());
    EXPECT_TRUE(s.P(0).wyslane.empty());
    EXPECT_EQ(s.rekord.gracze[0].typ, RodzajGracza::czlowiek);
    EXPECT_EQ(s.rekord.aktywnyGracz, przed.aktywnyGracz);
    EXPECT_EQ(s.rekord.stan, przed.stan);
}

TEST(KHostGry, AFourthPlayerFindsNoSeatAndIsClosed) {
    KStolOtwarty s(4);
    for (int i = 0; i < 3; ++i) s.Gotowy(i, "Gracz" + std::to_string(i));
    EXPECT_FALSE(s.host.CzytajLinie(s.P(3), "READY_TO_PLAY;Czwarty"));
    for (const KGracz& g : s.rekord.gracze) EXPECT_NE(g.nazwa, "Czwarty");
    // a seat given back is taken again
    s.Odchodzi(1);
    EXPECT_TRUE(s.host.CzytajLinie(s.P(3), "READY_TO_PLAY;Czwarty"));
    EXPECT_EQ(s.P(3).miejsce, 1);
}
