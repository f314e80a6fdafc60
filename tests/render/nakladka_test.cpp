/*
 * Tests ZbudujNakladke, which turns the game state, settings, table look, textures, frame, button
 * rectangles and button states into a flat list of textured rectangles on a 1024 x 768 screen.
 * SetUp names four players, one wind each with seat 2 the human, and starts a discarding phase of
 * a four-game match. It also maps every glyph key back to its character and set, so Tekst can read
 * the drawn text in a row. Zbuduj recomputes the button rectangles from the current layout and
 * rules each time, so changing w or u between builds changes the layout. The tests cover the game
 * number, clocks, compass, claim bubbles, player panel, rules name, frame and buttons.
 */
#include <gtest/gtest.h>

#include <map>

#include "render/Nakladka.h"
#include "engine/Nazwy.h"
#include "tests/render/StolTestowy.h"

namespace {

class Nakladka : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wiatry[4] = {"N", "W", "S", "E"};
        for (int s = 0; s < 4; ++s) {
            r.gracze[s].nazwa = "Gracz" + std::to_string(s);
            r.gracze[s].strona = wiatry[s];
            r.gracze[s].typ = s == 2 ? RodzajGracza::czlowiek : RodzajGracza::bot;
        }
        r.stan = StanRozgrywki::odrzucanie;
        u.setIlePartii = 4;
        for (int kod = 0; kod < LICZBA_KODOW_ZNAKOW; ++kod) {
            // A key found in both glyph sets ends up marked as the Z set, because that entry is
            // written second.
            if (t.texZnakiC[kod]) znaki[t.texZnakiC[kod]] = {char32_t(kod), true};
            if (t.texZnakiZ[kod]) znaki[t.texZnakiZ[kod]] = {char32_t(kod), false};
        }
    }
    std::vector<KElementNakladki> Zbuduj() {
        przyciski = ProstokatyPrzyciskow(UkladEkranuStolu(w), u.setTypMahjonga);
        // The frame given is texRamka[0], the key Inicjuj picks under the default rules.
        return ZbudujNakladke({r, u, w, t, t.texRamka[0], przyciski, stany});
    }
    // The text drawn in the row y from x0 on (glyphs of the set), read back from the keys.
    QString Tekst(const std::vector<KElementNakladki>& lista, int y, int x0, int x1, bool zestawC) const {
        // Keyed by x, so the glyphs read left to right. A second glyph at the same x replaces the
        // first.
        std::map<int, char32_t> wiersz;
        for (const auto& e : lista) {
            const auto it = znaki.find(e.tekstura);
            if (e.y == y && e.x >= x0 && e.x < x1 && it != znaki.end() && it->second.second == zestawC)
                wiersz[e.x] = it->second.first;
        }
        QString s;
        for (const auto& [x, z] : wiersz) s += QChar(z);
        return s;
    }
    static int Ile(const std::vector<KElementNakladki>& lista, KluczTekstury k) {
        return static_cast<int>(
            std::count_if(lista.begin(), lista.end(), [k](const auto& e) { return e.tekstura == k; }));
    }
    // Returns the first element with key k, only in row y when y is 0 or more, or nullptr when
    // none matches.
    static const KElementNakladki* Znajdz(const std::vector<KElementNakladki>& lista, KluczTekstury k, int y = -1) {
        for (const auto& e : lista)
            if (e.tekstura == k && (y < 0 || e.y == y)) return &e;
        return nullptr;
    }
    void Uklad(const char* pole, const char* widok) {
        w.setPoleGry = pole;
        w.setWidok = widok;
    }

    KRozgrywka r = PustyStol();
    KUstawienia u;
    KWygladStolu w;
    const KTeksturyStolu t = ZbudujTeksturyStolu();
    KProstokatyPrzyciskow przyciski;
    KStanyPrzyciskow stany{};
    std::map<KluczTekstury, std::pair<char32_t, bool>> znaki;
};

// Game 0 shows as "1 of 4", with setIlePartii giving the 4.
TEST_F(Nakladka, NumerPartiiWRamce) {
    auto lista = Zbuduj();
    const auto jeden = std::find_if(lista.begin(), lista.end(),
                                    [&](const auto& e) { return e.tekstura == t.texZnakiC['1'] && e.y == 87; });
    ASSERT_NE(jeden, lista.end());
    EXPECT_EQ(jeden->x, 924 + 4);  // text starts at 924, the narrow "1" 4 further
    EXPECT_EQ(Tekst(lista, 87, 900, 1000, true), "1z4");
    r.nrPartii = 1;
    lista = Zbuduj();
    const auto dwa = Znajdz(lista, t.texZnakiC['2'], 87);
    ASSERT_TRUE(dwa);
    EXPECT_EQ(dwa->x, 923);
    EXPECT_EQ(Tekst(lista, 87, 900, 1000, true), "2z4");
    // Row 86 holds the prevailing wind, one row above the game number.
    EXPECT_EQ(Tekst(lista, 86, 810, 830, true), "s");  // prevailing wind of hand 2
}

TEST_F(Nakladka, ZegarGryIRozkladyPol) {
    // 3725 s is 1 h, 2 min and 5 s.
    r.czasGry = 3725;
    EXPECT_EQ(Tekst(Zbuduj(), 40, 700, 800, true), "01:02:05");
    Uklad("powiększone", "3D");
    auto lista = Zbuduj();
    EXPECT_EQ(Tekst(lista, 3, 730, 830, true), "01:02:05");
    EXPECT_EQ(Tekst(lista, 3, 330, 480, false), "wiatrrundy:");
    EXPECT_EQ(Tekst(lista, 3, 486, 500, true), "e");
    EXPECT_EQ(Tekst(lista, 3, 530, 650, false), "nrpartii:");
    Uklad("powiększone", "2D");
    EXPECT_EQ(Tekst(Zbuduj(), 353, 900, 1024, true), "01:02:05");
}

// The move clock belongs to the human seat: it is drawn only when that seat is active and seconds
// remain. The digit set and the start x depend on the seconds, as the table gives.
TEST_F(Nakladka, ZegarRuchu) {
    r.aktywnyGracz = 2;
    struct P {
        int sekundy;
        const char* tekst;
        bool zestawC;
        int x;  // first glyph
    };
    const P przypadki[] = {
        {15, "15", false, 96 + 3 + 4}, {5, "05", true, 96}, {20, "20", false, 96}, {6, "06", false, 96}};
    for (const auto& p : przypadki) {
        r.liczCzasRuchu = p.sekundy;
        const auto lista = Zbuduj();
        const auto* zegar = Znajdz(lista, t.texZegar);
        ASSERT_TRUE(zegar);
        EXPECT_EQ((KElementNakladki{85, 656, 50, 50, t.texZegar, 1}), *zegar);
        EXPECT_EQ(Tekst(lista, 674, 90, 140, p.zestawC), p.tekst) << p.sekundy;
        const auto& zbior = p.zestawC ? t.texZnakiC : t.texZnakiZ;
        const auto* pierwszy = Znajdz(lista, zbior[p.tekst[0]], 674);
        ASSERT_TRUE(pierwszy);
        EXPECT_EQ(pierwszy->x, p.x) << p.sekundy;
    }
    r.aktywnyGracz = 1;  // a bot's move: no clock
    EXPECT_FALSE(Znajdz(Zbuduj(), t.texZegar));
    r.aktywnyGracz = 2;
    r.liczCzasRuchu = 0;
    EXPECT_FALSE(Znajdz(Zbuduj(), t.texZegar));
}

TEST_F(Nakladka, Kompas) {
    // Single play: the near seat 2 has the wind "S" (index 1).
    auto lista = Zbuduj();
    // Seat 2's wind "S" selects variant 1.
    EXPECT_TRUE(Znajdz(lista, t.texKompas[1]));
    r.gracze[2].strona = "W";
    lista = Zbuduj();
    ASSERT_TRUE(Znajdz(lista, t.texKompas[2]));
    EXPECT_EQ(*Znajdz(lista, t.texKompas[2]), (KElementNakladki{875, 640, 69, 64, t.texKompas[2], 1}));
    // Network game, local seat 1 (client 2, shift 1): seat 3's wind, two steps on.
    u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    u.siecNumerKlienta = 2;
    r.gracze[3].strona = "S";
    // With the seat shift the compass reads seat 3's "S", and the result is 3.
    EXPECT_EQ(WariantKompasu(r, u), 3);
    // Local seat 0 (client 1, shift 2): seat 0's wind as it is.
    u.siecNumerKlienta = 1;
    r.gracze[0].strona = "N";
    EXPECT_EQ(WariantKompasu(r, u), 3);
    // An empty wind gives -1, and then no compass variant is drawn.
    r.gracze[0].strona = "";
    EXPECT_EQ(WariantKompasu(r, u), -1);
    lista = Zbuduj();
    for (int v = 0; v < 4; ++v) EXPECT_FALSE(Znajdz(lista, t.texKompas[v]));
}

// Bubbles come only while claims are taken: "pas" is variant 0, a pung is variant 2 and a full
// hand is the wider variant 4. A pair draws none, and variants 1 and 3 never appear here.
TEST_F(Nakladka, OkrzykiTylkoWLicytacji) {
    r.gracze[0].licytuje = "pas";
    r.gracze[1].licytuje = "K1K1K1";
    r.gracze[2].licytuje = "K1K1";  // a pair has no bubble
    r.gracze[3].licytuje = "K1K1K1 K2K3K4 B1B2B3 ScScSc WnWn";
    EXPECT_FALSE(Znajdz(Zbuduj(), t.texOkrzyki[0]));
    r.stan = StanRozgrywki::licytacja;
    struct P {
        const char* pole;
        const char* widok;
        int x0, y0, x1, y1, x3, y3;
    };
    const P przypadki[] = {
        {"w ramce", "3D", 467, 140, 830, 350, 100, 350},
        {"w ramce", "2D", 467, 120, 814, 350, 130, 350},
        {"powiększone", "2D", 379, 30, 716, 350, 40, 350},
        {"powiększone", "3D", 467, 60, 874, 350, 100, 350},
    };
    for (const auto& p : przypadki) {
        Uklad(p.pole, p.widok);
        const auto lista = Zbuduj();
        EXPECT_EQ(*Znajdz(lista, t.texOkrzyki[0]), (KElementNakladki{p.x0, p.y0, 90, 26, t.texOkrzyki[0], 1}));
        EXPECT_EQ(*Znajdz(lista, t.texOkrzyki[2]), (KElementNakladki{p.x1, p.y1, 90, 26, t.texOkrzyki[2], 1}));
        EXPECT_EQ(*Znajdz(lista, t.texOkrzyki[4]), (KElementNakladki{p.x3, p.y3, 142, 26, t.texOkrzyki[4], 1}));
        // Nothing uses variants 1 and 3 in this setup.
        EXPECT_EQ(Ile(lista, t.texOkrzyki[1]) + Ile(lista, t.texOkrzyki[3]), 0);
    }
}

TEST_F(Nakladka, PanelGraczy) {
    r.aktywnyGracz = 1;
    r.gracze[1].punkty = -250;
    r.gracze[0].nazwa = "Bartłomiej12345";
    r.gracze[1].riichi = true;
    r.gracze[3].riichi = true;
    auto lista = Zbuduj();
    // One ball marks the active seat 1, in its own row 46.
    EXPECT_EQ(Ile(lista, t.texPilka), 1);
    EXPECT_EQ(*Znajdz(lista, t.texPilka), (KElementNakladki{33, 46, 9, 16, t.texPilka, 1}));
    EXPECT_EQ(Tekst(lista, 46, 230, 320, true), "-250");
    // A long name is cut to nine characters plus "...", followed by the seat's wind.
    EXPECT_EQ(Tekst(lista, 25, 50, 230, false), QString::fromUtf8("Bartłomie...(n)"));
    // One stick for each player in riichi.
    EXPECT_EQ(Ile(lista, t.texMieszek), 2);
    Uklad("powiększone", "3D");
    lista = Zbuduj();
    std::vector<int> wiersze;
    for (const auto& e : lista)
        if (e.tekstura == t.texMieszek) {
            EXPECT_EQ(e.x, 270);
            wiersze.push_back(e.y);
        }
    // In the enlarged 3D layout the sticks share x 270, one row per riichi seat.
    EXPECT_EQ(wiersze, (std::vector<int>{24, 66}));
    EXPECT_EQ(Tekst(lista, 24, 185, 260, true), "-250");
}

TEST_F(Nakladka, NazwaZasadWysrodkowanaW2D) {
    Uklad("powiększone", "2D");
    const auto lista = Zbuduj();
    // "chinski" is 89 wide: floor((155 - 89) / 2) + 865 = 898.
    const auto* c = Znajdz(lista, t.texZnakiZ['c'], 63);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->x, 898);
    EXPECT_EQ(c->y, 63);
    EXPECT_EQ(Tekst(lista, 63, 850, 1024, false), "chinski");
}

TEST_F(Nakladka, RamkaPrzyciskiIStany) {
    stany[PRZYCISK_CHOW] = 2;
    stany[PRZYCISK_MENU] = 1;
    auto lista = Zbuduj();
    // The frame is the first element and covers the whole screen. A button's state picks the
    // texture column, as with chow in state 2.
    EXPECT_EQ(lista.front(), (KElementNakladki{0, 0, 1024, 768, t.texRamka[0], 1}));
    EXPECT_EQ(*Znajdz(lista, t.texChow[0][2]), (KElementNakladki{169, 715, 88, 40, t.texChow[0][2], 1}));
    EXPECT_EQ(*Znajdz(lista, t.texMenu[0][1]), (KElementNakladki{914, 9, 90, 32, t.texMenu[0][1], 1}));
    EXPECT_TRUE(Znajdz(lista, t.texDalej[0][0]));
    for (int v = 0; v < 2; ++v)
        for (int s = 0; s < 3; ++s) EXPECT_FALSE(Znajdz(lista, t.texRiichi[v][s]));  // empty rectangle

    Uklad("powiększone", "2D");
    u.setTypMahjonga = TypMahjonga::riichi;
    lista = Zbuduj();
    // The enlarged 2D layout swaps in the side frame and the wide variant-1 buttons, riichi among
    // them.
    EXPECT_EQ(lista.front(), (KElementNakladki{0, 0, 1024, 768, t.texRamkaBoczna, 1}));
    EXPECT_EQ(*Znajdz(lista, t.texChow[1][2]), (KElementNakladki{848, 499, 174, 40, t.texChow[1][2], 1}));
    EXPECT_EQ(*Znajdz(lista, t.texRiichi[1][0]), (KElementNakladki{848, 721, 174, 40, t.texRiichi[1][0], 1}));
    EXPECT_TRUE(Znajdz(lista, t.texMenu[0][1]));

    Uklad("powiększone", "3D");
    lista = Zbuduj();
    // The enlarged 3D layout draws no frame at all, while the buttons keep variant 0.
    EXPECT_FALSE(Znajdz(lista, t.texRamka[0]));
    EXPECT_FALSE(Znajdz(lista, t.texRamkaBoczna));
    EXPECT_TRUE(Znajdz(lista, t.texChow[0][2]));
}

TEST_F(Nakladka, ZlyNumerPartiiNieRysujeWiatru) {
    r.nrPartii = 7;
    const auto lista = Zbuduj();
    // Game number 7 has no prevailing wind, so that cell stays empty while the number still shows
    // as 8.
    EXPECT_EQ(Tekst(lista, 86, 800, 830, true), "");
    EXPECT_EQ(Tekst(lista, 87, 900, 1000, true), "8z4");
}

}  // namespace
