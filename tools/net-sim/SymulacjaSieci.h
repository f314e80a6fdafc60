#pragma once
// The lockstep harness: one host and up to three clients in this process, each with its own
// game record, settings and turn controller, joined by real TCP connections on loopback and
// the game protocol. The host plays its bots and the time-outs; the clients' people, when
// there are any, move by a fixed script that needs no randomness; clocks are virtual (a
// bot's delay passes at once, the move clock ticks only while the host waits for a time-out).
// After every run of a client's command buffer its table is compared with the host's as it
// was when it sent the run, and at every hand's end all are compared once more.
// Needs a running QCoreApplication (the sockets' events).
#include <QHostAddress>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

struct KOpcjeSieci {
    TypMahjonga reguly = TypMahjonga::chinski;
    PoziomBota poziomBotow = PoziomBota::adept;
    int partie = 1;  // hands, each a network game of one hand
    std::uint32_t ziarno = 1;
    int klienci = 3;     // 0..3
    bool ludzie = true;  // the clients' people play their seats (else bots play them for them)
    int czasRuchu = 0;   // the move time; above 0 some people let it run out
    quint16 port = 0;    // 0: any free port
    // The client (0-based) whose connection drops after that many of its buffer runs in
    // the first hand; -1 for none.
    int wypadaKlient = -1;
    int wypadaPoWykonaniach = 3;
    // The client (0-based) whose connection drops in the first hand once it is seated,
    // before START; -1 for none.
    int odchodziPrzedStartem = -1;
    // The client (0-based) whose connection drops in the first hand right after the host
    // sent it LETS_PLAY, while the others are still being served; -1 for none.
    int wypadaPoLetsPlay = -1;
    // Compare the tables (off: time the protocol alone).
    bool porownuj = true;
    // Each client on a thread of its own with its own event loop (else all on this one).
    bool watki = false;
};

struct KWynikSieci {
    int partie = 0;                        // hands played to their end
    int porownania = 0;                    // tables compared after a buffer run or a hand's end
    std::string blad;                      // the first difference or failure; empty when none
    double sekundy = 0;                    // wall time of the hands
    double sekundyTransferu = 0;           // of that, the game data transfers
    std::vector<double> opoznienia;        // EXECUTE_PLAY_BUFFER sent -> run on the last client, in µs
    std::vector<double> opoznieniaRuchow;  // a move sent -> run on the last client, in µs
    int ruchyLudzi = 0;                    // moves the people sent
    int czasyMinely = 0;                   // moves the host made for people out of time
    int wypadli = 0;                       // clients replaced by a bot mid-hand
};

KWynikSieci GrajSiec(const KOpcjeSieci& opcje);

// The parts of a record that lockstep keeps equal, as text (the game data's sections
// without the game clock, the dead tiles, the drawn tile, the seats' declared hands and
// riichi), for comparing two tables.
std::string ObrazStolu(const KRozgrywka& r, const KUstawienia& u);
