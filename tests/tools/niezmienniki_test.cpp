// The simulator's invariant checks: every kind of broken record is caught, and the step-by-
// step guard gives exactly what the full check gives, after legal steps and after damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Konsola.h"
#include "common/Losowanie.h"
#include "tools/sim/Niezmienniki.h"
#include "tools/sim/PorownanieRekordu.h"
#include "engine/play/Rozdanie.h"
#include "engine/play/ZrodloLosowe.h"

namespace {

// A dealt hand after the dealer's first discard: every seat holds 13 tiles, bids are open.
struct Stol {
    std::unique_ptr<KRozgrywka> gra = std::make_unique<KRozgrywka>();
    KUstawienia ustawienia;
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    KZegar zegar;
    KRozdanie rozdanie{*gra, ustawienia, konsola, los, zaznaczenie, zegar};

    Stol() {
        UstawZiarnoLosowania(5);
        rozdanie.InicjujGre();
        rozdanie.InicjujRozgrywke();
        rozdanie.NowaRozgrywka();
        rozdanie.RozpocznijRozgrywke();
    }
    // The active seat's first tile becomes the discard on offer.
    void Odrzuc() {
        KRozgrywka& r = *gra;
        KGracz& g = r.gracze[r.aktywnyGracz];
        r.odrzucony = g.reka[0];
        r.kamienie[r.odrzucony].stan = Stan::odrz;
        g.UstawRekeKorzystnie(r.kamienie);
        r.stan = StanRozgrywki::licytacja;
        rozdanie.NastepnyGracz();
    }
    int Inny() const { return (gra->aktywnyGracz + 1) % 4; }
    int ZMuru(int ktory = 0) const {
        for (int t = 0; t < LICZBA_KAMIENI; ++t)
            if (gra->kamienie[t].stan == Stan::mur && ktory-- == 0) return t;
        return -1;
    }
};

struct Uszkodzenie {
    const char* nazwa;
    std::function<void(Stol&)> zrob;
    const char* fragment;  // what the error must say
};

void PrintTo(const Uszkodzenie& u, std::ostream* os) { *os << u.nazwa; }

// clang-format off
const Uszkodzenie uszkodzenia[] = {
    {"KamienZMuruWRece", [](Stol& s) { s.gra->gracze[s.Inny()].reka[0] = s.ZMuru(); }, "in the hand of seat"},
    {"KamienWRekachDwoch",
     [](Stol& s) { s.gra->gracze[(s.Inny() + 1) % 4].reka[0] = s.gra->gracze[s.Inny()].reka[0]; },
     "in the hand of seat"},
    {"ZlyWlasciciel", [](Stol& s) { s.gra->kamienie[s.gra->gracze[s.Inny()].reka[3]].gracz = s.gra->aktywnyGracz; },
     "in the hand of seat"},
    {"ZakrytyPremiowy",
     [](Stol& s) { s.gra->kamienie[s.gra->gracze[s.Inny()].reka[5]].nazwa = KRodzaj("Cs"); }, "bonus tile"},
    {"KamienZRekiNaLiscieMartwych", [](Stol& s) { s.gra->martwe[0] = s.gra->gracze[s.Inny()].reka[2]; },
     "dead list holds"},
    {"DziuraWLiscieMartwych",
     [](Stol& s) {
         const int t = s.ZMuru();
         s.gra->kamienie[t].stan = Stan::mar;
         s.gra->martwe[1] = t;
     },
     "a gap in the dead list"},
    {"MartwyPozaLista", [](Stol& s) { s.gra->kamienie[s.ZMuru()].stan = Stan::mar; }, "held 0 times"},
    {"MartwyDwaRazy",
     [](Stol& s) {
         const int t = s.ZMuru();
         s.gra->kamienie[t].stan = Stan::mar;
         s.gra->martwe[0] = t;
         s.gra->martwe[1] = t;
     },
     "held 2 times"},
    {"KamienBezStanu", [](Stol& s) { s.gra->kamienie[s.ZMuru(7)].stan = Stan::brak; }, "has no state"},
    {"DrugiOdrzucony", [](Stol& s) { s.gra->kamienie[s.ZMuru(3)].stan = Stan::odrz; }, "discard out of place"},
    {"OdrzuconyWRece",
     [](Stol& s) { s.gra->gracze[s.Inny()].reka[13] = s.gra->odrzucony; }, "in the hand of seat"},
    {"BrakKamieniaWRece",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         s.gra->kamienie[g.reka[0]].stan = Stan::mur;
         g.reka[0] = -1;
     },
     "holds 12 tiles"},
    {"NumerPozaTalia", [](Stol& s) { s.gra->gracze[s.Inny()].reka[4] = 200; }, "holds tile number 200"},
    {"ZwyklyWSlociePremiowym", [](Stol& s) { s.gra->gracze[s.Inny()].premiowe[7] = s.ZMuru(); },
     "bonus slot of seat"},
    {"PremiowyBezSlotu",
     [](Stol& s) {
         for (int t = 0; t < LICZBA_KAMIENI; ++t)
             if (s.gra->kamienie[t].stan == Stan::prem) {
                 for (auto& g : s.gra->gracze)
                     for (int& p : g.premiowe)
                         if (p == t) p = -1;
                 return;
             }
     },
     "held 0 times"},
    {"AktywnyPozaStolem", [](Stol& s) { s.gra->aktywnyGracz = 4; }, "active seat 4"},
    {"CzteryLicytacje", [](Stol& s) { s.gra->licytacja.assign(4, "pas"); }, "4 bids"},
    // the turn state moves on, the hands do not
    {"StanBezRak", [](Stol& s) { s.gra->stan = StanRozgrywki::odrzucanie; }, "in \"odrzucanie\""},
    // a hand sorted anew, one of whose tiles changed its record
    {"PrzestawionyIUszkodzony",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::swap(g.reka[0], g.reka[1]);
         s.gra->kamienie[g.reka[0]].gracz = (s.Inny() + 2) % 4;
     },
     "in the hand of seat"},
    {"DwaRazyWJednejRece",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         g.reka[13] = g.reka[0];
     },
     "held 2 times"},
    {"DwaRazyWJednejReceIleTrzeba",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         s.gra->kamienie[g.reka[1]].stan = Stan::mur;
         g.reka[1] = g.reka[0];
     },
     "held 2 times"},
    // a sorted hand that gains or loses one tile moves the slots after it by one
    {"WsunietyDrugiRaz",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy_backward(g.reka.begin() + 3, g.reka.begin() + 13, g.reka.begin() + 14);
         g.reka[3] = g.reka[9];
     },
     "held 2 times"},
    {"WsunietyZMuru",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy_backward(g.reka.begin() + 5, g.reka.begin() + 13, g.reka.begin() + 14);
         g.reka[5] = s.ZMuru(2);
     },
     "in the hand of seat"},
    {"WsunietyPozaTalie",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy_backward(g.reka.begin(), g.reka.begin() + 13, g.reka.begin() + 14);
         g.reka[0] = LICZBA_KAMIENI;
     },
     "holds tile number 144"},
    {"WysunietyBezSladu",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy(g.reka.begin() + 5, g.reka.end(), g.reka.begin() + 4);
     },
     "held 0 times"},
    {"WysunietyIZMuruNaKoniec",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy(g.reka.begin() + 3, g.reka.end(), g.reka.begin() + 2);
         g.reka[SLOTY_REKI - 1] = s.ZMuru(1);
     },
     "in the hand of seat"},
    // the hand still holds as many tiles, all of them good: only the tile that left tells
    {"WysunietyIDobranyNaKoniec",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         std::copy(g.reka.begin() + 3, g.reka.end(), g.reka.begin() + 2);
         const int t = s.ZMuru(1);
         g.reka[SLOTY_REKI - 1] = t;
         s.gra->kamienie[t].stan = Stan::zakr;
         s.gra->kamienie[t].gracz = s.Inny();
     },
     "held 0 times"},
    {"WysunietyIPustyInnyNaKoniec",
     [](Stol& s) {
         KGracz& g = s.gra->gracze[s.Inny()];
         s.gra->kamienie[g.reka[6]].stan = Stan::mur;
         std::copy(g.reka.begin() + 7, g.reka.end(), g.reka.begin() + 6);
         g.reka[SLOTY_REKI - 1] = -3;
     },
     "holds tile number -3"},
    {"KongBezKamieni", [](Stol& s) { s.gra->gracze[s.Inny()].ukladyOdkryte[2].kamienie = "K1K1K1K1"; },
     "with 1 kongs"},
    {"PustySlotInnyNizMinusJeden", [](Stol& s) { s.gra->gracze[s.Inny()].reka[13] = -2; }, "holds tile number -2"},
    {"PremiowyWRekuZakryty",
     [](Stol& s) {
         for (int t = 0; t < LICZBA_KAMIENI; ++t)
             if (s.gra->kamienie[t].stan == Stan::prem)
                 for (auto& g : s.gra->gracze)
                     for (int& p : g.premiowe)
                         if (p == t) {
                             p = -1;
                             s.gra->gracze[s.Inny()].reka[13] = t;
                             s.gra->kamienie[t].stan = Stan::zakr;
                             s.gra->kamienie[t].gracz = s.Inny();
                             return;
                         }
     },
     "bonus tile"},
};
// clang-format on

class NiezmiennikiUszkodzenia : public testing::TestWithParam<Uszkodzenie> {};

TEST_P(NiezmiennikiUszkodzenia, PelneIKrokoweWidzaTenSamBlad) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    ASSERT_EQ(SprawdzNiezmienniki(*s.gra), "");
    ASSERT_EQ(straznik.Sprawdz(*s.gra), "");
    s.Odrzuc();
    ASSERT_EQ(SprawdzNiezmienniki(*s.gra), "");
    ASSERT_EQ(straznik.Sprawdz(*s.gra), "");

    GetParam().zrob(s);
    const std::string blad = SprawdzNiezmienniki(*s.gra);
    EXPECT_NE(blad.find(GetParam().fragment), std::string::npos) << blad;
    EXPECT_EQ(straznik.Sprawdz(*s.gra), blad);
}

// The damage comes in the same step as a discard, which moves tiles and sorts a hand.
TEST_P(NiezmiennikiUszkodzenia, RazemZRuchemWJednymKroku) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    ASSERT_EQ(straznik.Sprawdz(*s.gra), "");
    s.Odrzuc();
    GetParam().zrob(s);
    const std::string blad = SprawdzNiezmienniki(*s.gra);
    EXPECT_NE(blad.find(GetParam().fragment), std::string::npos) << blad;
    EXPECT_EQ(straznik.Sprawdz(*s.gra), blad);
}

INSTANTIATE_TEST_SUITE_P(Rekord, NiezmiennikiUszkodzenia, testing::ValuesIn(uszkodzenia),
                         [](const testing::TestParamInfo<Uszkodzenie>& i) { return std::string(i.param.nazwa); });

// A repaired record passes again, and the guard goes on from it step by step.
TEST(Niezmienniki, StraznikPoNaprawieIDalszychRuchach) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    ASSERT_EQ(straznik.Sprawdz(*s.gra), "");
    const int t = s.ZMuru();
    s.gra->kamienie[t].stan = Stan::brak;
    EXPECT_NE(straznik.Sprawdz(*s.gra), "");
    s.gra->kamienie[t].stan = Stan::mur;
    EXPECT_EQ(straznik.Sprawdz(*s.gra), "");
    for (int krok = 0; krok < 3; ++krok) {
        // the discard dies and the next seat draws from the wall
        KRozgrywka& r = *s.gra;
        if (r.odrzucony >= 0) {
            r.kamienie[r.odrzucony].stan = Stan::mar;
            *std::find(r.martwe.begin(), r.martwe.end(), -1) = r.odrzucony;
            r.odrzucony = -1;
            r.stan = StanRozgrywki::dobieranie;
            ASSERT_EQ(straznik.Sprawdz(r), "");
            ASSERT_GE(s.rozdanie.DobierzZMuru(r.aktywnyGracz), 0);
            r.stan = StanRozgrywki::odrzucanie;
            ASSERT_EQ(straznik.Sprawdz(r), "");
        }
        s.Odrzuc();
        ASSERT_EQ(straznik.Sprawdz(r), "");
        ASSERT_EQ(SprawdzNiezmienniki(r), "");
    }
    // damage far from the last step's changes is still found
    s.gra->kamienie[s.ZMuru(20)].stan = Stan::zakr;
    EXPECT_EQ(straznik.Sprawdz(*s.gra), SprawdzNiezmienniki(*s.gra));
    EXPECT_NE(SprawdzNiezmienniki(*s.gra), "");
}

// Every state byte a tile may hold, in every kind of place, is judged as the full check
// judges it: the wall, a hand, bonus slots, the dead list and the discard.
TEST(Niezmienniki, StraznikKazdyStanWKazdymMiejscu) {
    const std::pair<const char*, std::function<int(Stol&)>> miejsca[] = {
        {"mur", [](Stol& s) { return s.ZMuru(3); }},
        {"reka", [](Stol& s) { return s.gra->gracze[s.Inny()].reka[4]; }},
        {"premiowe",
         [](Stol& s) {
             for (const KGracz& g : s.gra->gracze)
                 for (int t : g.premiowe)
                     if (t >= 0) return t;
             return -1;
         }},
        {"martwe", [](Stol& s) { return s.gra->martwe[0]; }},
        {"odrzucony", [](Stol& s) { return s.gra->odrzucony; }},
    };
    for (const auto& [nazwa, kamien] : miejsca)
        for (int stan = 0; stan < static_cast<int>(nazwyStanow.size()); ++stan) {
            Stol s;
            KRozgrywka& r = *s.gra;
            const int martwy = s.ZMuru();
            r.kamienie[martwy].stan = Stan::mar;
            r.martwe[0] = martwy;
            s.Odrzuc();
            KStraznikNiezmiennikow straznik;
            ASSERT_EQ(straznik.Sprawdz(r), "") << nazwa;
            const int t = kamien(s);
            ASSERT_GE(t, 0) << nazwa;
            r.kamienie[t].stan = static_cast<Stan>(stan);
            EXPECT_EQ(straznik.Sprawdz(r), SprawdzNiezmienniki(r)) << nazwa << ", state byte " << stan;
        }
}

// The tiles a step looks at lie in all three words of the guard's set; a broken one is
// found in whichever word it lies, among good ones in the others.
TEST(Niezmienniki, StraznikKamienieWeWszystkichSlowachZbioru) {
    for (int zly = 0; zly < 3; ++zly) {
        Stol s;
        KRozgrywka& r = *s.gra;
        KStraznikNiezmiennikow straznik;
        ASSERT_EQ(straznik.Sprawdz(r), "");
        // a tile's meld slot is no concern of the checks outside a meld; its state is
        for (int slowo = 0; slowo < 3; ++slowo) {
            const int t = slowo * 64 + 5;
            if (slowo == zly)
                r.kamienie[t].stan = Stan::brak;
            else
                r.kamienie[t].nrUkladu = 2;
        }
        const std::string blad = SprawdzNiezmienniki(r);
        EXPECT_NE(blad, "") << "word " << zly;
        EXPECT_EQ(straznik.Sprawdz(r), blad) << "word " << zly;
    }
}

// A gap at the far end of a dead list that already holds tiles is found step by step too.
TEST(Niezmienniki, StraznikZnajdujeDziureZaMartwymi) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    KRozgrywka& r = *s.gra;
    for (int i = 0; i < 2; ++i) {
        const int t = s.ZMuru(i);
        r.kamienie[t].stan = Stan::mar;
        r.martwe[i] = t;
    }
    ASSERT_EQ(straznik.Sprawdz(r), "");
    const int t = s.ZMuru(5);
    r.kamienie[t].stan = Stan::mar;
    r.martwe[LICZBA_KAMIENI - 1] = t;
    EXPECT_EQ(straznik.Sprawdz(r), "a gap in the dead list");
    r.martwe[LICZBA_KAMIENI - 1] = -1;
    r.martwe[2] = t;
    EXPECT_EQ(straznik.Sprawdz(r), "");
}

// Changes the full check does not mind pass step by step too, and the guard goes on from them.
TEST(Niezmienniki, StraznikPrzepuszczaToCoPelne) {
    const std::pair<const char*, std::function<void(Stol&)>> zmiany[] = {
        {"numer ukladu", [](Stol& s) { s.gra->kamienie[s.ZMuru(4)].nrUkladu = 3; }},
        {"wlasciciel kamienia z muru", [](Stol& s) { s.gra->kamienie[s.ZMuru(4)].gracz = 2; }},
        {"reka posortowana inaczej",
         [](Stol& s) {
             KGracz& g = s.gra->gracze[s.Inny()];
             std::swap(g.reka[2], g.reka[9]);
         }},
        {"ujemny numer za martwymi", [](Stol& s) { s.gra->martwe[LICZBA_KAMIENI - 1] = -5; }},
        {"ujemny slot premiowy", [](Stol& s) { s.gra->gracze[s.Inny()].premiowe[7] = -3; }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        Stol s;
        KStraznikNiezmiennikow straznik;
        ASSERT_EQ(straznik.Sprawdz(*s.gra), "") << nazwa;
        zmien(s);
        ASSERT_EQ(SprawdzNiezmienniki(*s.gra), "") << nazwa;
        EXPECT_EQ(straznik.Sprawdz(*s.gra), "") << nazwa;
        s.Odrzuc();
        EXPECT_EQ(straznik.Sprawdz(*s.gra), SprawdzNiezmienniki(*s.gra)) << nazwa;
        // damage after the change is still found
        s.gra->kamienie[s.ZMuru(30)].stan = Stan::odkr;
        EXPECT_NE(SprawdzNiezmienniki(*s.gra), "") << nazwa;
        EXPECT_EQ(straznik.Sprawdz(*s.gra), SprawdzNiezmienniki(*s.gra)) << nazwa;
    }
}

// The guard reads the dead list past its tiles only for anything but -1: whatever stands
// there, near or far, and whatever the list held there before, it answers as the full check.
TEST(Niezmienniki, StraznikCzytaKoniecMartwych) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    KRozgrywka& r = *s.gra;
    const auto umrzyj = [&](int t, int gdzie) {
        r.kamienie[t].stan = Stan::mar;
        r.martwe[gdzie] = t;
    };
    umrzyj(s.ZMuru(0), 0);
    umrzyj(s.ZMuru(0), 1);
    ASSERT_EQ(straznik.Sprawdz(r), "");
    // clang-format off
    const std::pair<const char*, std::function<void()>> kroki[] = {
        {"ujemny daleko", [&] { r.martwe[100] = -5; }},
        {"dopisany", [&] { umrzyj(s.ZMuru(3), 2); }},
        {"dziura za ujemnym", [&] { umrzyj(s.ZMuru(3), 120); }},
        {"naprawiony", [&] { r.kamienie[r.martwe[120]].stan = Stan::mur; r.martwe[120] = -1; r.martwe[100] = -1; }},
        {"dziura na koncu", [&] { umrzyj(s.ZMuru(3), LICZBA_KAMIENI - 1); }},
        {"naprawiony znowu", [&] { r.kamienie[r.martwe[LICZBA_KAMIENI - 1]].stan = Stan::mur; r.martwe[LICZBA_KAMIENI - 1] = -1; }},
        // no tile's record changes: only the list tells
        {"martwy drugi raz daleko", [&] { r.martwe[70] = r.martwe[0]; }},
        {"naprawiony trzeci raz", [&] { r.martwe[70] = -1; }},
        {"dziura tuz za", [&] { umrzyj(s.ZMuru(3), 4); }},
        {"dziura zapelniona", [&] { umrzyj(s.ZMuru(5), 3); }},
        {"ujemny w wektorze list", [&] { r.martwe[6] = -2; }},
        {"dopisany przed ujemnym", [&] { umrzyj(s.ZMuru(5), 5); }},
    };
    // clang-format on
    for (const auto& [nazwa, krok] : kroki) {
        krok();
        EXPECT_EQ(straznik.Sprawdz(r), SprawdzNiezmienniki(r)) << nazwa;
    }
    EXPECT_EQ(SprawdzNiezmienniki(r), "");
}

// How many tiles each seat must hold in each turn state, a kong counted as three: the guard
// answers as the full check does, and goes on from what it holds.
TEST(Niezmienniki, StraznikLiczyKamienieJakPelne) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(Stol&)> zrob;
        bool dobry;
    };
    // the deal leaves the dealer, the active seat, to discard from fourteen tiles
    const auto kong = [](Stol& s, int gracz) { s.gra->gracze[gracz].ukladyOdkryte[1].kamienie = "B2B2B2B2"; };
    // clang-format off
    const Przypadek przypadki[] = {
        {"odrzucanie", [](Stol&) {}, true},
        {"licytacja z czternastoma", [](Stol& s) { s.gra->stan = StanRozgrywki::licytacja; }, false},
        {"dobieranie z czternastoma", [](Stol& s) { s.gra->stan = StanRozgrywki::dobieranie; }, false},
        {"mahjong z czternastoma", [](Stol& s) { s.gra->stan = StanRozgrywki::mahjong; }, true},
        {"gulasz z czternastoma", [](Stol& s) { s.gra->stan = StanRozgrywki::gulasz; }, true},
        {"koniec z czternastoma", [](Stol& s) { s.gra->stan = StanRozgrywki::koniec; }, true},
        {"aktywny z trzynastoma", [](Stol& s) { s.gra->aktywnyGracz = s.Inny(); }, false},
        {"kong aktywnego", [&](Stol& s) { kong(s, s.gra->aktywnyGracz); }, false},
        {"kong aktywnego w koncu", [&](Stol& s) { kong(s, s.gra->aktywnyGracz); s.gra->stan = StanRozgrywki::koniec; }, true},
        {"kong innego w koncu", [&](Stol& s) { kong(s, s.Inny()); s.gra->stan = StanRozgrywki::koniec; }, false},
        {"para i pung nie sa kongami",
         [](Stol& s) {
             s.gra->gracze[s.Inny()].ukladyOdkryte[0].kamienie = "K1K1";
             s.gra->gracze[s.Inny()].ukladyOdkryte[4].kamienie = "K2K2K2";
         },
         true},
        {"dwa kongi", [&](Stol& s) {
             kong(s, s.gra->aktywnyGracz);
             s.gra->gracze[s.gra->aktywnyGracz].ukladyOdkryte[4].kamienie = "B3B3B3B3";
             s.gra->stan = StanRozgrywki::koniec;
         }, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        Stol s;
        KStraznikNiezmiennikow straznik;
        ASSERT_EQ(straznik.Sprawdz(*s.gra), "") << p.nazwa;
        p.zrob(s);
        const std::string blad = SprawdzNiezmienniki(*s.gra);
        EXPECT_EQ(blad.empty(), p.dobry) << p.nazwa << ": " << blad;
        EXPECT_EQ(straznik.Sprawdz(*s.gra), blad) << p.nazwa;
        s.gra->stan = StanRozgrywki::odrzucanie;
        s.Odrzuc();
        EXPECT_EQ(straznik.Sprawdz(*s.gra), SprawdzNiezmienniki(*s.gra)) << p.nazwa;
    }
}

// A dead list that already holds tiles: what a step does to it, alone or with more.
TEST(Niezmienniki, StraznikIZmianyMartwych) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(Stol&)> zrob;
        bool dobry;
    };
    const auto umrzyj = [](Stol& s, int t, int gdzie) {
        s.gra->kamienie[t].stan = Stan::mar;
        s.gra->martwe[gdzie] = t;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"jeden dopisany", [&](Stol& s) { umrzyj(s, s.ZMuru(5), 2); }, true},
        {"dwa dopisane", [&](Stol& s) { umrzyj(s, s.ZMuru(5), 2); umrzyj(s, s.ZMuru(6), 3); }, true},
        {"dopisany i pierwszy wymieniony",
         [&](Stol& s) {
             s.gra->kamienie[s.gra->martwe[0]].stan = Stan::mur;
             umrzyj(s, s.ZMuru(5), 0);
             umrzyj(s, s.ZMuru(6), 2);
         },
         true},
        {"dopisany z reki", [](Stol& s) { s.gra->martwe[2] = s.gra->gracze[s.Inny()].reka[0]; }, false},
        {"dopisany drugi raz", [](Stol& s) { s.gra->martwe[2] = s.gra->martwe[0]; }, false},
        {"dopisany poza talia", [](Stol& s) { s.gra->martwe[2] = LICZBA_KAMIENI; }, false},
        {"dopisany i dziura dalej", [&](Stol& s) { umrzyj(s, s.ZMuru(5), 2); umrzyj(s, s.ZMuru(6), 9); }, false},
        {"dopisany i martwy drugi raz dalej",
         [&](Stol& s) {
             umrzyj(s, s.ZMuru(5), 2);
             s.gra->martwe[9] = s.gra->martwe[0];
         },
         false},
        {"dopisany i ujemny dalej",
         [&](Stol& s) {
             umrzyj(s, s.ZMuru(5), 2);
             s.gra->martwe[9] = -7;
         },
         true},
        {"pierwszy zniknal", [](Stol& s) { s.gra->martwe[0] = -1; }, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        Stol s;
        KStraznikNiezmiennikow straznik;
        for (int i = 0; i < 2; ++i) {
            const int t = s.ZMuru(i);
            s.gra->kamienie[t].stan = Stan::mar;
            s.gra->martwe[i] = t;
        }
        ASSERT_EQ(straznik.Sprawdz(*s.gra), "") << p.nazwa;
        p.zrob(s);
        const std::string blad = SprawdzNiezmienniki(*s.gra);
        EXPECT_EQ(blad.empty(), p.dobry) << p.nazwa << ": " << blad;
        EXPECT_EQ(straznik.Sprawdz(*s.gra), blad) << p.nazwa;
        // and the next step goes on from what the guard now holds
        const int t = s.ZMuru(20);
        s.gra->kamienie[t].stan = Stan::odrz;
        EXPECT_EQ(straznik.Sprawdz(*s.gra), SprawdzNiezmienniki(*s.gra)) << p.nazwa;
    }
}

}  // namespace

namespace {

// The record's comparison with its copy: every part it reads is found where it differs,
// tile by tile and slot by slot.
struct ZmianaRekordu {
    const char* nazwa;
    std::function<void(KRozgrywka&)> zrob;
    KRoznice oczekiwane;
};

KRoznice Kamienie(std::initializer_list<int> kamienie) {
    KRoznice r;
    for (int t : kamienie) r.kamienie[t] = true;
    return r;
}

KRoznice Slot(int gracz, int slot) {
    KRoznice r;
    if (slot < SLOTY_REKI)
        r.reka[gracz][slot] = true;
    else
        r.premiowe[gracz][slot - SLOTY_REKI] = true;
    return r;
}

KRoznice Martwe() {
    KRoznice r;
    r.martwe = true;
    return r;
}

KRoznice Dlugosci() {
    KRoznice r;
    r.dlugosci = true;
    return r;
}

void SprawdzPorownanie(const KRozgrywka& gra, const KKopiaRekordu& kopia, const KRoznice& oczekiwane,
                       const std::string& nazwa) {
    const bool czyRoznice = oczekiwane != KRoznice{};
    KRoznice roznice;
    EXPECT_EQ(PorownajRekord(gra, kopia, roznice), czyRoznice) << nazwa;
    if (czyRoznice) {
        EXPECT_EQ(roznice, oczekiwane) << nazwa;
    }
}

TEST(PorownanieRekordu, ZnajdujeKazdaRoznice) {
    // clang-format off
    std::vector<ZmianaRekordu> zmiany = {
        {"bez zmian", [](KRozgrywka&) {}, KRoznice{}},
        {"dwa kamienie", [](KRozgrywka& r) { r.kamienie[5].nrUkladu = 2; r.kamienie[140].gracz = 3; },
         Kamienie({5, 140})},
        {"martwy na poczatku", [](KRozgrywka& r) { r.martwe[0] = -1; }, Martwe()},
        {"martwy w ostatnim bloku z kopii", [](KRozgrywka& r) { r.martwe[15] = 7; }, Martwe()},
        {"martwy za kopia", [](KRozgrywka& r) { r.martwe[16] = 7; }, Martwe()},
        {"martwy na koncu", [](KRozgrywka& r) { r.martwe[LICZBA_KAMIENI - 1] = 7; }, Martwe()},
        {"ujemny na koncu", [](KRozgrywka& r) { r.martwe[LICZBA_KAMIENI - 1] = -2; }, Martwe()},
        {"kong bez kamieni", [](KRozgrywka& r) { r.gracze[2].ukladyOdkryte[4].kamienie = "K1K1K1K1"; }, Dlugosci()},
        {"para wydluzona", [](KRozgrywka& r) { r.gracze[0].ukladyOdkryte[0].kamienie = "K1K1"; }, Dlugosci()},
    };
    // clang-format on
    // each tile's record and its last byte, at both ends and in between
    for (int t : {0, 7, 8, 31, 32, 63, 64, 100, 127, 128, 135, 136, 143}) {
        zmiany.push_back({"kamien", [t](KRozgrywka& r) { r.kamienie[t].stan = Stan::brak; }, Kamienie({t})});
        zmiany.push_back({"numer ukladu", [t](KRozgrywka& r) { ++r.kamienie[t].nrUkladu; }, Kamienie({t})});
    }
    // every slot of every seat, hand and bonus slots alike
    for (int g = 0; g < LICZBA_GRACZY; ++g)
        for (int i = 0; i < SLOTY_REKI + SLOTY_PREMIOWE; ++i)
            zmiany.push_back({"slot",
                              [g, i](KRozgrywka& r) {
                                  int& slot =
                                      i < SLOTY_REKI ? r.gracze[g].reka[i] : r.gracze[g].premiowe[i - SLOTY_REKI];
                                  slot = slot == 50 ? 51 : 50;
                              },
                              Slot(g, i)});
    for (const ZmianaRekordu& z : zmiany) {
        Stol s;
        KRozgrywka& r = *s.gra;
        // sixteen dead tiles; the pass reads the list's numbers only
        for (int i = 0; i < 16; ++i) r.martwe[i] = i;
        KKopiaRekordu kopia;
        KopiujRekord(r, kopia);
        z.zrob(r);
        SprawdzPorownanie(r, kopia, z.oczekiwane, z.nazwa);
    }
}

// However many entries the copy's dead list holds, a change before, in or after them is found.
TEST(PorownanieRekordu, KazdaLiczbaMartwych) {
    for (int ile : {0, 1, 7, 8, 9, 40, 79, 136, 143, 144}) {
        Stol s;
        KRozgrywka& r = *s.gra;
        for (int i = 0; i < ile; ++i) r.martwe[i] = i;
        KKopiaRekordu kopia;
        KopiujRekord(r, kopia);
        const std::string nazwa = std::to_string(ile) + " dead";
        SprawdzPorownanie(r, kopia, KRoznice{}, nazwa);
        for (int gdzie : {0, ile - 1, ile, (ile + 7) / 8 * 8, LICZBA_KAMIENI - 1}) {
            if (gdzie < 0 || gdzie >= LICZBA_KAMIENI) continue;
            const int bylo = r.martwe[gdzie];
            r.martwe[gdzie] = bylo == 3 ? 4 : 3;
            SprawdzPorownanie(r, kopia, Martwe(), nazwa + ", entry " + std::to_string(gdzie));
            r.martwe[gdzie] = bylo;
        }
    }
}

}  // namespace

namespace {

// Legal play is checked without the full check: bids, which change no tile, a discard,
// which takes a tile out of a sorted hand, the discard dying and a draw, which puts one in.
TEST(Niezmienniki, StraznikPrzechodziRuchyBezPelnego) {
    Stol s;
    KStraznikNiezmiennikow straznik;
    KRozgrywka& r = *s.gra;
    ASSERT_EQ(straznik.Sprawdz(r), "");
    ASSERT_EQ(straznik.IlePelnych(), 1);
    const auto sprawdz = [&](const char* krok) {
        ASSERT_EQ(SprawdzNiezmienniki(r), "") << krok;
        EXPECT_EQ(straznik.Sprawdz(r), "") << krok;
        EXPECT_EQ(straznik.IlePelnych(), 1) << krok;
    };
    for (int runda = 0; runda < 6; ++runda) {
        s.Odrzuc();
        sprawdz("discard");
        for (int licytacja = 0; licytacja < 3; ++licytacja) {
            r.licytacja.emplace_back("pas");
            s.rozdanie.NastepnyGracz();
            sprawdz("bid");
        }
        r.licytacja.clear();
        s.rozdanie.NastepnyGracz();
        r.kamienie[r.odrzucony].stan = Stan::mar;
        *std::find(r.martwe.begin(), r.martwe.end(), -1) = r.odrzucony;
        r.odrzucony = -1;
        r.stan = StanRozgrywki::dobieranie;
        sprawdz("discard dies");
        ASSERT_GE(s.rozdanie.DobierzZMuru(r.aktywnyGracz), 0);
        r.stan = StanRozgrywki::odrzucanie;
        sprawdz("draw");
    }
}

}  // namespace

namespace {

// The deal keeps its count of wall tiles as its operations take them; a tile that leaves the
// wall, or comes back to it, by any other way leaves the count wrong, and the check says so
// until the wall is counted anew.
TEST(Niezmienniki, AKeptWallCountThatDiffersFromTheWallIsFound) {
    const std::pair<const char*, std::function<void(Stol&)>> zmiany[] = {
        {"a tile taken from the wall", [](Stol& s) { s.gra->kamienie[s.ZMuru(3)].stan = Stan::mar; }},
        {"a dead tile put back",
         [](Stol& s) {
             const int t = s.gra->martwe[0];
             s.gra->kamienie[t].stan = Stan::mur;
         }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        Stol s;
        KRozgrywka& r = *s.gra;
        ASSERT_EQ(SprawdzLiczbeMuru(s.rozdanie, r), "") << nazwa;
        // the wall's own operations keep the count: a discard dies and the next seat draws
        s.Odrzuc();
        r.kamienie[r.odrzucony].stan = Stan::mar;
        r.martwe[0] = r.odrzucony;
        r.odrzucony = -1;
        ASSERT_GE(s.rozdanie.DobierzZMuru(r.aktywnyGracz), 0) << nazwa;
        ASSERT_EQ(SprawdzLiczbeMuru(s.rozdanie, r), "") << nazwa;
        const int liczony = s.rozdanie.IleWMurze();

        zmien(s);
        const int wMurze = r.LiczKamienieMuru();
        ASSERT_NE(wMurze, liczony) << nazwa;
        EXPECT_EQ(SprawdzLiczbeMuru(s.rozdanie, r),
                  "the wall is counted as " + std::to_string(liczony) + " tiles but holds " + std::to_string(wMurze))
            << nazwa;
        s.rozdanie.PoliczMur();
        EXPECT_EQ(SprawdzLiczbeMuru(s.rozdanie, r), "") << nazwa;
    }
}

}  // namespace
