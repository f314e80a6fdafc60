#pragma once
// Tiles: the 42 kinds, the six tile states and the physical tile KKamien.
// A kind and a state are kept as small codes, so that hands can be sorted and the wall
// counted without touching strings, and they still read and compare as the game's texts
// ("K1", "zakr"), which is how files, the network and the rules speak of them.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int LICZBA_KAMIENI = 144;

// The one table of tile kinds: every other statement of the kinds (their codes, their
// classes, the look-up of a text, the hot path's sets) is built from it.
// The 42 kinds in canonical order: the sort order of hands and the search order of kinds.
// A kind's code is its index here.
// clang-format off
inline constexpr std::array<std::string_view, 42> nazwyKamieni = {
    "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9",
    "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9",
    "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9",
    "Sc", "Sb", "Sz",
    "Wn", "Ws", "Ww", "We",
    "Cs", "Co", "Cc", "Cb",
    "Pw", "Pl", "Pj", "Pz"};
// clang-format on
inline constexpr int LICZBA_RODZAJOW = static_cast<int>(nazwyKamieni.size());
// The code of no kind: an empty or unknown text.
inline constexpr int BRAK_RODZAJU = -1;
// The kind classes, each a run of codes from its first kind: the three suits of nine
// numbers (K, L, B), the honours (dragons, then winds), the flowers, the seasons.
inline constexpr int LICZBA_NUMEROWANYCH = 27;
inline constexpr int PIERWSZY_HONOR = LICZBA_NUMEROWANYCH;
inline constexpr int PIERWSZY_WIATR = 30;
inline constexpr int PIERWSZY_KWIAT = 34;
inline constexpr int PIERWSZA_PORA_ROKU = 38;
static_assert(nazwyKamieni[PIERWSZY_HONOR] == "Sc" && nazwyKamieni[PIERWSZY_WIATR] == "Wn" &&
              nazwyKamieni[PIERWSZY_KWIAT] == "Cs" && nazwyKamieni[PIERWSZA_PORA_ROKU] == "Pw" &&
              nazwyKamieni[LICZBA_NUMEROWANYCH - 1] == "B9");
// The playing kinds, four tiles each, are the codes below the first flower; the bonus
// kinds one tile each.
static_assert(4 * PIERWSZY_KWIAT + (LICZBA_RODZAJOW - PIERWSZY_KWIAT) == LICZBA_KAMIENI);

// Index of a kind in nazwyKamieni, BRAK_RODZAJU for anything else (also the empty text).
int KodKamienia(std::string_view rodzaj);

// A tile kind: a code 0..41 (index in nazwyKamieni) or BRAK_RODZAJU, read as its text.
class KRodzaj {
public:
    constexpr KRodzaj() = default;
    // An unknown text gives the empty kind.
    explicit KRodzaj(std::string_view tekst) : kod_(static_cast<std::int8_t>(KodKamienia(tekst))) {}
    static constexpr KRodzaj ZKodu(int kod) {
        KRodzaj r;
        r.kod_ = static_cast<std::int8_t>(kod >= 0 && kod < LICZBA_RODZAJOW ? kod : BRAK_RODZAJU);
        return r;
    }

    constexpr int kod() const { return kod_; }
    constexpr bool empty() const { return kod_ < 0; }
    constexpr std::string_view tekst() const { return kod_ < 0 ? std::string_view{} : nazwyKamieni[kod_]; }
    constexpr operator std::string_view() const { return tekst(); }
    // The i-th character of the text; '\0' past its end.
    constexpr char operator[](std::size_t i) const { return i < tekst().size() ? tekst()[i] : '\0'; }

    constexpr bool operator==(const KRodzaj&) const = default;
    constexpr bool operator==(std::string_view t) const { return tekst() == t; }

private:
    std::int8_t kod_ = BRAK_RODZAJU;
};

// Where a tile is. brak is the empty text of a tile that no hand has set up yet.
enum class Stan : std::uint8_t { brak, mur, zakr, odkr, odrz, mar, prem };

// The state words as they stand in files and messages, by Stan.
inline constexpr std::array<std::string_view, 7> nazwyStanow = {"", "mur", "zakr", "odkr", "odrz", "mar", "prem"};

// A tile state (or a meld slot's "zakr"/"odkr"), read as its word.
class KStan {
public:
    constexpr KStan() = default;
    constexpr KStan(Stan s) : s_(s) {}
    // Any word other than the six gives brak; see CzyZnanyStan.
    explicit KStan(std::string_view tekst);

    constexpr Stan stan() const { return s_; }
    constexpr std::string_view tekst() const { return nazwyStanow[static_cast<int>(s_)]; }
    constexpr operator std::string_view() const { return tekst(); }
    constexpr bool empty() const { return s_ == Stan::brak; }

    constexpr bool operator==(const KStan&) const = default;
    constexpr bool operator==(Stan s) const { return s_ == s; }
    constexpr bool operator==(std::string_view t) const { return tekst() == t; }

private:
    Stan s_ = Stan::brak;
};

// True for the six state words (not for the empty text).
bool CzyZnanyStan(std::string_view tekst);

// One of the 144 physical tiles. A dead or discarded tile keeps its discarder in gracz.
// Four bytes a tile: the whole set is read at every step of play.
struct KKamien {
    KStan stan;
    KRodzaj nazwa;
    std::int8_t gracz = -1;     // the seat that holds or held it
    std::int8_t nrUkladu = -1;  // the owner's meld slot 0..4 it is exposed in

    void Copy(const KKamien& kamien) { *this = kamien; }
};

using KKamienie = std::array<KKamien, LICZBA_KAMIENI>;

// A tile's four bytes as one word, to compare or key a whole tile at once: the state in the
// low byte, then the kind, the seat and the meld slot.
static_assert(sizeof(KKamien) == sizeof(std::uint32_t) && offsetof(KKamien, stan) == 0 &&
              offsetof(KKamien, nazwa) == 1 && offsetof(KKamien, gracz) == 2 && offsetof(KKamien, nrUkladu) == 3);
static_assert(std::endian::native == std::endian::little, "a tile's word holds its state in the low byte");
constexpr std::uint32_t SlowoKamienia(const KKamien& k) { return std::bit_cast<std::uint32_t>(k); }
inline constexpr std::uint32_t maskaStanu = 0xFF;            // the state's bits in a tile's word
inline constexpr std::uint32_t maskaStanuIRodzaju = 0xFFFF;  // the state's and the kind's

// The kind tile number nr has at the start of every hand, before the shuffle: four copies
// of each of the 34 playing kinds in a row, then one of each bonus tile.
constexpr KRodzaj RodzajNumeru(int nr) {
    if (nr < 0 || nr >= LICZBA_KAMIENI) return {};
    constexpr int grajace = 4 * PIERWSZY_KWIAT;
    return KRodzaj::ZKodu(nr < grajace ? nr / 4 : PIERWSZY_KWIAT + (nr - grajace));
}

// Kind classes, on the code, and the numbered class on the text. An empty or unknown kind
// is in no class.
bool CzyKamienNumerowany(std::string_view rodzaj);

constexpr bool CzyKodNumerowany(int kod) { return kod >= 0 && kod < LICZBA_NUMEROWANYCH; }
constexpr bool CzyKodPremiowy(int kod) { return kod >= PIERWSZY_KWIAT && kod < LICZBA_RODZAJOW; }
constexpr bool CzyKodHonor(int kod) { return kod >= PIERWSZY_HONOR && kod < PIERWSZY_KWIAT; }
constexpr bool CzyKodTerminal(int kod) { return CzyKodNumerowany(kod) && (kod % 9 == 0 || kod % 9 == 8); }
