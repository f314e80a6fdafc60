#include "engine/analysis/RekiNietypowe.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "engine/KodyKamieni.h"
#include "engine/scoring/RekiWyjatkowe.h"
#include "engine/scoring/TestyPremii.h"
#include "engine/Uklad.h"

namespace {

// The rows of the registry that name a special hand, in element order, and their elements.
struct KWierszeSpecjalne {
    std::array<const KTestPremii*, 8> wiersze{};
    int ile = 0;
    std::uint64_t elementy = 0;
    // the rows' distinct looks for the kinds that may open them
    std::array<ZbiorKodow (*)(const KSurowaReka&), 8> otwierajace{};
    int ileOtwierajacych = 0;
    // the rows by the shared condition they need (bit i of warunek)
    std::array<std::array<const KTestPremii*, 8>, 4> poWarunku{};
    std::array<int, 4> ilePoWarunku{};

    KWierszeSpecjalne() {
        for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()})
            for (const KTestPremii& t : czesc) {
                if (t.specjalna == nullptr) continue;
                assert(ile < static_cast<int>(wiersze.size()) && t.numer < 64);
                wiersze[ile++] = &t;
                elementy |= std::uint64_t{1} << t.numer;
                assert(std::has_single_bit(t.specjalna->warunek) && t.specjalna->warunek < 16);
                const int w = std::countr_zero(t.specjalna->warunek);
                poWarunku[w][ilePoWarunku[w]++] = &t;
                const auto o = t.specjalna->otwierajace;
                if (std::find(otwierajace.begin(), otwierajace.begin() + ileOtwierajacych, o) ==
                    otwierajace.begin() + ileOtwierajacych)
                    otwierajace[ileOtwierajacych++] = o;
            }
    }
    std::span<const KTestPremii* const> Wiersze() const { return {wiersze.data(), static_cast<std::size_t>(ile)}; }
};

// Read once as the program starts (the rows are constant data): the analysis asks at every step.
const KWierszeSpecjalne specjalne;
const KWierszeSpecjalne& Specjalne() { return specjalne; }

constexpr ZbiorKodow startyChowow = NumeryKolorow(1, 7);

// Each kind's name as two bytes read from a text, so that a meld compares a tile at a step.
constexpr auto nazwyJakoSlowa = [] {
    std::array<std::uint16_t, LICZBA_RODZAJOW> t{};
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        const auto a = static_cast<unsigned char>(nazwyKamieni[k][0]);
        const auto b = static_cast<unsigned char>(nazwyKamieni[k][1]);
        t[k] = static_cast<std::uint16_t>(std::endian::native == std::endian::little ? a | b << 8 : a << 8 | b);
    }
    return t;
}();
std::uint16_t Slowo(const char* tekst) {
    std::uint16_t s;
    std::memcpy(&s, tekst, 2);
    return s;
}

// The kinds of a pung, kong or chow written as the game writes it, 0 for any other text:
// the melds of play, read without a look-up per tile.
ZbiorKodow RodzajeZestawu(std::string_view u) {
    if (u.size() != 6 && u.size() != 8) return 0;
    const KodRodzaju k = KodKamieniaZ(u[0], u[1]);
    if (k == kodObcy) return 0;
    const std::uint16_t pierwszy = nazwyJakoSlowa[k], drugi = Slowo(u.data() + 2), trzeci = Slowo(u.data() + 4);
    if (u.size() == 8) return drugi == pierwszy && trzeci == pierwszy && Slowo(u.data() + 6) == pierwszy ? Bit(k) : 0;
    if (drugi == pierwszy && trzeci == pierwszy) return Bit(k);
    if ((startyChowow >> k & 1) != 0 && drugi == nazwyJakoSlowa[k + 1] && trzeci == nazwyJakoSlowa[k + 2])
        return ZbiorKodow{7} << k;
    return 0;
}

// The kinds of the declared melds into rodzaje and the number of their tiles into ile;
// false when one is not a run of tile names.
bool RodzajeUkladow(std::span<const std::string_view> zadeklarowane, ZbiorKodow& rodzaje, std::size_t& ile) {
    for (const std::string_view u : zadeklarowane) {
        ile += u.size() / 2;
        const ZbiorKodow zestaw = RodzajeZestawu(u);
        if (zestaw != 0) {
            rodzaje |= zestaw;
            continue;
        }
        if (u.empty() || u.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < u.size(); i += 2) {
            const KodRodzaju k = KodKamieniaZ(u[i], u[i + 1]);
            if (k == kodObcy) return false;
            rodzaje |= bityKodow[k];
        }
    }
    return true;
}

}  // namespace

bool CzyRekaSpecjalna(std::uint64_t premie, const LicznikRodzajow& wolne,
                      std::span<const std::string_view> zadeklarowane) {
    // most hands reach none of the special elements: nothing to count then
    if ((premie & Specjalne().elementy) == 0) return false;
    LicznikRodzajow wszystkie = wolne;
    for (const std::string_view uklad : zadeklarowane)
        for (int n = 1; n <= LiczKamienieUkladu(uklad); ++n) {
            const int kod = KodKamienia(KamienUkladu(uklad, n));
            if (kod >= 0) ++wszystkie[kod];
        }
    const int zadeklarowanych = static_cast<int>(zadeklarowane.size());
    for (const KTestPremii* t : Specjalne().Wiersze())
        if ((premie >> t->numer & 1u) != 0 && t->specjalna->przyjmij(wszystkie, wolne, zadeklarowanych)) return true;
    return false;
}

KRodzajeZadeklarowanych PoliczRodzajeZadeklarowanych(std::span<const std::string_view> zadeklarowane) {
    KRodzajeZadeklarowanych z;
    std::size_t ile = 0;
    z.czytelne = zadeklarowane.empty() || RodzajeUkladow(zadeklarowane, z.rodzaje, ile);
    z.ile = static_cast<int>(ile);
    return z;
}

std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne, std::span<const std::string_view> zadeklarowane) {
    return OsiagalneElementySpecjalne(wolne, PoliczRodzajeZadeklarowanych(zadeklarowane));
}

namespace {

KSurowaReka Surowa(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    // The detection counts the declared melds' tiles with the free ones.
    return SurowaReka(wolne.obecne, wolne.co2, wolne.co3, wolne.ile, zadeklarowane.rodzaje, zadeklarowane.ile);
}

// The rows asked about a hand that meets a shared condition: only those of the conditions it
// meets.
std::uint64_t ElementyZWierszy(const KSurowaReka& r) {
    const KWierszeSpecjalne& s = Specjalne();
    std::uint64_t wynik = 0;
    for (const int w : KazdyBit(r.warunki))
        for (int i = 0; i < s.ilePoWarunku[w]; ++i) {
            const KTestPremii* t = s.poWarunku[w][i];
            if (t->specjalna->mozeByc(r)) wynik |= std::uint64_t{1} << t->numer;
        }
    return wynik;
}

}  // namespace

std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    if (!zadeklarowane.czytelne) return Specjalne().elementy;
    const KSurowaReka r = Surowa(wolne, zadeklarowane);
    if (r.warunki == 0) return 0;  // nearly every hand
    return ElementyZWierszy(r);
}

std::uint64_t RodzajeOtwierajaceSpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    if (!zadeklarowane.czytelne) return wszystkieRodzaje;
    // The hand with the tile joined: one more free tile; a tile of a kind not yet held
    // adds its kind, which each row's look reads from the kinds missing.
    KWolneRodzaje zJednym = wolne;
    ++zJednym.ile;
    const KSurowaReka r = Surowa(zJednym, zadeklarowane);
    const KWierszeSpecjalne& s = Specjalne();
    ZbiorKodow wynik = 0;
    for (int i = 0; i < s.ileOtwierajacych && wynik != wszystkieRodzaje; ++i) wynik |= s.otwierajace[i](r);
    return wynik;
}
