// The version check and the whole self-update against the local server, in a program folder
// of the test's own: the new program is "started" by a launcher that only records it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "Aktualizacja.h"
#include "OdpowiedziDialogow.h"
#include "Srodowisko.h"
#include "installer/Srodowisko.h"

namespace {

const std::string staryProgram = "#!/bin/sh\necho stary\n";
const std::string nowyProgram = "#!/bin/sh\necho nowy\n";

class Aktualizacja : public TestUslug {
protected:
    void SetUp() override {
        TestUslug::SetUp();
        program_ = folderProgramu_ / "Quorvane";
        Zapisz(program_, staryProgram);
        fs::permissions(program_, fs::perms::owner_all);
        Zapisz(folderProgramu_ / "aktualizacja.pub", klucze_.PublicznyHex() + "\n");
        poprzednie_ = SrodowiskoAktualizacji();
        SrodowiskoAktualizacji().program = program_;
        SrodowiskoAktualizacji().uruchomNowy = [this](const QString& program) {
            uruchomione_.push_back(program.toStdString());
            return true;
        };
        SrodowiskoAktualizacji().pauzaPostepu = std::chrono::milliseconds(0);
        SrodowiskoAktualizacji().czasZastoju = std::chrono::seconds(3);
        UstawUsluge("Aktualizacje", KSerwerTestowy::Adres(Przedrostek()));
    }
    void TearDown() override {
        SrodowiskoAktualizacji() = poprzednie_;
        TestUslug::TearDown();
    }

    static std::string ZbudowaneArchiwum(const std::vector<WpisZip>& wpisy) {
        const fs::path plik = fs::temp_directory_path() / ("quorvane-archiwum-" + std::to_string(getpid()) + ".zip");
        ZbudujZip(plik, wpisy);
        std::string dane = Czytaj(plik);
        fs::remove(plik);
        return dane;
    }

    // Serves the version reply offering 1.0.3.0 with the archive at "<prefix>/qvr.zip".
    void Oferuj(const std::string& archiwum, const std::string& podpis, const std::string& reszta = "") {
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/qvr.zip", archiwum);
        const std::string adres = KSerwerTestowy::Adres(Przedrostek()).toStdString() + "/qvr.zip";
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/",
                                  "wersja=1.0.3.0&adres_url=" + adres +
                                      "&rozmiar=" + std::to_string(archiwum.size() / 1024 + 1) + "&podpis=" + podpis +
                                      reszta + "\r\n");
    }
    void OferujPodpisane(const std::string& archiwum) { Oferuj(archiwum, klucze_.Podpisz(archiwum)); }

    // The version check with every message box answered `odpowiedz`; the boxes' texts are kept.
    bool Sprawdz(int odpowiedz = 0) {
        ZastepczeDialogi dialogi([&](int, const QString& tekst, QWidget*) {
            komunikaty_.push_back(tekst.toStdString());
            return odpowiedz;
        });
        return SprawdzAktualizacje();
    }

    std::string Uruchom(const fs::path& program) const {
        QProcess proces;
        proces.start(QString::fromStdString(program.string()), {});
        if (!proces.waitForFinished(10000)) return "(nie skonczyl)";
        return proces.readAllStandardOutput().trimmed().toStdString();
    }

    bool PobranoArchiwum() const {
        for (const std::string& z : KSerwerTestowy::Zapytania(Przedrostek()))
            if (z.find("qvr.zip") != std::string::npos) return true;
        return false;
    }

    // The old program in place and runnable, and nothing of the update left behind.
    void ProgramNietkniety() const {
        EXPECT_EQ(Uruchom(program_), "stary");
        EXPECT_TRUE(uruchomione_.empty());
        for (const char* nazwa : {"qvr.cab", ".qvr_nowa", ".qvr_stare", "Quorvane_bcp"})
            EXPECT_FALSE(fs::exists(folderProgramu_ / nazwa)) << nazwa;
    }

    const std::string tekstOferty = "Pojawiła się nowa wersja programu  (1.0.3.0).\r\nCzy chcesz ją teraz pobrać?";

    KParaKluczy klucze_;
    fs::path program_;
    KSrodowiskoAktualizacji poprzednie_;
    std::vector<std::string> uruchomione_;
    std::vector<std::string> komunikaty_;
};

}  // namespace

TEST_F(Aktualizacja, UdanaAktualizacjaPodmieniaIUruchamiaNowyProgram) {
    Zapisz(folderProgramu_ / "Quorvane_bcp", "kopia z dawnej aktualizacji");
    OferujPodpisane(
        ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}, {"help/index.html", "nowa pomoc", std::nullopt}}));
    EXPECT_FALSE(Sprawdz());
    ASSERT_EQ(komunikaty_, std::vector<std::string>{tekstOferty});
    ASSERT_EQ(uruchomione_, std::vector<std::string>{program_.string()});
    EXPECT_EQ(Uruchom(program_), "nowy");  // the execute bit came with the update
    EXPECT_EQ(Czytaj(folderProgramu_ / "Quorvane_bcp"), staryProgram);
    EXPECT_EQ(Czytaj(folderProgramu_ / "help" / "index.html"), "nowa pomoc");
    for (const char* nazwa : {"qvr.cab", ".qvr_nowa", ".qvr_stare"})
        EXPECT_FALSE(fs::exists(folderProgramu_ / nazwa)) << nazwa;
    const auto zapytania = KSerwerTestowy::Zapytania(Przedrostek());
    ASSERT_FALSE(zapytania.empty());
    EXPECT_EQ(zapytania[0],
              "/" + Przedrostek() + "/usage/komunikacja/bk-online/?wer=1.0.2.0&rodz=QV_FREE&typ=QV_FREE&task=3");
}

TEST_F(Aktualizacja, OdmowaNicNieZmienia) {
    OferujPodpisane(ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}}));
    EXPECT_FALSE(Sprawdz(1));
    EXPECT_EQ(komunikaty_, std::vector<std::string>{tekstOferty});
    EXPECT_FALSE(PobranoArchiwum());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, NieudanePobranieZostawiaProgram) {
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    const struct {
        const char* opis;
        const char* dodatek;
        const char* tresc;
    } przypadki[] = {
        {"404", ".status", "404"},
        {"500", ".status", "500"},
        {"obciete", ".obetnij", "100"},
    };
    for (const auto& p : przypadki) {
        OferujPodpisane(archiwum);
        KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", p.dodatek, p.tresc);
        komunikaty_.clear();
        EXPECT_FALSE(Sprawdz()) << p.opis;
        EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNieUdaloSieSciagnac})) << p.opis;
        ProgramNietkniety();
        fs::remove(KSerwerTestowy::Folder() / "www" / (Przedrostek() + "/qvr.zip" + p.dodatek));
    }
}

TEST_F(Aktualizacja, PlikWiekszyNizZapowiedzianyOdrzucony) {
    // Data that do not compress, so the archive is as large as they are.
    std::string duzy(300 * 1024, '\0');
    std::uint32_t x = 12345;
    for (char& c : duzy) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    const std::string archiwum =
        ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}, {"duzy", duzy, std::nullopt}});
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/qvr.zip", archiwum);
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/",
                              "wersja=1.0.3.0&adres_url=" + KSerwerTestowy::Adres(Przedrostek()).toStdString() +
                                  "/qvr.zip&rozmiar=1&podpis=" + klucze_.Podpisz(archiwum));
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNieUdaloSieSciagnac}));
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ZlyPodpisOdrzucaPobranePlik) {
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    const KParaKluczy obce;
    Oferuj(archiwum, obce.Podpisz(archiwum));
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNiepodpisanaAktualizacja}));
    ProgramNietkniety();
}

TEST_F(Aktualizacja, BezPodpisuAlboKluczaNieMaOferty) {
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    for (const std::string& podpis : {std::string(), std::string("abc"), klucze_.PublicznyHex()}) {
        Oferuj(archiwum, podpis);
        EXPECT_FALSE(Sprawdz()) << podpis;
    }
    OferujPodpisane(archiwum);
    fs::remove(folderProgramu_ / "aktualizacja.pub");
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(komunikaty_.empty());
    EXPECT_FALSE(PobranoArchiwum());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ZleArchiwumOdrzuconeZProgramemNaMiejscu) {
    const struct {
        const char* opis;
        std::vector<WpisZip> wpisy;
    } przypadki[] = {
        {"wyjscie poza folder", {{"Quorvane", nowyProgram, std::nullopt}, {"../../ucieczka", "x", std::nullopt}}},
        {"bez programu", {{"inny", nowyProgram, std::nullopt}}},
        {"nie archiwum", {}},
    };
    for (const auto& p : przypadki) {
        const std::string archiwum = p.wpisy.empty() ? std::string("<html>nie ma</html>") : ZbudowaneArchiwum(p.wpisy);
        OferujPodpisane(archiwum);
        komunikaty_.clear();
        EXPECT_FALSE(Sprawdz()) << p.opis;
        EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNiepodpisanaAktualizacja})) << p.opis;
        ProgramNietkniety();
        EXPECT_FALSE(fs::exists(korzen_ / "ucieczka")) << p.opis;
    }
}

TEST_F(Aktualizacja, FolderTylkoDoOdczytuMowiOTymZamiastZaczynac) {
    // No one, not even root, writes into a process's folder of /proc.
    SrodowiskoAktualizacji().program = "/proc/1/Quorvane";
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    OferujPodpisane(archiwum);
    ZastepczeDialogi dialogi([&](int tryb, const QString& tekst, QWidget*) {
        komunikaty_.push_back(std::to_string(tryb) + " " + tekst.toStdString());
        return 0;
    });
    EXPECT_FALSE(ZaproponujAktualizacje(KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip", "1", "1.0.3.0",
                                        *PodpisZTekstu(klucze_.Podpisz(archiwum)), klucze_.publiczny));
    EXPECT_EQ(komunikaty_, std::vector<std::string>{"0 Pojawiła się nowa wersja programu  (1.0.3.0).\r\n" +
                                                    std::string(tekstFolderTylkoDoOdczytu)});
    EXPECT_FALSE(PobranoArchiwum());
}

TEST_F(Aktualizacja, OdpowiedziBezOferty) {
    const struct {
        const char* odpowiedz;
        bool wynik;
    } przypadki[] = {
        {"wersja=1.0.3.0", true},  // no address: up to date
        {"wersja=1.0.3.0&adres_url=   ", true},
        {"wersja=1.0.2.0&adres_url=http://127.0.0.1:1/a.zip", true},
        {"wersja=1.x&adres_url=http://127.0.0.1:1/a.zip", true},
        {"", true},
        {"<html>cokolwiek</html>", true},
    };
    for (const auto& p : przypadki) {
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/", p.odpowiedz);
        EXPECT_EQ(Sprawdz(), p.wynik) << p.odpowiedz;
    }
    EXPECT_TRUE(komunikaty_.empty());
    // No answer at all: false, and nothing is said.
    KSerwerTestowy::Dodatek(Przedrostek() + "/usage/komunikacja/bk-online/", ".status", "404");
    EXPECT_FALSE(Sprawdz());
    UstawUsluge("Aktualizacje", "");
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(komunikaty_.empty());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ZamkniecieOknaPrzedTaktemNicNiePobiera) {
    TfrmAktualizacja okno;
    okno.AdresPliku = KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip";
    QTimer::singleShot(100, &okno, [&] { okno.imgZamknijClick(); });
    EXPECT_EQ(okno.exec(), QDialog::Rejected);
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 800) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(KSerwerTestowy::Zapytania(Przedrostek()).empty());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ZamkniecieWCzasiePobieraniaPrzerywaJe) {
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    OferujPodpisane(archiwum);
    KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", ".czekaj", "2");
    TfrmAktualizacja okno;
    okno.AdresPliku = KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip";
    okno.podpis = *PodpisZTekstu(klucze_.Podpisz(archiwum));
    okno.klucz = klucze_.publiczny;
    QTimer::singleShot(1000, &okno, [&] { okno.imgZamknijClick(); });
    EXPECT_EQ(okno.exec(), QDialog::Rejected);
    ProgramNietkniety();
}

TEST_F(Aktualizacja, NowyProgramKtoryNieRuszyMowiOTym) {
    SrodowiskoAktualizacji().uruchomNowy = [this](const QString& program) {
        uruchomione_.push_back(program.toStdString());
        return false;
    };
    OferujPodpisane(ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}}));
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstUruchomPonownie}));
    EXPECT_EQ(uruchomione_.size(), 1u);
    EXPECT_EQ(Uruchom(program_), "nowy");
}
