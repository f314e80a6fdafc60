// The sockets of network play on loopback: lines arrive whole however the bytes are cut,
// a reader's nested event loop neither re-enters nor reorders, and the limits close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "net/GniazdaGry.h"
#include "tests/net/Czekanie.h"
#include "net/PolaczenieTcp.h"
#include "net/protokol/Komunikaty.h"
#include "tests/net/protokol/StolTestowy.h"

namespace {

// A listener on loopback whose first accepted socket is read by a protocol connection.
struct KPara {
    // Port 0 lets the system pick a free port. The protocol connection wraps the accepted socket
    // only once both ends are connected.
    KPara() {
        EXPECT_TRUE(serwer.listen(QHostAddress::LocalHost, 0));
        nadawca.connectToHost(QHostAddress::LocalHost, serwer.serverPort());
        EXPECT_TRUE(Czekaj([&] { return serwer.hasPendingConnections(); }));
        gniazdo = serwer.nextPendingConnection();
        EXPECT_TRUE(Czekaj([&] { return nadawca.state() == QAbstractSocket::ConnectedState; }));
        polaczenie = new KPolaczenieTcp(gniazdo);
    }
    QTcpServer serwer;
    QTcpSocket nadawca;
    QTcpSocket* gniazdo = nullptr;
    KPolaczenieTcp* polaczenie = nullptr;
};

}  // namespace

TEST(Gniazda, ALargeSectionWrittenInPiecesArrivesAsOneLine) {
    KPara p;
    std::vector<std::string> linie;
    bool zamkniete = false;
    // The reader stores each line and accepts it. The close callback records the end.
    p.polaczenie->Uruchom(
        [&](std::string_view l) {
            linie.emplace_back(l);
            return true;
        },
        [&] { zamkniete = true; });
    KRozgrywka r;
    KUstawienia u;
    // With every stone exposed, section 6 grows past 1400 bytes.
    for (auto& k : r.kamienie) k.stan = Stan::odkr;
    const std::string sekcja = TekstDanychGry(r, u, 6);
    ASSERT_GT(sekcja.size(), 1400u);
    const std::string strumien = sekcja + "\r\nGAME_DATA_UPDATE;DALEJ;test: 1*\r\nEXECUTE_PLAY_BUFFER*\r\n";
    // The stream goes out in 97-byte writes, the last one shorter, with events processed between
    // them. The section must still arrive as one line without its CRLF.
    for (std::size_t i = 0; i < strumien.size(); i += 97) {
        p.nadawca.write(strumien.substr(i, 97).c_str(),
                        static_cast<qint64>(std::min<std::size_t>(97, strumien.size() - i)));
        p.nadawca.flush();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Czekaj([&] { return linie.size() == 3; }));
    EXPECT_EQ(linie[0], sekcja);
    EXPECT_EQ(linie[2], "EXECUTE_PLAY_BUFFER*");
    p.nadawca.disconnectFromHost();
    EXPECT_TRUE(Czekaj([&] { return zamkniete; }));
}

TEST(Gniazda, AReadersNestedEventLoopNeitherReentersNorReorders) {
    KPara p;
    std::vector<std::string> linie;
    int glebokosc = 0, najglebiej = 0;
    // Depth counts how many reader calls are active at once.
    p.polaczenie->Uruchom(
        [&](std::string_view l) {
            ++glebokosc;
            najglebiej = std::max(najglebiej, glebokosc);
            linie.emplace_back(l);
            // For the first line, the reader writes two more lines and runs a nested event loop
            // for 200 ms. A maximum depth of 1 shows that they were not delivered inside it.
            if (l == "PIERWSZA") {
                // a modal box: the event loop runs while the next lines arrive
                p.nadawca.write("DRUGA\r\nTRZECIA\r\n");
                p.nadawca.flush();
                QEventLoop petla;
                QTimer::singleShot(200, &petla, &QEventLoop::quit);
                petla.exec();
            }
            --glebokosc;
            return true;
        },
        [] {});
    p.nadawca.write("PIERWSZA\r\n");
    p.nadawca.flush();
    ASSERT_TRUE(Czekaj([&] { return linie.size() == 3; }));
    EXPECT_EQ(linie, (std::vector<std::string>{"PIERWSZA", "DRUGA", "TRZECIA"}));
    EXPECT_EQ(najglebiej, 1);
}

TEST(Gniazda, AnOverlongLineOrAReaderThatRefusesClosesTheConnection) {
    {
        KPara p;
        bool zamkniete = false;
        p.polaczenie->Uruchom([](std::string_view) { return true; }, [&] { zamkniete = true; });
        // A line past MAKS_DLUGOSC_LINII with no line end closes the connection. The sender sees
        // the disconnect.
        const std::string dluga(MAKS_DLUGOSC_LINII + 10, 'x');
        p.nadawca.write(dluga.c_str(), static_cast<qint64>(dluga.size()));
        EXPECT_TRUE(Czekaj([&] { return zamkniete; }));
        EXPECT_TRUE(Czekaj([&] { return p.nadawca.state() == QAbstractSocket::UnconnectedState; }));
    }
    KPara p;
    bool zamkniete = false;
    std::vector<std::string> linie;
    // Returning false for "ZLA" closes the connection, and "POTEM" is never delivered.
    p.polaczenie->Uruchom(
        [&](std::string_view l) {
            linie.emplace_back(l);
            return l != "ZLA";
        },
        [&] { zamkniete = true; });
    p.nadawca.write("DOBRA\r\nZLA\r\nPOTEM\r\n");
    EXPECT_TRUE(Czekaj([&] { return zamkniete; }));
    EXPECT_EQ(linie, (std::vector<std::string>{"DOBRA", "ZLA"}));
}

// The socket over MAKS_POLACZEN still gets the greeting and the table, then it is closed. Each
// accepted socket gets its own 32-character challenge after the greeting.
TEST(Gniazda, TheListenerGreetsAndChallengesEveryConnectionAndTellsThoseOverTheLimitTheTableBeforeClosing) {
    KZdarzeniaHostaTestowe zdarzenia;
    KRozgrywka r;
    KUstawienia u;
    KHostGry host(r, u, zdarzenia);
    KGniazdaGry gniazda;
    ASSERT_TRUE(gniazda.Hostuj(host, 0, QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> klienci;
    // The test assumes the socket created last is the one over the limit.
    for (int i = 0; i < MAKS_POLACZEN + 1; ++i) {
        klienci.push_back(std::make_unique<QTcpSocket>());
        klienci.back()->connectToHost(QHostAddress::LocalHost, gniazda.siecSerwer->serverPort());
    }
    ASSERT_TRUE(Czekaj([&] { return static_cast<int>(host.Polaczenia().size()) == MAKS_POLACZEN; }));
    std::set<QByteArray> wyzwania;
    for (auto& k : klienci) {
        ASSERT_TRUE(Czekaj([&] { return k->canReadLine(); }));
        EXPECT_EQ(k->readLine().toStdString(), std::string(komunikat::POWITANIE) + "\r\n");
        ASSERT_TRUE(Czekaj([&] { return k->canReadLine(); }));
        const QByteArray druga = k->readLine().trimmed();
        if (k == klienci.back()) {
            // a lobby asking a full table still finds it
            EXPECT_TRUE(druga.startsWith("UPDATE_ROOM;")) << druga.toStdString();
            continue;
        }
        ASSERT_TRUE(druga.startsWith("TABLE_CHALLENGE;")) << druga.toStdString();
        // 16 is the length of "TABLE_CHALLENGE;", and 32 is the challenge's.
        EXPECT_EQ(druga.size(), 16 + 32);
        wyzwania.insert(druga);
    }
    EXPECT_EQ(static_cast<int>(wyzwania.size()), MAKS_POLACZEN) << "each its own";
    EXPECT_TRUE(Czekaj([&] { return klienci.back()->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(klienci.front()->state(), QAbstractSocket::ConnectedState);
    // a connection's question is answered on it alone, and its going is seen
    klienci[1]->write("ARE_YOU_HOST\r\n");
    ASSERT_TRUE(Czekaj([&] { return klienci[1]->canReadLine(); }));
    EXPECT_TRUE(klienci[1]->readLine().startsWith("UPDATE_ROOM;"));
    // Aborting client 2 drops the host's count by one.
    klienci[2]->abort();
    EXPECT_TRUE(Czekaj([&] { return static_cast<int>(host.Polaczenia().size()) == MAKS_POLACZEN - 1; }));
    EXPECT_FALSE(klienci[0]->canReadLine());
    gniazda.Zamknij();
    EXPECT_TRUE(Czekaj([&] { return host.Polaczenia().empty(); }));
}

TEST(Gniazda, ThePortComesFromTheSettingsFile) {
    const auto plik = std::filesystem::temp_directory_path() /
                      ("quorvane-port-" + std::to_string(QCoreApplication::applicationPid()) + ".ini");
    // Before the file exists, the port is 3500.
    EXPECT_EQ(PortGry(plik), 3500);
    // A non-number, 70000, 0 or a port outside [siec] each give 3500.
    for (const auto& [tekst, port] : std::vector<std::pair<std::string, int>>{{"[siec]\nport=4123\n", 4123},
                                                                              {"[siec]\nport=abc\n", 3500},
                                                                              {"[siec]\nport=70000\n", 3500},
                                                                              {"[siec]\nport=0\n", 3500},
                                                                              {"[inna]\nport=4000\n", 3500}}) {
        // Each row rewrites the file from scratch.
        std::ofstream(plik) << tekst;
        EXPECT_EQ(PortGry(plik), port) << tekst;
    }
    std::filesystem::remove(plik);
}

// Both limits default to 30. An empty file, 0, a non-number and 99999 each give that value.
TEST(Gniazda, ThePeersTimeLimitsComeFromTheSettingsFile) {
    const auto plik = std::filesystem::temp_directory_path() /
                      ("quorvane-limity-" + std::to_string(QCoreApplication::applicationPid()) + ".ini");
    // clang-format off
    const std::vector<std::tuple<std::string, int, int>> tabela = {
        {"", 30, 30},
        {"[siec]\nlimitGotowosci=12\nlimitPotwierdzenia=200\n", 12, 200},
        {"[siec]\nlimitGotowosci=0\nlimitPotwierdzenia=x\n", 30, 30},
        {"[siec]\nlimitGotowosci=99999\n", 30, 30},
    };
    // clang-format on
    for (const auto& [tekst, gotowosci, potwierdzenia] : tabela) {
        std::ofstream(plik) << tekst;
        KZdarzeniaHostaTestowe z;
        KRozgrywka r;
        KUstawienia u;
        KHostGry host(r, u, z);
        UstawLimityGry(host, plik);
        EXPECT_EQ(host.limitGotowosci.count(), gotowosci) << tekst;
        EXPECT_EQ(host.limitPotwierdzenia.count(), potwierdzenia) << tekst;
    }
    std::filesystem::remove(plik);
}
