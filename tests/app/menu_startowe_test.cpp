#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/MenuStartowe.h"

namespace {

struct PrzypadekStanu {
    bool profil, zapisy, wGrze;
    bool pojedyncza, sieciowa, wczytaj, gracze, witaj;
    bool wybierz, powrot, graczeWidoczne, zapisz;
};

TEST(MenuStartowe, FlagiIWidocznoscDlaKazdegoUkladu) {
    const std::vector<PrzypadekStanu> przypadki = {
        // profil zapisy wGrze | pojed siec wczyt gracze witaj | wybierz powrot gracze zapisz
        {false, false, false, false, false, false, false, false, true, false, true, false},
        {false, true, false, false, false, false, false, false, true, false, true, false},
        {true, false, false, true, true, false, true, true, false, false, true, false},
        {true, true, false, true, true, true, true, true, false, false, true, false},
        {false, false, true, false, false, false, false, false, false, true, false, true},
        {false, true, true, false, false, false, false, false, false, true, false, true},
        {true, false, true, true, true, false, false, false, false, true, false, true},
        {true, true, true, true, true, true, false, false, false, true, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.profil << p.zapisy << p.wGrze);
        const KStanMenu s = StanMenu(p.profil, p.zapisy, p.wGrze);
        EXPECT_EQ(s.czyPojedynczaEnable, p.pojedyncza);
        EXPECT_EQ(s.czySieciowaEnable, p.sieciowa);
        EXPECT_EQ(s.czyWczytajEnable, p.wczytaj);
        EXPECT_EQ(s.czyGraczeEnable, p.gracze);
        EXPECT_EQ(s.czyWitajWidoczne, p.witaj);
        EXPECT_EQ(s.widoczne[pmWybierzGracza], p.wybierz);
        EXPECT_EQ(s.widoczne[pmPowrotDoGry], p.powrot);
        EXPECT_EQ(s.widoczne[pmGracze], p.graczeWidoczne);
        EXPECT_EQ(s.widoczne[pmZapiszGre], p.zapisz);
        for (int nr : {pmPojedyncza, pmSieciowa, pmWczytajGre, pmInfo, pmPomoc, pmWyjscie})
            EXPECT_TRUE(s.widoczne[static_cast<std::size_t>(nr)]) << nr;
    }
}

std::vector<int> Obchod(const KStanMenu& s, int start, int przesuw, int ile) {
    std::vector<int> odwiedzone;
    int zoom = start;
    for (int i = 0; i < ile; ++i) {
        zoom = UstawZoom(s, zoom, przesuw);
        odwiedzone.push_back(zoom);
    }
    return odwiedzone;
}

TEST(MenuStartowe, PierscienWGrzeOmijaUkryte) {
    const KStanMenu s = StanMenu(true, true, true);
    EXPECT_EQ(Obchod(s, 1, +1, 8), (std::vector<int>{2, 3, 4, 6, 7, 8, 9, 1}));
    EXPECT_EQ(Obchod(s, 1, -1, 8), (std::vector<int>{9, 8, 7, 6, 4, 3, 2, 1}));
}

TEST(MenuStartowe, PrzypadkiPierscienia) {
    struct P {
        bool profil, zapisy, wGrze;
        int zoom, przesuw, wynik;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {false, false, false, 0, 0, 0},  // first refresh without a profile: choose a player
        {true, true, false, 0, 0, 2},    // first refresh with a profile: the single game
        {true, true, true, 0, 0, 1},     // in-game: back to the game
        {false, false, false, 0, -1, 9}, // Up from 0 wraps to 9
        {false, false, false, 9, +1, 0}, // Down from 9 back to the visible 0
        {true, true, false, 9, +1, 2},   // 0 and 1 hidden: the next usable one
        {false, false, false, 0, +1, 7}, // no profile: the players button is shown but disabled
        {true, false, false, 3, +1, 5},  // no saved games: load is skipped
        {true, false, false, 5, -1, 3},
        {true, true, false, 5, +1, 7},   // save is hidden outside a game
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.profil << p.zapisy << p.wGrze << " " << p.zoom << " " << p.przesuw);
        EXPECT_EQ(UstawZoom(StanMenu(p.profil, p.zapisy, p.wGrze), p.zoom, p.przesuw), p.wynik);
    }
}

TEST(MenuStartowe, DomyslnaNazwaZapisuBezZerWiodacych) {
    EXPECT_EQ(DomyslnaNazwaZapisu("hongkong", 1, 1, 2016, 8, 5, 9), "hongkong 1-1-2016 8-5-9");
    EXPECT_EQ(DomyslnaNazwaZapisu("chinski", 10, 12, 2016, 0, 0, 0), "chinski 10-12-2016 0-0-0");
    const std::string najdluzsza = DomyslnaNazwaZapisu("japonski", 31, 12, 2016, 23, 59, 59);
    EXPECT_EQ(najdluzsza, "japonski 31-12-2016 23-59-59");
    EXPECT_EQ(najdluzsza.size(), 28u);  // the save dialog's limit
}

TEST(MenuStartowe, WysrodkowanieNaWzorcowychSzerokosciach) {
    const std::array<int, pmIlePrzyciskow> szerokosci = {245, 234, 250, 197, 199, 109, 162, 66, 101, 122};
    const std::array<int, pmIlePrzyciskow> lewe = {106, 111, 103, 130, 129, 174, 147, 195, 178, 167};
    for (std::size_t i = 0; i < szerokosci.size(); ++i)
        EXPECT_EQ(LewaKrawedzWysrodkowana(457, szerokosci[i]), lewe[i]) << i;
    EXPECT_EQ(LewaKrawedzPowitania(457, 88, 0), 174);
    EXPECT_EQ(LewaKrawedzPowitania(457, 88, 100), 124);
    EXPECT_EQ(LewaKrawedzPowitania(457, 88, 101), 124);
    EXPECT_EQ(LewaKrawedzPowitania(457, 88, 400), -26);  // a long name moves it left, past the edge
}

}  // namespace
