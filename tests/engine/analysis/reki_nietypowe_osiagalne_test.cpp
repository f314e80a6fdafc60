// The cheap look at a raw hand's kinds that decides which special elements the hand
// analysis asks the bonus detection about: it must never close an element the detection
// reports, under any rule set, and the answer the analysis then gets must be the full one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/ElementyRekWyjatkowych.h"
#include "engine/KodyKamieni.h"
#include "tests/engine/LosoweRece.h"
#include "engine/analysis/RekiNietypowe.h"
#include "engine/scoring/TestyPremii.h"
#include "engine/scoring/WykrywaniePremii.h"

using namespace losowe_rece;

namespace {

constexpr std::uint64_t Elementy(std::initializer_list<int> numery) {
    std::uint64_t b = 0;
    for (const int n : numery) b |= std::uint64_t{1} << n;
    return b;
}

// Kind codes of tile names run together ("K1K1Sc").
std::vector<std::int8_t> Kody(std::string_view nazwy) {
    std::vector<std::int8_t> kody;
    for (std::size_t i = 0; i + 1 < nazwy.size(); i += 2) {
        const KodRodzaju k = KodKamieniaZ(nazwy[i], nazwy[i + 1]);
        EXPECT_NE(k, kodObcy) << nazwy;
        kody.push_back(static_cast<std::int8_t>(k));
    }
    return kody;
}

// The free tiles' kinds as the hand analysis counts them.
KWolneRodzaje PoliczWolneRodzaje(const std::vector<std::int8_t>& wolne) {
    KWolneRodzaje r;
    for (const int k : wolne) {
        const std::uint64_t bit = std::uint64_t{1} << k;
        if ((r.co2 & bit) != 0) r.co3 |= bit;
        if ((r.obecne & bit) != 0) r.co2 |= bit;
        r.obecne |= bit;
    }
    r.ile = static_cast<int>(wolne.size());
    return r;
}

std::uint64_t Otwarte(const std::vector<std::string>& zadeklarowane, const std::vector<std::int8_t>& wolne) {
    const std::vector<std::string_view> uklady(zadeklarowane.begin(), zadeklarowane.end());
    return OsiagalneElementySpecjalne(PoliczWolneRodzaje(wolne), uklady);
}

// Checks one raw hand under every rule set; counts, per element, the rule sets in which
// the detection reports it.
class Sprawdzanie {
public:
    void Reka(const std::vector<std::string>& zadeklarowane, const std::vector<std::int8_t>& wolne) {
        const std::vector<std::string_view> uklady(zadeklarowane.begin(), zadeklarowane.end());
        const std::uint64_t otwarte = OsiagalneElementySpecjalne(PoliczWolneRodzaje(wolne), uklady);
        SCOPED_TRACE(Opis(zadeklarowane, wolne));
        EXPECT_EQ(otwarte & ~ElementyRekSpecjalnych(), 0u);
        if (otwarte == 0) ++zamkniete_;
        for (const TypMahjonga typ : typyMahjonga) {
            const std::uint64_t pelna = ZnajdzPremieSurowejReki(typ, uklady, wolne, ElementyRekSpecjalnych());
            EXPECT_EQ(pelna & ~otwarte, 0u) << "rule set " << Tekst(typ);
            // What the analysis gets: the open elements asked about, nothing asked without one.
            const std::uint64_t zadane = otwarte != 0 ? ZnajdzPremieSurowejReki(typ, uklady, wolne, otwarte) : 0;
            EXPECT_EQ(zadane, pelna) << "rule set " << Tekst(typ);
            for (int e = 0; e < 64; ++e) osiagniete_[e] += (pelna >> e & 1u) != 0;
        }
    }
    int Osiagniete(int e) const { return osiagniete_[e]; }
    int Zamkniete() const { return zamkniete_; }

private:
    static std::string Opis(const std::vector<std::string>& zadeklarowane, const std::vector<std::int8_t>& wolne) {
        std::string t;
        for (const auto& u : zadeklarowane) t += u + ' ';
        return t + "| " + Nazwy(wolne);
    }
    std::array<int, 64> osiagniete_{};
    int zamkniete_ = 0;
};

// One of each special hand, and hands a tile away from one.
constexpr const char* rekiSpecjalne[] = {
    "K1K1K1K2K3K4K5K5K6K7K8K9K9K9",  // nine gates
    "L1L1L1L2L3L4L5L6L7L8L8L9L9L9",
    "B3B3B4B4B5B5B6B6B7B7B8B8B9B9",  // seven shifted pairs
    "K1K9L1L9B1B9ScSbSzWnWsWwWeK1",  // thirteen orphans
    "K1K1K3K3L5L5B7B7B9B9ScScWnWn",  // seven pairs
    "K1K4K7L2L5L8B3ScSbSzWnWsWwWe",  // honours and knitted tiles, 7 + 7
    "K1K4K7L2L5L8B3B6B9ScSbSzWnWs",  // 5 + 9
    "L1L4L7B2B5B8K3K6ScSbSzWnWwWe",  // 6 + 8
    "B1B4B7K2K5K8L3L6L9WwWwWwSbSb",  // knitted straight, a set and a pair
    "K1K4K7L2L5L8B3B6B9K2K3K4WnWn",
};

}  // namespace

TEST(OsiagalneElementySpecjalne, NeverClosesWhatTheDetectionReportsOnRandomHands) {
    std::mt19937 los(20261214);
    Sprawdzanie s;
    for (int n = 0; n < 30000 && !::testing::Test::HasFailure(); ++n) {
        const KLosowaReka r = n % 3 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        s.Reka(r.zadeklarowane, r.wolne);
    }
    // Every special element came up, in every rule set that counts it, and most hands
    // were closed without asking.
    for (const int e : {4, 6, 7, 19, 20, 34, 35}) EXPECT_GT(s.Osiagniete(e), 50) << e;
    EXPECT_GT(s.Zamkniete(), 5000);
}

TEST(OsiagalneElementySpecjalne, NeverClosesWhatTheDetectionReportsNearSpecialHands) {
    Sprawdzanie s;
    for (const char* nazwy : rekiSpecjalne) {
        const std::vector<std::int8_t> reka = Kody(nazwy);
        s.Reka({}, reka);
        for (std::size_t i = 0; i < reka.size(); ++i) {
            // one tile changed for every kind, or left out
            for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
                std::vector<std::int8_t> inna = reka;
                inna[i] = static_cast<std::int8_t>(k);
                s.Reka({}, inna);
            }
            std::vector<std::int8_t> krotsza = reka;
            krotsza.erase(krotsza.begin() + static_cast<std::ptrdiff_t>(i));
            s.Reka({}, krotsza);
        }
        for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
            // one tile more; or three tiles declared as a meld beside a pung or kong of any kind
            std::vector<std::int8_t> dluzsza = reka;
            dluzsza.push_back(static_cast<std::int8_t>(k));
            s.Reka({}, dluzsza);
            const std::string trzy(nazwy, 6),
                pung = std::string(nazwyKamieni[k]) + std::string(nazwyKamieni[k]) + std::string(nazwyKamieni[k]);
            const std::vector<std::int8_t> reszta(reka.begin() + 3, reka.end());
            const std::vector<std::int8_t> mniej(reka.begin() + 6, reka.end());
            s.Reka({trzy}, reszta);
            s.Reka({pung}, reszta);
            s.Reka({pung + std::string(nazwyKamieni[k])}, reszta);
            s.Reka({trzy, pung}, mniej);
        }
        if (::testing::Test::HasFailure()) break;
    }
    for (const int e : {4, 6, 7, 19, 20, 34, 35}) EXPECT_GT(s.Osiagniete(e), 0) << e;
}

TEST(OsiagalneElementySpecjalne, WhichElementsStayOpen) {
    const struct {
        const char* wolne;
        std::vector<std::string> zadeklarowane;
        std::uint64_t otwarte;
    } przypadki[] = {
        // Ordinary hands: nothing to ask.
        {"K1K2K3K4K5K6L2L3L4B5B5B5ScSc", {}, 0},
        {"K2K3ScScWsWsWsK4", {"B1B1B1", "L2L3L4"}, 0},
        {"K1K2K3K5K6K7L4L5L6B8B8", {"WnWnWn"}, 0},
        // A kind held four times is no two pairs.
        {"B2B2B3B3B4B4B6B6B8B8SzSzSzSz", {}, 0},
        // The special hands, and what else their kinds leave open.
        {"K1K1K1K2K3K4K5K5K6K7K8K9K9K9", {}, Elementy({4})},
        {"K1K1K2K2K3K3K4K4K5K5K6K6K7K7", {}, Elementy({6, 19})},
        {"K1K9L1L9B1B9ScSbSzWnWsWwWeWe", {}, Elementy({7, 20})},
        {"K1K1K3K3L5L5B7B7B9B9ScScWnWn", {}, Elementy({19})},
        {"K1K4K7L2L5L8B3ScSbSzWnWsWwWe", {}, Elementy({20})},
        {"K1K4K7L2L5L8B3B6B9ScSbSzWnWs", {}, Elementy({34, 35})},
        {"K1K4K7L2L5L8B3B6B9ScScScWnWn", {}, Elementy({35})},
        // Declared kinds count with the free ones: a declared Sz is the fifth honour; a
        // declared chow completes seven kinds of a suit beside seven pairs in all.
        {"K1K4K7L2L5L8B3B6Sc", {"SbSbSb", "WnWn"}, 0},
        {"K1K4K7L2L5L8B3B6ScSbWnWs", {"SzSzSz"}, Elementy({34})},
        {"K1K1K4K4K5K5K6K6K7K7ScSc", {"K1K2K3"}, Elementy({6})},
        {"K1K4K7L2L5L8B3B6ScSbWnWs", {"SzSzSzSz"}, Elementy({34})},
        {"K1K9L9B1B9ScSbSzWnWsWwWe", {"K8K9L1"}, Elementy({7, 20})},
        // Seven shifted pairs only on twelve to fourteen free tiles; seven pairs on any.
        {"K1K1K2K2K3K3K4K4K5K5K6", {"K6K7K7"}, Elementy({19})},
        // Seven pairs: a free single beside a declared tile of its kind.
        {"K1K1K4K4L7L7B2B2ScScWn", {"WnSbSb"}, Elementy({19})},
        // No tile at all: all pairs to the detection.
        {"", {}, Elementy({19})},
        // A declared meld that is not a run of tile names leaves every element open.
        {"K1K2K3", {"K1K2K"}, ElementyRekSpecjalnych()},
        {"K1K2K3", {""}, ElementyRekSpecjalnych()},
        {"K1K2K3", {"K1 K2K3"}, ElementyRekSpecjalnych()},
        {"K1K2K3", {"B1B1B1", "XxYy"}, ElementyRekSpecjalnych()},
    };
    Sprawdzanie s;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wolne);
        const std::vector<std::int8_t> wolne = Kody(p.wolne);
        EXPECT_EQ(Otwarte(p.zadeklarowane, wolne), p.otwarte);
        s.Reka(p.zadeklarowane, wolne);
    }
}

// The kinds a joining tile of which may open a special element, read once for a hand that
// bids on several discards: a tile of any other kind leaves every element closed, and most
// hands leave few kinds.
TEST(OsiagalneElementySpecjalne, TheKindsThatMayOpenAnElementMissNoneThatDoes) {
    std::mt19937 los(20261215);
    int rek = 0, waskich = 0, otwierajacych = 0;
    const auto sprawdz = [&](const std::vector<std::string>& zadeklarowane, const std::vector<std::int8_t>& wolne) {
        const std::vector<std::string_view> uklady(zadeklarowane.begin(), zadeklarowane.end());
        const KRodzajeZadeklarowanych rodzaje = PoliczRodzajeZadeklarowanych(uklady);
        const std::uint64_t otwierajace = RodzajeOtwierajaceSpecjalne(PoliczWolneRodzaje(wolne), rodzaje);
        for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
            std::vector<std::int8_t> zJednym = wolne;
            zJednym.push_back(static_cast<std::int8_t>(k));
            const std::uint64_t otwarte = OsiagalneElementySpecjalne(PoliczWolneRodzaje(zJednym), uklady);
            // the declared melds read once give what reading them with the hand gives
            EXPECT_EQ(OsiagalneElementySpecjalne(PoliczWolneRodzaje(zJednym), rodzaje), otwarte);
            if (otwarte != 0) {
                EXPECT_NE(otwierajace >> k & 1u, 0u) << nazwyKamieni[k] << " joining " << Nazwy(wolne);
                ++otwierajacych;
            }
        }
        ++rek;
        waskich += LiczBity(otwierajace) <= 10;
    };
    for (int n = 0; n < 20000 && !::testing::Test::HasFailure(); ++n) {
        KLosowaReka r = n % 3 == 0 ? LosowaReka(los) : LosowaRekaSpecjalna(los);
        // the hand a tile short, as a seat bids with it
        if (!r.wolne.empty()) r.wolne.erase(r.wolne.begin() + static_cast<std::ptrdiff_t>(los() % r.wolne.size()));
        sprawdz(r.zadeklarowane, r.wolne);
    }
    for (const char* nazwy : rekiSpecjalne) {
        std::vector<std::int8_t> reka = Kody(nazwy);
        for (std::size_t i = 0; i < reka.size(); ++i) {
            std::vector<std::int8_t> krotsza = reka;
            krotsza.erase(krotsza.begin() + static_cast<std::ptrdiff_t>(i));
            sprawdz({}, krotsza);
        }
    }
    EXPECT_GT(otwierajacych, 20000);
    EXPECT_GT(waskich, rek / 2);
}

TEST(OsiagalneElementySpecjalne, TheSpecialElementsAreTheRegistryRowsWithALook) {
    // nine gates, seven shifted pairs, thirteen orphans, seven pairs, the greater and lesser
    // honours and knitted tiles, the knitted straight
    EXPECT_EQ(ElementyRekSpecjalnych(), Elementy({4, 6, 7, 19, 20, 34, 35}));
    // Every element the rows name is one the detection reads from the tiles alone.
    EXPECT_EQ(ElementyRekSpecjalnych() & ~premieZKamieni, 0u);
}
