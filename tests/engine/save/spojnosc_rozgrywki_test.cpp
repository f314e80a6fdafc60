// The whole-record check on its own, as the network client will call it: a record from play
// passes, and each kind of impossible record is refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/engine/StolZapisu.h"
#include "engine/save/SpojnoscRozgrywki.h"

namespace {

// The first tile of seat s's hand.
int Pierwszy(const KRozgrywka& r, int s) {
    for (int t : r.gracze[s].reka)
        if (t >= 0) return t;
    return -1;
}

struct Przypadek {
    const char* opis;
    std::function<void(KRozgrywka&)> psuj;
    const char* wBledzie;
};

// clang-format off
const Przypadek przypadki[] = {
    {"aktywny poza stolem", [](KRozgrywka& r) { r.aktywnyGracz = -1; }, "active seat -1"},
    {"cztery oferty", [](KRozgrywka& r) { r.licytacja.assign(4, "pas"); }, "4 bids"},
    {"kamien w dwoch rekach", [](KRozgrywka& r) { r.gracze[1].reka[13] = Pierwszy(r, 3); }, "in the hand of seat 1"},
    {"odrzucony poza numerami", [](KRozgrywka& r) { r.odrzucony = 144; }, "discard out of place"},
    {"odrzucajacy poza stolem", [](KRozgrywka& r) { r.graczOdrzucajacy = 7; }, "discarder 7"},
    {"dobrany poza numerami", [](KRozgrywka& r) { r.otrzymany = -2; }, "drawn tile -2"},
    {"rodzaj zmieniony w murze",
     [](KRozgrywka& r) { r.kamienie[r.wyrwaLewa].nazwa = KRodzaj(r.kamienie[r.wyrwaLewa].nazwa == "K1" ? "K2" : "K1"); },
     "tiles of kind"},
    {"premiowy odkryty w rece",
     [](KRozgrywka& r) {
         // a bonus tile moves from its slot into a hand, exposed
         for (int t = 136; t < LICZBA_KAMIENI; ++t)
             if (r.kamienie[t].stan == Stan::prem) {
                 const int s = r.kamienie[t].gracz;
                 *std::find(r.gracze[s].premiowe.begin(), r.gracze[s].premiowe.end(), t) = -1;
                 *std::find(r.gracze[s].reka.begin(), r.gracze[s].reka.end(), -1) = t;
                 r.kamienie[t].stan = Stan::odkr;
                 return;
             }
     },
     "bonus tile"},
    {"wyrwa poza numerami", [](KRozgrywka& r) { r.wyrwaPrawa = 144; }, "wall pointers"},
    {"dziura w murze",
     [](KRozgrywka& r) {
         const int t = (r.wyrwaLewa + 5) % LICZBA_KAMIENI;
         r.kamienie[t].stan = Stan::mar;
         r.kamienie[t].gracz = 0;
         *std::find(r.martwe.begin(), r.martwe.end(), -1) = t;
     },
     "between the wall pointers"},
    // the discard won by a seat during the bids must be in its hand or still on offer
    {"mahjong z odrzuconym w murze",
     [](KRozgrywka& r) {
         r.stan = StanRozgrywki::mahjong;
         r.kamienie[r.odrzucony].stan = Stan::mur;
     },
     "neither in the winner's hand nor on offer"},
};
// clang-format on

class Spojnosc : public testing::TestWithParam<Przypadek> {};

TEST_P(Spojnosc, NiemozliwaGraJestOdrzucanaZPowodem) {
    StolZapisu s;
    ASSERT_EQ(SprawdzSpojnoscRozgrywki(s.r), "");
    GetParam().psuj(s.r);
    const std::string blad = SprawdzSpojnoscRozgrywki(s.r);
    EXPECT_NE(blad.find(GetParam().wBledzie), std::string::npos) << blad;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Spojnosc, testing::ValuesIn(przypadki),
                         [](const testing::TestParamInfo<Przypadek>& i) {
                             std::string n = i.param.opis;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The back pointer moves a stack's top, then its bottom, then the stack before: the wall is
// the run from the front to it, less a top already taken.
TEST(Spojnosc, MurZZabranaGoraStosu) {
    StolZapisu s;
    KRozgrywka& r = s.r;
    ASSERT_EQ(r.wyrwaPrawa % 2, 0);
    const int gora = r.wyrwaPrawa;
    // the top goes to a seat's bonus slots as a replacement would take it
    r.kamienie[gora].stan = Stan::mar;
    r.kamienie[gora].gracz = 1;
    *std::find(r.martwe.begin(), r.martwe.end(), -1) = gora;
    EXPECT_NE(SprawdzMurRozgrywki(r), "");
    r.wyrwaPrawa = gora + 1;
    EXPECT_EQ(SprawdzMurRozgrywki(r), "");
    EXPECT_EQ(SprawdzSpojnoscRozgrywki(r), "");
    // the bottom still in the wall, the pointer said to be past it
    r.wyrwaPrawa = (gora + 141) % LICZBA_KAMIENI;
    EXPECT_NE(SprawdzMurRozgrywki(r), "");
}

// While a seat discards, the tile it drew is in its hand or there is none.
TEST(Spojnosc, DobranyWRekuAktywnego) {
    StolZapisu s;
    KRozgrywka& r = s.r;
    // the discard goes back to its discarder's hand, which is to discard again
    const int d = r.graczOdrzucajacy;
    r.kamienie[r.odrzucony].stan = Stan::zakr;
    *std::find(r.gracze[d].reka.begin(), r.gracze[d].reka.end(), -1) = r.odrzucony;
    r.odrzucony = -1;
    r.licytacja.clear();
    r.aktywnyGracz = d;
    r.stan = StanRozgrywki::odrzucanie;
    ASSERT_EQ(SprawdzSpojnoscRozgrywki(r), "");
    r.otrzymany = Pierwszy(r, d);
    EXPECT_EQ(SprawdzSpojnoscRozgrywki(r), "");
    r.otrzymany = Pierwszy(r, (d + 1) % 4);
    EXPECT_NE(SprawdzSpojnoscRozgrywki(r).find("not in the hand of active seat"), std::string::npos);
}

}  // namespace
