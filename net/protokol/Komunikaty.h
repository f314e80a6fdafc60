#pragma once
// The messages of the game protocol: their names, how each is written, and how a reader
// takes one read (one line) apart. Fields are separated by ";", messages of play end in
// "*"; texts are UTF-8 and carry no ";", "*", ":", CR, LF or control characters.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KGracz;

namespace komunikat {
inline constexpr std::string_view ARE_YOU_HOST = "ARE_YOU_HOST";
inline constexpr std::string_view UPDATE_ROOM = "UPDATE_ROOM";
inline constexpr std::string_view PLAYERS_LIST = "PLAYERS_LIST";
inline constexpr std::string_view READY_TO_PLAY = "READY_TO_PLAY";
inline constexpr std::string_view GAME_DATA = "GAME_DATA";
inline constexpr std::string_view GOT_DATA_GAME = "GOT_DATA_GAME";
inline constexpr std::string_view LETS_PLAY = "LETS_PLAY";
inline constexpr std::string_view IN_GAME = "IN_GAME";
inline constexpr std::string_view FROM_PLAY = "FROM_PLAY";
inline constexpr std::string_view GAME_DATA_UPDATE = "GAME_DATA_UPDATE";
inline constexpr std::string_view EXECUTE_PLAY_BUFFER = "EXECUTE_PLAY_BUFFER";
inline constexpr std::string_view GAME_WHATS_YOUR_KLEINT_NUMBER = "GAME_WHATS_YOUR_KLEINT_NUMBER";
inline constexpr std::string_view MY_KLIENT_NUMBER_IS = "MY_KLIENT_NUMBER_IS";
inline constexpr std::string_view GAME_PLAYER_DATE = "GAME_PLAYER_DATE";
// The table password: the host's challenge on every connection, and its verdict on a
// READY_TO_PLAY (seated, or the answer did not prove the password).
inline constexpr std::string_view TABLE_CHALLENGE = "TABLE_CHALLENGE";
inline constexpr std::string_view SEATED = "SEATED";
inline constexpr std::string_view WRONG_TABLE_PASSWORD = "WRONG_TABLE_PASSWORD";
// The listener's greeting of every accepted connection; no message, ignored by readers.
inline constexpr std::string_view POWITANIE = "Welcome to OverByte ICS TcpSrv";
}  // namespace komunikat

// The play commands of FROM_PLAY and GAME_DATA_UPDATE.
namespace polecenie {
inline constexpr std::string_view DALEJ = "DALEJ";
inline constexpr std::string_view LICYTUJ_UKLAD = "LICYTUJ_UKLAD";
inline constexpr std::string_view POKAZ_SELF_KONG = "POKAZ_SELF_KONG";
inline constexpr std::string_view ULEPSZ_PUNGA = "ULEPSZ_PUNGA";
inline constexpr std::string_view ZGLOS_UKLAD = "ZGLOS_UKLAD";
inline constexpr std::string_view ODRZUC_KAMIEN = "ODRZUC_KAMIEN";
inline constexpr std::string_view ZGLOS_RIICHI = "ZGLOS_RIICHI";
}  // namespace polecenie

// One read taken apart: its pieces at "*" (empty ones kept, a trailing "*" gives an empty
// last piece), each stripped of CR and LF at its ends.
std::vector<std::string> KawalkiOdczytu(std::string_view odczyt);
// A piece's fields at ";": the piece is trimmed, empty fields are kept.
std::vector<std::string> PolaKawalka(std::string_view kawalek);

// A whole decimal number (optional "-") of a message, or false.
bool CzytajLiczbeKomunikatu(std::string_view tekst, int& wartosc);

// What a host announces of its table in UPDATE_ROOM.
struct KPokoj {
    std::string nazwa;
    std::string reguly;  // setTypMahjonga
    int ilePartii = 1;
    int czasRuchu = 0;      // seconds, 0 for no limit
    int ileLudzi = 0;       // seats of kind "czlowiek", sent as "n/4"
    int rodzaj = 0;         // 0 social, 1 ranked
    bool czyHaslo = false;  // the table has a password
    std::string hashStolu;  // empty on a local network

    bool operator==(const KPokoj&) const = default;
};

// The table an UPDATE_ROOM announces, or nothing when a value is out of range: a name (as
// OczyscNazwe makes it) that is not empty, a known rule set, hands 1..4, a move time of
// 0..3600 seconds, people "n/4" with n 0..4, kind 0 or 1. The password flag is "1" (anything
// else, such as an old host's digest, is none); the table hash is field 8, "" when missing.
std::optional<KPokoj> CzytajPokoj(const std::vector<std::string>& pola);

// The texts as sent, without CR LF (the sends add the "*" of play messages where the
// operation says so).
std::string TekstUpdateRoom(const KPokoj& pokoj);
// A PLAYERS_LIST entry: "bot:" level for a bot, else kind ":" name.
std::string WpisListyGraczy(const KGracz& gracz);
std::string TekstPlayersList(const std::array<std::string, 3>& wpisy);
// The client's READY_TO_PLAY: its name and its answer to the host's challenge.
std::string TekstReadyToPlay(std::string_view nazwa, std::string_view odpowiedz);
std::string TekstWyzwania(std::string_view wyzwanie);
std::string TekstGotDataGame(int sekcja);
std::string TekstLetsPlay(int nrKlienta);
// "IN_GAME;" n ";", sent through WyslijDaneHostowi, which adds the "*".
std::string TekstInGame(int nrKlienta);
// The host's "IN_GAME;*", sent through UaktualnijDaneKlientom, which adds a second "*".
inline constexpr std::string_view tekstInGameHosta = "IN_GAME;*";
// A move of the client nrKlienta for WyslijDaneZGryHostowi: n-1 ";" command ";" seat
// [";" argument].
std::string LiniaRuchuKlienta(int nrKlienta, std::string_view polecenie, int gracz, std::string_view argument = {});
std::string TekstMyKlientNumberIs(int nrKlienta);
std::string TekstGamePlayerDate(int gracz, const KGracz& nowy, std::string_view staraNazwa);

// A name that came from a peer, made fit to be carried and shown: no ";", "*", ":", control
// or bidirectional control characters, spaces trimmed, at most 32 characters (UTF-8 kept
// whole).
std::string OczyscNazwe(std::string_view nazwa);
