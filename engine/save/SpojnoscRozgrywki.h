#pragma once
// Whether a game record is a possible game: every rule that ties its fields together, stated
// once. A record from outside (a saved game, the host's game state) is checked whole with
// SprawdzSpojnoscRozgrywki before it replaces the live one; the simulator checks the same
// rules after every move. Each check gives "" when all holds, otherwise the first thing
// found wrong.
//
// The field-by-field ranges (SprawdzRozgrywke in save/Walidacja.h) are not assumed: every
// number is bounded here before it indexes anything.
#include <cstdint>
#include <string>

#include "Rozgrywka.h"

// The whole record: SprawdzPrzebiegRozgrywki, SprawdzKamienieRozgrywki,
// SprawdzRekiRozgrywki, SprawdzOdrzuconyRozgrywki, SprawdzMurRozgrywki and
// SprawdzRodzajeRozgrywki, in that order.
std::string SprawdzSpojnoscRozgrywki(const KRozgrywka& gra);

// The active seat is a seat, there are at most three bids, the turn state is one of the six.
std::string SprawdzPrzebiegRozgrywki(const KRozgrywka& gra);

// Every one of the 144 tiles is exactly where its state says: the wall, one hand (of the
// seat the tile names), one bonus slot, the dead list (no gap in it), or the discard; no
// bonus tile is concealed and no plain tile lies in a bonus slot.
std::string SprawdzKamienieRozgrywki(const KRozgrywka& gra);

// Every hand holds 13 tiles and one more per kong; the seat to discard one more again, and
// after a win the winner may too.
std::string SprawdzRekiRozgrywki(const KRozgrywka& gra);

// The discard, its discarder and the last drawn tile fit the turn state. While bids are
// made the discard is a discarded tile of graczOdrzucajacy, and the seat to bid is the one
// after the discarder and the bids so far; while a seat draws or discards there is no
// discard on offer; after a win on a discard that tile is in the winner's hand or still
// on offer. The tile last drawn is none, or one in the active seat's hand.
std::string SprawdzOdrzuconyRozgrywki(const KRozgrywka& gra);

// The tiles still in the wall are exactly the run from the front pointer to the back one
// (less the top of the back stack once its top was taken).
std::string SprawdzMurRozgrywki(const KRozgrywka& gra);

// The set holds four tiles of each playing kind and one of each bonus tile.
std::string SprawdzRodzajeRozgrywki(const KRozgrywka& gra);

// How many tiles a hand must hold depends on the turn state: the seat to discard holds one
// more, and after a win the winner may too.
enum class KFazaRak { odrzucanie, bezDodatkowego, koniec };

constexpr KFazaRak FazaRak(StanRozgrywki stan) {
    if (stan == StanRozgrywki::odrzucanie) return KFazaRak::odrzucanie;
    if (stan == StanRozgrywki::licytacja || stan == StanRozgrywki::dobieranie) return KFazaRak::bezDodatkowego;
    return KFazaRak::koniec;
}

// The numbers of tiles, a kong counted as three, a seat may hold: a bit for each.
constexpr std::uint32_t DozwoloneLiczby(bool aktywny, KFazaRak faza) {
    constexpr std::uint32_t trzynascie = 1u << 13;
    constexpr std::uint32_t czternascie = 1u << 14;
    switch (faza) {
    case KFazaRak::odrzucanie: return aktywny ? czternascie : trzynascie;
    case KFazaRak::bezDodatkowego: return trzynascie;
    case KFazaRak::koniec: break;
    }
    return aktywny ? trzynascie | czternascie : trzynascie;
}

// bez: the tiles held, a kong counted as three
constexpr bool CzyLiczbaDobra(int bez, std::uint32_t dozwolone) {
    return bez >= 0 && bez < 32 && (dozwolone >> bez & 1u) != 0;
}
