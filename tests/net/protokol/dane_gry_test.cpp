// The game data: reading a value, every section there and back, and refusals that leave
// the live game as it was.
#include <algorithm>
#include <gtest/gtest.h>

#include "net/protokol/DaneGry.h"
#include "net/protokol/Komunikaty.h"
#include "engine/save/Walidacja.h"
#include "tests/net/protokol/StolTestowy.h"
#include "tests/engine/StolZapisu.h"

namespace {

// Every field the nine sections carry: a saved game's but the seats' riichi.
void PorownajPrzeslane(const KRozgrywka& a, const KUstawienia& ua, const KRozgrywka& b, const KUstawienia& ub) {
    PorownajZapisane(a, ua, b, ub, false);
}

// The nine sections of the host's table received by a fresh client table.
void Przeslij(const KRozgrywka& r, const KUstawienia& u, KKlientTestowy& k) {
    // A fresh receiver is used, and Przyjmij returns true only for section 8, which completes the
    // transfer.
    KOdbiorDanychGry odbior;
    for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s)
        EXPECT_EQ(odbior.Przyjmij(k.rekord, k.ustawienia, s, PolaKawalka(TekstDanychGry(r, u, s))), s == 8) << s;
}

}  // namespace

// A key's value is taken from its first field: "n" gives 7, not 8. The value "-1", a field with
// two colons, and a missing key each read as an empty text, and as the number -1. A non-numeric
// value throws KBladDanych. Rows with -2 skip the number check.
TEST(DaneGry, PobierzWartoscDanych) {
    const std::vector<std::string> pola = PolaKawalka("GAME_DATA;0;g0n:Jan;wP0g:-1;g1n:-1;x:a:b;cG:abc;n:7;n:8;p:-3;");
    struct Wiersz {
        std::string klucz, tekst;
        int liczba;
    };
    for (const Wiersz& w : std::vector<Wiersz>{{"g0n", "Jan", -2},
                                               {"wP0g", "", -1},
                                               {"g1n", "", -1},
                                               {"x", "", -1},
                                               {"brak", "", -1},
                                               {"n", "7", 7},
                                               {"p", "-3", -3}}) {
        EXPECT_EQ(PobierzWartoscDanych(w.klucz, pola), w.tekst) << w.klucz;
        EXPECT_EQ(KPolaDanych(pola).Wartosc(w.klucz), w.tekst) << w.klucz;
        if (w.liczba != -2) {
            EXPECT_EQ(PobierzLiczbeDanych(w.klucz, pola), w.liczba) << w.klucz;
            EXPECT_EQ(KPolaDanych(pola).Liczba(w.klucz), w.liczba) << w.klucz;
        }
    }
    EXPECT_THROW(PobierzLiczbeDanych("cG", pola), KBladDanych);
    EXPECT_THROW(KPolaDanych(pola).Liczba("g0n"), KBladDanych);
}

// The host's hand is dealt to bots with the mistrz level and sent with riichi rules and a
// 15-second move time. The client's otrzymany stays -1.
TEST(DaneGry, EverySectionOfADealtHandRoundTrips) {
    KHostTestowy h;
    h.RozdajBotom(4, "mistrz");
    h.ustawienia.setTypMahjonga = TypMahjonga::riichi;
    h.ustawienia.setCzasRuchu = 15;
    KKlientTestowy k;
    k.okno.InicjujRozgrywke();
    Przeslij(h.rekord, h.ustawienia, k);
    PorownajPrzeslane(h.rekord, h.ustawienia, k.rekord, k.ustawienia);
    EXPECT_EQ(k.rekord.otrzymany, -1);
}

// Seeds 1 through 24 stop the hand at the person's bid. Each carries an earlier result with an
// empty winner, an empty seat name, a negative score element and bonuses.
TEST(DaneGry, AHandInPlayWithBidsResultsAndExposedMeldsRoundTrips) {
    // hands stopped at the person's bid, with none, one or two bids made before it
    std::size_t najwiecejOfert = 0;
    for (std::uint32_t ziarno = 1; ziarno <= 24; ++ziarno) {
        KHostTestowy h;
        h.RozdajDoCzlowieka(ziarno, true);
        // an earlier hand's result with scoring elements and an empty winner
        h.rekord.nrPartii = 1;
        KWynikPartii& w = h.rekord.wynikiPartii[0];
        w.gracz = "";
        w.gracze = {"A", "", "C", "D"};
        w.punkty = 12;
        w.mahjong = "";
        w.wyniki[7] = -40;
        w.premie = {"1", "45", "106"};
        w.punktyBazowe = 30;
        h.rekord.wynikiPartii[1].gracz = "A";
        h.rekord.wynikiPartii[1].mahjong = "K1K2K3 K4K5K6 K7K8K9 L1L1L1 WnWn";
        // the bids before the person's, one a pass and one a meld
        const std::vector<std::string> oferty{"pas", "L2L2L2"};
        // Only as many offers are written as the hand already has bids. The maximum after the loop
        // shows that some seed reached two.
        for (std::size_t i = 0; i < h.rekord.licytacja.size(); ++i) h.rekord.licytacja[i] = oferty[i];
        najwiecejOfert = std::max(najwiecejOfert, h.rekord.licytacja.size());
        KKlientTestowy k;
        k.okno.InicjujRozgrywke();
        Przeslij(h.rekord, h.ustawienia, k);
        PorownajPrzeslane(h.rekord, h.ustawienia, k.rekord, k.ustawienia);
        EXPECT_EQ(k.rekord.wynikiPartii[0].gracz, "");
    }
    EXPECT_EQ(najwiecejOfert, 2u);
}

// Section 9 is written as only its header. Receiving one returns false and does not read its bad
// values, so the game's state and time stay.
TEST(DaneGry, ASectionPast8ChangesNothing) {
    KRozgrywka r;
    KUstawienia u;
    EXPECT_EQ(TekstDanychGry(r, u, 9), "GAME_DATA;9;");
    KKlientTestowy k;
    const KRozgrywka przed = k.rekord;
    KOdbiorDanychGry odbior;
    EXPECT_FALSE(odbior.Przyjmij(k.rekord, k.ustawienia, 9, PolaKawalka("GAME_DATA;9;stan:x;cG:zz;")));
    EXPECT_EQ(k.rekord.stan, przed.stan);
    EXPECT_EQ(k.rekord.czasGry, przed.czasGry);
}

// Each row replaces the first match of z in one section with na. Most rows insert a bad key before
// the real one, so the first-match lookup finds the bad value. The tM row removes the key instead.
// The error text must contain blad.
TEST(DaneGry, AnyBadValueRefusesTheTransferAndTheLiveGameStays) {
    KHostTestowy h;
    h.RozdajDoCzlowieka(5);
    struct Psucie {
        int sekcja;
        std::string z, na, blad;
    };
    const std::vector<Psucie> tabela = {
        {0, ";nP:0;", ";nP:4;", "nP = 4"},
        {0, ";cG:", ";cG:x", "cG"},
        {0, ";aG:", ";aG:9;aG:", "aG = 9"},
        {0, ";s:", ";s:przerwa;s:", "s = \"przerwa\" (stan rozgrywki)"},
        {0, ";tM:", ";tM:europejski;tM:", "tM = \"europejski\" (chinski, hongkong, riichi lub japonski)"},
        {0, ";tM:", ";xx:", "tM = \"\""},
        {1, ";g0z0:", ";g0z0:144;g0z0:", "g0z0 = 144"},
        {2, ";g1t:bot;", ";g1t:robot;", "g1t = \"robot\""},
        {2, ";g1po:", ";g1po:geniusz;g1po:", "g1po = \"geniusz\""},
        {5, ";k3n:", ";k3n:X9;k3n:", "k3n"},
        {6, ";k3s:", ";k3s:nic;k3s:", "k3s"},
        {7, ";k0g:", ";k0g:4;k0g:", "k0g = 4"},
        {8, ";k0nU:", ";k0nU:-2;k0nU:", "k0nU = -2"},
    };
    for (const Psucie& p : tabela) {
        KKlientTestowy k;
        k.okno.InicjujRozgrywke();
        const KRozgrywka przed = k.rekord;
        KOdbiorDanychGry odbior;
        std::string blad;
        try {
            // The throw ends the loop, so later sections are never offered.
            for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s) {
                std::string tekst = TekstDanychGry(h.rekord, h.ustawienia, s);
                if (s == p.sekcja) {
                    const auto i = tekst.find(p.z);
                    ASSERT_NE(i, std::string::npos) << p.z;
                    tekst.replace(i, p.z.size(), p.na);
                }
                odbior.Przyjmij(k.rekord, k.ustawienia, s, PolaKawalka(tekst));
            }
        } catch (const KBladDanych& e) {
            blad = e.what();
        }
        EXPECT_NE(blad.find(p.blad), std::string::npos) << p.na << ": " << blad;
        // After a refusal, the transfer is incomplete, and the live stones, hand and state are
        // those from before it.
        EXPECT_FALSE(odbior.CzyKompletne());
        EXPECT_EQ(k.rekord.kamienie[0].stan, przed.kamienie[0].stan);
        EXPECT_EQ(k.rekord.gracze[0].reka, przed.gracze[0].reka);
        EXPECT_EQ(k.rekord.stan, przed.stan);
    }
    // the last section without the ones before it
    KKlientTestowy k;
    KOdbiorDanychGry odbior;
    EXPECT_THROW(odbior.Przyjmij(k.rekord, k.ustawienia, 8, PolaKawalka(TekstDanychGry(h.rekord, h.ustawienia, 8))),
                 KBladDanych);
}
