// The host's side through its real screens, with a client on loopback in the same process
// that speaks the wire's lines itself:
// the game data sent section by section with the bar's steps, and a client lost in the
// middle of the transfer, after which nobody is left and the game is given up.
#include <gtest/gtest.h>

#include "tests/net/Czekanie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>

#include "net/GniazdaGry.h"
#include "app/Globalne.h"
#include "net/protokol/HasloStolu.h"
#include "app/MenuStartowe.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/siec/EkranLobby.h"
#include "engine/play/OknoRozgrywka.h"
#include "tests/app/program/ProfilTestowy.h"
#include "tests/app/program/Srodowisko.h"

namespace {

// The challenge the host greets a connection with.
QByteArray Wyzwanie(QTcpSocket& k) {
    // Reads whole lines only, trimmed of their line end. A line that starts with the 16-character
    // prefix "TABLE_CHALLENGE;" yields the rest, so "TABLE_CHALLENGE;x7" gives "x7"; every other
    // line is consumed and dropped. The predicate turns true only once a non-empty challenge is
    // held, and the result stays empty if Czekaj gives up.
    QByteArray w;
    Czekaj([&] {
        while (k.canReadLine()) {
            const QByteArray l = k.readLine().trimmed();
            if (l.startsWith("TABLE_CHALLENGE;")) w = l.mid(16);
        }
        return !w.isEmpty();
    });
    return w;
}

// READY_TO_PLAY with the table password proved against the connection's challenge.
QByteArray Gotowy(QTcpSocket& k, const char* haslo) {
    // Reads the challenge first, so it must be called on a connected socket before anything else
    // reads from it. The name field "Kuba" is the one the tests then expect in the host's seat 0.
    return QByteArray("READY_TO_PLAY;Kuba;") +
           QByteArray::fromStdString(OdpowiedzNaWyzwanie(Wyzwanie(k).toStdString(), haslo)) + "\r\n";
}

// A client from 127.0.0.2 connected to the published table.
bool Polacz(QTcpSocket& k) {
    k.bind(QHostAddress("127.0.0.2"));
    // The port is the one KHostTestowy chose with WolnyPort before publishing.
    k.connectToHost(QHostAddress("127.0.0.1"), FOknoGraSieciowa->siecPort);
    // Waits up to 5000 ms; a false result lets the callers' ASSERT end the test.
    return k.waitForConnected(5000);
}

// ... and seated with the right password.
bool Usiadz(QTcpSocket& k) {
    if (!Polacz(k)) return false;
    // The password must match the "tajne" that KHostTestowy typed into the table's password box.
    // Seating is judged by the setup screen's czyStartEnable turning true.
    k.write(Gotowy(k, "tajne"));
    return Czekaj([&] { return FOknoUstawieniaGry->czyStartEnable; });
}

quint16 WolnyPort() {
    // Listening on port 0 lets the system pick a free port. s is destroyed on return, which
    // releases the port for the host's own server.
    QTcpServer s;
    s.listen(QHostAddress("127.0.0.1"), 0);
    return s.serverPort();
}

// The host's table published from the lobby on a free loopback port.
struct KHostTestowy {
    // Members are built before this body in declaration order, so the main window and the replaced
    // dialogs already exist. The replacement records each message text in komunikaty and answers
    // 0. The environment is set before network mode opens, and the port is set before the host and
    // publishing clicks, after which the server is expected to listen there.
    KHostTestowy()
        : dialogi([this](int, const QString& t, QWidget*) {
              komunikaty << t;
              return 0;
          }) {
        qputenv("QUORVANE_WLASNE_IP", "127.0.0.1");
        qputenv("QUORVANE_ADRES_NASLUCHU", "127.0.0.1");
        qputenv("QUORVANE_TYLKO_LOOPBACK", "1");
        WybierzProfil("Hania");
        FOknoStartowe->show();
        FOknoStartowe->FormShow();
        FOknoStartowe->Uruchom(pmSieciowa);
        FOknoGraSieciowa->siecPort = WolnyPort();
        FOknoGraSieciowa->ekran->bHostujClick();
        FOknoUstawieniaGry->edHasloStolu->setText("tajne");
        FOknoUstawieniaGry->pUpublicznijClick();
    }
    // okno takes sesja and a folder under dane, so both are declared above it. Destruction runs in
    // reverse order, dialogi first.
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno{sesja, dane.Folder() / "program"};
    QStringList komunikaty;
    ZastepczeDialogi dialogi;
};

}  // namespace

TEST(Hostowanie, TheGameDataGoesSectionBySectionWithTheBarThenPlayStartsForTheClient) {
    KHostTestowy h;
    ASSERT_TRUE(FOknoGraSieciowa->siecSerwer->isListening());
    // Publishing reports exactly one message through the replaced dialogs.
    EXPECT_EQ(h.komunikaty, QStringList{"Gra została upubliczniona w sieci lokalnej."});
    EXPECT_FALSE(FOknoUstawieniaGry->czyStartEnable);  // nobody yet

    // the client as the wire sees it: it acknowledges each section as it comes
    QTcpSocket klient;
    ASSERT_TRUE(Usiadz(klient));
    // The first client takes seat 0, as a human with the name sent in READY_TO_PLAY.
    EXPECT_EQ(h.okno.rozgrywka.gracze[0].nazwa, "Kuba");
    EXPECT_EQ(h.okno.rozgrywka.gracze[0].typ, RodzajGracza::czlowiek);

    std::vector<int> pasek;
    QObject::connect(h.okno.siecOknoProgress->pbProgress, &QProgressBar::valueChanged, [&](int v) {
        // Only changes are kept, so repeated updates of one value leave a single entry.
        if (pasek.empty() || pasek.back() != v) pasek.push_back(v);
    });
    std::vector<QByteArray> sekcje;
    QByteArray letsPlay;
    QObject::connect(&klient, &QTcpSocket::readyRead, [&] {
        while (klient.canReadLine()) {
            const QByteArray linia = klient.readLine().trimmed();
            if (linia.startsWith("GAME_DATA;")) {
                // The section number is the second field; value(1) gives an empty array instead of
                // failing when the field is missing. The acknowledgement appends it with no
                // separator, e.g. "GOT_DATA_GAME3".
                const QByteArray n = linia.split(';').value(1);
                sekcje.push_back(n);
                klient.write("GOT_DATA_GAME" + n + "\r\n");
            } else if (linia.startsWith("LETS_PLAY")) {
                letsPlay = linia;
                klient.write("IN_GAME;1;*\r\n");
            }
        }
    });
    FOknoUstawieniaGry->bStartClick();
    // The checks need both the LETS_PLAY line and the host's move to the playing stage.
    ASSERT_TRUE(Czekaj([&] { return !letsPlay.isEmpty() && h.okno.ustawienia.menuEtap == EtapMenu::rozgrywka; }));
    EXPECT_EQ(sekcje, (std::vector<QByteArray>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(letsPlay, "LETS_PLAY;1");
    // The nine steps are k*100/8 cut to an integer for sections k = 0 to 8, e.g. 3*100/8 = 37.
    EXPECT_EQ(pasek, (std::vector<int>{0, 12, 25, 37, 50, 62, 75, 87, 100}));
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());
    EXPECT_FALSE(h.okno.panRozgrywkaGL->isHidden());
    // The next two tests skip this call because their host has already stopped listening.
    FOknoGraSieciowa->Zdarzenia().OdlaczGreSieciowa();
}

TEST(Hostowanie, AClientLostDuringTheTransferLeavesNobodyAndTheGameIsGivenUp) {
    KHostTestowy h;
    QTcpSocket klient;
    ASSERT_TRUE(Usiadz(klient));
    FOknoUstawieniaGry->bStartClick();
    // the first section comes and is never acknowledged: the client goes away
    QByteArray odebrane;
    // Received bytes are accumulated because a section line may arrive over several reads.
    ASSERT_TRUE(Czekaj([&] {
        odebrane += klient.readAll();
        return odebrane.contains("GAME_DATA");
    }));
    // abort drops the connection at once, with the first section still unacknowledged.
    klient.abort();
    // The start window coming back marks the host giving up. After it, every timer must be
    // stopped, the server closed and the table hidden.
    ASSERT_TRUE(Czekaj([&] { return !FOknoStartowe->isHidden(); }));
    EXPECT_TRUE(h.komunikaty.contains("Wszyscy gracze opuścili grę. Nie można kontynuować rozgrywki."));
    EXPECT_EQ(h.okno.rozgrywka.stan, StanRozgrywki::koniec);
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_FALSE(FOknoUstawieniaGry->tmWyslijDaneRozgrywki.isActive());
    EXPECT_FALSE(FOknoGraSieciowa->siecSerwer->isListening());
    EXPECT_TRUE(h.okno.panRozgrywkaGL->isHidden());
}

TEST(Hostowanie, AStartThatASilentClientHoldsUpCanBeCancelledAndTheSearchsLineIsGone) {
    KHostTestowy h;
    QTcpSocket klient;
    ASSERT_TRUE(Usiadz(klient));
    TFModalOknoProgress& postep = *h.okno.siecOknoProgress;
    // Text is left on the progress box beforehand; the start of the transfer must clear it.
    postep.UstawTresc("Ustalanie własnego adresu IP");  // left by the lobby's search
    FOknoUstawieniaGry->bStartClick();
    // the section comes and is never acknowledged
    QByteArray odebrane;
    ASSERT_TRUE(Czekaj([&] {
        odebrane += klient.readAll();
        return odebrane.contains("GAME_DATA");
    }));
    EXPECT_TRUE(postep.isVisible());
    EXPECT_EQ(postep.lTresc->text(), "");
    ASSERT_TRUE(postep.pAnuluj->isVisible());
    // The signal is emitted directly, which runs Cancel's handlers without a mouse event.
    emit postep.pAnuluj->clicked();
    EXPECT_TRUE(postep.isHidden());
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_FALSE(FOknoGraSieciowa->siecSerwer->isListening());
    EXPECT_FALSE(FOknoUstawieniaGry->tmWyslijDaneRozgrywki.isActive());
    // The client sees the host's side close its connection.
    EXPECT_TRUE(Czekaj([&] { return klient.state() == QAbstractSocket::UnconnectedState; }));
}

TEST(Hostowanie, AWrongTablePasswordIsRefusedAndThePlayerMayTryAgain) {
    KHostTestowy h;
    QTcpSocket klient;
    ASSERT_TRUE(Polacz(klient));
    // The challenge is kept, so the second attempt answers the same one over the same connection.
    const QByteArray wyzwanie = Wyzwanie(klient);
    klient.write("READY_TO_PLAY;Kuba;" + QByteArray::fromStdString(OdpowiedzNaWyzwanie(wyzwanie.toStdString(), "zle")) +
                 "\r\n");
    QByteArray odebrane;
    ASSERT_TRUE(Czekaj([&] {
        odebrane += klient.readAll();
        return odebrane.contains("WRONG_TABLE_PASSWORD");
    }));
    EXPECT_FALSE(FOknoUstawieniaGry->czyStartEnable);
    klient.write("READY_TO_PLAY;Kuba;" +
                 QByteArray::fromStdString(OdpowiedzNaWyzwanie(wyzwanie.toStdString(), "tajne")) + "\r\n");
    // odebrane still holds the refusal, so this searches for SEATED in all bytes received so far.
    ASSERT_TRUE(Czekaj([&] {
        odebrane += klient.readAll();
        return odebrane.contains("SEATED");
    }));
    EXPECT_TRUE(Czekaj([&] { return FOknoUstawieniaGry->czyStartEnable; }));
    EXPECT_EQ(h.okno.rozgrywka.gracze[0].nazwa, "Kuba");
    FOknoGraSieciowa->Zdarzenia().OdlaczGreSieciowa();
}

TEST(Hostowanie, WhenTheHostGoesNoEarlierBoxStaysOpenUnderItsMessage) {
    KTymczasoweDane dane;
    KSesjaGry sesja;
    TFOknoGlowne okno{sesja, dane.Folder() / "program"};
    WybierzProfil("Kuba");
    // These settings are set by hand to put the window in a client's network game at the table.
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    okno.ustawienia.trybGracza = TrybGracza::klient;
    okno.ustawienia.menuEtap = EtapMenu::rozgrywka;
    // a box about a player who left is still up
    TFModalOknoKomunikat stare(FOknoGlowne);
    stare.Inicjuj(0, "Gracz Ola opuścił grę. Zastąpił go Chen.");
    stare.show();
    QStringList pokazane;
    ZastepczeDialogi dialogi([&](int, const QString& t, QWidget*) {
        pokazane << t;
        return 0;
    });
    FOknoGraSieciowa->Zdarzenia().PokazKomunikat(
        "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana.");
    EXPECT_EQ(pokazane, QStringList{"Połączenie z hostem zostało przerwane i gra nie może być kontynuowana."});
    // The new message goes through the replaced dialogs, and by then the earlier box must be
    // hidden.
    EXPECT_FALSE(stare.isVisible());
}
