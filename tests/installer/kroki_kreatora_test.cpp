/*
 * Checks the wizard's helpers that need neither a window nor a disk: page numbering, window
 * placement on the screen and the small-screen shift, the summary and free-space lines, the skin's
 * click zones, and the cleaning and display of the target folder. Where a helper would need the
 * file system or a font, the test passes a function instead, such as a set-based existence check
 * or a fixed width per character. The last test uses real folders and a symlink to check that the
 * game folder and the player's data folder never nest.
 */
#include "installer/KrokiKreatora.h"

#include "tests/installer/Srodowisko.h"

#include <set>

namespace {

TEST(Strony, NumeryNaKropceStrony) {
    const std::vector<int> numery = {NumerStrony(Strona::Powitanie),  NumerStrony(Strona::Licencja),
                                     NumerStrony(Strona::Folder),     NumerStrony(Strona::Podsumowanie),
                                     NumerStrony(Strona::Instalacja), NumerStrony(Strona::Koniec)};
    // Page number 4 is never used.
    EXPECT_EQ(numery, (std::vector<int>{1, 2, 3, 5, 6, 7}));
}

TEST(PolozenieOkna, TabelaEkranow) {
    struct Przypadek {
        int szer, wys, lewa, gora;
    };
    // For a 994x672 window, 1920x1080 gives left (1920-994)/2 = 463 and top (1080-672)/2 = 204,
    // and 1280x1024 gives 143 and 176; screens of 1024x768 and smaller put it at 0,0, and a
    // 3840-wide screen is expected to give the same 463 as a 1920-wide one.
    const Przypadek przypadki[] = {
        {1024, 768, 0, 0}, {800, 600, 0, 0}, {3840, 1080, 463, 204}, {1920, 1080, 463, 204}, {1280, 1024, 143, 176},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PolozenieOkna(p.szer, p.wys, 994, 672), std::make_pair(p.lewa, p.gora)) << p.szer << "x" << p.wys;
}

TEST(WierszIkon, CzteryUstawienia) {
    EXPECT_EQ(WierszIkon(true, true), "Ikona na pulpicie i w menu Start");
    EXPECT_EQ(WierszIkon(false, true), "Ikona w menu Start");
    EXPECT_EQ(WierszIkon(true, false), "Ikona na pulpicie");
    EXPECT_EQ(WierszIkon(false, false), "");
}

TEST(OpisMiejsca, CaleMegabajty) {
    // Bytes are divided by 1048576 and rounded down, so 1048575 gives 0 and 5 GiB gives 5120; the
    // label is followed by a colon and two spaces.
    EXPECT_EQ(OpisMiejsca("Potrzebne", 1048575), "Potrzebne:  0 MB");
    EXPECT_EQ(OpisMiejsca("Potrzebne", 1048576), "Potrzebne:  1 MB");
    EXPECT_EQ(OpisMiejsca("Wolne", 5ull << 30), "Wolne:  5120 MB");
    EXPECT_EQ(OpisMiejsca("", 0), ":  0 MB");
}

TEST(StrefaSkory, TabelaPunktow) {
    struct Punkt {
        int x, y;
        StrefaSkory strefa;
    };
    // clang-format off
    const Punkt punkty[] = {
            {100, 110, StrefaSkory::Www},   {415, 235, StrefaSkory::Www},      {99, 110, StrefaSkory::Cicha},
            {384, 200, StrefaSkory::Www},   {300, 650, StrefaSkory::Email},    {221, 630, StrefaSkory::Email},
            {415, 680, StrefaSkory::Email}, {220, 650, StrefaSkory::Przesun},  {416, 650, StrefaSkory::Przesun},
            {50, 50, StrefaSkory::Przesun}, {97, 62, StrefaSkory::Cicha},      {383, 312, StrefaSkory::Cicha},
            {384, 313, StrefaSkory::Przesun}, {416, 235, StrefaSkory::Przesun},
    };
    // clang-format on
    for (const Punkt& p : punkty) EXPECT_EQ(StrefaSkoryW(p.x, p.y), p.strefa) << p.x << "," << p.y;
}

TEST(FolderStartowy, IdzieWGoreDoIstniejacego) {
    const std::set<std::string> istniejace = {"/a/", "/srv/", "/home/gracz/"};
    const auto istnieje = [&](const std::string& d) { return istniejace.count(d) > 0; };
    EXPECT_EQ(FolderStartowy("/a/b/c", istnieje), "/a/");
    // The search starts at least one level up, so "/srv" gives "/" even though "/srv/" exists;
    // relative and empty paths give "".
    EXPECT_EQ(FolderStartowy("/srv", istnieje), "/") << "at least one level up";
    EXPECT_EQ(FolderStartowy("/home/gracz/.local", istnieje), "/home/gracz/");
    EXPECT_EQ(FolderStartowy("/nie/ma/x", istnieje), "/");
    EXPECT_EQ(FolderStartowy("/", istnieje), "/");
    EXPECT_EQ(FolderStartowy("wzgledny", istnieje), "");
    EXPECT_EQ(FolderStartowy("", istnieje), "");
}

TEST(TekstWybranegoFolderu, JedenUkosnik) {
    // Exactly one slash joins the folder and the name, even when the folder is "/".
    EXPECT_EQ(TekstWybranegoFolderu("/", "Vendrasi"), "/Vendrasi");
    EXPECT_EQ(TekstWybranegoFolderu("/srv", "Vendrasi"), "/srv/Vendrasi");
    EXPECT_EQ(TekstWybranegoFolderu("/srv", ""), "/srv/");
}

TEST(OczyscFolderDocelowy, TylkoSciezkiBezwzgledne) {
    // "~" expands to the given home folder but "~inny" is refused, as are relative, empty and
    // line-breaking paths; "." and ".." are resolved, doubled slashes merged and a trailing slash
    // dropped.
    const std::pair<const char*, std::optional<std::string>> przypadki[] = {
        {"/home/gracz/Gry/", "/home/gracz/Gry"},
        {"/home/gracz/./Gry/../Inne", "/home/gracz/Inne"},
        {"~/Gry", "/home/gracz/Gry"},
        {"~", "/home/gracz"},
        {"/", "/"},
        {"//srv//gry", "/srv/gry"},
        {"Gry", std::nullopt},
        {"~inny/Gry", std::nullopt},
        {"", std::nullopt},
        {"/a\nb", std::nullopt},
    };
    for (const auto& [tekst, wynik] : przypadki) EXPECT_EQ(OczyscFolderDocelowy(tekst, "/home/gracz"), wynik) << tekst;
    EXPECT_EQ(OczyscFolderDocelowy("~/Gry", ""), std::nullopt) << "no home folder";
}

TEST(SkrocSciezke, ZastepujeFolderyOdPoczatku) {
    // Every character is 10 wide.
    const auto szerokosc = [](const std::string& t) { return static_cast<int>(t.size()) * 10; };
    EXPECT_EQ(SkrocSciezke("/home/gracz", 169, szerokosc), "/home/gracz") << "fits";
    // Leading folders are replaced by "/.../" until the rest fits: "/.../Vendrasi" is 13
    // characters, 130 wide, within 169; with 200 the 170-wide "/.../Gry/Vendrasi" fits.
    EXPECT_EQ(SkrocSciezke("/home/gracz/.local/share/Vendrasi", 169, szerokosc), "/.../Vendrasi");
    EXPECT_EQ(SkrocSciezke("/home/gracz/Gry/Vendrasi", 200, szerokosc), "/.../Gry/Vendrasi");
    const std::string ucieta = SkrocSciezke("/a/BardzoDlugaNazwaFolderuGry", 169, szerokosc);
    // When even the last part is too wide, its end is kept after "...": "...zwaFolderuGry" is 16
    // characters, 160 wide.
    EXPECT_EQ(ucieta, "...zwaFolderuGry") << "the end of the last part, as much as fits";
    EXPECT_LE(szerokosc(ucieta), 169);
    // "..." is returned even when it is wider than the limit.
    EXPECT_EQ(SkrocSciezke("/a/b", 20, szerokosc), "...");
}

TEST(PolozenieNaMalymEkranie, OnASmallScreenTheButtonsStayOnIt) {
    struct Przypadek {
        int szerokosc, wysokosc;
        std::pair<int, int> polozenie;
    };
    // The window needs 834x667 on screen for its buttons to be visible, so 800x600 shifts it by
    // 800-834 = -34 and 600-667 = -67, while 834x667 itself fits at 0,0.
    const Przypadek przypadki[] = {
        {800, 600, {-34, -67}},    // Next ends at 830, the buttons at 663 of the window
        {1024, 768, {0, 0}},       // fits: as PolozenieOkna puts it
        {1280, 1024, {143, 176}},  // centred, untouched
        {834, 667, {0, 0}},        // just fits
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PolozenieNaMalymEkranie(PolozenieOkna(p.szerokosc, p.wysokosc, 994, 672), p.szerokosc, p.wysokosc),
                  p.polozenie)
            << p.szerokosc << "x" << p.wysokosc;
}

class FolderDanychTest : public TestZDomem {};

TEST_F(FolderDanychTest, TheGamesFolderMayNeitherBeInsideNorHoldThePlayersDataFolder) {
    const std::string dane = (dane_ / "Quorvane").string();
    fs::create_directories(dane);
    // The link gives a second path to the data folder, so the check must see through it.
    fs::create_directory_symlink(dane_, korzen_ / "skrot");
    // clang-format off
    const std::pair<std::string, bool> przypadki[] = {
        {dane, true},
        {dane + "/", true},
        {dane + "/dane", true},
        {dane + "/../Quorvane", true},
        {dane_.string(), true},                      // holds it
        {(korzen_ / "skrot/Quorvane").string(), true},  // through a link
        {dane + "2", false},
        {(dane_ / "Vendrasi/Quorvane").string(), false},
        {(dom_ / "Gry/Quorvane").string(), false},
        {"", false},
    };
    // clang-format on
    for (const auto& [gra, naczynia] : przypadki) EXPECT_EQ(NaczyniaSieZFolderemDanych(gra, dane), naczynia) << gra;
    EXPECT_FALSE(NaczyniaSieZFolderemDanych(dane, "")) << "no data folder known";
}

}  // namespace
