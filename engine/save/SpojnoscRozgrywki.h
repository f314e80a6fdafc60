#pragma once
// Whether a game record is a possible game: every rule that ties its fields together, stated
// once. A record from outside (a saved game, the host's game state) is checked whole with
// SprawdzSpojnoscRozgrywki before it replaces the live one; the simulator checks the same
// rules after every move. Each check gives "" when all holds, otherwise the first thing
// found wrong.
//
// The field-by-field ranges (SprawdzRozgrywke in save/Walidacja.h) are not assumed: every
// number is bounded here before it indexes anything.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Rozgrywka.h"

// The whole record: SprawdzPrzebiegRozgrywki, SprawdzKamienieRozgrywki,
// SprawdzRekiRozgrywki, SprawdzOdrzuconyRozgrywki, SprawdzMurRozgrywki and
// SprawdzRodzajeRozgrywki, in that order.
std::string SprawdzSpojnoscRozgrywki(const KRozgrywka& gra);

// The active seat is a seat, there are at most three bids.
std::string SprawdzPrzebiegRozgrywki(const KRozgrywka& gra);

// Every one of the 144 tiles is exactly where its state says: the wall, one hand (of the
// seat the tile names), one bonus slot, the dead list (no gap in it), or the discard; no
// bonus tile lies in a hand and no plain tile in a bonus slot.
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

// Where a tile lies as the record's lists say: in none of them (the wall, the discard), a
// hand, a seat's bonus slots, or the dead list.
enum class KMiejsceKamienia : unsigned { zadne, reka, premiowe, martwe };

// The states a tile may have in each place, a bit for each Stan value, by place, whether it
// is a bonus tile and whether it is the discard: the wall or the discard when in no list; a
// hand's tiles concealed or exposed, never bonus tiles (those are set aside at once); bonus
// tiles set aside in bonus slots; dead tiles in the dead list. A hand's tile must moreover
// be its seat's.
inline constexpr std::array<std::uint8_t, 16> DOZWOLONE_STANY_KAMIENIA = [] {
    constexpr auto bit = [](Stan s) { return static_cast<std::uint8_t>(1u << static_cast<int>(s)); };
    std::array<std::uint8_t, 16> d{};
    for (int premiowy = 0; premiowy < 2; ++premiowy)
        for (int odrzucony = 0; odrzucony < 2; ++odrzucony) {
            const int i = premiowy * 2 + odrzucony;
            d[0 + i] = bit(Stan::mur) | (odrzucony ? bit(Stan::odrz) : 0);
            d[4 + i] = premiowy ? 0 : bit(Stan::odkr) | bit(Stan::zakr);
            d[8 + i] = premiowy ? bit(Stan::prem) : 0;
            d[12 + i] = bit(Stan::mar);
        }
    return d;
}();

// The index of a place and a tile's two properties in DOZWOLONE_STANY_KAMIENIA.
constexpr unsigned IndeksStanow(KMiejsceKamienia miejsce, bool premiowy, bool odrzucony) {
    return static_cast<unsigned>(miejsce) * 4 + static_cast<unsigned>(premiowy) * 2 + static_cast<unsigned>(odrzucony);
}

constexpr bool CzyStanDozwolony(KStan stan, KMiejsceKamienia miejsce, bool premiowy, bool odrzucony) {
    static_assert(nazwyStanow.size() <= 8);  // a state is a bit of the table's byte
    return (DOZWOLONE_STANY_KAMIENIA[IndeksStanow(miejsce, premiowy, odrzucony)] >> static_cast<unsigned>(stan.stan()) &
            1u) != 0;
}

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
