// The controller's network follows the settings: nothing in a single game, the host's
// side on a host, the client's on a client.
#include <gtest/gtest.h>

#include "net/protokol/SiecGry.h"
#include "tests/net/protokol/StolTestowy.h"

TEST(SiecGry, TheSettingsChooseTheSide) {
    KRozgrywka r;
    KUstawienia u;
    KZdarzeniaHostaTestowe zh;
    KZdarzeniaKlientaTestowe zk;
    // KSiecGry sees later changes to u, so each change below chooses the side for the calls that
    // follow it.
    KSiecGry siec(r, u, zh, zk);
    KPolaczenieZapisane doKlienta, doHosta;
    siec.host.DodajPolaczenie(&doKlienta);
    siec.klient.UstawPolaczenie(&doHosta);
    std::vector<std::string> dziennik;
    siec.UstawDziennik([&](std::string_view l) { dziennik.emplace_back(l); });
    u.menuEtap = EtapMenu::rozgrywka;

    // In a single game the host's update returns true yet sends nothing, while the client's send
    // returns false.
    u.menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
    EXPECT_TRUE(siec.UaktualnijDaneGryKlientom("ODRZUC_KAMIEN;1;4"));
    EXPECT_FALSE(siec.WyslijDaneZGryHostowi("0;DALEJ;0"));
    EXPECT_TRUE(doKlienta.wyslane.empty());
    EXPECT_TRUE(doHosta.wyslane.empty());

    u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    u.trybGracza = TrybGracza::host;
    // As host, the move goes out as GAME_DATA_UPDATE with "test: 1" added, and the buffer call
    // goes out as EXECUTE_PLAY_BUFFER.
    EXPECT_TRUE(siec.UaktualnijDaneGryKlientom("ODRZUC_KAMIEN;1;4"));
    siec.WykonajBuforKlientom();
    EXPECT_EQ(doKlienta.wyslane,
              (std::vector<std::string>{"GAME_DATA_UPDATE;ODRZUC_KAMIEN;1;4;test: 1*", "EXECUTE_PLAY_BUFFER*"}));

    // As client, the host's update is refused, and the sent line is logged with the prefix
    // "WYSYŁAM: ".
    u.trybGracza = TrybGracza::klient;
    EXPECT_TRUE(siec.WyslijDaneZGryHostowi("0;DALEJ;0"));
    EXPECT_FALSE(siec.UaktualnijDaneGryKlientom("ODRZUC_KAMIEN;1;4"));
    EXPECT_EQ(doHosta.wyslane, std::vector<std::string>{"FROM_PLAY;0;DALEJ;0*"});
    EXPECT_EQ(dziennik.back(), "WYSYŁAM: FROM_PLAY;0;DALEJ;0*");
}
