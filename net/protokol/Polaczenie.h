#pragma once
// One connection of the game protocol as the readers and the sends see it: the socket
// layer (or a test) behind it writes and closes, the protocol keeps its seat and state here.
// Peers are told apart by their connection, never by their address, which is kept for the
// log and the lobby's grid only.
#include <string>
#include <string_view>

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
    // On the host: the seat the connection plays (after READY_TO_PLAY and the seating),
    // -1 for a watcher.
    int miejsce = -1;
    // On the host: the client number the connection was given with LETS_PLAY (its index
    // then plus one), 0 before.
    int nrKlienta = 0;
    // On the host: the game-data transfer's state ("WAITING_FOR_DATA_GAME"n, "GOT_DATA_GAME")
    // and the section sent and not yet acknowledged, -1 for none.
    std::string stanDanych;
    int sekcjaWToku = -1;
    // On the host: the connection reported IN_GAME since the last START.
    bool czyWGrze = false;
};
