// The words of a winning hand and bonus detection for a seat of the game in progress.
#include "engine/scoring/PremieGracza.h"

#include <gtest/gtest.h>

namespace {

std::array<KUklad, SLOTY_UKLADOW> Sloty(std::initializer_list<std::pair<std::string, Stan>> uklady) {
    std::array<KUklad, SLOTY_UKLADOW> sloty;
    std::size_t i = 0;
    for (const auto& [kamienie, typ] : uklady) {
        sloty[i].kamienie = kamienie;
        sloty[i].typ = typ;
        ++i;
    }
    return sloty;
}

TEST(SlowaWygranejReki, JedenNaUklad) {
    const struct {
        std::string_view zestaw;
        std::array<KUklad, SLOTY_UKLADOW> sloty;
        std::string_view slowa;
    } przypadki[] = {
        {"K1K1 K2K3K4 L5L6L7 B1B1B1 ScScSc", Sloty({{"B1B1B1", Stan::odkr}, {"ScScSc", Stan::odkr}}),
         "zakr zakr zakr odkr odkr "},
        // A concealed kong stands in a slot but keeps "zakr".
        {"K1K1 K2K3K4 L5L6L7 B1B1B1B1 ScScSc", Sloty({{"B1B1B1B1", Stan::zakr}, {"ScScSc", Stan::odkr}}),
         "zakr zakr zakr zakr odkr "},
        {"K1K1 K2K3K4 L5L6L7 B1B1B1 ScScSc", Sloty({}), "zakr zakr zakr zakr zakr "},
        // After the win the hand's own melds stand in the slots too, still "zakr".
        {"K1K1 K2K3K4 L5L6L7 B1B1B1 ScScSc",
         Sloty({{"B1B1B1", Stan::odkr},
                {"K1K1", Stan::zakr},
                {"K2K3K4", Stan::zakr},
                {"L5L6L7", Stan::zakr},
                {"ScScSc", Stan::zakr}}),
         "zakr zakr zakr odkr zakr "},
        // The same meld concealed and declared: the declared one is the later one.
        {"K5K5 K1K1K1 L5L6L7 B2B3B4 K1K1K1", Sloty({{"K1K1K1", Stan::odkr}}), "zakr zakr zakr zakr odkr "},
        // A special hand without exposed melds is concealed: words per three tiles plus one.
        {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Sloty({}), "zakr zakr zakr zakr zakr "},
        {"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Sloty({{"K1K9L1L9B1B9ScSbSzWeWsWwWnK1", Stan::zakr}}),
         "zakr zakr zakr zakr zakr "},
        // With an exposed meld a special text gets a word per meld.
        {"B2B2B2 B3B3B4B4B6B6B8B8SzSz", Sloty({{"B2B2B2", Stan::odkr}}), "odkr zakr "},
        {"", Sloty({}), ""},
        // The text is trimmed, then cut at every blank: two blanks make an empty meld.
        {"  K1K1  K2K3K4 L5L6L7 B1B1B1 ScScSc ", Sloty({}), "zakr zakr zakr zakr zakr "},
        {"  K1K1  K2K3K4 L5L6L7 B1B1B1 ScScSc ", Sloty({{"B1B1B1", Stan::odkr}}), "zakr zakr zakr zakr odkr zakr "},
    };
    std::string bufor = "words of an earlier hand, longer than any here";
    for (const auto& p : przypadki) {
        EXPECT_EQ(SlowaWygranejReki(p.zestaw, p.sloty), p.slowa) << p.zestaw;
        SlowaWygranejReki(p.zestaw, p.sloty, bufor);
        EXPECT_EQ(bufor, p.slowa) << p.zestaw;
    }
}

// Texts of more melds than a hand has, as a damaged file might give: every field counts.
TEST(SlowaWygranejReki, ManyFields) {
    std::string zestaw;
    for (int i = 0; i < 20; ++i) zestaw += "K1 ";
    EXPECT_EQ(SlowaWygranejReki(zestaw, Sloty({})), "zakr zakr zakr zakr zakr zakr zakr ");
    zestaw += "B1B1B1";
    std::string slowa;
    for (int i = 0; i < 20; ++i) slowa += "zakr ";
    EXPECT_EQ(SlowaWygranejReki(zestaw, Sloty({{"B1B1B1", Stan::odkr}})), slowa + "odkr ");
}

struct Stol {
    KRozgrywka rozgrywka;
    KUstawienia ustawienia;
    Stol(std::string typ, int aktywny, std::string strona) {
        ustawienia.setTypMahjonga = TypMahjongaZTekstu(typ).value();
        rozgrywka.aktywnyGracz = aktywny;
        for (auto& g : rozgrywka.gracze) g.strona = std::string(1, 'N');
        if (aktywny >= 0 && aktywny < LICZBA_GRACZY) rozgrywka.gracze[aktywny].strona = std::move(strona);
    }
};

TEST(ZnajdzMozliwePremie, WypelniaListeIFu) {
    Stol s("japonski", 1, "E");
    KGracz& g = s.rozgrywka.gracze[1];
    g.mozliwePremie = {"stare"};
    ZnajdzMozliwePremie(g, s.rozgrywka, s.ustawienia, "WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", "odkr odkr odkr odkr zakr ",
                        "");
    EXPECT_EQ(g.mozliwePremie, (std::vector<std::string>{"61", "60"}));
    EXPECT_EQ(g.punktyBazowe, 24);
}

TEST(ZnajdzMozliwePremie, WiatrAktywnegoGracza) {
    // The seat evaluated is the active one: its wind counts, not the wind of g.
    Stol s("chinski", 2, "S");
    KGracz& g = s.rozgrywka.gracze[0];
    g.strona = std::string(1, 'E');
    s.rozgrywka.nrPartii = 1;
    s.rozgrywka.czyWygranaZMuru = true;
    ZnajdzMozliwePremie(g, s.rozgrywka, s.ustawienia, "WsWsWs K1K2K3 L4L5L6 B7B8B9 K5K5", "odkr odkr odkr odkr zakr ",
                        "");
    EXPECT_EQ(g.mozliwePremie, (std::vector<std::string>{"80", "73", "61", "60", "39"}));
}

TEST(ZnajdzMozliwePremie, FuTylkoWRiichiIJaponskim) {
    for (const std::string_view typ : {"chinski", "hongkong"}) {
        Stol s(std::string(typ), 0, "S");
        KGracz& g = s.rozgrywka.gracze[0];
        g.punktyBazowe = 77;
        ZnajdzMozliwePremie(g, s.rozgrywka, s.ustawienia, "K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc",
                            "odkr odkr odkr odkr zakr", "Cs");
        EXPECT_EQ(g.punktyBazowe, 77) << typ;
        EXPECT_EQ(g.mozliwePremie, (std::vector<std::string>{
                                       typ == "chinski" ? "43" : "84",
                                   }));
    }
}

TEST(ZnajdzMozliwePremie, AktywnyGraczPozaStolem) {
    // Without a valid active seat there is no seat wind: We scores as the round wind only.
    Stol s("chinski", 9, "E");
    KGracz& g = s.rozgrywka.gracze[0];
    ZnajdzMozliwePremie(g, s.rozgrywka, s.ustawienia, "WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", "odkr odkr odkr odkr zakr",
                        "");
    EXPECT_EQ(g.mozliwePremie, (std::vector<std::string>{"73", "60", "39"}));
}

TEST(ZnajdzMozliwePremie, ALongerListBeforeLeavesNothingBehind) {
    Stol s("chinski", 9, "E");
    KGracz& g = s.rozgrywka.gracze[0];
    g.mozliwePremie = {"1", "22", "103", "4", "5", "6", "7"};
    ZnajdzMozliwePremie(g, s.rozgrywka, s.ustawienia, "WeWeWe K1K2K3 L4L5L6 B7B8B9 K5K5", "odkr odkr odkr odkr zakr",
                        "");
    EXPECT_EQ(g.mozliwePremie, (std::vector<std::string>{"73", "60", "39"}));
}

}  // namespace
