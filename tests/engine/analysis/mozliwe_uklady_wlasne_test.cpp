// The analysis of a bot's own turn: the winning hands, the kongs and the kinds of the
// listed melds come out as the full analysis makes them, the other four lists keep what
// they held, and a console that records gets the full analysis with its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Konsola.h"
#include "tests/engine/LosoweRece.h"
#include "engine/analysis/MozliweUklady.h"
#include "tests/engine/StolAnalizy.h"

using namespace analiza_test;
using namespace losowe_rece;

namespace {

// The kinds named in the texts, read pair of letters by pair of letters.
std::uint64_t RodzajeZTekstow(const std::vector<std::string>& uklady) {
    std::uint64_t rodzaje = 0;
    for (const auto& u : uklady)
        for (std::size_t i = 0; i + 1 < u.size(); i += 2) {
            const int kod = KodKamienia(std::string_view(u).substr(i, 2));
            EXPECT_GE(kod, 0) << u;
            if (kod >= 0) rodzaje |= std::uint64_t{1} << kod;
        }
    return rodzaje;
}

// A hand of a whole turn: sets and a pair from a narrow run of kinds, at times one set
// short or one tile off, so that winning hands, kongs and repeated chows come up.
KLosowaReka LosowaTura(std::mt19937& los) {
    KLosowaReka r;
    const int zadeklarowane = static_cast<int>(los() % 5);
    for (int i = 0; i < zadeklarowane; ++i) {
        r.zadeklarowane.push_back(LosowyUklad(los));
        if (r.zadeklarowane.back().size() == 8 && los() % 2 == 0) r.zadeklarowane.back() += ":zakr";
    }
    const int od = static_cast<int>(los() % 34);
    const auto rodzaj = [&] { return (od + static_cast<int>(los() % 7)) % 34; };
    for (int i = zadeklarowane; i < 4; ++i) {
        const int k = rodzaj();
        const int ksztalt = static_cast<int>(los() % 4);
        if (ksztalt < 2 && k < 27 && k % 9 <= 6) {
            for (int j = 0; j < 3; ++j) r.wolne.push_back(static_cast<std::int8_t>(k + j));
        } else {
            r.wolne.insert(r.wolne.end(), ksztalt == 3 ? 4 : 3, static_cast<std::int8_t>(k));
        }
    }
    r.wolne.insert(r.wolne.end(), 2, static_cast<std::int8_t>(rodzaj()));
    if (los() % 3 == 0) r.wolne[los() % r.wolne.size()] = static_cast<std::int8_t>(los() % 34);
    return r;
}

// The seat line "free | declared | discard" of a random hand, the discard its last free
// tile when czyOdrzucony, or "" when its tiles do not fit a hand of the starting set.
std::string Opis(const KLosowaReka& r, bool czyOdrzucony) {
    if (r.wolne.size() < 2) return {};
    std::array<int, LICZBA_RODZAJOW> ile{};
    for (const int k : r.wolne)
        if (k >= 34 || ++ile[k] > 4) return {};
    const std::size_t wRece = r.wolne.size() - (czyOdrzucony ? 1 : 0);
    std::string wolne, zadeklarowane;
    for (std::size_t i = 0; i < wRece; ++i) wolne += std::string(nazwyKamieni[r.wolne[i]]) + ' ';
    int kamieni = static_cast<int>(wRece);
    for (const auto& u : r.zadeklarowane) {
        const std::string_view uklad = std::string_view(u).substr(0, u.find(':'));
        for (std::size_t i = 0; i < uklad.size(); i += 2)
            if (++ile[KodKamienia(uklad.substr(i, 2))] > 4) return {};
        kamieni += static_cast<int>(uklad.size() / 2);
        zadeklarowane += u + ' ';
    }
    if (kamieni > SLOTY_REKI) return {};
    return wolne + "| " + zadeklarowane + "| " + (czyOdrzucony ? std::string(nazwyKamieni[r.wolne.back()]) : "");
}

// The game keeps a hand sorted only until a tile is drawn into its first empty slot, and a
// loaded game may hold any order: the slots are left sorted, get their first tile moved to
// the end, or are shuffled.
void Przestaw(KGracz& g, std::mt19937& los) {
    const auto koniec = std::find(g.reka.begin(), g.reka.end(), -1);
    switch (los() % 3) {
        case 0: break;
        case 1: std::rotate(g.reka.begin(), g.reka.begin() + 1, koniec); break;
        default: std::shuffle(g.reka.begin(), koniec, los); break;
    }
}

const std::vector<std::string> zostawione = {"K9K9K9K9", "Sc", "a leftover longer than any meld text"};
constexpr std::uint64_t zostawioneRodzaje = 0x5A5A5A5A5ULL;

void Zostawione(KGracz& g) {
    for (auto* lista :
         {&g.mozliweUklady, &g.mozliwePary, &g.mozliweChowy, &g.mozliwePungi, &g.mozliweKongi, &g.mozliweMahjongi})
        *lista = zostawione;
    g.rodzajeWUkladach = zostawioneRodzaje;
}

}  // namespace

TEST(MozliweUkladyWlasne, TheOwnTurnsListsAreThoseOfTheFullAnalysis) {
    std::mt19937 los(23);
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    int porownanych = 0, zKongiem = 0, zMahjongiem = 0, zZadeklarowanymi = 0, zRiichi = 0, zOdrzuconym = 0;
    int pojedynczychWChowie = 0, przestawionych = 0;
    for (int n = 0; n < 20000; ++n) {
        const int ksztalt = static_cast<int>(los() % 4);
        const KLosowaReka reka = ksztalt == 0   ? LosowaReka(los)
                                 : ksztalt == 1 ? LosowaRekaSpecjalna(los)
                                                : LosowaTura(los);
        const bool czyOdrzucony = los() % 8 == 0;
        const std::string opis = Opis(reka, czyOdrzucony);
        if (opis.empty()) continue;
        const bool riichi = los() % 8 == 0;
        KUstawienia u;
        u.setTypMahjonga = TypMahjongaZTekstu(typy[los() % 4]).value();
        SCOPED_TRACE(std::string(Tekst(u.setTypMahjonga)) + " " + opis + (riichi ? " riichi" : ""));

        std::array<KRozgrywka, 3> stoly{NowyStol(), NowyStol(), NowyStol()};
        std::array<int, 3> odrzucone{};
        const std::mt19937 kolejnosc = los;
        los.discard(1);
        for (std::size_t i = 0; i < stoly.size(); ++i) {
            odrzucone[i] = Przygotuj(stoly[i], 0, opis);
            std::mt19937 l = kolejnosc;
            Przestaw(stoly[i].gracze[0], l);
            if (riichi) stoly[i].gracze[0].riichi = true;
            Zostawione(stoly[i].gracze[0]);
        }
        const std::array<int, SLOTY_REKI> reka0 = stoly[0].gracze[0].reka;
        ASSERT_EQ(stoly[1].gracze[0].reka, reka0);
        KKonsolaWPamieci konsola;
        ZnajdzMozliweUklady(stoly[0], u, 0, odrzucone[0], false, nullptr);
        ZnajdzMozliweUklady(stoly[1], u, 0, odrzucone[1], false, nullptr, ListyAnalizy::wlasnyRuch);
        ZnajdzMozliweUklady(stoly[2], u, 0, odrzucone[2], false, &konsola, ListyAnalizy::wlasnyRuch);
        const KGracz& pelna = stoly[0].gracze[0];
        const KGracz& szybka = stoly[1].gracze[0];
        const KGracz& sledzona = stoly[2].gracze[0];

        // the full analysis hands over the kinds of the melds it lists
        EXPECT_EQ(pelna.rodzajeWUkladach, RodzajeZTekstow(pelna.mozliweUklady));

        EXPECT_EQ(szybka.mozliweMahjongi, pelna.mozliweMahjongi);
        EXPECT_EQ(szybka.mozliweKongi, pelna.mozliweKongi);
        EXPECT_EQ(szybka.rodzajeWUkladach, pelna.rodzajeWUkladach);
        for (const auto* lista :
             {&szybka.mozliweUklady, &szybka.mozliwePary, &szybka.mozliwePungi, &szybka.mozliweChowy})
            EXPECT_EQ(*lista, zostawione);
        EXPECT_EQ(szybka.reka, reka0);
        EXPECT_EQ(pelna.reka, reka0);

        OczekujPelnejAnalizyZeSladem(sledzona, pelna, konsola);
        EXPECT_EQ(sledzona.rodzajeWUkladach, pelna.rodzajeWUkladach);

        ++porownanych;
        zKongiem += !pelna.mozliweKongi.empty();
        zMahjongiem += !pelna.mozliweMahjongi.empty();
        zZadeklarowanymi += !reka.zadeklarowane.empty();
        zRiichi += riichi;
        zOdrzuconym += czyOdrzucony;
        przestawionych += !std::is_sorted(reka0.begin(), std::find(reka0.begin(), reka0.end(), -1), [&](int a, int b) {
            return stoly[0].kamienie[a].nazwa.kod() < stoly[0].kamienie[b].nazwa.kod();
        });
        // a kind held once that is in a listed chow
        const auto razy = [&pelna, &stoly](std::string_view rodzaj) {
            int ile = 0;
            for (const int nr : pelna.reka) ile += nr >= 0 && stoly[0].kamienie[nr].nazwa == rodzaj;
            return ile;
        };
        pojedynczychWChowie += std::any_of(pelna.mozliweUklady.begin(), pelna.mozliweUklady.end(), [&](const auto& m) {
            if (TypUkladu(m) != UKLAD_CHOW) return false;
            for (std::size_t i = 0; i < m.size(); i += 2)
                if (razy(std::string_view(m).substr(i, 2)) == 1) return true;
            return false;
        });
        if (HasFailure()) break;
    }
    // the random hands reach every case
    EXPECT_GT(porownanych, 10000);
    EXPECT_GT(zKongiem, 500);
    EXPECT_GT(zMahjongiem, 1000);
    EXPECT_GT(zZadeklarowanymi, 5000);
    EXPECT_GT(zRiichi, 1000);
    EXPECT_GT(zOdrzuconym, 1000);
    EXPECT_GT(przestawionych, 5000);
    EXPECT_GT(pojedynczychWChowie, 3000);
}

// A drawn tile at the end of a sorted hand: the chow K7K8K9 it would make with the tiles
// before it is not among the listed melds, so its kinds held once are no meld's kinds.
TEST(MozliweUkladyWlasne, TheKindsAreThoseOfTheListedMeldsOnly) {
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K8 K9 B1 B1 |  | ");
    KGracz& g = r.gracze[0];
    ASSERT_GE(Daj(r, 0, "K7"), 0);
    KUstawienia u;
    ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr, ListyAnalizy::wlasnyRuch);
    const std::uint64_t b1 = std::uint64_t{1} << KodKamienia("B1");
    EXPECT_EQ(g.rodzajeWUkladach, b1);
    ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr);
    EXPECT_EQ(Polacz(g.mozliweUklady), "B1B1");
    EXPECT_EQ(g.rodzajeWUkladach, b1);
}

// The analysis for a bid leaves the kinds with mozliweUklady, which it does not refill.
TEST(MozliweUkladyWlasne, TheAnalysisForABidLeavesTheKinds) {
    KRozgrywka r = NowyStol();
    const int odrzucony = Przygotuj(r, 0, "K1 K1 K2 K3 K4 Sc Sc Sc |  | K1");
    Zostawione(r.gracze[0]);
    KUstawienia u;
    ZnajdzMozliweUklady(r, u, 0, odrzucony, true, nullptr, ListyAnalizy::doLicytacji);
    EXPECT_EQ(r.gracze[0].rodzajeWUkladach, zostawioneRodzaje);
    EXPECT_EQ(r.gracze[0].mozliweUklady, zostawione);
    EXPECT_EQ(Polacz(r.gracze[0].mozliwePungi), "K1K1K1");
}

// A bot's own turn after its bids: the hand read for a bid is kept, the drawn tile goes
// where the sort puts it, and the own turn reads the kept hand with that tile. The lists
// it reads are those of the full analysis.
TEST(MozliweUkladyWlasne, TheOwnTurnAfterABidIsThatOfTheFullAnalysis) {
    std::mt19937 los(29);
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    int porownanych = 0, zKongiem = 0, zMahjongiem = 0, zeSpecjalnym = 0;
    for (int n = 0; n < 20000; ++n) {
        const int ksztalt = static_cast<int>(los() % 4);
        const KLosowaReka reka = ksztalt == 0   ? LosowaReka(los)
                                 : ksztalt == 1 ? LosowaRekaSpecjalna(los)
                                                : LosowaTura(los);
        // the last free tile is first the discard on offer, then the seat's draw
        const std::string opis = Opis(reka, true);
        if (opis.empty()) continue;
        const bool riichi = los() % 8 == 0;
        const bool czyChow = los() % 2 == 0;
        KUstawienia u;
        u.setTypMahjonga = TypMahjongaZTekstu(typy[los() % 4]).value();
        SCOPED_TRACE(std::string(Tekst(u.setTypMahjonga)) + " " + opis + (riichi ? " riichi" : ""));

        KRozgrywka r = NowyStol();
        const int nr = Przygotuj(r, 0, opis);
        ASSERT_GE(nr, 0);
        KGracz& g = r.gracze[0];
        if (riichi) g.riichi = true;
        ZnajdzMozliweUklady(r, u, 0, nr, czyChow, nullptr, ListyAnalizy::doLicytacji);
        if (g.DodajKamienReka(nr) < 0) continue;  // no room for a drawn tile
        r.kamienie[nr].stan = Stan::zakr;
        r.kamienie[nr].gracz = 0;
        g.UstawRekeKorzystnie(r.kamienie);
        Zostawione(g);

        KRozgrywka pelna = r;
        ZnajdzMozliweUklady(pelna, u, 0, -1, false, nullptr);
        ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr, ListyAnalizy::wlasnyRuch);
        const KGracz& p = pelna.gracze[0];
        EXPECT_EQ(g.mozliweMahjongi, p.mozliweMahjongi);
        EXPECT_EQ(g.mozliweKongi, p.mozliweKongi);
        EXPECT_EQ(g.rodzajeWUkladach, p.rodzajeWUkladach);
        for (const auto* lista : {&g.mozliweUklady, &g.mozliwePary, &g.mozliwePungi, &g.mozliweChowy})
            EXPECT_EQ(*lista, zostawione);

        ++porownanych;
        zKongiem += !p.mozliweKongi.empty();
        zMahjongiem += !p.mozliweMahjongi.empty();
        zeSpecjalnym += !p.mozliweMahjongi.empty() && TypUkladu(p.mozliweMahjongi[0]) == UKLAD_MAHJONG &&
                        p.mozliweMahjongi[0].find(' ') == std::string::npos;
        if (HasFailure()) break;
    }
    EXPECT_GT(porownanych, 10000);
    EXPECT_GT(zKongiem, 300);
    EXPECT_GT(zMahjongiem, 1000);
    EXPECT_GT(zeSpecjalnym, 10);
}
