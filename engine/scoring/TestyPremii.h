#pragma once
// The scoring-element tests: one small function per catalogue element, registered under
// its number with the hands it runs for. A test returns how many times its element is
// reached (most reach once at most; some once per meld, suit, number, start or kind).
#include "engine/scoring/AnalizaReki.h"
#include "engine/scoring/NumeryPremii.h"

#include <array>
#include <cstdint>
#include <span>

enum class KZakresTestu { PiecUkladow, UkrytaReka, DowolnaReka };

// What a hand has that some tests cannot do without (CechyReki): a test whose wymaga names
// a bit the hand lacks reaches nothing there, so it is not called. Bits 0..15 are the flags
// of the winning situation in their order; the meld bits are set for five-meld hands only,
// as only tests that run for those are gated by them.
namespace cecha {
inline constexpr std::uint64_t ostatniZMuru = std::uint64_t{1} << 0, poWymianie = std::uint64_t{1} << 1,
                               ostatniZTypu = std::uint64_t{1} << 2, czekanieBrzegowe = std::uint64_t{1} << 3,
                               czekanieZamkniete = std::uint64_t{1} << 4, czekaniePojedyncze = std::uint64_t{1} << 5,
                               wygranaZMuru = std::uint64_t{1} << 6, wygranaPoKongu = std::uint64_t{1} << 7,
                               niebios = std::uint64_t{1} << 8, ziemi = std::uint64_t{1} << 9,
                               ludzi = std::uint64_t{1} << 10, riichi = std::uint64_t{1} << 11,
                               ostatniOdrzucony = std::uint64_t{1} << 12, kradziezKonga = std::uint64_t{1} << 13,
                               nagashi = std::uint64_t{1} << 14, dwudrozne = std::uint64_t{1} << 15;
// At least one, two, three, four chows on the list; four chows and one pair.
inline constexpr std::uint64_t chow1 = std::uint64_t{1} << 16, chow2 = std::uint64_t{1} << 17,
                               chow3 = std::uint64_t{1} << 18, chow4 = std::uint64_t{1} << 19,
                               czteryChowIPara = std::uint64_t{1} << 20;
// At least one, two, three, four pungs; a pung or kong; a kong.
inline constexpr std::uint64_t pung1 = std::uint64_t{1} << 21, pung2 = std::uint64_t{1} << 22,
                               pung3 = std::uint64_t{1} << 23, pung4 = std::uint64_t{1} << 24,
                               pungLubKong = std::uint64_t{1} << 25, kong = std::uint64_t{1} << 26;
// A meld opened by three or more tiles alike of a wind letter ('W') or a dragon letter ('S');
// a pung or kong whose first tile is a wind.
inline constexpr std::uint64_t trzyWiatry = std::uint64_t{1} << 27, trzySmoki = std::uint64_t{1} << 28,
                               pungWiatru = std::uint64_t{1} << 29;
// Some meld holds: a suit five (its zPiatka), a terminal or honour, a terminal.
inline constexpr std::uint64_t piatka = std::uint64_t{1} << 30, brzegowyLubHonor = std::uint64_t{1} << 31,
                               brzegowy = std::uint64_t{1} << 32;
// Five or more of the seven honour kinds among the counted tiles (any hand).
inline constexpr std::uint64_t piecHonorow = std::uint64_t{1} << 33;
}  // namespace cecha

struct KRekaSpecjalna;  // scoring/RekiWyjatkowe.h

struct KTestPremii {
    int numer;
    KZakresTestu zakres;
    int (*test)(const KAnalizaReki&);
    std::uint64_t wymaga = 0;  // bits of cecha the test returns 0 without
    // A special hand's own look, for the elements that name one; see RekiWyjatkowe.h.
    const KRekaSpecjalna* specjalna = nullptr;
};

// The bits of cecha a hand described by PrzeanalizujReke has.
std::uint64_t CechyReki(const KAnalizaReki& a);

std::span<const KTestPremii> TestyPremiiOd1Do52();
std::span<const KTestPremii> TestyPremiiOd53Do106();

// Elements whose tests read nothing but KAnalizaReki::kamienie, so that they also run on
// what PoliczKamienieReki fills (bit n: element n): nine gates, seven shifted pairs,
// thirteen orphans, pure terminal chows, seven pairs, the honours-and-knitted hands and the
// knitted straight.
inline constexpr std::uint64_t premieZKamieni =
    premia::Zbior({premia::dziewiecBram, premia::siedemPostepujacychPar, premia::trzynascieSierot,
                   premia::czysteBrzegoweChow, premia::siedemPar, premia::wiekszeHonoryIWiazaneKamienie,
                   premia::mniejszeHonoryIWiazaneKamienie, premia::wiazanyStrit});

// Helpers the tests share.
namespace testy {

// Suit permutations (K=0, L=1, B=2) and chow triples in the order tried.
inline constexpr std::array<std::array<int, 3>, 6> permutacjeKolorow{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
inline constexpr std::array<std::array<int, 3>, 4> trojkiChowow{{{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}}};
// The kinds X1 X4 X7 Y2 Y5 Y8 Z3 Z6 Z9 of the suit permutation X, Y, Z.
constexpr ZbiorKodow ZbiorPermutacji(const std::array<int, 3>& xyz) {
    return Bit(KodKoloru(xyz[0], 1)) | Bit(KodKoloru(xyz[0], 4)) | Bit(KodKoloru(xyz[0], 7)) |
           Bit(KodKoloru(xyz[1], 2)) | Bit(KodKoloru(xyz[1], 5)) | Bit(KodKoloru(xyz[1], 8)) |
           Bit(KodKoloru(xyz[2], 3)) | Bit(KodKoloru(xyz[2], 6)) | Bit(KodKoloru(xyz[2], 9));
}
// The knitted set of each suit permutation, in the order of permutacjeKolorow.
inline constexpr std::array<ZbiorKodow, 6> zbioryWiazane{
    ZbiorPermutacji(permutacjeKolorow[0]), ZbiorPermutacji(permutacjeKolorow[1]),
    ZbiorPermutacji(permutacjeKolorow[2]), ZbiorPermutacji(permutacjeKolorow[3]),
    ZbiorPermutacji(permutacjeKolorow[4]), ZbiorPermutacji(permutacjeKolorow[5])};

inline bool WszystkieW(const KAnalizaReki& a, ZbiorKodow z) { return (a.kamienie.obecne & ~z) == 0; }

inline int LiczUklady(const KAnalizaReki& a, bool (*warunek)(const KUkladPremii&)) {
    int n = 0;
    for (const auto& u : a.uklady)
        if (warunek(u)) ++n;
    return n;
}

inline int Wiatry(const KUkladPremii& u) { return !u.tekst.empty() && u.tekst[0] == 'W' ? u.ileJakPierwszy : 0; }
inline int Smoki(const KUkladPremii& u) { return !u.tekst.empty() && u.tekst[0] == 'S' ? u.ileJakPierwszy : 0; }

// The chows (pungs) of suit p on the list, bit s-1 for the one from number s, so that a
// pattern over numbers is read for all its starts at once. The tests match melds against
// patterns of distinct melds, so being on the list is being matched.
inline std::uint32_t ChowyKoloru(const KAnalizaReki& a, int p) { return a.chowyNaLiscie >> (p * 9) & 0x7Fu; }
inline std::uint32_t PungiKoloru(const KAnalizaReki& a, int p) { return a.pungiNaLiscie >> (p * 9) & 0x1FFu; }

// How many tiles of each suit kind (codes 0..26) the pung list holds, run together; the
// pung tests compare them with patterns of suit tiles only.
inline std::array<int, LICZBA_NUMEROWANYCH> KamieniePungow(const KAnalizaReki& a) {
    std::array<int, LICZBA_NUMEROWANYCH> ile{};
    for (int i = 0; i < a.naLisciePungow; ++i) {
        const std::string_view t = a.uklady[a.pungi[i]].tekst;
        for (std::size_t j = 0; j + 1 < t.size(); j += 2) {
            const KodRodzaju k = KodKamieniaZ(t[j], t[j + 1]);
            if (k < LICZBA_NUMEROWANYCH) ++ile[k];
        }
    }
    return ile;
}

}  // namespace testy
