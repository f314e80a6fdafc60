// The analysis for a bid on a discard: the four lists a bid is chosen from come out as the
// full analysis makes them, the other two keep what they held, and a console that records
// gets the full analysis with its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// A winning shape: declared melds, then free sets and a pair; the last free tile is the one
// the hand waits for.
KLosowaReka LosowaWygrana(std::mt19937& los) {
    KLosowaReka r;
    const int zadeklarowane = static_cast<int>(los() % 5);
    for (int i = 0; i < zadeklarowane; ++i) r.zadeklarowane.push_back(LosowyUklad(los));
    // sets from a narrow run of kinds, so that chows overlap and repeat
    const int od = static_cast<int>(los() % 27);
    const auto rodzaj = [&] { return (od + static_cast<int>(los() % 9)) % 34; };
    for (int i = zadeklarowane; i < 4; ++i) {
        const int k = rodzaj();
        if (los() % 2 == 0 && k < 27 && k % 9 <= 6) {
            for (int j = 0; j < 3; ++j) r.wolne.push_back(static_cast<std::int8_t>(k + j));
        } else {
            r.wolne.insert(r.wolne.end(), 3, static_cast<std::int8_t>(k));
        }
    }
    r.wolne.insert(r.wolne.end(), 2, static_cast<std::int8_t>(rodzaj()));
    std::shuffle(r.wolne.begin(), r.wolne.end(), los);
    return r;
}

// A hand built round the discard, which comes last: one to three more of its kind and at
// times its neighbours, among tiles of any kind, so that its pungs, kongs and chows come up
// in hands with and without a winning hand.
KLosowaReka LosowaPodOdrzucony(std::mt19937& los) {
    KLosowaReka r;
    const int zadeklarowane = static_cast<int>(los() % 4);
    for (int i = 0; i < zadeklarowane; ++i) r.zadeklarowane.push_back(LosowyUklad(los));
    const int kod = static_cast<int>(los() % 34);
    r.wolne.insert(r.wolne.end(), 1 + los() % 3, static_cast<std::int8_t>(kod));
    if (kod < 27 && los() % 2 == 0) {
        const int od = kod - kod % 9 + static_cast<int>(los() % 7);  // a chow of the suit
        for (int k = od; k < od + 3; ++k)
            if (k != kod) r.wolne.push_back(static_cast<std::int8_t>(k));
    }
    const int wolnych = 13 - 3 * zadeklarowane;
    const int blisko = static_cast<int>(los() % 34);
    while (static_cast<int>(r.wolne.size()) < wolnych)
        r.wolne.push_back(static_cast<std::int8_t>(los() % 2 == 0 ? (blisko + los() % 5) % 34 : los() % 34));
    std::shuffle(r.wolne.begin(), r.wolne.end(), los);
    r.wolne.push_back(static_cast<std::int8_t>(kod));
    return r;
}

// The seat line "free | declared | discard" of a random hand whose last free tile is the
// discard on offer, or "" when its tiles do not fit a hand of the starting set.
std::string Opis(const KLosowaReka& r) {
    if (r.wolne.size() < 2) return {};
    std::array<int, LICZBA_RODZAJOW> ile{};
    std::string wolne, zadeklarowane;
    for (const int k : r.wolne)
        if (k >= 34 || ++ile[k] > 4) return {};
    for (std::size_t i = 0; i + 1 < r.wolne.size(); ++i) wolne += std::string(nazwyKamieni[r.wolne[i]]) + ' ';
    int kamieni = static_cast<int>(r.wolne.size());
    for (const auto& u : r.zadeklarowane) {
        for (std::size_t i = 0; i < u.size(); i += 2)
            if (++ile[KodKamienia(std::string_view(u).substr(i, 2))] > 4) return {};
        kamieni += static_cast<int>(u.size() / 2);
        zadeklarowane += u + ' ';
    }
    if (kamieni > SLOTY_REKI) return {};
    return wolne + "| " + zadeklarowane + "| " + std::string(nazwyKamieni[r.wolne.back()]);
}

// Lists left from an earlier analysis: the bid's analysis must replace four of them.
void Zostawione(KGracz& g) {
    for (auto* lista :
         {&g.mozliweUklady, &g.mozliwePary, &g.mozliweChowy, &g.mozliwePungi, &g.mozliweKongi, &g.mozliweMahjongi})
        *lista = {"K9K9K9K9", "Sc", "a leftover longer than any meld text"};
}

const std::vector<std::string> zostawione = {"K9K9K9K9", "Sc", "a leftover longer than any meld text"};

}  // namespace

TEST(MozliweUkladyLicytacja, TheBidsListsAreThoseOfTheFullAnalysis) {
    std::mt19937 los(11);
    const char* typy[] = {"chinski", "hongkong", "riichi", "japonski"};
    int porownanych = 0, zMeldem = 0, zKongiem = 0, zChowem = 0, zMahjongiem = 0, bezMeldu = 0;
    for (int n = 0; n < 20000; ++n) {
        const int ksztalt = static_cast<int>(los() % 4);
        const KLosowaReka reka = ksztalt == 0   ? LosowaReka(los)
                                 : ksztalt == 1 ? LosowaRekaSpecjalna(los)
                                 : ksztalt == 2 ? LosowaWygrana(los)
                                                : LosowaPodOdrzucony(los);
        const std::string opis = Opis(reka);
        if (opis.empty()) continue;
        const bool czyChow = los() % 2 == 0;
        const bool riichi = los() % 8 == 0;
        KUstawienia u;
        u.setTypMahjonga = TypMahjongaZTekstu(typy[los() % 4]).value();
        SCOPED_TRACE(std::string(Tekst(u.setTypMahjonga)) + " " + opis + (czyChow ? " chow" : "") +
                     (riichi ? " riichi" : ""));

        std::array<KRozgrywka, 3> stoly{NowyStol(), NowyStol(), NowyStol()};
        std::array<int, 3> odrzucone{};
        for (std::size_t i = 0; i < stoly.size(); ++i) {
            odrzucone[i] = Przygotuj(stoly[i], 0, opis);
            if (riichi) stoly[i].gracze[0].riichi = true;
            Zostawione(stoly[i].gracze[0]);
        }
        ASSERT_GE(odrzucone[0], 0);
        // Now and then the seat bid on an earlier discard of any kind: the hand it kept
        // from that bid serves the next one.
        if (los() % 2 == 0) {
            const int wczesniejszy = Daj(stoly[1], 2, nazwyKamieni[los() % 34], Stan::odrz);
            if (wczesniejszy >= 0) {
                KGracz& inny = stoly[1].gracze[2];
                inny.reka[inny.NumerKamieniaNaRece(wczesniejszy)] = -1;
                ZnajdzMozliweUklady(stoly[1], u, 0, wczesniejszy, los() % 2 == 0, nullptr, ListyAnalizy::doLicytacji);
                Zostawione(stoly[1].gracze[0]);
            }
        }
        const std::array<int, SLOTY_REKI> reka0 = stoly[0].gracze[0].reka;
        KKonsolaWPamieci konsola;
        ZnajdzMozliweUklady(stoly[0], u, 0, odrzucone[0], czyChow, nullptr);
        ZnajdzMozliweUklady(stoly[1], u, 0, odrzucone[1], czyChow, nullptr, ListyAnalizy::doLicytacji);
        ZnajdzMozliweUklady(stoly[2], u, 0, odrzucone[2], czyChow, &konsola, ListyAnalizy::doLicytacji);
        const KGracz& pelna = stoly[0].gracze[0];
        const KGracz& szybka = stoly[1].gracze[0];
        const KGracz& sledzona = stoly[2].gracze[0];

        EXPECT_EQ(szybka.mozliweMahjongi, pelna.mozliweMahjongi);
        EXPECT_EQ(szybka.mozliweKongi, pelna.mozliweKongi);
        EXPECT_EQ(szybka.mozliwePungi, pelna.mozliwePungi);
        EXPECT_EQ(szybka.mozliweChowy, pelna.mozliweChowy);
        EXPECT_EQ(szybka.mozliweUklady, zostawione);
        EXPECT_EQ(szybka.mozliwePary, zostawione);
        // the discard leaves the hand again, which is as it was
        EXPECT_EQ(szybka.reka, reka0);
        EXPECT_EQ(pelna.reka, reka0);

        OczekujPelnejAnalizyZeSladem(sledzona, pelna, konsola);

        ++porownanych;
        const bool meld = !pelna.mozliweKongi.empty() || !pelna.mozliwePungi.empty() || !pelna.mozliweChowy.empty();
        zMeldem += meld;
        zKongiem += !pelna.mozliweKongi.empty();
        zChowem += !pelna.mozliweChowy.empty();
        zMahjongiem += !pelna.mozliweMahjongi.empty();
        // a discard that no listed meld holds
        const std::string_view kod = nazwyKamieni[reka.wolne.back()];
        bool wUkladzie = false;
        for (const auto& m : pelna.mozliweUklady)
            for (std::size_t i = 0; i < m.size(); i += 2)
                wUkladzie = wUkladzie || std::string_view(m).substr(i, 2) == kod;
        bezMeldu += !wUkladzie;
        if (HasFailure()) break;
    }
    // the random hands reach every case: claims, winning hands, and discards that fit nothing
    EXPECT_GT(porownanych, 10000);
    EXPECT_GT(zMeldem, 1000);
    EXPECT_GT(zKongiem, 300);
    EXPECT_GT(zChowem, 1000);
    EXPECT_GT(zMahjongiem, 500);
    EXPECT_GT(bezMeldu, 1000);
}

// With no discard on offer there is no bid: the analysis is the full one.
TEST(MozliweUkladyLicytacja, WithoutADiscardEveryListIsRefilled) {
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K1 K1 K2 K3 K4 Sc Sc Sc |  | ");
    Zostawione(r.gracze[0]);
    KUstawienia u;
    ZnajdzMozliweUklady(r, u, 0, -1, true, nullptr, ListyAnalizy::doLicytacji);
    const KGracz& g = r.gracze[0];
    EXPECT_EQ(Polacz(g.mozliweUklady), "ScScSc|K1K1|ScSc|K1K2K3|K2K3K4");
    EXPECT_EQ(Polacz(g.mozliwePary), "K1K1|ScSc");
}
