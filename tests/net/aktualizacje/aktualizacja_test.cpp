// The version check and the whole self-update against the local server, in a program folder
// of the test's own: the new program is "started" by a launcher that only records it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <csignal>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include "app/Aktualizacja.h"
#include "app/OdpowiedziDialogow.h"
#include "tests/net/aktualizacje/Srodowisko.h"
#include "tests/installer/Srodowisko.h"
#include "tests/net/Czekanie.h"

namespace {

// Data that do not compress, so an archive of them is as large as they are.
std::string Losowe(std::size_t ile, std::uint32_t x) {
    std::string dane(ile, '\0');
    for (char& c : dane) {
        // A linear congruential step is used, taking the top byte of each state; the same seed
        // always gives the same bytes.
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return dane;
}

// The programs answer "--wersja" as the game does; the update runs the new one that way.
const std::string staryProgram = "#!/bin/sh\n[ \"$1\" = --wersja ] && echo 1.0.2.0 && exit 0\necho stary\n";
// The two scripts differ only in the version they report and the word they print, and Uruchom
// tells them apart by that word.
const std::string nowyProgram = "#!/bin/sh\n[ \"$1\" = --wersja ] && echo 1.0.3.0 && exit 0\necho nowy\n";

class Aktualizacja : public TestUslug {
protected:
    void SetUp() override {
        TestUslug::SetUp();
        // The program under update is the executable file "Quorvane" in the test's program folder.
        program_ = folderProgramu_ / "Quorvane";
        Zapisz(program_, staryProgram);
        fs::permissions(program_, fs::perms::owner_all);
        // The public key the update verifies against is written next to the program as hex.
        Zapisz(folderProgramu_ / "aktualizacja.pub", klucze_.PublicznyHex() + "\n");
        // The global update environment is saved here and restored in TearDown, because this test
        // replaces its program path, launcher and czasZastoju.
        poprzednie_ = SrodowiskoAktualizacji();
        SrodowiskoAktualizacji().program = program_;
        // The launcher records the path and reports success without running anything.
        SrodowiskoAktualizacji().uruchomNowy = [this](const QString& program) {
            uruchomione_.push_back(program.toStdString());
            return true;
        };
        SrodowiskoAktualizacji().czasZastoju = std::chrono::seconds(3);
        // The update service points at this test's prefix on the local server.
        UstawUsluge("Aktualizacje", KSerwerTestowy::Adres(Przedrostek()));
    }
    void TearDown() override {
        SrodowiskoAktualizacji() = poprzednie_;
        TestUslug::TearDown();
    }

    static std::string ZbudowaneArchiwum(const std::vector<WpisZip>& wpisy) {
        // The temporary name carries only the pid, so builds within one process must not overlap.
        const fs::path plik = fs::temp_directory_path() / ("quorvane-archiwum-" + std::to_string(getpid()) + ".zip");
        ZbudujZip(plik, wpisy);
        std::string dane = Czytaj(plik);
        fs::remove(plik);
        return dane;
    }

    std::string AdresArchiwum() const { return KSerwerTestowy::Adres(Przedrostek()).toStdString() + "/qvr.zip"; }

    // Serves the archive at "<prefix>/qvr.zip" and the version reply offering `wersja` with
    // it, the signed part (or whatever stands in its place) after the Part's keys.
    void Oferuj(const std::string& archiwum, const std::string& podpisane, const std::string& wersja = "1.0.3.0",
                const std::string& rozmiar = "") {
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/qvr.zip", archiwum);
        // rozmiar defaults to KiB rounded up by one: 2000 bytes give 2000 / 1024 + 1 = 2 and 2048
        // bytes give 3. The signed part follows after "&".
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/",
                                  "wersja=" + wersja + "&adres_url=" + AdresArchiwum() + "&rozmiar=" +
                                      (rozmiar.empty() ? std::to_string(archiwum.size() / 1024 + 1) : rozmiar) + "&" +
                                      podpisane + "\r\n");
    }
    void OferujPodpisane(const std::string& archiwum) { Oferuj(archiwum, klucze_.Wydanie("1.0.3.0", archiwum)); }

    // The version check with every message box answered `odpowiedz`; the boxes' texts are kept.
    bool Sprawdz(int odpowiedz = 0) {
        // Every message box records its text and returns odpowiedz; 0 accepts the offer, and 1
        // refuses it.
        ZastepczeDialogi dialogi([&](int, const QString& tekst, QWidget*) {
            komunikaty_.push_back(tekst.toStdString());
            return odpowiedz;
        });
        std::optional<bool> aktualna;
        SprawdzAktualizacje([&](bool wynik) { aktualna = wynik; });
        // The result comes back through the callback, so events are processed until it arrives;
        // value_or(false) covers a wait that timed out.
        EXPECT_TRUE(Czekaj([&] { return aktualna.has_value(); }));
        return aktualna.value_or(false);
    }

    std::string Uruchom(const fs::path& program) const {
        QProcess proces;
        proces.start(QString::fromStdString(program.string()), {});
        // A process that hangs yields a marker text instead of stopping the test.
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
        // These names are the downloaded archive, the staging folders for the new and the old
        // files, and the backup of the program.
        for (const char* nazwa : {"qvr.cab", ".qvr_nowa", ".qvr_stare", "Quorvane_bcp"})
            EXPECT_FALSE(fs::exists(folderProgramu_ / nazwa)) << nazwa;
    }

    // The double space before "(" is part of the text as the program builds it.
    const std::string tekstOferty = "Pojawiła się nowa wersja programu  (1.0.3.0).\r\nCzy chcesz ją teraz pobrać?";

    KParaKluczy klucze_;
    fs::path program_;
    KSrodowiskoAktualizacji poprzednie_;
    std::vector<std::string> uruchomione_;
    std::vector<std::string> komunikaty_;
};

}  // namespace

// The backup left by an earlier update is replaced by the old program, the help file is added, and
// the staging is removed. The first request is the version query carrying the installed 1.0.2.0.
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
    // Answer 1 refuses the offer, so the archive is never requested.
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
    // The cases are a 404, a 500 and a body cut after 100 bytes. Each is reported after the offer,
    // and the side file is removed so that the next case starts from a clean answer.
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

TEST_F(Aktualizacja, PlikWiekszyNizPodpisanyOdrzucony) {
    const std::string duzy = Losowe(300 * 1024, 12345);
    const std::string archiwum =
        ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}, {"duzy", duzy, std::nullopt}});
    // Signed for 1 KiB; the reply's own size may say anything.
    Oferuj(archiwum, klucze_.Wydanie("1.0.3.0", archiwum, 1024), "1.0.3.0", "10485760");
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNieUdaloSieSciagnac}));
    ProgramNietkniety();
}

TEST_F(Aktualizacja, StrumienBezKoncaUcietyNaPodpisanymRozmiarze) {
    // The server sends the archive and then zeros without end, and the reply's size allows
    // 10 GiB: the download stops right after the signed size, and nothing is kept.
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    Oferuj(archiwum, klucze_.Wydanie("1.0.3.0", archiwum), "1.0.3.0", "10485760");
    // 64 << 20 is 64 MiB, more than the signed size of the archive.
    KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", ".strumien", std::to_string(64 << 20));
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNieUdaloSieSciagnac}));
    ProgramNietkniety();
}

TEST_F(Aktualizacja, StarszeWydaniePodpisaneNieUchodziZaNowsze) {
    // A signed archive of 1.0.1.0 (older than the program's 1.0.2.0), its "wydanie" and
    // signature as the publisher made them, offered as a newer version.
    const std::string stare = ZbudowaneArchiwum({{"Quorvane", staryProgram, std::nullopt}});
    const std::string wydanieStare = klucze_.Wydanie("1.0.1.0", stare);
    const struct {
        const char* opis;
        std::string wersja;
        std::string podpisane;
        bool wynik;
    } przypadki[] = {
        {"podana wersja inna niz podpisana", "9.9.9.9", wydanieStare, false},
        {"podpisana wersja starsza", "1.0.1.0", wydanieStare, true},
        {"podpis samego archiwum", "9.9.9.9", "podpis=" + klucze_.Podpisz(stare), false},
        {"wydanie bez podpisu", "9.9.9.9", "wydanie=" + LiniaWydania("9.9.9.9", stare, stare.size()), false},
        {"wydanie zmienione po podpisaniu", "9.9.9.9",
         "wydanie=" + LiniaWydania("9.9.9.9", stare, stare.size()) +
             "&podpis=" + klucze_.Podpisz(LiniaWydania("1.0.1.0", stare, stare.size())),
         false},
    };
    // Only the honest older release gives true, since it is no offer at all. Every forged case
    // gives false. Nothing is shown and nothing is downloaded in any of them.
    for (const auto& p : przypadki) {
        Oferuj(stare, p.podpisane, p.wersja);
        EXPECT_EQ(Sprawdz(), p.wynik) << p.opis;
    }
    EXPECT_TRUE(komunikaty_.empty());
    EXPECT_FALSE(PobranoArchiwum());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ArchiwumInneNizPodpisaneOdrzucone) {
    // The signed line is the publisher's; the server hands out another archive of the same size.
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    std::string podmienione = archiwum;
    // Flipping one bit keeps the size but changes the hash, so the archive is downloaded and only
    // then rejected.
    podmienione.back() ^= 1;
    Oferuj(podmienione, klucze_.Wydanie("1.0.3.0", archiwum));
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNiepodpisanaAktualizacja}));
    EXPECT_TRUE(PobranoArchiwum());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, BezPodpisuAlboKluczaNieMaOferty) {
    const std::string archiwum = ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}});
    const std::string linia = LiniaWydania("1.0.3.0", archiwum, archiwum.size());
    // The cases are no signed part, a signature that is not valid hex, and the public key's hex
    // standing where the signature should be; none of them may produce an offer.
    for (const std::string& podpisane : {std::string(), "wydanie=" + linia + "&podpis=abc",
                                         "wydanie=" + linia + "&podpis=" + klucze_.PublicznyHex()}) {
        Oferuj(archiwum, podpisane);
        EXPECT_FALSE(Sprawdz()) << podpisane;
    }
    OferujPodpisane(archiwum);
    // With the key file gone, even a correctly signed reply is not offered.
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
    // The mode is recorded with the text. The expected text is the offer's first line followed by
    // the read-only notice, without the download question.
    ZastepczeDialogi dialogi([&](int tryb, const QString& tekst, QWidget*) {
        komunikaty_.push_back(std::to_string(tryb) + " " + tekst.toStdString());
        return 0;
    });
    // The offer is called directly with a release parsed from a correct line, skipping the version
    // query.
    EXPECT_FALSE(ZaproponujAktualizacje(QString::fromStdString(AdresArchiwum()), "1", "1.0.3.0",
                                        *CzytajWydanie(LiniaWydania("1.0.3.0", archiwum, archiwum.size()))));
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
        // Only four numbers are a version that is offered.
        {"wersja=2.0&adres_url=http://127.0.0.1:1/a.zip", true},
        {"wersja=1.0.3.0.7&adres_url=http://127.0.0.1:1/a.zip", true},
        {"wersja=1.0.3.0 <b>teraz</b>&adres_url=http://127.0.0.1:1/a.zip", true},
        {"", true},
        {"<html>cokolwiek</html>", true},
    };
    // Every reply that offers nothing gives true and stays silent, including a version that does
    // not have exactly four numbers.
    for (const auto& p : przypadki) {
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/", p.odpowiedz);
        EXPECT_EQ(Sprawdz(), p.wynik) << p.odpowiedz;
    }
    EXPECT_TRUE(komunikaty_.empty());
    // No answer at all: false, and nothing is said.
    KSerwerTestowy::Dodatek(Przedrostek() + "/usage/komunikacja/bk-online/", ".status", "404");
    // A failed query and an empty service setting both give false, still with no message.
    EXPECT_FALSE(Sprawdz());
    UstawUsluge("Aktualizacje", "");
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(komunikaty_.empty());
    ProgramNietkniety();
}

TEST_F(Aktualizacja, ZamkniecieOknaPrzedTaktemNicNiePobiera) {
    TfrmAktualizacja okno;
    okno.AdresPliku = KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip";
    // The close comes 100 ms after the window opens.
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
    // The server delays the archive, and the window is closed at 1 s, during the download.
    KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", ".czekaj", "2");
    TfrmAktualizacja okno;
    okno.AdresPliku = KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip";
    okno.wydanie = *CzytajWydanie(LiniaWydania("1.0.3.0", archiwum, archiwum.size()));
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
    // The launcher fails after the files were replaced: the player is told to restart, and the new
    // program stays in place.
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstUruchomPonownie}));
    EXPECT_EQ(uruchomione_.size(), 1u);
    EXPECT_EQ(Uruchom(program_), "nowy");
}

TEST_F(Aktualizacja, NowyProgramKtoryNieDzialaUstepujePoprzedniemu) {
    // The signed program does not start, or is not the version signed: the old program, the
    // files it replaced and the backup of the update before all come back.
    const struct {
        const char* opis;
        std::string program;
    } przypadki[] = {
        {"konczy sie bledem", "#!/bin/sh\nexit 3\n"},
        {"inna wersja", "#!/bin/sh\n[ \"$1\" = --wersja ] && echo 1.0.1.0 && exit 0\necho nowy\n"},
        {"nie program",
         "\x7f"
         "ELF nie calkiem"},
    };
    for (const auto& p : przypadki) {
        // The backup, the help file and its folder are set anew for each case so that the restore
        // can be checked against them.
        Zapisz(folderProgramu_ / "Quorvane_bcp", "kopia z dawnej aktualizacji");
        fs::create_directories(folderProgramu_ / "help");
        Zapisz(folderProgramu_ / "help" / "index.html", "stara pomoc");
        OferujPodpisane(ZbudowaneArchiwum(
            {{"Quorvane", p.program, std::nullopt}, {"help/index.html", "nowa pomoc", std::nullopt}}));
        komunikaty_.clear();
        EXPECT_FALSE(Sprawdz()) << p.opis;
        EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstNowaWersjaNieDziala})) << p.opis;
        EXPECT_EQ(Czytaj(folderProgramu_ / "Quorvane_bcp"), "kopia z dawnej aktualizacji") << p.opis;
        EXPECT_EQ(Czytaj(folderProgramu_ / "help" / "index.html"), "stara pomoc") << p.opis;
        EXPECT_FALSE(fs::exists(folderProgramu_ / ".qvr_bcp")) << p.opis;
        // The restored backup is removed because ProgramNietkniety expects no Quorvane_bcp.
        fs::remove(folderProgramu_ / "Quorvane_bcp");
        ProgramNietkniety();
    }
}

TEST_F(Aktualizacja, InstalacjaNieWstrzymujeWatkuOkna) {
    // The new program is tried off the window's thread, and that thread keeps turning: the
    // try waits until a timer of the window's thread has fired again (the limit is one only
    // a hang reaches), so an update run on the window's thread never sees it fire.
    std::atomic<bool> tyknelo{false};
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] { tyknelo = true; });
    zegar.start(10);
    std::atomic<bool> obokWatkuOkna{false};
    std::atomic<bool> okienkoZylo{false};
    // The real check is kept so the replacement can delegate to it after the wait.
    const auto sprawdzNowy = SrodowiskoAktualizacji().sprawdzNowy;
    SrodowiskoAktualizacji().sprawdzNowy = [&](const QString& program, const QString& wersja) {
        obokWatkuOkna = QThread::currentThread() != QCoreApplication::instance()->thread();
        tyknelo = false;
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(LIMIT_CZEKANIA_MS);
        while (!tyknelo && std::chrono::steady_clock::now() < koniec)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        okienkoZylo = tyknelo.load();
        return sprawdzNowy(program, wersja);
    };
    OferujPodpisane(ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}}));
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(obokWatkuOkna);
    EXPECT_TRUE(okienkoZylo);
    EXPECT_EQ(komunikaty_, std::vector<std::string>{tekstOferty});
    EXPECT_EQ(Uruchom(program_), "nowy");
}

TEST_F(Aktualizacja, PozostalosciPrzerwanejAktualizacjiZnikajaPrzyStarcie) {
    // A 1 MiB leftover download and a staged new program stand for an update cut off midway; the
    // check removes them even with no service set.
    Zapisz(folderProgramu_ / "qvr.cab", std::string(1 << 20, '\0'));
    Zapisz(folderProgramu_ / ".qvr_nowa" / "Quorvane", nowyProgram);
    UstawUsluge("Aktualizacje", "");
    EXPECT_FALSE(Sprawdz());
    EXPECT_FALSE(fs::exists(folderProgramu_ / "qvr.cab"));
    EXPECT_FALSE(fs::exists(folderProgramu_ / ".qvr_nowa"));
    ProgramNietkniety();
}

namespace {

// A limit on the size of the files this process writes, as a full disk would set one;
// the signal it sends is ignored, so a write just fails (EFBIG).
class KLimitPlikow {
public:
    // The old limit and the old SIGXFSZ handler are saved first. Only the soft limit is lowered,
    // so the destructor can raise it back.
    explicit KLimitPlikow(rlim_t bajty) {
        getrlimit(RLIMIT_FSIZE, &poprzedni_);
        sygnal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = poprzedni_;
        limit.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~KLimitPlikow() {
        setrlimit(RLIMIT_FSIZE, &poprzedni_);
        std::signal(SIGXFSZ, sygnal_);
    }

private:
    rlimit poprzedni_{};
    void (*sygnal_)(int) = nullptr;
};

}  // namespace

TEST_F(Aktualizacja, BrakMiejscaNazwanyPoImieniu) {
    // One archive of random data (no room to download it) and one of zeros that packs small
    // but unpacks large (no room to unpack it): the player hears about the disk, not about
    // the publisher or the network.
    const std::string losowe = Losowe(200 * 1024, 777);
    const std::string duzeDoPobrania =
        ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}, {"dane", losowe, std::nullopt}});
    const std::string duzeDoRozpakowania = ZbudowaneArchiwum(
        {{"Quorvane", nowyProgram, std::nullopt}, {"dane", std::string(2 << 20, '\0'), std::nullopt}});
    // Two MiB of zeros pack below 64 KiB, so this archive downloads within the 100 KiB limit and
    // fails only when it is unpacked.
    ASSERT_LT(duzeDoRozpakowania.size(), 64u * 1024);
    for (const std::string& archiwum : {duzeDoPobrania, duzeDoRozpakowania}) {
        OferujPodpisane(archiwum);
        komunikaty_.clear();
        {
            // The limit lasts only for the check, so the reads and runs that follow can write.
            const KLimitPlikow limit(100 * 1024);
            EXPECT_FALSE(Sprawdz());
        }
        EXPECT_EQ(komunikaty_, (std::vector<std::string>{tekstOferty, tekstBrakMiejsca}));
        ProgramNietkniety();
    }
}

TEST_F(Aktualizacja, PasekPostepuLiczyPodpisanyRozmiar) {
    // The reply's "rozmiar" says 10 GiB; the bar still fills as the signed archive arrives.
    const std::string losowe = Losowe(24 * 1024, 99);
    const std::string archiwum =
        ZbudowaneArchiwum({{"Quorvane", nowyProgram, std::nullopt}, {"dane", losowe, std::nullopt}});
    Oferuj(archiwum, klucze_.Wydanie("1.0.3.0", archiwum), "1.0.3.0", "10485760");
    // ".powoli" slows the download so that the 10 ms timer can sample the bar several times while
    // it runs.
    KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", ".powoli", "4096");
    double najwiecej = 0;
    QTimer podglad;
    QObject::connect(&podglad, &QTimer::timeout, [&] {
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (auto* aktualizacja = qobject_cast<TfrmAktualizacja*>(okno);
                aktualizacja != nullptr && aktualizacja->isVisible() &&
                aktualizacja->lblAkcja->text() == QString::fromUtf8("pobieram nową wersję..."))
                najwiecej = std::max(najwiecej, double(aktualizacja->prgPostep->value()) /
                                                    std::max(1, aktualizacja->prgPostep->maximum()));
    });
    podglad.start(10);
    EXPECT_FALSE(Sprawdz());
    podglad.stop();
    EXPECT_EQ(Uruchom(program_), "nowy");
    EXPECT_GE(najwiecej, 0.5);
}

TEST(TekstyAktualizacji, ZwyklaNowaLiniaIPoprawnaPolszczyzna) {
    EXPECT_STREQ(tekstNieUdaloSieSciagnac,
                 "Nie udało się ściągnąć pliku aktualizacji.\nProszę spróbować za parę minut.");
    // Each message must use plain "\n" line breaks with no "\r".
    for (const char* tekst :
         {tekstNieUdaloSieSciagnac, tekstNiepodpisanaAktualizacja, tekstNieUdaloSieZainstalowac, tekstUruchomPonownie,
          tekstNowaWersjaNieDziala, tekstFolderTylkoDoOdczytu, tekstBrakMiejsca, tekstBrakZapisu})
        EXPECT_EQ(std::string(tekst).find('\r'), std::string::npos) << tekst;
}
