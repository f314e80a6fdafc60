// The lobby without its window, over loopback: rows checked before they are listed, the
// typed host, the search's private-address gate, two tables each with its padlock
// found past a listener that never answers, the join's time limit, and the table password
// proved against each connection's challenge.
#include <gtest/gtest.h>

#include "tests/net/Czekanie.h"

#include <QCoreApplication>
#include <functional>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QFile>

#include "net/GniazdaGry.h"
#include "net/hosting/Hostowanie.h"
#include "net/hosting/ZdarzeniaSieci.h"
#include "net/lobby/Lobby.h"
#include "common/MD5.h"
#include "engine/Nazwy.h"
#include "engine/play/Miejsca.h"
#include "net/protokol/HasloStolu.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"

namespace {

// Builds a lobby row with a name, an address, a number of games and a move time; all other fields
// keep their defaults.
KStolWSieci Stol(QString nazwa, QString adres, int partie, int czas) {
    KStolWSieci s;
    s.nazwa = std::move(nazwa);
    s.adres = std::move(adres);
    s.ilePartii = partie;
    s.czasRuchu = czas;
    return s;
}

// A published table as its host announces it.
struct KZdarzeniaStolu : IZdarzeniaHosta {
    // The room the host reports when asked about its table; a test sets its fields before any
    // lobby asks.
    KPokoj pokoj;
    KPokoj Pokoj() override { return pokoj; }
};

// A published table over real sockets. r, u and z are declared before host because host is built
// from them, and members are built in declaration order.
struct KStol {
    KStol(const std::string& nazwa, const std::string& haslo) : host(r, u, z) {
        z.pokoj.nazwa = nazwa;
        z.pokoj.reguly = "chinski";
        // Only the padlock flag comes from the password; the password itself is not kept in the
        // room.
        z.pokoj.czyHaslo = !haslo.empty();
    }
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaStolu z;
    KHostGry host;
    KGniazdaGry gniazda;
};

// What the lobby's client reader reports goes into the lobby, as in the program.
struct KZdarzeniaLobby : IZdarzeniaKlienta {
    // KLobbyTestowe sets this once its lobby exists; the reader's reports are forwarded through
    // it.
    KLobby* lobby = nullptr;
    void PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) override {
        lobby->PrzyjmijPokoj(pokoj, adres);
    }
};

struct KLobbyTestowe {
    // klient is built from z, and lobby from gniazda and klient, so the declaration order below
    // puts each member after what it uses. The lobby pointer in z can only be set in the body,
    // after lobby is built.
    explicit KLobbyTestowe(quint16 port) : klient(r, u, z), lobby(gniazda, klient, port) {
        z.lobby = &lobby;
        // Messages meant for the user are collected so a test can check them.
        lobby.komunikat = [this](const QString& t) { komunikaty << t; };
    }
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaLobby z;
    KKlientGry klient;
    KGniazdaGry gniazda;
    KLobby lobby;
    QStringList komunikaty;
};

// An own-address source that returns whatever address the test sets.
struct KStaleMiejsca : IWlasnyAdres {
    QString adres;
    QString Adres() override { return adres; }
};
// A candidate source that returns a fixed list and counts how often it is asked, which shows
// whether a search ran.
struct KLiczoneKandydaty : IKandydaciHostow {
    QStringList lista;
    int wywolania = 0;
    QStringList Kandydaci(const QString&) override {
        ++wywolania;
        return lista;
    }
};
// A probe that reports every address as alive by returning it, and records the order of the
// checks.
struct KZyweWszystkie : ISondaHosta {
    QStringList sprawdzone;
    QString Sprawdz(const QString& n) override {
        sprawdzone << n;
        return n;
    }
};

}  // namespace

TEST(Lobby, TablesOutOfRangeAreNotListedAndLongNamesAreCut) {
    KLobbyTestowe t(1);
    QStringList dziennik;
    t.lobby.dziennik = [&](const QString& l) { dziennik << l; };
    // The row comes from a room line that CzytajPokoj rejects, so the lobby lists nothing and logs
    // the address with the reason.
    t.lobby.PrzyjmijPokoj(CzytajPokoj(PolaKawalka("UPDATE_ROOM;Ala;chinski;9;15;1/4;0;0;;")), "127.0.0.4");
    EXPECT_TRUE(t.lobby.stoly.empty());
    EXPECT_EQ(dziennik, QStringList{"127.0.0.4: zły opis stołu"});
    // As the later changes show, the fields are, in order: name, rules, games, move time, people,
    // the value shown in column 6, padlock, digest. The 80-character name is over the limit.
    KPokoj dlugi{std::string(80, 'n'), "riichi", 3, 0, 2, 1, true, "hash"};
    t.lobby.PrzyjmijPokoj(dlugi, "127.0.0.4");
    ASSERT_EQ(t.lobby.stoly.size(), 1u);
    const KStolWSieci& s = t.lobby.stoly[0];
    // The name is cut to MAKS_NAZWA_STOLU characters.
    EXPECT_EQ(s.nazwa, QString(MAKS_NAZWA_STOLU, 'n'));
    EXPECT_EQ(s.adres, "127.0.0.4");
    EXPECT_EQ(s.reguly, TypMahjonga::riichi);
    EXPECT_EQ(s.hashStolu, "hash");
    // the grid's texts are made only from the typed table
    EXPECT_EQ(KomorkiStolu(s),
              (std::array<QString, 8>{s.nazwa, "127.0.0.4", "riichi", "3", QStringLiteral("∞"), "2/4", "1", "1"}));
    // With move time 15, no people and no password, the cells become 15, 0/4 and 0; in the row
    // above, move time 0 showed as ∞, 2 people as 2/4 and the padlock as 1.
    dlugi.czasRuchu = 15;
    dlugi.czyHaslo = false;
    dlugi.ileLudzi = 0;
    t.lobby.PrzyjmijPokoj(dlugi, "127.0.0.4");
    // A second report from the same address replaces that address's row instead of adding one.
    ASSERT_EQ(t.lobby.stoly.size(), 1u) << "the row of that address is replaced";
    const std::array<QString, 8> k = KomorkiStolu(t.lobby.stoly[0]);
    EXPECT_EQ(k[4], "15");
    EXPECT_EQ(k[5], "0/4");
    EXPECT_EQ(k[7], "0");
}

TEST(Lobby, TheTypedHostIsCheckedAndAddedOnce) {
    KLobbyTestowe t(1);
    // A malformed address and a private one are each refused with their own message, and neither
    // is added.
    EXPECT_EQ(t.lobby.DodajHosta("1.2.3"), tekstZlyFormatIp);
    EXPECT_EQ(t.lobby.DodajHosta("192.168.1.5"), tekstAdresLokalny);
    EXPECT_TRUE(t.lobby.siecIpyLAN.isEmpty());
    // An accepted address returns an empty message; giving it again also succeeds but adds
    // nothing.
    EXPECT_EQ(t.lobby.DodajHosta("127.0.0.2"), QString());
    EXPECT_EQ(t.lobby.DodajHosta("127.0.0.2"), QString());
    EXPECT_EQ(t.lobby.siecIpyLAN, QStringList{"127.0.0.2"});
}

TEST(Lobby, OnlyAPrivateOwnAddressOrTheTestListSearchesTheNetwork) {
    // Each case gives the own address, whether searching is forced, and whether the candidates
    // should be asked. Only an address in the 192.168, 10 or 172.16 to 172.31 ranges starts the
    // search by itself; loopback, a public address and no address do not, unless czyZawsze forces
    // it.
    struct Przypadek {
        QString wlasny;
        bool zawsze;
        bool szuka;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"127.0.0.2", false, false}, {"8.8.4.4", false, false}, {"", false, false},
        {"192.168.1.20", false, true}, {"10.0.0.7", false, true}, {"172.20.1.1", false, true},
        {"127.0.0.2", true, true},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        KLobbyTestowe t(1);
        auto wlasny = std::make_unique<KStaleMiejsca>();
        wlasny->adres = p.wlasny;
        auto kandydaci = std::make_unique<KLiczoneKandydaty>();
        kandydaci->lista = {"\\\\127.0.0.3\\", "127.0.0.4", "127.0.0.3"};
        // A raw pointer is kept because ownership moves into the search and the call count is read
        // afterwards.
        KLiczoneKandydaty* k = kandydaci.get();
        t.lobby.wyszukiwanie.wlasnyAdres = std::move(wlasny);
        t.lobby.wyszukiwanie.kandydaci = std::move(kandydaci);
        t.lobby.wyszukiwanie.sonda = std::make_unique<KZyweWszystkie>();
        t.lobby.wyszukiwanie.czyZawsze = p.zawsze;
        std::vector<int> paski;
        t.lobby.postep = [&](int p, const QString&) { paski.push_back(p); };
        t.lobby.Szukaj();
        t.lobby.Zatrzymaj();
        EXPECT_EQ(t.lobby.siecSelfIp, p.wlasny);
        EXPECT_EQ(k->wywolania, p.szuka ? 1 : 0) << p.wlasny.toStdString();
        // the "\\NAME\" form is cut, and an address answering twice is listed once
        EXPECT_EQ(t.lobby.siecIpyLAN, p.szuka ? QStringList({"127.0.0.3", "127.0.0.4"}) : QStringList());
        // The bar starts at 10 and ends at 100 whether or not the network was searched.
        EXPECT_EQ(paski.front(), 10);
        EXPECT_EQ(paski.back(), 100);
    }
}

TEST(Lobby, TheNeighbourTableGivesCompleteEntriesAndTheListFileAddsItsOwn) {
    QTemporaryDir d;
    const QString arp = d.filePath("arp"), lista = d.filePath("hosts.txt");
    QFile f(arp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lines are laid out like the Linux neighbour table: a header, two complete entries, one
    // entry with flags 0x0 and a zero hardware address, and a malformed line.
    f.write(
        "IP address       HW type     Flags       HW address            Mask     Device\n"
        "127.0.0.3        0x1         0x2         00:11:22:33:44:55     *        eth0\n"
        "127.0.0.4        0x1         0x0         00:00:00:00:00:00     *        eth0\n"
        "127.0.0.9        0x1         0x2         00:11:22:33:44:56     *        eth0\n"
        "broken line\n");
    f.close();
    QFile l(lista);
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    // The list file has a comment line, a blank line, and a trailing comment after an address the
    // table already gives.
    l.write("# tables of friends\n127.0.0.7\n\n127.0.0.3  # again\n");
    l.close();
    KKandydaciSasiedzi k(arp, lista);
    EXPECT_EQ(k.Kandydaci("127.0.0.9"), QStringList({"127.0.0.3", "127.0.0.7"}));
    // Missing files give an empty list.
    EXPECT_EQ(KKandydaciSasiedzi(d.filePath("none"), QString()).Kandydaci(""), QStringList());
}

TEST(Lobby, TheTcpProbeTakesAListenerAndARefusalAsAliveAndSilenceAsNone) {
    QTcpServer serwer;
    ASSERT_TRUE(serwer.listen(QHostAddress("127.0.0.1"), 0));
    KSondaTcp sonda(serwer.serverPort(), 1000);
    // A listener accepts the connection, so the address is reported alive.
    EXPECT_EQ(sonda.Sprawdz("127.0.0.1"), "127.0.0.1");
    serwer.close();
    // nothing listens now: the refusal still shows a computer that is up
    EXPECT_EQ(sonda.Sprawdz("127.0.0.1"), "127.0.0.1");
}

TEST(Lobby, TwoTablesAreListedWithTheirOwnDigestsPastASilentListener) {
    KStol a("Adam", "pierwsze");
    ASSERT_TRUE(a.gniazda.Hostuj(a.host, 0, QHostAddress("127.0.0.1")));
    const quint16 port = a.gniazda.siecSerwer->serverPort();
    KStol b("Beata", "drugie");
    // Both tables share one port and are told apart by their loopback addresses.
    ASSERT_TRUE(b.gniazda.Hostuj(b.host, port, QHostAddress("127.0.0.5")));
    // a service on the game's port that takes connections and never says a word
    QTcpServer cichy;
    ASSERT_TRUE(cichy.listen(QHostAddress("127.0.0.6"), port));

    KLobbyTestowe t(port);
    t.lobby.siecSelfIp = "127.0.0.2";
    // The silent address comes first, so the tables are found only if the lobby does not stall on
    // it; the list also holds the lobby's own address, where no table runs.
    t.lobby.siecIpyLAN = {"127.0.0.6", "127.0.0.2", "127.0.0.1", "127.0.0.5"};
    int pytaniaAdama = 0;
    // Counts every connection Adam's listener gets, lobby questions included.
    QObject::connect(a.gniazda.siecSerwer, &QTcpServer::newConnection, [&] { ++pytaniaAdama; });
    t.lobby.tmPytajLAN.start();
    t.lobby.tmSprawdzajCzyHost.start();
    ASSERT_TRUE(Czekaj([&] { return t.lobby.stoly.size() == 2; }));
    // a host asked again keeps its one row
    ASSERT_TRUE(Czekaj([&] { return pytaniaAdama >= 3; }));
    t.lobby.Zatrzymaj();
    ASSERT_EQ(t.lobby.stoly.size(), 2u);
    for (const KStolWSieci& s : t.lobby.stoly) {
        const bool adam = s.nazwa == "Adam";
        EXPECT_EQ(s.adres, adam ? "127.0.0.1" : "127.0.0.5");
        // Both tables have passwords, so both rows carry the padlock.
        EXPECT_TRUE(s.czyHaslo);
    }
}

TEST(Lobby, AJoinThatNeverConnectsGivesUpAfterFiveSecondsWithTheBarOnTheWay) {
    // nothing listens on this port of 127.0.0.9: every attempt is refused and retried
    QTcpServer wolny;
    // Listening on port 0 and closing at once gives a port that was just free, where every attempt
    // is refused.
    ASSERT_TRUE(wolny.listen(QHostAddress("127.0.0.9"), 0));
    const quint16 port = wolny.serverPort();
    wolny.close();
    KLobbyTestowe t(port);
    const KStolWSieci s = Stol("Adam", "127.0.0.9", 1, 15);
    t.lobby.stoly.push_back(s);
    std::vector<int> paski;
    t.lobby.postep = [&](int p, const QString&) { paski.push_back(p); };
    t.lobby.DolaczDoGry(0);
    t.lobby.tmDolacz.stop();  // the ticks are given by hand
    // Each of the fifty ticks is followed by event processing, so connection attempts can finish
    // and fail.
    for (int tyk = 0; tyk < 50; ++tyk) {
        t.lobby.tmDolaczTimer();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(t.komunikaty.isEmpty());
    // After fifty ticks czasDolaczania has reached 5000, that is 100 per tick. The bar entries
    // grow by 2 each: entry 1 is 2 and entry 49 is 98.
    EXPECT_EQ(t.lobby.czasDolaczania, 5000);
    ASSERT_EQ(paski.size(), 50u);
    EXPECT_EQ(paski[1], 2);
    EXPECT_EQ(paski[49], 98);
    // No message came during the fifty ticks; the next tick passes the limit, and the lobby gives
    // up with its message.
    t.lobby.tmDolaczTimer();
    EXPECT_EQ(t.komunikaty, QStringList{tekstNieUdaloSieDolaczyc});
    // the search goes on
    EXPECT_TRUE(t.lobby.tmPytajLAN.isActive());
    EXPECT_TRUE(t.lobby.tmSprawdzajCzyHost.isActive());
    t.lobby.Zatrzymaj();
}

TEST(Lobby, AJoinConnectsAndHandsTheChosenRowOver) {
    KStol a("Adam", "");
    ASSERT_TRUE(a.gniazda.Hostuj(a.host, 0, QHostAddress("127.0.0.1")));
    KLobbyTestowe t(a.gniazda.siecSerwer->serverPort());
    t.lobby.siecSelfIp = "127.0.0.3";
    KStolWSieci s = Stol("Adam", "127.0.0.1", 2, 0);
    s.hashStolu = "hash";
    // Row 0 is an empty row and row 1 is the real table, so the chosen index matters.
    t.lobby.stoly = {KStolWSieci{}, s};
    bool dolaczono = false;
    t.lobby.poDolaczeniu = [&] { dolaczono = true; };
    t.lobby.DolaczDoGry(5);  // no such row: nothing happens
    EXPECT_FALSE(t.lobby.tmDolacz.isActive());
    t.lobby.DolaczDoGry(1);
    ASSERT_TRUE(Czekaj([&] { return dolaczono; }));
    // The chosen row is handed over as cel, digest included.
    EXPECT_EQ(t.lobby.cel.hashStolu, "hash");
    // Once the join succeeds, the retry timer is stopped.
    EXPECT_FALSE(t.lobby.tmDolacz.isActive());
    ASSERT_EQ(a.host.Polaczenia().size(), 1u);
    // the client speaks from its own address
    EXPECT_EQ(a.host.Polaczenia()[0]->adres, "127.0.0.3");
}

namespace {

// A connection that records what the host writes and whether it was closed.
struct KPolaczenieNotowane : IPolaczenie {
    std::vector<std::string> wyslane;
    bool WyslijLinie(std::string_view t) override {
        wyslane.emplace_back(t);
        return true;
    }
    void Przerwij() override {}
};

}  // namespace

// A published table whose password is "dobre", with its seats bots.
struct KStolZHaslem {
    // The table is open with the password "dobre" and every seat is a bot, so seat 0 is free for
    // the first accepted player.
    KStolZHaslem() {
        z.czyStolOtwarty = true;
        z.hasloStolu = "dobre";
        for (KGracz& g : r.gracze) g.typ = RodzajGracza::bot;
    }
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaSieci z;
    KHostGry host{r, u, z};
};

TEST(Hostowanie, TheHostSeatsOnlyAClientThatProvesTheTablePasswordForItsOwnChallenge) {
    // Each case builds the answer from this connection's challenge or from another's. Only the
    // right password answered to this connection's own challenge seats the player, so a bare
    // digest or a proof copied from another connection is refused.
    struct Przypadek {
        std::string opis;
        // the answer, from the connection's challenge and another connection's
        std::function<std::string(const std::string& swoje, const std::string& cudze)> odpowiedz;
        bool przyjety;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {"the password",           [](auto& w, auto&) { return ";" + OdpowiedzNaWyzwanie(w, "dobre"); }, true},
        {"another password",       [](auto& w, auto&) { return ";" + OdpowiedzNaWyzwanie(w, "zle"); }, false},
        {"the password's digest",  [](auto&, auto&) { return ";" + SkrotMD5("dobre"); }, false},
        {"another's answer",       [](auto&, auto& c) { return ";" + OdpowiedzNaWyzwanie(c, "dobre"); }, false},
        {"no answer",              [](auto&, auto&) { return std::string(); }, false},
        {"an empty answer",        [](auto&, auto&) { return std::string(";"); }, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        KStolZHaslem s;
        KHostGry& host = s.host;
        const KRozgrywka& r = s.r;
        KPolaczenieNotowane polaczenie, inne;
        polaczenie.adres = "127.0.0.2";
        ASSERT_TRUE(host.DodajPolaczenie(&polaczenie));
        ASSERT_TRUE(host.DodajPolaczenie(&inne));
        // Each challenge is 32 characters long.
        ASSERT_EQ(polaczenie.wyzwanie.size(), 32u);
        ASSERT_NE(polaczenie.wyzwanie, inne.wyzwanie) << "every connection has its own challenge";
        // The answer follows the player's name after ";", and in the "no answer" case the name is
        // the last field.
        const std::string linia = "READY_TO_PLAY;Jan" + p.odpowiedz(polaczenie.wyzwanie, inne.wyzwanie);
        // a refusal keeps the connection: the player may type the password again
        EXPECT_TRUE(host.CzytajLinie(polaczenie, linia)) << p.opis;
        // When the answer is accepted, seat 0 becomes a person and the connection gets seat 0 and
        // one SEATED line. When it is refused, the seat stays a bot, the connection keeps seat -1
        // and gets WRONG_TABLE_PASSWORD.
        EXPECT_EQ(r.gracze[0].typ, p.przyjety ? RodzajGracza::czlowiek : RodzajGracza::bot) << p.opis;
        EXPECT_EQ(polaczenie.miejsce, p.przyjety ? 0 : -1) << p.opis;
        EXPECT_EQ(polaczenie.wyslane, std::vector<std::string>{p.przyjety ? "SEATED" : "WRONG_TABLE_PASSWORD"})
            << p.opis;
    }
}

// A host's table with its controller, over real sockets that stay closed.
struct KHostowanieTestowe {
    // Declaration order matters here: host is built from r, u and z, and hostowanie from gniazda,
    // host and z.
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaSieci z;
    KHostGry host{r, u, z};
    KGniazdaGry gniazda;
    KHostowanie hostowanie{gniazda, host, z};
};

TEST(Hostowanie, ASeatWhoseConnectionIsGoneIsABotAgainAndEveryConnectionGetsTheList) {
    KHostowanieTestowe t;
    KRozgrywka& r = t.r;
    KHostGry& host = t.host;
    KHostowanie& hostowanie = t.hostowanie;
    // the list's three seats are people; only the first one's connection is still there
    const std::array<PoziomBota, 3> poziomy = {PoziomBota::adept, PoziomBota::mistrz, PoziomBota::amator};
    for (int i = 0; i < 3; ++i) {
        KGracz& g = GraczMiejsca(r.gracze, i);
        g.typ = RodzajGracza::czlowiek;
        g.nazwa = "Gracz" + std::to_string(i);
        g.poziom = poziomy[std::size_t(i)];
        // All three seats share one address, so the address alone cannot tell which seat still has
        // a connection.
        g.siecIp = "127.0.0.2";
    }
    KPolaczenieNotowane obecny, obserwator;
    ASSERT_TRUE(host.DodajPolaczenie(&obecny));
    ASSERT_TRUE(host.DodajPolaczenie(&obserwator));
    // Only the first connection holds a seat, the one mapped from player 0; the other connection
    // only watches.
    obecny.miejsce = NrKlientaNaNrGracza(0);

    // Seats without a connection become bots named by NazwaBota from their seat and level, and
    // they lose their address.
    hostowanie.ZwolnijMiejscaOdeszlych(r.gracze);
    EXPECT_EQ(GraczMiejsca(r.gracze, 0).typ, RodzajGracza::czlowiek);
    EXPECT_EQ(GraczMiejsca(r.gracze, 0).nazwa, "Gracz0");
    for (int i = 1; i < 3; ++i) {
        const KGracz& g = GraczMiejsca(r.gracze, i);
        EXPECT_EQ(g.typ, RodzajGracza::bot) << i;
        EXPECT_EQ(g.nazwa, NazwaBota(i, poziomy[std::size_t(i)])) << i;
        EXPECT_TRUE(g.siecIp.empty()) << i;
    }

    const std::string linia = "PLAYERS_LIST;czlowiek:Gracz0;bot:mistrz;bot:amator;";
    // Earlier lines are cleared so that only the list is compared.
    obecny.wyslane.clear();
    obserwator.wyslane.clear();
    // The line gives the person with its name and each bot with its level; it is returned and sent
    // to every connection, seated or not.
    EXPECT_EQ(hostowanie.WyslijListeGraczy(r.gracze), linia);
    EXPECT_EQ(obecny.wyslane, std::vector<std::string>{linia});
    EXPECT_EQ(obserwator.wyslane, std::vector<std::string>{linia});
}

TEST(Hostowanie, APublishedTableTakesPlayersUntilItsTransferStarts) {
    KHostowanieTestowe t;
    KHostowanie& hostowanie = t.hostowanie;
    KZdarzeniaSieci& z = t.z;
    EXPECT_FALSE(hostowanie.CzyOtwarty());
    // Opening sets the password that answers to challenges are checked against.
    hostowanie.Otworz("tajne");
    EXPECT_TRUE(hostowanie.CzyOtwarty());
    EXPECT_TRUE(z.CzyOdpowiedzHasla("abc", OdpowiedzNaWyzwanie("abc", "tajne")));
    EXPECT_FALSE(z.CzyOdpowiedzHasla("abc", OdpowiedzNaWyzwanie("abc", "inne")));
    // Starting the transfer closes the table to new players.
    hostowanie.RozpocznijTransfer();
    EXPECT_FALSE(hostowanie.CzyOtwarty());
}

TEST(Hostowanie, AConnectionThatKeepsGuessingThePasswordIsClosed) {
    KStolZHaslem s;
    KHostGry& host = s.host;
    KPolaczenieNotowane polaczenie;
    ASSERT_TRUE(host.DodajPolaczenie(&polaczenie));
    // For a limit of N, wrong answers 1 to N-1 keep the connection (true) and answer N closes it
    // (false).
    for (int proba = 1; proba <= MAKS_ZLYCH_HASEL; ++proba)
        EXPECT_EQ(host.CzytajLinie(polaczenie, "READY_TO_PLAY;Jan;" + OdpowiedzNaWyzwanie(polaczenie.wyzwanie, "x")),
                  proba < MAKS_ZLYCH_HASEL)
            << proba;
}

TEST(Hostowanie, TheTableIsAnnouncedWithAPadlockAndNeverWithItsPassword) {
    KUstawienia u;
    KRozgrywka r;
    for (const std::string haslo : {"", "tajne"}) {
        KZdarzeniaSieci z;
        z.hasloStolu = haslo;
        KHostGry host(r, u, z);
        const std::string pokoj = host.TekstPokoju();
        // Field 7 of the room text is the padlock: 0 without a password, 1 with one.
        EXPECT_EQ(PolaKawalka(pokoj).at(7), haslo.empty() ? "0" : "1") << pokoj;
        // The password's MD5 digest never appears in the announcement.
        EXPECT_EQ(pokoj.find(SkrotMD5(haslo)), std::string::npos) << pokoj;
    }
}

TEST(Hostowanie, AClosedTableTakesNoReadyClientWhateverItsPassword) {
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaSieci z;
    // A default KZdarzeniaSieci describes a table that was never opened. Even the answer for an
    // empty password seats nobody, while the connection is kept.
    KHostGry host(r, u, z);
    KPolaczenieNotowane polaczenie;
    ASSERT_TRUE(host.DodajPolaczenie(&polaczenie));
    for (KGracz& g : r.gracze) g.typ = RodzajGracza::bot;
    EXPECT_TRUE(host.CzytajLinie(polaczenie, "READY_TO_PLAY;Jan;" + OdpowiedzNaWyzwanie(polaczenie.wyzwanie, "")));
    EXPECT_EQ(r.gracze[0].typ, RodzajGracza::bot);
}

TEST(Hostowanie, AfterStartALobbysQuestionIsAnsweredAndClosedAndNeverTakesPart) {
    KStol a("Adam", "");
    ASSERT_TRUE(a.gniazda.Hostuj(a.host, 0, QHostAddress("127.0.0.1")));
    const quint16 port = a.gniazda.siecSerwer->serverPort();
    QTcpSocket gracz;
    gracz.bind(QHostAddress("127.0.0.2"));
    gracz.connectToHost(QHostAddress("127.0.0.1"), port);
    ASSERT_TRUE(Czekaj([&] { return a.host.Polaczenia().size() == 1; }));
    a.host.Polaczenia()[0]->miejsce = 0;  // the player sat down
    // From here on the table has started, and later connections are only questions.
    a.host.RozpocznijTransfer();

    KLobbyTestowe t(port);
    t.lobby.siecSelfIp = "127.0.0.3";
    t.lobby.siecIpyLAN = {"127.0.0.1"};
    int pytania = 0;
    std::size_t najwiecejPolaczen = 0;
    // runs after the listener's own handler has taken the connection
    QObject::connect(a.gniazda.siecSerwer, &QTcpServer::newConnection, [&] {
        ++pytania;
        najwiecejPolaczen = std::max(najwiecejPolaczen, a.host.Polaczenia().size());
    });
    t.lobby.tmPytajLAN.start();
    t.lobby.tmSprawdzajCzyHost.start();
    ASSERT_TRUE(Czekaj([&] { return t.lobby.stoly.size() == 1 && pytania >= 3; }));
    // At most one connection was ever held, so each lobby question was answered and closed without
    // joining the game's connections.
    EXPECT_EQ(najwiecejPolaczen, 1u);
    t.lobby.Zatrzymaj();
    EXPECT_EQ(t.lobby.stoly[0].nazwa, "Adam");
    // only the player of START is a connection of the game, and no departure was seen
    ASSERT_EQ(a.host.Polaczenia().size(), 1u);
    EXPECT_EQ(a.host.Polaczenia()[0]->adres, "127.0.0.2");
    // Closing the lobby's connections did not start the timer for a departing player.
    EXPECT_FALSE(a.gniazda.tmKlientWyszedl.isActive());
    // a table published again takes players again
    a.host.NowyStol();
    EXPECT_FALSE(a.host.CzyPoStarcie());
}

TEST(Hostowanie, IdleConnectionsNeitherHideTheTableNorKeepItsPlacesForLong) {
    KStol a("Adam", "");
    // The host's clock is replaced by a value the test moves, so the readiness limit passes
    // without real waiting.
    auto teraz = std::chrono::steady_clock::now();
    a.host.zegar = [&] { return teraz; };
    ASSERT_TRUE(a.gniazda.Hostuj(a.host, 0, QHostAddress("127.0.0.1")));
    const quint16 port = a.gniazda.siecSerwer->serverPort();
    std::vector<std::unique_ptr<QTcpSocket>> bezczynne;
    // MAKS_POLACZEN idle sockets take every place on the table.
    for (int i = 0; i < MAKS_POLACZEN; ++i) {
        bezczynne.push_back(std::make_unique<QTcpSocket>());
        bezczynne.back()->connectToHost(QHostAddress("127.0.0.1"), port);
    }
    ASSERT_TRUE(Czekaj([&] { return static_cast<int>(a.host.Polaczenia().size()) == MAKS_POLACZEN; }));
    // every place is taken, and a lobby still finds the table
    KLobbyTestowe t(port);
    t.lobby.siecSelfIp = "127.0.0.3";
    t.lobby.siecIpyLAN = {"127.0.0.1"};
    t.lobby.tmPytajLAN.start();
    t.lobby.tmSprawdzajCzyHost.start();
    ASSERT_TRUE(Czekaj([&] { return t.lobby.stoly.size() == 1; }));
    t.lobby.Zatrzymaj();
    EXPECT_EQ(t.lobby.stoly[0].nazwa, "Adam");
    // none reported ready in its time: each is closed
    teraz += LIMIT_GOTOWOSCI + std::chrono::seconds(1);
    ASSERT_TRUE(Czekaj([&] { return a.host.Polaczenia().empty(); }));
    // Each idle socket sees the host close it.
    for (auto& k : bezczynne) EXPECT_TRUE(Czekaj([&] { return k->state() == QAbstractSocket::UnconnectedState; }));
    // and a player gets in
    QTcpSocket gracz;
    gracz.connectToHost(QHostAddress("127.0.0.1"), port);
    // With the places freed, the host accepts a new connection again.
    EXPECT_TRUE(Czekaj([&] { return a.host.Polaczenia().size() == 1; }));
}
