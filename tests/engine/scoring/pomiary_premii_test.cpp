// The measuring operations the element tests are stated in, on texts: tiles are kinds run
// together ("K1K2K3ScSc"), a set is a text of kinds, a meld is a meld text. Detection runs
// on counted tile codes instead; these read the texts through the same counting cores
// (KodyKamieni.h), so the tests below hold the cores to the operations' definitions.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/KodyKamieni.h"

namespace {

ZbiorKodow ZbiorZTekstu(std::string_view zbior) {
    ZbiorKodow z = 0;
    for (std::size_t i = 0; i + 1 < zbior.size(); i += 2) {
        const KodRodzaju k = KodKamieniaZ(zbior[i], zbior[i + 1]);
        if (k != kodObcy) z |= Bit(k);
    }
    return z;
}

int TakieJakPierwszy(std::string_view uklad, char litera) {
    if (uklad.size() < 2 || uklad[0] != litera) return 0;
    int n = 0;
    for (std::size_t i = 0; i + 1 < uklad.size(); i += 2)
        if (uklad[i] == uklad[0] && uklad[i + 1] == uklad[1]) ++n;
    return n;
}

bool CzyUkladBrzegowyLubHonor(std::string_view uklad) {
    return uklad.size() >= 2 && (zbiorTH13 & Bit(KodKamieniaZ(uklad[0], uklad[1]))) != 0;
}

int LiczKamienieRodzaju(std::string_view kamienie, std::string_view rodzaj) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < kamienie.size(); i += 2)
        if (kamienie.substr(i, 2) == rodzaj) ++n;
    return n;
}

int LiczWiatryUkladu(std::string_view uklad) { return TakieJakPierwszy(uklad, 'W'); }
int LiczSmokiUkladu(std::string_view uklad) { return TakieJakPierwszy(uklad, 'S'); }

// The tiles of a text of tile names, two characters each, counted by kind.
KLicznikKamieni LicznikZTekstu(std::string_view tekst) {
    KLicznikKamieni l;
    for (std::size_t i = 0; i + 1 < tekst.size(); i += 2) l.Dodaj(KodKamieniaZ(tekst[i], tekst[i + 1]));
    return l;
}

// Size of the multiset intersection of the tiles and a pattern.
int WspolneKamienie(const KLicznikKamieni& l, const KLicznikKamieni& wzor) {
    int n = 0;
    for (int k = 0; k < liczbaKodow; ++k) n += l.ile[k] < wzor.ile[k] ? l.ile[k] : wzor.ile[k];
    return n;
}

int LiczKamienieZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return KamienieZeZbioru(LicznikZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczRozneZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return RozneZeZbioru(LicznikZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczPowtorzoneZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return PowtorzoneZeZbioru(LicznikZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczWspolneKamienie(std::string_view kamienie, std::string_view wzor) {
    return WspolneKamienie(LicznikZTekstu(kamienie), LicznikZTekstu(wzor));
}

int LiczWspolneUklady(const std::vector<std::string>& pierwsza, const std::vector<std::string>& druga) {
    std::vector<bool> uzyty(pierwsza.size(), false);
    int n = 0;
    for (const auto& szukany : druga) {
        for (std::size_t i = 0; i < pierwsza.size(); ++i) {
            if (!uzyty[i] && pierwsza[i] == szukany) {
                uzyty[i] = true;
                ++n;
                break;
            }
        }
    }
    return n;
}

int LiczZieloneKamienie(std::string_view kamienie) { return KamienieZeZbioru(LicznikZTekstu(kamienie), zbiorZielony); }

int LiczRozneProsteKoloru(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    return p < 0 ? 0 : RozneZeZbioru(LicznikZTekstu(kamienie), NumeryKoloru(p, 2, 8));
}
int LiczPowtorzoneProsteKoloru(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    return p < 0 ? 0 : PowtorzoneZeZbioru(LicznikZTekstu(kamienie), NumeryKoloru(p, 2, 8));
}

int LiczPary(std::string_view kamienie) { return Pary(LicznikZTekstu(kamienie)); }

int LiczSiedemPar(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    return p < 0 ? 0 : SiedemPar(LicznikZTekstu(kamienie), p);
}

bool CzyJestKolor(std::string_view kamienie, char litera) {
    for (std::size_t i = 0; i + 1 < kamienie.size(); i += 2)
        if (kamienie[i] == litera) return true;
    return false;
}

// The measuring operations the element tests are written in.

TEST(PomiaryPremii, UkladyWiatrowISmokow) {
    EXPECT_EQ(LiczWiatryUkladu("WeWeWe"), 3);
    EXPECT_EQ(LiczWiatryUkladu("WnWnWnWn"), 4);
    EXPECT_EQ(LiczWiatryUkladu("WsWs"), 2);
    EXPECT_EQ(LiczWiatryUkladu("K1K2K3"), 0);
    EXPECT_EQ(LiczWiatryUkladu("ScScSc"), 0);
    EXPECT_EQ(LiczWiatryUkladu(""), 0);
    EXPECT_EQ(LiczSmokiUkladu("ScScSc"), 3);
    EXPECT_EQ(LiczSmokiUkladu("SzSzSzSz"), 4);
    EXPECT_EQ(LiczSmokiUkladu("WeWeWe"), 0);
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("K1K2K3"));
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("WeWeWe"));
    EXPECT_TRUE(CzyUkladBrzegowyLubHonor("B9B9B9B9"));
    EXPECT_FALSE(CzyUkladBrzegowyLubHonor("K2K3K4"));
    EXPECT_FALSE(CzyUkladBrzegowyLubHonor(""));
}

TEST(PomiaryPremii, Zbiory) {
    EXPECT_EQ(LiczKamienieRodzaju("K1K1L1K1", "K1"), 3);
    EXPECT_EQ(LiczKamienieZeZbioru("K1K1K1ScScL2", "K1Sc"), 5);
    EXPECT_EQ(LiczRozneZeZbioru("K1K1K1ScScL2", "K1Sc"), 2);
    EXPECT_EQ(LiczPowtorzoneZeZbioru("K1K1K1ScScL2", "K1Sc"), 3);
    EXPECT_EQ(LiczZieloneKamienie("B2B3SzScB1B8"), 4);
    EXPECT_EQ(LiczRozneProsteKoloru("K1K2K2K5K8K9L3", 'K'), 3);
    EXPECT_EQ(LiczPowtorzoneProsteKoloru("K1K2K2K5K8K8K8K9L3", 'K'), 3);
    EXPECT_EQ(LiczPary("K1K1K1K1L2L2B3"), 2);
    EXPECT_TRUE(CzyJestKolor("K1ScWe", 'W'));
    EXPECT_FALSE(CzyJestKolor("K1ScWe", 'B'));
}

TEST(PomiaryPremii, WspolneKamienieIUklady) {
    // The multiset intersection: repeats match only as often as both hold them.
    EXPECT_EQ(LiczWspolneKamienie("K1K1K2", "K1K1K1K2K2"), 3);
    EXPECT_EQ(LiczWspolneKamienie("K1K1K1K1", "K1K1"), 2);
    EXPECT_EQ(LiczWspolneKamienie("K1K2K3", "L1L2"), 0);
    EXPECT_EQ(LiczWspolneUklady({"K1K2K3", "K1K2K3", "L1L2L3"}, {"K1K2K3", "K1K2K3", "K1K2K3"}), 2);
    EXPECT_EQ(LiczWspolneUklady({"K1K2K3"}, {"L1L2L3", "K1K2K3"}), 1);
    EXPECT_EQ(LiczWspolneUklady({}, {"K1K2K3"}), 0);
}

TEST(PomiaryPremii, SiedemPar) {
    EXPECT_EQ(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7K7", 'K'), 14);
    EXPECT_EQ(LiczSiedemPar("L2L2L3L3L4L4L5L5L6L6L7L7L8L8", 'L'), 14);
    EXPECT_EQ(LiczSiedemPar("B3B3B4B4B5B5B6B6B7B7B8B8B9B9", 'B'), 14);
    EXPECT_LT(LiczSiedemPar("B3B3B4B4B5B5B6B6B7B7B8B8B9B9", 'K'), 14);
    // Fourteen tiles of K3..K9 that are not seven pairs must not count as them.
    EXPECT_LT(LiczSiedemPar("K3K3K3K4K5K5K6K7K7K8K8K9K9K9", 'K'), 14);
    // Seven pairs of the window, but another kind paired too.
    EXPECT_LT(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7K7L1L1", 'K'), 14);
    // A failed search reports the tiles of the last window (K3..K9) in place.
    EXPECT_EQ(LiczSiedemPar("K1K1K2K2K3K3K4K4K5K5K6K6K7", 'K'), 9);
}

}  // namespace
