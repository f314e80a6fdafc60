// A seat keeps the reading of its hand between a bot's bids and its own turn. Every change
// of the hand or of its tiles must make the next analysis read the hand again: after each
// kind of change the lists come out as the full analysis makes them at that moment, and
// they are not those of the hand as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/analysis/MozliweUklady.h"
#include "tests/engine/StolAnalizy.h"

using namespace analiza_test;

namespace {

// Which list of an analysis a case reads, and from which analysis: a bot's bid on the
// discard on offer, or its own turn.
enum class Lista { pungi, kongi, chowy, kongiWlasne, mahjongiWlasne };

std::string Czytaj(const KGracz& g, Lista lista) {
    switch (lista) {
        case Lista::pungi: return Polacz(g.mozliwePungi);
        case Lista::kongi: return Polacz(g.mozliweKongi);
        case Lista::chowy: return Polacz(g.mozliweChowy);
        case Lista::kongiWlasne: return Polacz(g.mozliweKongi);
        default: return Polacz(g.mozliweMahjongi);
    }
}

bool CzyWlasna(Lista lista) { return lista == Lista::kongiWlasne || lista == Lista::mahjongiWlasne; }

struct Przypadek {
    const char* nazwa;
    const char* opis;  // the seat: free tiles | declared melds | the discard on offer
    Lista lista;
    const char* przed;  // the list before the change
    const char* po;     // and after it
    // the change; gets the table and the discard on offer
    std::function<void(KRozgrywka&, int)> zmiana;
};

// The first wall tile of the kind, -1 when none.
int ZMuru(const KRozgrywka& r, std::string_view rodzaj) {
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
        if (r.kamienie[nr].stan == Stan::mur && r.kamienie[nr].nazwa == rodzaj) return nr;
    return -1;
}

// The first hand slot of seat 0 holding a tile of the kind.
int Slot(const KRozgrywka& r, std::string_view rodzaj) {
    for (int i = 0; i < SLOTY_REKI; ++i) {
        const int nr = r.gracze[0].reka[i];
        if (nr >= 0 && r.kamienie[nr].nazwa == rodzaj) return i;
    }
    return -1;
}

const Przypadek przypadki[] = {
    {"a draw", "K1 K1 K1 K2 K3 L5 L6 B2 B2 Sc Wn We Ww | | B9", Lista::kongiWlasne, "", "K1K1K1K1",
     [](KRozgrywka& r, int) {
         Daj(r, 0, "K1");
         r.gracze[0].UstawRekeKorzystnie(r.kamienie);
     }},
    {"a draw that completes a hand", "K1 K2 K3 L5 L6 L7 B2 B3 B4 Sc Sc Sc Wn | | B9", Lista::mahjongiWlasne, "",
     "WnWn ScScSc K1K2K3 L5L6L7 B2B3B4",
     [](KRozgrywka& r, int) {
         Daj(r, 0, "Wn");
         r.gracze[0].UstawRekeKorzystnie(r.kamienie);
     }},
    {"a discard", "L5 L5 K1 K2 K3 B7 B8 B9 Sc Wn We Ww Ws | | L5", Lista::pungi, "L5L5L5", "",
     [](KRozgrywka& r, int) {
         KGracz& g = r.gracze[0];
         r.kamienie[g.reka[Slot(r, "L5")]].stan = Stan::odrz;
         g.UstawRekeKorzystnie(r.kamienie);
     }},
    {"a claimed pung", "Sc Sc K1 K2 K4 L5 L7 B2 B3 B9 Wn We Ww | | Sc", Lista::pungi, "ScScSc", "",
     [](KRozgrywka& r, int) {
         // the seat claims another seat's Sc with its two: a third Sc, all three exposed
         KGracz& g = r.gracze[0];
         const int trzeci = ZMuru(r, "Sc");
         g.DodajKamienReka(trzeci);
         r.kamienie[trzeci].stan = Stan::zakr;
         r.kamienie[trzeci].gracz = 0;
         ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, "ScScSc", false, false));
         g.UstawRekeKorzystnie(r.kamienie);
     }},
    {"a declared kong", "K1 K1 K1 K1 K2 L5 L7 B2 B3 B9 Wn We Ww | | K3", Lista::chowy, "K1K2K3", "",
     [](KRozgrywka& r, int) {
         KGracz& g = r.gracze[0];
         ASSERT_TRUE(g.PokazZakrytyUklad(r.kamienie, "K1K1K1K1", true, false));
         g.UstawRekeKorzystnie(r.kamienie);
     }},
    {"a replacement tile", "Sc Sc K1 K2 K4 L5 L7 B2 B3 B9 Wn We Ww | | Sc", Lista::pungi, "ScScSc", "",
     [](KRozgrywka& r, int) {
         // the slot of an Sc gets another tile, as a replacement puts it where the old one was
         KGracz& g = r.gracze[0];
         const int slot = Slot(r, "Sc");
         r.kamienie[g.reka[slot]].stan = Stan::prem;
         const int nowy = ZMuru(r, "Cs");
         g.reka[slot] = nowy;
         r.kamienie[nowy].stan = Stan::zakr;
         r.kamienie[nowy].gracz = 0;
     }},
    {"a saved game loaded over the hand", "Sc Sc K1 K2 K4 L5 L7 B2 B3 B9 Wn We Ww | | Sc", Lista::pungi, "ScScSc", "",
     [](KRozgrywka& r, int) {
         // the same tile numbers in the same slots, one of them now another kind
         const int nr = r.gracze[0].reka[Slot(r, "Sc")];
         std::swap(r.kamienie[nr].nazwa, r.kamienie[ZMuru(r, "B9")].nazwa);
     }},
    {"a saved game whose meld slot is empty", "K2 K4 L5 L7 B3 B9 Wn We Ww Ws | B1B1B1 | B1", Lista::kongi, "",
     "B1B1B1B1",
     [](KRozgrywka& r, int) {
         // the exposed tiles of a slot that holds no meld count as free
         r.gracze[0].ukladyOdkryte[0].kamienie.clear();
     }},
    {"a new deal", "Sc Sc K1 K2 K4 L5 L7 B2 B3 B9 Wn We Ww | | Sc", Lista::pungi, "ScScSc", "",
     [](KRozgrywka& r, int odrzucony) {
         // every tile shuffled to another kind and concealed where it lies; seat 0 is dealt
         // the same tile numbers into the same slots
         for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
             if (nr == odrzucony) continue;
             r.kamienie[nr].nazwa = RodzajNumeru((nr + 8) % 136);
         }
         for (auto& u : r.gracze[0].ukladyOdkryte) u.kamienie.clear();
     }},
};

// The analysis for a bid on the discard on offer and the one for the seat's own turn,
// each against the full analysis of a copy taken at the same moment.
void OczekujJakPelnej(KRozgrywka& r, int odrzucony, bool czyChow) {
    const KUstawienia u;
    {
        auto pelna = std::make_unique<KRozgrywka>(r);
        ZnajdzMozliweUklady(*pelna, u, 0, odrzucony, czyChow, nullptr);
        ZnajdzMozliweUklady(r, u, 0, odrzucony, czyChow, nullptr, ListyAnalizy::doLicytacji);
        const KGracz& a = r.gracze[0];
        const KGracz& b = pelna->gracze[0];
        EXPECT_EQ(a.mozliweMahjongi, b.mozliweMahjongi);
        EXPECT_EQ(a.mozliweKongi, b.mozliweKongi);
        EXPECT_EQ(a.mozliwePungi, b.mozliwePungi);
        EXPECT_EQ(a.mozliweChowy, b.mozliweChowy);
    }
    {
        auto pelna = std::make_unique<KRozgrywka>(r);
        ZnajdzMozliweUklady(*pelna, u, 0, -1, false, nullptr);
        ZnajdzMozliweUklady(r, u, 0, -1, false, nullptr, ListyAnalizy::wlasnyRuch);
        const KGracz& a = r.gracze[0];
        const KGracz& b = pelna->gracze[0];
        EXPECT_EQ(a.mozliweMahjongi, b.mozliweMahjongi);
        EXPECT_EQ(a.mozliweKongi, b.mozliweKongi);
        EXPECT_EQ(a.rodzajeWUkladach, b.rodzajeWUkladach);
    }
}

}  // namespace

TEST(PamiecAnalizy, NoChangeOfTheHandOrItsTilesLeavesTheKeptReadingInUse) {
    const KUstawienia u;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        KRozgrywka r = NowyStol();
        const int odrzucony = Przygotuj(r, 0, p.opis);
        ASSERT_GE(odrzucony, 0);
        // the bids read and keep the hand; the list as it stands before the change
        ZnajdzMozliweUklady(r, u, 0, odrzucony, true, nullptr, ListyAnalizy::doLicytacji);
        ZnajdzMozliweUklady(r, u, 0, CzyWlasna(p.lista) ? -1 : odrzucony, true, nullptr,
                            CzyWlasna(p.lista) ? ListyAnalizy::wlasnyRuch : ListyAnalizy::doLicytacji);
        EXPECT_EQ(Czytaj(r.gracze[0], p.lista), p.przed);

        p.zmiana(r, odrzucony);
        ZnajdzMozliweUklady(r, u, 0, CzyWlasna(p.lista) ? -1 : odrzucony, true, nullptr,
                            CzyWlasna(p.lista) ? ListyAnalizy::wlasnyRuch : ListyAnalizy::doLicytacji);
        EXPECT_EQ(Czytaj(r.gracze[0], p.lista), p.po);
        OczekujJakPelnej(r, odrzucony, true);
    }
}

// The bids on three discards and the own turn after a draw, as a bot's hand goes between
// two turns: each analysis as the full one, the kept reading used by all of them.
TEST(PamiecAnalizy, ARoundOfBidsAndADrawReadAsTheFullAnalysis) {
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K1 K1 K2 K3 K4 L5 L6 L7 B2 B2 Sc Sc We |  | ");
    for (const char* rodzaj : {"K5", "Sc", "B2", "We"}) {
        SCOPED_TRACE(rodzaj);
        const int nr = Daj(r, 1, rodzaj, Stan::odrz);
        ASSERT_GE(nr, 0);
        r.gracze[1].reka[r.gracze[1].NumerKamieniaNaRece(nr)] = -1;
        OczekujJakPelnej(r, nr, true);
        OczekujJakPelnej(r, nr, false);
    }
    Daj(r, 0, "We");
    r.gracze[0].UstawRekeKorzystnie(r.kamienie);
    OczekujJakPelnej(r, -1, false);
    r.gracze[0].riichi = true;
    OczekujJakPelnej(r, -1, false);
}
