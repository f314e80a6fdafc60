/*
 * Keeps the protocol's message table, built once on first use, and reads a line already split at
 * ";" against it for the side that received it. The entry is found by name and receiver together,
 * then the field count is checked and after that the one checked field's range or length. The
 * result sorts the piece into a message to act on, a stranger to ignore, a message meant for
 * another side, or a broken one.
 */
#include "net/protokol/TabelaKomunikatow.h"

#include <algorithm>
#include <limits>

#include "engine/Gracz.h"
#include "net/protokol/Komunikaty.h"

namespace {

using R = RodzajKomunikatu;
using S = Strona;
using T = KPoleKomunikatu::Typ;

// Bounds held as long long so sekcjaDanych can accept every int.
constexpr long long minInt = std::numeric_limits<int>::min();
constexpr long long maxInt = std::numeric_limits<int>::max();

// A field of type brak, which CzytajPole accepts whatever the text.
constexpr KPoleKomunikatu brak{};
// The section acknowledged: one digit, as a client writes the sections 0..8 a host sends.
constexpr KPoleKomunikatu sekcjaWNazwie{T::liczba, 0, 0, 9};
// A section's number: any number is taken (one past the sections changes nothing).
constexpr KPoleKomunikatu sekcjaDanych{T::liczba, 1, minInt, maxInt};
// Field 1 in both: a client number 1..3, and a seat from 0 to the last player's index.
constexpr KPoleKomunikatu numerKlienta{T::liczba, 1, 1, 3};
constexpr KPoleKomunikatu miejsceGracza{T::liczba, 1, 0, LICZBA_GRACZY - 1};
// a challenge is 32 hexadecimal digits; anything longer is no challenge of ours
constexpr KPoleKomunikatu wyzwanie{T::tekst, 1, 0, 64};

}  // namespace

const std::vector<KOpisKomunikatu>& TabelaKomunikatow() {
    namespace k = komunikat;
    // IN_GAME appears twice, told apart only by receiver: on the host it is a client's entry into
    // play with 2 fields, on a client the host's start with 1. GOT_DATA_GAME is the only entry
    // whose number follows the name.
    static const std::vector<KOpisKomunikatu> tabela = {
        {k::ARE_YOU_HOST, R::areYouHost, S::lobby, S::host, 1, false, brak},
        {k::UPDATE_ROOM, R::updateRoom, S::host, S::lobby, 1, false, brak},
        {k::READY_TO_PLAY, R::readyToPlay, S::klient, S::host, 2, false, brak},
        {k::GOT_DATA_GAME, R::gotDataGame, S::klient, S::host, 1, true, sekcjaWNazwie},
        {k::IN_GAME, R::inGameKlienta, S::klient, S::host, 2, false, brak},
        {k::MY_KLIENT_NUMBER_IS, R::myKlientNumberIs, S::klient, S::host, 2, false, brak},
        {k::FROM_PLAY, R::fromPlay, S::klient, S::host, 4, false, brak},
        {k::TABLE_CHALLENGE, R::tableChallenge, S::host, S::klient, 2, false, wyzwanie},
        {k::SEATED, R::seated, S::host, S::klient, 1, false, brak},
        {k::WRONG_TABLE_PASSWORD, R::wrongTablePassword, S::host, S::klient, 1, false, brak},
        {k::PLAYERS_LIST, R::playersList, S::host, S::klient, 1, false, brak},
        {k::GAME_DATA, R::gameData, S::host, S::klient, 2, false, sekcjaDanych},
        {k::LETS_PLAY, R::letsPlay, S::host, S::klient, 2, false, numerKlienta},
        {k::IN_GAME, R::inGameHosta, S::host, S::klient, 1, false, brak},
        {k::GAME_DATA_UPDATE, R::gameDataUpdate, S::host, S::klient, 1, false, brak},
        {k::EXECUTE_PLAY_BUFFER, R::executePlayBuffer, S::host, S::klient, 1, false, brak},
        {k::GAME_WHATS_YOUR_KLEINT_NUMBER, R::whatsYourKleintNumber, S::host, S::klient, 1, false, brak},
        {k::GAME_PLAYER_DATE, R::gamePlayerDate, S::host, S::klient, 6, false, miejsceGracza},
    };
    return tabela;
}

namespace {

// A numbered name matches by prefix, so the name followed by "7" finds the GOT_DATA_GAME entry,
// while every other name must be equal.
bool CzyNazwa(const KOpisKomunikatu& o, std::string_view nazwa) {
    return o.czyNumerWNazwie ? nazwa.starts_with(o.nazwa) : nazwa == o.nazwa;
}

// The checked field's value as read, or false when it is missing or out of range.
bool CzytajPole(const KPoleKomunikatu& p, std::string_view tekst, int& liczba) {
    // A text field is checked by length alone and liczba is left as it was. For wyzwanie anything
    // up to 64 bytes passes, empty included.
    if (p.typ == T::tekst) return static_cast<long long>(tekst.size()) <= p.max;
    if (p.typ != T::liczba) return true;
    // A number must read and lie in [min, max], both ends included.
    return CzytajLiczbeKomunikatu(tekst, liczba) && liczba >= p.min && liczba <= p.max;
}

}  // namespace

// pola must hold at least the name, since its first element is read without a check.
WynikOdczytu CzytajKomunikat(Strona odbiorca, std::vector<std::string> pola, KKomunikat& k) {
    // Reset so opis and liczba from a previous message cannot carry over.
    k = KKomunikat{};
    k.pola = std::move(pola);
    const std::string& nazwa = k.pola.front();
    const auto& tabela = TabelaKomunikatow();
    const auto pasuje = [&](const KOpisKomunikatu& o) { return o.odbiorca == odbiorca && CzyNazwa(o, nazwa); };
    const auto it = std::find_if(tabela.begin(), tabela.end(), pasuje);
    if (it == tabela.end()) {
        // A name in the table for another side is obcy: on the host, SEATED, which only a client
        // receives, gives obcy. A name in no entry gives nieznany.
        const bool znany = std::any_of(tabela.begin(), tabela.end(), [&](const auto& o) { return CzyNazwa(o, nazwa); });
        return znany ? WynikOdczytu::obcy : WynikOdczytu::nieznany;
    }
    // Set before the field checks, so a bledny result still tells the kind.
    k.opis = &*it;
    // minPol counts the name, so READY_TO_PLAY needs the name and one more field.
    if (k.pola.size() < it->minPol) return WynikOdczytu::bledny;
    const KPoleKomunikatu& p = it->pole;
    if (it->czyNumerWNazwie) {
        // the number is the one character after the name
        const std::string_view numer = std::string_view(nazwa).substr(it->nazwa.size());
        return numer.size() == 1 && CzytajPole(p, numer, k.liczba) ? WynikOdczytu::komunikat : WynikOdczytu::bledny;
    }
    // With the table's minPol every checked index is present. The empty view covers an entry whose
    // index lies past its minPol.
    const std::string_view pole = p.indeks < k.pola.size() ? std::string_view(k.pola[p.indeks]) : std::string_view();
    return CzytajPole(p, pole, k.liczba) ? WynikOdczytu::komunikat : WynikOdczytu::bledny;
}
