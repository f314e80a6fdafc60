/*
 * Drives the lobby with three timers over the one shared client socket, so only one connection
 * exists at a time. After Szukaj, tmPytajLAN dials the found addresses in turn every 200 ms, while
 * tmSprawdzajCzyHost sends ARE_YOU_HOST on whatever is connected. The hosts' answers come back
 * through PrzyjmijPokoj into stoly. A join stops both timers and runs tmDolacz every 100 ms for up
 * to 5000 ms.
 */
#include "net/lobby/Lobby.h"

#include <QHostAddress>
#include <QTcpSocket>

#include "common/Funkcje.h"
#include "net/GniazdaGry.h"
#include "net/protokol/KlientGry.h"
#include "net/protokol/Komunikaty.h"

KLobby::KLobby(KGniazdaGry& gniazda, KKlientGry& klient, quint16 port, QObject* wlasciciel)
    : QObject(wlasciciel),
      tmPytajLAN(this),
      tmSprawdzajCzyHost(this),
      tmDolacz(this),
      gniazda_(gniazda),
      klient_(klient),
      port_(port) {
    tmPytajLAN.setInterval(200);
    tmSprawdzajCzyHost.setInterval(200);
    tmDolacz.setInterval(100);
    connect(&tmPytajLAN, &QTimer::timeout, this, [this] { tmPytajLANTimer(); });
    connect(&tmSprawdzajCzyHost, &QTimer::timeout, this, [this] { tmSprawdzajCzyHostTimer(); });
    connect(&tmDolacz, &QTimer::timeout, this, [this] { tmDolaczTimer(); });
}

void KLobby::Szukaj() {
    // Any earlier search or join stops first, so no timer touches the socket while the search
    // runs.
    Zatrzymaj();
    const auto krok = [this](int pozycja, const QString& linia) {
        if (postep) postep(pozycja, linia);
    };
    krok(10, QStringLiteral("Ustalanie własnego adresu IP"));
    siecSelfIp = wyszukiwanie.wlasnyAdres ? wyszukiwanie.wlasnyAdres->Adres() : QString();
    // The socket is freed so the first tick finds it unconnected.
    gniazda_.siecKlient->abort();
    siecIpyLAN.clear();
    // The scan runs only with both pieces set and either the environment's list or a private own
    // address. Otherwise the list stays empty until DodajHosta adds to it.
    if (wyszukiwanie.kandydaci && wyszukiwanie.sonda &&
        (wyszukiwanie.czyZawsze || CzyAdresPrywatny(siecSelfIp.toStdString()))) {
        krok(20, QStringLiteral("Wyszukiwanie komputerów aktywnych w sieci lokalnej"));
        siecIpyLAN = wyszukiwanie.Szukaj(siecSelfIp, krok);
        for (const QString& a : siecIpyLAN) Loguj(a);
    }
    krok(100, QString());
    // Rows, cursor and tick count start over, so asking begins at the first address.
    stoly.clear();
    liczIpy = 0;
    tykiPolaczenia_ = 0;
    tmPytajLAN.start();
    tmSprawdzajCzyHost.start();
    if (poZmianieListy) poZmianieListy();
}

void KLobby::tmPytajLANTimer() {
    if (siecIpyLAN.isEmpty()) return;
    QTcpSocket& k = *gniazda_.siecKlient;
    // The next address is taken only when the socket is free: moving on at every tick
    // while a host is still being asked would skip the addresses that fall on those ticks
    // (with two hosts the second would never be asked). An address that took the
    // connection and never answers is given up after a few ticks.
    if (k.state() == QAbstractSocket::ConnectedState) {
        // With a limit of 5, ticks 1 to 5 only wait, and the sixth aborts and moves on, about 1.2
        // s at 200 ms a tick.
        if (++tykiPolaczenia_ <= MAKS_TYKOW_BEZ_ODPOWIEDZI) return;
        k.abort();
    }
    // The cursor wraps, so the asking goes round the list for as long as the timer runs.
    if (liczIpy >= siecIpyLAN.size()) liczIpy = 0;
    const QString adres = siecIpyLAN[liczIpy];
    // The own address is skipped, but the cursor still moves past it.
    if (adres != siecSelfIp) {
        tykiPolaczenia_ = 0;
        Loguj(adres + " checking");
        // In a guarded run a non-loopback address ends the program here.
        if (CzyCelDozwolony(adres)) gniazda_.Dolacz(klient_, QHostAddress(adres), port_, QHostAddress(siecSelfIp));
    }
    ++liczIpy;
}

void KLobby::tmSprawdzajCzyHostTimer() {
    QTcpSocket& k = *gniazda_.siecKlient;
    if (k.state() != QAbstractSocket::ConnectedState) return;
    // Anything written before goes out ahead of the question; it is asked again at every tick
    // while connected.
    k.flush();
    k.write(QByteArray(komunikat::ARE_YOU_HOST.data(), qsizetype(komunikat::ARE_YOU_HOST.size())) + "\r\n");
    Loguj(k.peerAddress().toString() + " connected");
}

void KLobby::PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) {
    if (!pokoj) {
        Loguj(QString::fromStdString(adres) + ": zły opis stołu");
        return;
    }
    const KStolWSieci s = StolZPokoju(*pokoj, QString::fromStdString(adres));
    // An answer resets the count of silent ticks.
    tykiPolaczenia_ = 0;
    for (KStolWSieci& st : stoly)
        if (st.adres == s.adres) {
            st = s;
            if (poZmianieListy) poZmianieListy();
            return;
        }
    stoly.push_back(s);
    if (poZmianieListy) poZmianieListy();
}

QString KLobby::DodajHosta(const QString& tekst) {
    // Checked in order: format, then a private address is refused. A duplicate is accepted
    // silently with "".
    if (!CzyPoprawnyAdresIp(tekst.toStdString())) return tekstZlyFormatIp;
    if (CzyAdresPrywatny(tekst.toStdString())) return tekstAdresLokalny;
    if (!siecIpyLAN.contains(tekst)) siecIpyLAN << tekst;
    return {};
}

void KLobby::DolaczDoGry(int wiersz) {
    if (wiersz < 0 || wiersz >= static_cast<int>(stoly.size())) return;
    // The asking timers stop so they cannot abort or redial the socket during the join.
    tmPytajLAN.stop();
    tmSprawdzajCzyHost.stop();
    cel = stoly[static_cast<std::size_t>(wiersz)];
    if (postepDolaczania) postepDolaczania(true);
    UstawCelDolaczania();
    czasDolaczania = 0;
    tmDolacz.start();
}

void KLobby::UstawCelDolaczania() {
    if (CzyCelDozwolony(cel.adres)) gniazda_.Dolacz(klient_, QHostAddress(cel.adres), port_, QHostAddress(siecSelfIp));
}

void KLobby::tmDolaczTimer() {
    // After 50 ticks of 100 ms the join is given up and the search timers resume.
    if (czasDolaczania >= 5000) {
        tmDolacz.stop();
        gniazda_.siecKlient->abort();
        tmPytajLAN.start();
        tmSprawdzajCzyHost.start();
        if (postepDolaczania) postepDolaczania(false);
        if (komunikat) komunikat(tekstNieUdaloSieDolaczyc);
        return;
    }
    // For example, 2500 ms gives a bar of 50.
    if (postep) postep(czasDolaczania * 100 / 5000, QString());
    const auto stan = gniazda_.siecKlient->state();
    // Both the socket state and the sockets' own check must agree before the join counts as done.
    if (stan == QAbstractSocket::ConnectedState && gniazda_.CzyKlientPolaczony()) {
        Zatrzymaj();
        if (poDolaczeniu) poDolaczeniu();
        if (postepDolaczania) postepDolaczania(false);
        return;
    }
    // The target is dialled again each time the socket drops during the window.
    if (stan == QAbstractSocket::UnconnectedState) UstawCelDolaczania();
    czasDolaczania += 100;
}

void KLobby::Zatrzymaj() {
    tmPytajLAN.stop();
    tmSprawdzajCzyHost.stop();
    tmDolacz.stop();
}
