#pragma once
// Every message of the game protocol in one table: its name, its kind, which way it goes,
// how many fields it has at least and the one field a reader takes as a number or a short
// text, with its range. A piece that came over a connection is read against the table by
// the side that received it, before anything acts on it; a message another side receives
// is refused here, in one place.
#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class RodzajKomunikatu {
    areYouHost,
    updateRoom,
    playersList,
    readyToPlay,
    gameData,
    gotDataGame,
    letsPlay,
    inGameKlienta,  // a client entered play
    inGameHosta,    // the host starts play
    fromPlay,
    gameDataUpdate,
    executePlayBuffer,
    whatsYourKleintNumber,
    myKlientNumberIs,
    gamePlayerDate,
    tableChallenge,
    seated,
    wrongTablePassword,
};

// The sides a message can reach. The lobby asks over the client's connection, so the
// client's reader hears the lobby's answers too and hands them to the lobby's dispatch.
enum class Strona { host, klient, lobby };

// The field a reader checks before the message is acted on: none, a whole number within
// [min, max], or a text of at most max bytes. Field 0 of a numbered name (GOT_DATA_GAME) is
// the number written right after the name.
struct KPoleKomunikatu {
    enum class Typ { brak, liczba, tekst };
    Typ typ = Typ::brak;
    std::size_t indeks = 0;
    long long min = 0;
    long long max = 0;
};

struct KOpisKomunikatu {
    std::string_view nazwa;
    RodzajKomunikatu rodzaj;
    Strona nadawca;
    Strona odbiorca;
    std::size_t minPol;  // with the name
    bool czyNumerWNazwie = false;
    KPoleKomunikatu pole;
};

const std::vector<KOpisKomunikatu>& TabelaKomunikatow();

enum class WynikOdczytu {
    komunikat,  // known, for this side, its fields sound
    nieznany,   // no message of the protocol (a greeting, another program): ignored
    obcy,       // a message that other sides receive: refused
    bledny,     // too few fields or the checked field out of range: the peer broke the protocol
};

// One piece read against the table. opis is set whenever the name is known to this side
// (also for a malformed one, so a side may first ask whether it takes the kind at all).
struct KKomunikat {
    const KOpisKomunikatu* opis = nullptr;
    std::vector<std::string> pola;  // as split at ";", the name first
    int liczba = 0;                 // the checked number, for a message that has one

    RodzajKomunikatu Rodzaj() const { return opis->rodzaj; }
    // Field i, or "" past the end.
    std::string Pole(std::size_t i) const { return i < pola.size() ? pola[i] : std::string(); }
};

WynikOdczytu CzytajKomunikat(Strona odbiorca, std::vector<std::string> pola, KKomunikat& komunikat);
