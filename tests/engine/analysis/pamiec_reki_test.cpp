// The kept reading of a hand made over from the one before, for a tile drawn, a tile gone
// or both: whenever it is made over, it is what reading the hand again gives, and its key
// stands for the hand; hands that are not one tile apart are left to be read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/LosoweRece.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/analysis/PamiecReki.h"
#include "tests/engine/StolAnalizy.h"

using namespace analiza_test;
using namespace losowe_rece;

namespace {

// Every field a reading holds that anything reads: the key's held slots, and all it read.
void OczekujTegoSamego(const KPamiec& a, const KPamiec& b) {
    EXPECT_EQ(a.reka, b.reka);
    EXPECT_EQ(a.uklady, b.uklady);
    EXPECT_EQ(a.dlugosciUkladow, b.dlugosciUkladow);
    EXPECT_EQ(a.zajeteUklady, b.zajeteUklady);
    EXPECT_EQ(a.zajete, b.zajete);
    EXPECT_EQ(a.ileUkladow, b.ileUkladow);
    EXPECT_EQ(a.rodzajeUkladow, b.rodzajeUkladow);
    for (int i = 0; i < SLOTY_REKI; ++i) {
        if (a.reka[i] < 0) continue;
        EXPECT_EQ(a.indeksy[i], b.indeksy[i]) << "slot " << i;
        EXPECT_EQ(a.zapisy[i], b.zapisy[i]) << "slot " << i;
    }
    ASSERT_EQ(a.wolne.ile, b.wolne.ile);
    EXPECT_TRUE(std::equal(a.wolne.kody.begin(), a.wolne.kody.begin() + a.wolne.ile, b.wolne.kody.begin()));
    EXPECT_EQ(a.wolne.wolne, b.wolne.wolne);
    EXPECT_EQ(a.wolne.miejsca, b.wolne.miejsca);
    EXPECT_EQ(a.wolne.obecne, b.wolne.obecne);
    EXPECT_EQ(a.wolne.co2, b.wolne.co2);
    EXPECT_EQ(a.wolne.co3, b.wolne.co3);
    EXPECT_EQ(a.wolne.co4, b.wolne.co4);
    EXPECT_EQ(a.wolne.zwiazane, b.wolne.zwiazane);
    EXPECT_EQ(a.wolneSloty, b.wolneSloty);
    EXPECT_EQ(a.pierwszyPusty, b.pierwszyPusty);
    EXPECT_EQ(a.doMahjonga, b.doMahjonga);
    EXPECT_EQ(a.doSpecjalnych, b.doSpecjalnych);
    EXPECT_EQ(a.doChowow, b.doChowow);
    EXPECT_EQ(a.doPungow, b.doPungow);
}

// A random seat line "free | declared |" whose tiles fit the starting set and leave a slot
// for a drawn tile; "" when they do not.
std::string LosowyOpis(std::mt19937& los) {
    const KLosowaReka r = los() % 3 == 0 ? LosowaRekaSpecjalna(los) : LosowaReka(los);
    std::array<int, LICZBA_RODZAJOW> ile{};
    std::string wolne, zadeklarowane;
    int kamieni = 0;
    for (const int k : r.wolne) {
        if (k >= 34 || ++ile[k] > 4) return {};
        wolne += std::string(nazwyKamieni[k]) + ' ';
        ++kamieni;
    }
    for (const auto& u : r.zadeklarowane) {
        for (std::size_t i = 0; i < u.size(); i += 2)
            if (++ile[KodKamienia(std::string_view(u).substr(i, 2))] > 4) return {};
        kamieni += static_cast<int>(u.size() / 2);
        zadeklarowane += u + ' ';
    }
    if (kamieni < 2 || kamieni > SLOTY_REKI - 1) return {};
    return wolne + "| " + zadeklarowane + "|";
}

// The slots of seat 0 holding a tile in the state.
std::vector<int> Sloty(const KRozgrywka& r, Stan stan) {
    std::vector<int> s;
    for (int i = 0; i < SLOTY_REKI; ++i)
        if (r.gracze[0].reka[i] >= 0 && r.kamienie[r.gracze[0].reka[i]].stan == stan) s.push_back(i);
    return s;
}

// A wall tile of a random kind drawn into the first empty slot.
bool Dobierz(KRozgrywka& r, std::mt19937& los) {
    for (int proba = 0; proba < 50; ++proba)
        if (Daj(r, 0, nazwyKamieni[los() % 34]) >= 0) return true;
    return false;
}

// A random tile of the state leaves the hand as a discard.
bool Odrzuc(KRozgrywka& r, std::mt19937& los, Stan stan) {
    const std::vector<int> s = Sloty(r, stan);
    if (s.empty()) return false;
    r.kamienie[r.gracze[0].reka[s[los() % s.size()]]].stan = Stan::odrz;
    return true;
}

enum class Zmiana {
    dobranyIOdrzucony,  // a draw and a discard, sorted: the common change between two bids
    dobrany,
    odrzucony,
    odrzuconyBezUkladania,  // the slot left empty
    wymienionyWSlocie,      // a replacement put where the old tile was
    odrzuconyOdkryty,       // an exposed tile gone
    przestawione,           // a draw and a discard, the slots then shuffled
    innyRodzaj,             // a held tile turns into another kind
    pustySlotUkladu,
};

struct Przypadek {
    Zmiana zmiana;
    const char* nazwa;
    bool zawszeZPamieci;  // the reading is always made over
};

const Przypadek przypadki[] = {
    {Zmiana::dobranyIOdrzucony, "a draw and a discard", true},
    {Zmiana::dobrany, "a draw", true},
    {Zmiana::odrzucony, "a discard", true},
    {Zmiana::odrzuconyBezUkladania, "a discard that leaves its slot empty", true},
    {Zmiana::wymienionyWSlocie, "a replacement in the same slot", true},
    {Zmiana::odrzuconyOdkryty, "an exposed tile gone", false},
    {Zmiana::przestawione, "a draw and a discard, the slots shuffled", false},
    {Zmiana::innyRodzaj, "a held tile of another kind", false},
    {Zmiana::pustySlotUkladu, "a meld slot emptied", false},
};

// Applies the change to seat 0; false when the hand has nothing it applies to.
bool Zmien(KRozgrywka& r, Zmiana zmiana, std::mt19937& los) {
    KGracz& g = r.gracze[0];
    switch (zmiana) {
        case Zmiana::dobranyIOdrzucony:
            if (!Dobierz(r, los)) return false;
            g.UstawRekeKorzystnie(r.kamienie);
            if (!Odrzuc(r, los, Stan::zakr)) return false;
            break;
        case Zmiana::dobrany:
            if (!Dobierz(r, los)) return false;
            break;
        case Zmiana::odrzucony:
            if (!Odrzuc(r, los, Stan::zakr)) return false;
            break;
        case Zmiana::odrzuconyBezUkladania: {
            const std::vector<int> s = Sloty(r, Stan::zakr);
            if (s.empty()) return false;
            const int slot = s[los() % s.size()];
            r.kamienie[g.reka[slot]].stan = Stan::odrz;
            g.reka[slot] = -1;
            return true;
        }
        case Zmiana::wymienionyWSlocie: {
            const std::vector<int> s = Sloty(r, Stan::zakr);
            if (s.empty() || !Dobierz(r, los)) return false;
            const int slot = s[los() % s.size()];
            const auto dobrany = std::find_if(g.reka.rbegin(), g.reka.rend(), [](int nr) { return nr >= 0; });
            r.kamienie[g.reka[slot]].stan = Stan::prem;
            g.reka[slot] = *dobrany;
            *dobrany = -1;
            return true;
        }
        case Zmiana::odrzuconyOdkryty:
            if (!Odrzuc(r, los, Stan::odkr)) return false;
            break;
        case Zmiana::przestawione: {
            if (!Dobierz(r, los)) return false;
            g.UstawRekeKorzystnie(r.kamienie);
            if (!Odrzuc(r, los, Stan::zakr)) return false;
            g.UstawRekeKorzystnie(r.kamienie);
            const auto koniec = std::find(g.reka.begin(), g.reka.end(), -1);
            std::shuffle(g.reka.begin(), koniec, los);
            return true;
        }
        case Zmiana::innyRodzaj: {
            const std::vector<int> s = Sloty(r, Stan::zakr);
            if (s.empty()) return false;
            const int nr = g.reka[s[los() % s.size()]];
            for (int inny = 0; inny < LICZBA_KAMIENI; ++inny)
                if (r.kamienie[inny].stan == Stan::mur && r.kamienie[inny].nazwa != r.kamienie[nr].nazwa) {
                    std::swap(r.kamienie[nr].nazwa, r.kamienie[inny].nazwa);
                    return true;
                }
            return false;
        }
        case Zmiana::pustySlotUkladu:
            if (g.ukladyOdkryte[0].kamienie.empty()) return false;
            g.ukladyOdkryte[0].kamienie.clear();
            return true;
    }
    g.UstawRekeKorzystnie(r.kamienie);
    return true;
}

// A random seat line whose free tiles are a winning hand with one tile taken out, beside
// zero to two declared melds: hands that wait for a few kinds.
std::string LosowyOpisCzekajacy(std::mt19937& los) {
    std::array<int, LICZBA_RODZAJOW> ile{};
    std::string zadeklarowane;
    const int melds = static_cast<int>(los() % 3);
    for (int i = 0; i < melds; ++i) {
        const std::string u = LosowyUklad(los);
        for (std::size_t j = 0; j < u.size(); j += 2) ++ile[KodKamienia(std::string_view(u).substr(j, 2))];
        zadeklarowane += u + ' ';
    }
    // sets from a narrow run of kinds, so that they overlap and wait for several kinds
    const int od = static_cast<int>(los() % 34);
    const auto rodzaj = [&] { return (od + static_cast<int>(los() % 6)) % 34; };
    std::vector<int> wolne;
    for (int i = melds; i < 4; ++i) {
        const int k = rodzaj();
        if (los() % 2 == 0 && k < 27 && k % 9 <= 6) {
            for (int j = 0; j < 3; ++j) wolne.push_back(k + j);
        } else {
            wolne.insert(wolne.end(), 3, k);
        }
    }
    wolne.insert(wolne.end(), 2, rodzaj());
    wolne.erase(wolne.begin() + static_cast<long>(los() % wolne.size()));
    std::string opis;
    for (const int k : wolne) {
        if (++ile[k] > 4) return {};
        opis += std::string(nazwyKamieni[k]) + ' ';
    }
    for (const int n : ile)
        if (n > 4) return {};
    return opis + "| " + zadeklarowane + "|";
}

}  // namespace

// For every kind a tile joining a kept hand may be of, the exact answer: the full analysis
// with a discard of that kind lists a winning hand only where it says one may come, and
// it says so only for kinds the kept reading's kinds name. Most hands are waiting ones, so
// that both answers come up, and a kind named by the kinds alone often gives none.
TEST(PamiecReki, AKindGivesAWinningHandOnlyWhereTheExactAnswerSaysSo) {
    std::mt19937 los(53);
    const KUstawienia u;
    int wygranych = 0, odrzuconych = 0;
    for (int n = 0; n < 600; ++n) {
        const std::string opis = n % 3 == 0 ? LosowyOpis(los) : LosowyOpisCzekajacy(los);
        if (opis.empty()) continue;
        SCOPED_TRACE(opis);
        for (int kod = 0; kod < 34; ++kod) {
            KRozgrywka r = NowyStol();
            const int odrzucony = Przygotuj(r, 0, opis + " " + std::string(nazwyKamieni[kod]));
            if (odrzucony < 0) continue;  // all four of the kind are in the hand
            KPamiec pamiec;
            ASSERT_TRUE(Zapamietaj(pamiec, r.gracze[0], r.kamienie));
            const bool mozliwa = CzyWygranaMozliwa(pamiec, kod);
            ZnajdzMozliweUklady(r, u, 0, odrzucony, false, nullptr);
            const bool jest = !r.gracze[0].mozliweMahjongi.empty();
            EXPECT_TRUE(mozliwa || !jest) << nazwyKamieni[kod];
            if (mozliwa) {
                EXPECT_NE(pamiec.doMahjonga & Bit(kod), 0u) << nazwyKamieni[kod];
            }
            wygranych += jest;
            odrzuconych += (pamiec.doMahjonga & Bit(kod)) != 0 && !mozliwa;
        }
    }
    EXPECT_GT(wygranych, 300);
    EXPECT_GT(odrzuconych, 300);
}

// Over many random hands and every kind of change: the reading made over is the one read
// again, its key stands for the hand, and a change of any kept tile afterwards breaks it.
TEST(PamiecReki, AReadingMadeOverIsTheHandReadAgain) {
    std::mt19937 los(31);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        int zmienionych = 0, zPamieci = 0;
        for (int n = 0; n < 3000; ++n) {
            const std::string opis = LosowyOpis(los);
            if (opis.empty()) continue;
            SCOPED_TRACE(opis);
            KRozgrywka r = NowyStol();
            Przygotuj(r, 0, opis);
            KPamiec pamiec;
            ASSERT_TRUE(Zapamietaj(pamiec, r.gracze[0], r.kamienie));
            if (!Zmien(r, p.zmiana, los)) continue;
            ++zmienionych;
            const KGracz& g = r.gracze[0];
            // as a bid takes it: a hand that came back to the kept one needs no making over
            const bool zmieniona = CzyTaSamaReka(pamiec, g, r.kamienie) || PoZamianie(pamiec, g, r.kamienie);
            if (p.zawszeZPamieci) {
                EXPECT_TRUE(zmieniona);
            }
            if (!zmieniona) continue;
            ++zPamieci;
            KPamiec odNowa;
            ASSERT_TRUE(Zapamietaj(odNowa, g, r.kamienie));
            OczekujTegoSamego(pamiec, odNowa);
            EXPECT_TRUE(CzyTaSamaReka(pamiec, g, r.kamienie));
            // any kept tile that changes afterwards breaks the key
            const std::vector<int> sloty = Sloty(r, Stan::zakr);
            if (sloty.empty()) continue;
            r.kamienie[g.reka[sloty[los() % sloty.size()]]].gracz = 2;
            EXPECT_FALSE(CzyTaSamaReka(pamiec, g, r.kamienie));
        }
        EXPECT_GT(zmienionych, 500);
        if (p.zawszeZPamieci) {
            EXPECT_EQ(zPamieci, zmienionych);
        }
    }
}

// A hand two tiles apart from the kept one, or with changed meld slots, is not made over.
TEST(PamiecReki, AHandMoreThanOneTileApartIsReadAgain) {
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K1 K2 K3 L5 L6 B2 B2 Sc Wn | L7L8L9 |");
    KPamiec pamiec;
    ASSERT_TRUE(Zapamietaj(pamiec, r.gracze[0], r.kamienie));
    KGracz& g = r.gracze[0];
    const KPamiec przed = pamiec;

    Daj(r, 0, "K4");
    Daj(r, 0, "K5");
    g.UstawRekeKorzystnie(r.kamienie);
    EXPECT_FALSE(PoZamianie(pamiec, g, r.kamienie));

    KRozgrywka r2 = NowyStol();
    Przygotuj(r2, 0, "K1 K2 K3 L5 L6 B2 B2 Sc Wn | L7L8L9 |");
    r2.gracze[0].ukladyOdkryte[0].kamienie = "L7L8L9L9";
    pamiec = przed;
    Daj(r2, 0, "K4");
    r2.gracze[0].UstawRekeKorzystnie(r2.kamienie);
    EXPECT_FALSE(PoZamianie(pamiec, r2.gracze[0], r2.kamienie));
}

// The key holds every character of a meld slot's text: any one changed breaks it; a text
// the key cannot hold leaves the hand to the full reading.
TEST(PamiecReki, EveryCharacterOfAMeldSlotIsInTheKey) {
    for (const char* uklad : {"B1B1", "K1K2K3", "ScScScSc"}) {
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, std::string("K1 K2 L5 L6 B2 | ") + uklad + " |");
        KGracz& g = r.gracze[0];
        KPamiec pamiec;
        ASSERT_TRUE(Zapamietaj(pamiec, g, r.kamienie));
        const std::string tekst = g.ukladyOdkryte[0].kamienie;
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            SCOPED_TRACE(tekst + " character " + std::to_string(i));
            g.ukladyOdkryte[0].kamienie[i] ^= 0x20;
            EXPECT_FALSE(CzyTaSamaReka(pamiec, g, r.kamienie));
            g.ukladyOdkryte[0].kamienie = tekst;
            EXPECT_TRUE(CzyTaSamaReka(pamiec, g, r.kamienie));
        }
    }
    KRozgrywka r = NowyStol();
    Przygotuj(r, 0, "K1 K2 L5 L6 B2 | B1B1B1 |");
    KPamiec pamiec;
    for (const char* tekst : {"B1", "B1B1B1B1B", "B1B1B1B1B1B1B1B1B1B1"}) {
        r.gracze[0].ukladyOdkryte[1].kamienie = tekst;
        EXPECT_FALSE(Zapamietaj(pamiec, r.gracze[0], r.kamienie)) << tekst;
    }
}

// The kept tiles checked eight at a time answer as those checked one by one: for every
// tile the key names changed, and for tiles it does not name.
TEST(PamiecReki, TheTilesCheckedEightAtATimeAnswerAsOneByOne) {
    if (NajlepszySposobLiczenia() != KSposobLiczenia::wektorami) GTEST_SKIP() << "no AVX2 on this processor";
    std::mt19937 los(47);
    int zmienionych = 0, dlugich = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string opis = LosowyOpis(los);
        if (opis.empty()) continue;
        SCOPED_TRACE(opis);
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, opis);
        KPamiec pamiec;
        ASSERT_TRUE(Zapamietaj(pamiec, r.gracze[0], r.kamienie));
        if (pamiec.zajete > 16) ++dlugich;
        EXPECT_TRUE(CzyKamienieJakWKluczu(pamiec, r.kamienie, KSposobLiczenia::wektorami));
        // any tile of the set gets one byte changed: a held one breaks the key both ways
        const int nr = static_cast<int>(los() % LICZBA_KAMIENI);
        const bool trzymany = std::find(r.gracze[0].reka.begin(), r.gracze[0].reka.end(), nr) != r.gracze[0].reka.end();
        r.kamienie[nr].gracz = static_cast<std::int8_t>(r.kamienie[nr].gracz ^ 1);
        const bool poKolei = CzyKamienieJakWKluczu(pamiec, r.kamienie, KSposobLiczenia::poKolei);
        EXPECT_EQ(CzyKamienieJakWKluczu(pamiec, r.kamienie, KSposobLiczenia::wektorami), poKolei);
        if (trzymany) {
            ++zmienionych;
            EXPECT_FALSE(poKolei);
        }
    }
    EXPECT_GT(zmienionych, 20);
    EXPECT_GT(dlugich, 5);
}
