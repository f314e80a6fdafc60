#pragma once
// One TCP connection of the game protocol over a QTcpSocket: its bytes cut into lines at
// CR LF, the lines queued and handed to the reader one at a time outside the socket's
// signal (a modal box opened by a message then neither loses nor reorders the next ones),
// and its close reported after the lines that came before it.
#include <QObject>
#include <QTcpSocket>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "net/protokol/Polaczenie.h"
#include "net/protokol/Ramki.h"

class KPolaczenieTcp : public QObject, public IPolaczenie {
public:
    explicit KPolaczenieTcp(QTcpSocket* gniazdo);
    // Starts reading. czytnik: the reader of one line, false when the peer broke the
    // protocol (the connection is then aborted); przyZamknieciu: once, after the last line.
    void Uruchom(std::function<bool(std::string_view)> czytnik, std::function<void()> przyZamknieciu);

    bool WyslijLinie(std::string_view tekst) override;
    void Przerwij() override;
    QTcpSocket* Gniazdo() const { return gniazdo_; }

private:
    void Czytaj();
    void Zaplanuj();
    void Rozdziel();

    QTcpSocket* gniazdo_;
    std::function<bool(std::string_view)> czytnik_;
    std::function<void()> przyZamknieciu_;
    KBuforLinii bufor_;
    std::deque<std::string> kolejka_;
    std::size_t bajtyWKolejce_ = 0;
    bool czyZaplanowane_ = false;
    bool czyRozdziela_ = false;
    bool czyZamkniete_ = false;  // no more lines: the close comes after the queue
    bool czyZgloszone_ = false;  // przyZamknieciu ran
};
