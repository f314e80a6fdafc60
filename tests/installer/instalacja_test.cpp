#include "Instalacja.h"

#include "Srodowisko.h"

#include <sys/stat.h>

namespace {

const std::string Grupa = "Zakładanie folderu w Menu Start";

class InstalacjaTest : public TestZDomem {
protected:
    void SetUp() override {
        TestZDomem::SetUp();
        inst_ = korzen_ / "inst";
        fs::create_directories(inst_);
        Zapisz(inst_ / "control.bk_", "#!/bin/sh\necho Quorvane\n");
        Zapisz(inst_ / "libMySql.dll", "biblioteka");
        Zapisz(inst_ / "Odinstaluj_VD_Quorvane.bat", "#!/bin/sh\n");
        fs::permissions(inst_ / "Odinstaluj_VD_Quorvane.bat", fs::perms::owner_exec, fs::perm_options::add);
        ZbudujZip(inst_ / "qv.cab", {{"dane/", "", S_IFDIR | 0755},
                                     {"dane/profiles.xml", "<profiles/>", S_IFREG | 0644},
                                     {"dane/obrazki/tlo.bin", std::string(300000, 'x'), std::nullopt}});
        ZbudujZip(inst_ / "Wolkrand.cab", {{"wolkrand/w.txt", "drugie", std::nullopt}});
        cel_ = (dane_ / "Gry/Quorvane").string();
        apps_ = (dane_ / "applications").string();
        u_.Cel = cel_;
        u_.NazwaExeca = "quorvane";
        u_.NazwaBat = "Odinstaluj_VD_Quorvane.bat";
        u_.NazwaArchiwum = "qv.cab";
        u_.NazwaSkrotu = "Quorvane";
        u_.Grupa = "Gry/Quorvane";
        u_.Komunikat1 = "Tworzenie folderu";
        u_.Komunikat2 = "Kopiowanie programu";
        u_.Komunikat3 = "Rozpakowywanie plików";
        u_.FolderInstalatora = inst_;
        u_.Foldery = FolderyZSystemu();
    }

    WynikInstalacji Instaluj() { return WykonajInstalacje(u_, odbiorca_); }

    std::string Bk(const std::string& start, const std::string& pulpit, const std::string& grupa) const {
        return "[SKROTY]\r\nstart=" + start + "\r\npulpit=" + pulpit + "\r\ngrupa=" + grupa +
               "\r\nodinstaluj=\r\nprezent=\r\nskasuj=" + cel_ + "\r\nklucz=Quorvane\r\n";
    }
    std::string SkrotGrupy() const { return apps_ + "/Gry/Quorvane/Quorvane.desktop"; }
    std::string SkrotStart() const { return apps_ + "/Quorvane.desktop"; }
    std::string SkrotPulpitu() const { return (pulpit_ / "Quorvane.desktop").string(); }

    // After a failure: no record of a finished install and no shortcut anywhere.
    void NicNieZglaszaSukcesu() {
        for (const auto& [sciezka, opis] : Migawka(korzen_)) {
            EXPECT_FALSE(sciezka.ends_with("bk.dat")) << sciezka;
            EXPECT_FALSE(sciezka.ends_with(".desktop")) << sciezka;
        }
    }

    fs::path inst_;
    std::string cel_, apps_;
    UstawieniaInstalacji u_;
    OdbiorcaTestowy odbiorca_;
};

TEST_F(InstalacjaTest, PelnaInstalacja) {
    const WynikInstalacji wynik = Instaluj();
    ASSERT_TRUE(wynik.Udana) << wynik.Blad;
    EXPECT_EQ(wynik.Blad, "");
    const fs::path cel(cel_);
    EXPECT_EQ(Czytaj(cel / "quorvane"), "#!/bin/sh\necho Quorvane\n");
    EXPECT_EQ(TrybPliku(cel / "quorvane"), 0755u);
    EXPECT_EQ(Czytaj(cel / "libMySql.dll"), "biblioteka");
    EXPECT_EQ(TrybPliku(cel / "libMySql.dll"), 0644u);
    EXPECT_EQ(TrybPliku(cel / "Odinstaluj_VD_Quorvane.bat"), 0755u);
    EXPECT_FALSE(fs::exists(cel / "BKUnInstall.exe"));
    EXPECT_FALSE(fs::exists(cel / "wPDF300A.dll"));
    EXPECT_EQ(Czytaj(cel / "dane/profiles.xml"), "<profiles/>");
    EXPECT_EQ(Czytaj(cel / "dane/obrazki/tlo.bin"), std::string(300000, 'x'));
    EXPECT_EQ(Czytaj(cel / "wolkrand/w.txt"), "drugie");
    EXPECT_EQ(Czytaj(cel / "dates.dat"), "[Jezyk]\r\ndomysl=pl\r\n");
    EXPECT_EQ(Czytaj(cel / "bk.dat"), Bk(SkrotStart(), SkrotPulpitu(), SkrotGrupy()));
    EXPECT_TRUE(fs::is_directory(dane_ / "Brennick"));
    EXPECT_TRUE(fs::is_empty(dane_ / "Brennick"));

    for (const std::string& skrot : {SkrotGrupy(), SkrotStart(), SkrotPulpitu()}) {
        SCOPED_TRACE(skrot);
        auto klucze = CzytajSkrot(skrot);
        EXPECT_EQ(ProgramZExec(klucze["Exec"]), cel_ + "/quorvane");
        EXPECT_EQ(klucze["Path"], cel_);
        EXPECT_EQ(klucze["Name"], "Quorvane");
        EXPECT_EQ(klucze["Type"], "Application");
    }
    EXPECT_EQ(TrybPliku(SkrotPulpitu()), 0755u);
    EXPECT_EQ(TrybPliku(SkrotGrupy()), 0644u);

    EXPECT_EQ(odbiorca_.Statusy(), (std::vector<std::string>{
                                       "status Tworzenie folderu | " + cel_,
                                       "status Kopiowanie programu | " + cel_ + "/quorvane",
                                       "status Rozpakowywanie plików | " + cel_,
                                       "status Rozpakowywanie plików | " + cel_,
                                       "status " + Grupa + " | " + apps_ + "/Gry",
                                       "status " + Grupa + " | " + apps_ + "/Gry/Quorvane",
                                   }));
}

TEST_F(InstalacjaTest, PoKazdymZdarzeniuPostepuPompaIPauza) {
    ASSERT_TRUE(Instaluj().Udana);
    const auto& z = odbiorca_.zdarzenia;
    int starty = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i] != "start" && z[i] != "koniec" && !z[i].starts_with("proces ")) continue;
        if (z[i] == "start") {
            ++starty;
            EXPECT_EQ(z[i - 1], "status Rozpakowywanie plików | " + cel_) << "the bar is reset for each archive";
        }
        ASSERT_LT(i + 2, z.size());
        EXPECT_EQ(z[i + 1], "pompuj") << i;
        EXPECT_EQ(z[i + 2], "czekaj 100") << i;
    }
    EXPECT_EQ(starty, 2);
    // Both archives end at a full bar.
    const auto postepy = odbiorca_.Postepy();
    EXPECT_EQ(std::count(postepy.begin(), postepy.end(), "proces 100"), 2);
    EXPECT_EQ(std::count(postepy.begin(), postepy.end(), "koniec"), 2);
}

TEST_F(InstalacjaTest, BezArchiwow) {
    fs::remove(inst_ / "qv.cab");
    fs::remove(inst_ / "Wolkrand.cab");
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_TRUE(odbiorca_.Postepy().empty());
    for (const std::string& status : odbiorca_.Statusy()) EXPECT_EQ(status.find("Rozpakowywanie"), std::string::npos);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "dates.dat"), "[Jezyk]\r\ndomysl=pl\r\n");
    EXPECT_TRUE(fs::is_directory(apps_ + "/Gry/Quorvane"));
    EXPECT_EQ(Czytaj(fs::path(cel_) / "bk.dat"), Bk(SkrotStart(), SkrotPulpitu(), SkrotGrupy()));
    EXPECT_FALSE(fs::exists(fs::path(cel_) / "dane"));
}

TEST_F(InstalacjaTest, TabelaSkrotow) {
    struct Przypadek {
        bool pulpit, start;
    };
    for (const Przypadek p : {Przypadek{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string("pulpit ") + (p.pulpit ? "tak" : "nie") + ", start " + (p.start ? "tak" : "nie"));
        fs::remove(SkrotStart());
        fs::remove(SkrotPulpitu());
        u_.SkrotNaPulpicie = p.pulpit;
        u_.SkrotWMenuStart = p.start;
        ASSERT_TRUE(Instaluj().Udana);
        EXPECT_TRUE(fs::exists(SkrotGrupy()));
        EXPECT_EQ(fs::exists(SkrotPulpitu()), p.pulpit);
        EXPECT_EQ(fs::exists(SkrotStart()), p.start);
        EXPECT_EQ(Czytaj(fs::path(cel_) / "bk.dat"),
                  Bk(p.start ? SkrotStart() : "", p.pulpit ? SkrotPulpitu() : "", SkrotGrupy()));
    }
}

TEST_F(InstalacjaTest, PoziomyGrupy) {
    struct Przypadek {
        const char* grupa;
        std::vector<std::string> istniejace;
        std::vector<std::string> statusy;
    };
    const Przypadek przypadki[] = {
        {"Gry/Quorvane", {}, {"/Gry", "/Gry/Quorvane"}},
        {"Gry/Quorvane", {"/Gry"}, {"/Gry/Quorvane"}},
        {"Gry/Quorvane", {"/Gry/Quorvane"}, {}},
        {"Quorvane", {}, {"/Quorvane"}},
        {"A/B/C", {}, {"/A", "/A/B/C"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.grupa);
        fs::remove_all(apps_);
        for (const std::string& folder : p.istniejace) fs::create_directories(apps_ + folder);
        u_.Grupa = p.grupa;
        odbiorca_.zdarzenia.clear();
        ASSERT_TRUE(Instaluj().Udana);
        std::vector<std::string> oczekiwane;
        for (const std::string& folder : p.statusy) oczekiwane.push_back("status " + Grupa + " | " + apps_ + folder);
        std::vector<std::string> statusyGrupy;
        for (const std::string& s : odbiorca_.Statusy())
            if (s.starts_with("status " + Grupa)) statusyGrupy.push_back(s);
        EXPECT_EQ(statusyGrupy, oczekiwane);
        EXPECT_TRUE(fs::is_directory(apps_ + "/" + p.grupa));
        EXPECT_TRUE(fs::exists(apps_ + "/" + p.grupa + "/Quorvane.desktop"));
    }
}

TEST_F(InstalacjaTest, FolderProgramowZUkosnikiemNaKoncu) {
    u_.Foldery.Programy = apps_ + "/";
    u_.Foldery.MenuStart = apps_ + "//";
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "bk.dat"), Bk(SkrotStart(), SkrotPulpitu(), SkrotGrupy()));
    EXPECT_TRUE(fs::exists(SkrotGrupy()));
}

TEST_F(InstalacjaTest, NadpisanieZostawiaInnePliki) {
    fs::create_directories(cel_ + "/dane");
    Zapisz(cel_ + "/quorvane", "stara wersja programu, dłuższa od nowej");
    Zapisz(cel_ + "/dane/profiles.xml", "stare profile");
    Zapisz(cel_ + "/zapis.sav", "gra gracza");
    Zapisz(cel_ + "/bk.dat", "stary rekord");
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(Czytaj(cel_ + "/quorvane"), "#!/bin/sh\necho Quorvane\n");
    EXPECT_EQ(Czytaj(cel_ + "/dane/profiles.xml"), "<profiles/>");
    EXPECT_EQ(Czytaj(cel_ + "/zapis.sav"), "gra gracza");
    EXPECT_EQ(Czytaj(cel_ + "/bk.dat"), Bk(SkrotStart(), SkrotPulpitu(), SkrotGrupy()));
    EXPECT_NE(odbiorca_.Statusy().front().find("Kopiowanie programu"), std::string::npos)
        << "no status for an existing folder";
}

TEST_F(InstalacjaTest, SkrotNiezapisanyZostajePustyWBk) {
    u_.Foldery.Pulpit = (korzen_ / "brak-pulpitu").string();
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "bk.dat"), Bk(SkrotStart(), "", SkrotGrupy()));
    EXPECT_FALSE(fs::exists(korzen_ / "brak-pulpitu"));
}

TEST_F(InstalacjaTest, NieznaneFolderyPowlokiBezSkrotow) {
    u_.Foldery = {};
    ASSERT_TRUE(Instaluj().Udana);
    EXPECT_EQ(Czytaj(fs::path(cel_) / "bk.dat"), Bk("", "", ""));
    EXPECT_FALSE(fs::exists("Quorvane.desktop"));
}

TEST_F(InstalacjaTest, CelNieDoUtworzenia) {
    Zapisz(korzen_ / "plik", "zwykły plik");
    cel_ = (korzen_ / "plik/Quorvane").string();
    u_.Cel = cel_;
    const WynikInstalacji wynik = Instaluj();
    EXPECT_FALSE(wynik.Udana);
    EXPECT_NE(wynik.Blad.find(cel_), std::string::npos) << wynik.Blad;
    EXPECT_EQ(odbiorca_.Statusy(), std::vector<std::string>{"status Tworzenie folderu | " + cel_});
    NicNieZglaszaSukcesu();
}

TEST_F(InstalacjaTest, BrakProgramuGry) {
    fs::remove(inst_ / "control.bk_");
    const WynikInstalacji wynik = Instaluj();
    EXPECT_FALSE(wynik.Udana);
    EXPECT_NE(wynik.Blad.find("control.bk_"), std::string::npos) << wynik.Blad;
    EXPECT_FALSE(fs::exists(cel_ + "/quorvane"));
    NicNieZglaszaSukcesu();
}

TEST_F(InstalacjaTest, ZleArchiwumZatrzymujeInstalacje) {
    ZbudujZip(inst_ / "Wolkrand.cab", {{"../evil", "zło", std::nullopt}});
    const WynikInstalacji wynik = Instaluj();
    EXPECT_FALSE(wynik.Udana);
    EXPECT_NE(wynik.Blad.find("../evil"), std::string::npos) << wynik.Blad;
    EXPECT_FALSE(fs::exists(dane_ / "Gry/evil"));
    EXPECT_FALSE(fs::exists(cel_ + "/dates.dat"));
    EXPECT_EQ(Czytaj(cel_ + "/dane/profiles.xml"), "<profiles/>") << "files written before stay";
    NicNieZglaszaSukcesu();
}

TEST_F(InstalacjaTest, PlikDanychNieDoZapisania) {
    fs::create_directories(cel_ + "/dates.dat/zajete");
    const WynikInstalacji wynik = Instaluj();
    EXPECT_FALSE(wynik.Udana);
    EXPECT_NE(wynik.Blad.find("dates.dat"), std::string::npos) << wynik.Blad;
    NicNieZglaszaSukcesu();
}

TEST_F(InstalacjaTest, KoniecWierszaWNazwieOdrzucony) {
    u_.Cel = cel_ + "\nklucz=inny";
    EXPECT_FALSE(Instaluj().Udana);
    u_.Cel = cel_;
    u_.NazwaSkrotu = "Quorvane\r\nskasuj=/";
    EXPECT_FALSE(Instaluj().Udana);
    EXPECT_TRUE(odbiorca_.zdarzenia.empty());
    EXPECT_FALSE(fs::exists(dane_ / "Gry"));
}

}  // namespace
