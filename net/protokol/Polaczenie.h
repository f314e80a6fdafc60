#pragma once
// One connection of the game protocol as the readers and the sends see it: the socket
// layer (or a test) behind it writes and closes, the protocol keeps its seat and state here.
// Peers are told apart by their connection, never by their address, which is kept for the
// log and the lobby's grid only.
#include <chrono>
#include <string>
#include <string_view>

// Where a connection stands in the game-data transfer after START: outside it (no seat),
// waiting to be sent section n, or every section acknowledged.
struct KStanTransferu {
    enum class Etap { poza, czeka, odebrane };
    Etap etap = Etap::poza;
    int sekcja = 0;  // while waiting: the section to send next

    static constexpr KStanTransferu Czeka(int sekcja) { return {Etap::czeka, sekcja}; }
    static constexpr KStanTransferu Odebrane() { return {Etap::odebrane, 0}; }
    bool CzyCzeka() const { return etap == Etap::czeka; }
    bool operator==(const KStanTransferu&) const = default;
};

class IPolaczenie {
public:
    virtual ~IPolaczenie() = default;

    // Writes the text and CR LF after what is pending. False when the connection is not
    // open or the write failed.
    virtual bool WyslijLinie(std::string_view tekst) = 0;
    // Closes the connection at once, dropping what is pending (a peer that broke the
    // protocol); the owner learns of it as of any lost connection.
    virtual void Przerwij() = 0;

    std::string adres;  // the peer's IPv4 address, dotted
    // On the host: the seat the connection holds from its READY_TO_PLAY on, whatever other
    // connections do; -1 while it has none.
    int miejsce = -1;
    // On the host: the client number the connection was given with LETS_PLAY (the one its
    // seat maps to), 0 before.
    int nrKlienta = 0;
    // On the host: the game-data transfer's state and the section sent and not yet
    // acknowledged, -1 for none.
    KStanTransferu stanDanych;
    int sekcjaWToku = -1;
    // On the host: the connection reported IN_GAME since the last START.
    bool czyWGrze = false;
    // On the host: the challenge the table password is proved against, and the wrong
    // answers so far.
    std::string wyzwanie;
    int zleHasla = 0;
    // On the host: the connection answered the current client-number question.
    bool czyOdpowiedzial = false;
    // On the host: the moment by which the peer must have taken its next step (reported
    // ready, acknowledged a section, entered play), else it is closed; max() for none.
    std::chrono::steady_clock::time_point termin = std::chrono::steady_clock::time_point::max();
};
