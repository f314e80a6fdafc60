// The names a saved game may have, and a save that fails keeping the older one.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "engine/save/PlikZapisu.h"
#include "tests/engine/StolZapisu.h"

namespace {

TEST(PlikZapisu, NazwyKtoreWychodzaPozaFolderSaOdrzucane) {
    KFolderTymczasowy f;
    std::filesystem::create_directory(f.sciezka() / "gry");
    std::filesystem::create_directory(f.sciezka() / "obok");
    PiszPlik(f.sciezka() / "obok" / "cel.ini", "x");
    std::filesystem::create_symlink(f.sciezka() / "obok" / "cel.ini", f.sciezka() / "gry" / "link.ini");
    std::filesystem::create_symlink(f.sciezka() / "obok" / "brak.ini", f.sciezka() / "gry" / "wiszacy.ini");
    std::filesystem::create_symlink(f.sciezka() / "obok", f.sciezka() / "gry" / "podfolder");
    const auto gry = f.sciezka() / "gry";
    for (const char* zla : {"", ".", "..", "../obok/x.ini", "a/b.ini", "/etc/passwd", "a\\b.ini", "x..ini", "gra\n.ini",
                            "gra\t1.ini", "gra\r.ini", "gra\x7f.ini", "link.ini", "wiszacy.ini", "podfolder"})
        EXPECT_FALSE(SciezkaZapisu(gry, zla)) << zla;
    EXPECT_FALSE(SciezkaZapisu(gry, std::string_view("a\0b.ini", 7)));
    for (const char* dobra : {"Gra 1.ini", "hongkong 1-1-2016 8-5-9.ini", "Zażółć gęślą jaźń.ini", "a.ini.bak"}) {
        const auto p = SciezkaZapisu(gry, dobra);
        ASSERT_TRUE(p) << dobra;
        EXPECT_EQ(p->filename().string(), dobra);
        EXPECT_EQ(std::filesystem::weakly_canonical(p->parent_path()), std::filesystem::weakly_canonical(gry));
    }
}

TEST(PlikZapisu, ZapisIWczytanieZeZlaNazwaNicNieRobia) {
    StolZapisu s;
    const int czas = s.r.czasGry;
    EXPECT_FALSE(s.zapis.ZapiszRozgrywke("../uciekinier.ini", s.okno));
    EXPECT_FALSE(std::filesystem::exists(s.folder.sciezka().parent_path() / "uciekinier.ini"));
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("../uciekinier.ini", s.okno));
    EXPECT_NE(s.zapis.Blad().find("Niedozwolona nazwa"), std::string::npos);
    EXPECT_EQ(s.r.czasGry, czas);
    EXPECT_TRUE(s.okno.wywolania.empty());
}

TEST(PlikZapisu, ZapisAtomowyZastepujePlikIZostawiaTylkoGo) {
    KFolderTymczasowy f;
    const auto plik = f.sciezka() / "nowy" / "g.ini";  // the folder is made when missing
    ASSERT_TRUE(ZapiszPlikAtomowo(plik, "stare\n"));
    ASSERT_TRUE(ZapiszPlikAtomowo(plik, "nowe\n"));
    EXPECT_EQ(CzytajPlik(plik), "nowe\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(plik.parent_path()), {}), 1);
}

// The process may write no file longer than a few bytes: the new save cannot be written
// whole, so it fails and the older save stays as it was, with no temporary file left.
TEST(PlikZapisu, NieudanyZapisZostawiaStaryPlik) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("gra.ini", s.okno));
    const std::string stary = CzytajPlik(s.Plik("gra.ini"));
    s.r.czasGry = 999;

    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit male = przed;
    male.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &male), 0);
    const bool wynik = s.zapis.ZapiszRozgrywke("gra.ini", s.okno);
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);

    EXPECT_FALSE(wynik);
    EXPECT_NE(s.zapis.Blad().find("Nie można zapisać"), std::string::npos);
    EXPECT_EQ(CzytajPlik(s.Plik("gra.ini")), stary);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder.sciezka()), {}), 1);
}

// A record that could not be loaded again (here a hand index past the four results) is not
// written, and the older save stays.
TEST(PlikZapisu, ZapisNiepoprawnejGryJestOdmawiany) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("gra.ini", s.okno));
    const std::string stary = CzytajPlik(s.Plik("gra.ini"));
    for (auto zepsuj : std::vector<std::function<void(StolZapisu&)>>{
             [](StolZapisu& t) { t.r.nrPartii = 7; },
             [](StolZapisu& t) { t.r.wynikiPartii[0].premie.push_back("0"); },
             [](StolZapisu& t) { t.r.gracze[1].reka[0] = 150; },
         }) {
        StolZapisu t;
        zepsuj(t);
        std::filesystem::copy_file(s.Plik("gra.ini"), t.Plik("gra.ini"));
        EXPECT_FALSE(t.zapis.ZapiszRozgrywke("gra.ini", t.okno));
        EXPECT_NE(t.zapis.Blad().find("Błędne dane gry"), std::string::npos) << t.zapis.Blad();
        EXPECT_EQ(CzytajPlik(t.Plik("gra.ini")), stary);
    }
}

}  // namespace
