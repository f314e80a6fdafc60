/*
 * Exercises the pure decision helpers behind the game-settings screen. From one KSytuacjaUstawien
 * snapshot they give the hint line and the enabled state of START, POWRÓT and POWRÓT DO GRY.
 * Alongside them sit the leftover-hands question and the move-time text conversions. Sytuacja
 * builds every snapshot, so each table row reads as seven flags and a head count, and the expected
 * strings are compared whole, including the host name the snapshot carries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/UstawieniaGryDecyzje.h"

namespace {

// The flags follow the field order rozgrywkowe, koniec, host, trybHosta, sieciowa, gotowy,
// startEnable, then the head count, so swapping two positional bools silently tests another case.
// The host name is fixed at "Ola" so the waiting hints can be matched as complete text.
KSytuacjaUstawien Sytuacja(bool rozgrywkowe, bool koniec, bool host, bool trybHosta, bool sieciowa, bool gotowy,
                           bool startEnable, int ludzie) {
    KSytuacjaUstawien s;
    s.czyRozgrywkowe = rozgrywkowe;
    s.czyKoniecPartii = koniec;
    s.czyHost = host;
    s.czyTrybHosta = trybHosta;
    s.czySieciowa = sieciowa;
    s.czyGotowy = gotowy;
    s.czyStartEnable = startEnable;
    s.ileLudzi = ludzie;
    s.nazwaHosta = "Ola";
    return s;
}

// Traced rows: a network client that is ready, or whose START is disabled, waits for Ola, while
// one not yet ready with START enabled is told to join. A network host outside host mode is
// offered START or waiting with 2 or 3 people, and only START with 4.
TEST(UstawieniaGry, PodpowiedzWKazdejSytuacji) {
    struct P {
        KSytuacjaUstawien s;
        std::string tekst;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {Sytuacja(true, false, true, false, false, false, true, 1),
         "Wciśnij POWRÓT DO GRY aby kontynuować partię"},
        {Sytuacja(true, true, false, false, true, false, false, 2),
         "Wciśnij START aby rozpocząć następną partię"},
        {Sytuacja(false, false, false, false, true, true, true, 2), "Zaczekaj, aż gracz Ola wciśnie START"},
        {Sytuacja(false, false, false, false, true, false, true, 2),
         "Wciśnij przycisk START aby dołączyć do gry"},
        {Sytuacja(false, false, false, false, true, false, false, 2), "Zaczekaj, aż gracz Ola wciśnie START"},
        {Sytuacja(false, false, true, true, false, false, true, 1),
         "Po ustawieniu parametrów gry wciśnij przycisk START, aby rozpocząć"},
        {Sytuacja(false, false, true, true, true, false, true, 1),
         "Po ustawieniu parametrów gry wciśnij przycisk UPUBLICZNIJ, aby udostępnić stół"},
        {Sytuacja(false, false, true, false, true, false, false, 1), "Oczekiwanie na przybycie graczy..."},
        {Sytuacja(false, false, true, false, true, false, true, 2),
         "Wciśnij START aby rozpocząć grę sieciową lub zaczekaj na komplet graczy"},
        {Sytuacja(false, false, true, false, true, false, true, 3),
         "Wciśnij START aby rozpocząć grę sieciową lub zaczekaj na komplet graczy"},
        {Sytuacja(false, false, true, false, true, false, true, 4), "Wciśnij START aby rozpocząć grę sieciową"},
    };
    // clang-format on
    for (std::size_t i = 0; i < przypadki.size(); ++i)
        EXPECT_EQ(TekstPodpowiedzi(przypadki[i].s), przypadki[i].tekst) << i;
}

// Only 1 to 3 are checked: 1 takes the singular "została ... partia ... z niej", while 2 and 3
// take the plural "zostały ... partie ... z nich".
TEST(UstawieniaGry, PytanieOPozostalychPartiachOdmieniaLiczbe) {
    EXPECT_EQ(PytanieOPozostalychPartiach(1),
              "W tej rozgrywce została jeszcze 1 partia do rozegrania. Czy na pewno chcesz z niej zrezygnować?");
    EXPECT_EQ(PytanieOPozostalychPartiach(2),
              "W tej rozgrywce zostały jeszcze 2 partie do rozegrania. Czy na pewno chcesz z nich zrezygnować?");
    EXPECT_EQ(PytanieOPozostalychPartiach(3),
              "W tej rozgrywce zostały jeszcze 3 partie do rozegrania. Czy na pewno chcesz z nich zrezygnować?");
}

TEST(UstawieniaGry, CzasRuchuTamIZPowrotem) {
    struct P {
        std::string tekst;
        int sekundy;
    };
    // Zero seconds stands for "∞", and so does every text here that is not a plain non-negative
    // number: empty, letters, a trailing "x" or a minus sign.
    for (const P& p :
         std::vector<P>{{"10", 10}, {"15", 15}, {"60", 60}, {"∞", 0}, {"", 0}, {"abc", 0}, {"15x", 0}, {"-5", 0}})
        EXPECT_EQ(CzasRuchuZTekstu(p.tekst), p.sekundy) << p.tekst;
    EXPECT_EQ(TekstCzasuRuchu(0), "∞");
    EXPECT_EQ(TekstCzasuRuchu(30), "30");
    // The round trip covers each value the time list offers, so parsing and then formatting
    // returns the list entry unchanged.
    for (const char* t : {"10", "15", "20", "30", "60", "∞"}) EXPECT_EQ(TekstCzasuRuchu(CzasRuchuZTekstu(t)), t);
}

// While a game runs (rozgrywkowe, not at its end), only POWRÓT DO GRY is on. Once it ends the host
// gets START and POWRÓT back, while a network client sees only POWRÓT.
TEST(UstawieniaGry, PrzyciskiWedlugSytuacji) {
    struct P {
        KSytuacjaUstawien s;
        bool start, powrot, powrotDoGry;
    };
    const std::vector<P> przypadki = {
        {Sytuacja(false, false, true, true, false, false, true, 1), true, true, false},
        {Sytuacja(false, false, false, false, true, false, true, 2), true, true, false},
        {Sytuacja(true, false, true, false, false, false, true, 1), false, false, true},
        {Sytuacja(true, true, true, false, false, false, true, 1), true, true, false},
        {Sytuacja(true, true, false, false, true, false, true, 2), false, true, false},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const KPrzyciskiUstawien p = PrzyciskiUstawien(przypadki[i].s);
        EXPECT_EQ(p.start, przypadki[i].start) << i;
        EXPECT_EQ(p.powrot, przypadki[i].powrot) << i;
        EXPECT_EQ(p.powrotDoGry, przypadki[i].powrotDoGry) << i;
    }
}

}  // namespace
