// Putting an unpacked update in the program's place, and the archive's signature, without
// the window: what is refused, and that a failure leaves the program folder as it was.
#include <gtest/gtest.h>

#include <QProcess>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "tests/net/aktualizacje/Srodowisko.h"
#include "tests/installer/Srodowisko.h"
#include "net/uslugi/OdpowiedziUslug.h"
#include "net/uslugi/PodmianaProgramu.h"

namespace {

// Each test works in its own temporary folder, whose "gra" subfolder holds a program file, a help
// page and a key file, all with known text, so a test can compare the folder before and after a
// step.
class Podmiana : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique, so parallel test processes
        // and the cases of one run never share files.
        folder_ = fs::temp_directory_path() / ("quorvane-podmiana-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes whatever an interrupted earlier run with the same id and name
        // left behind, so snapshots start from exactly the files written below.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "gra" / "help");
        program_ = folder_ / "gra" / "Quorvane";
        Zapisz(program_, "stary program");
        Zapisz(folder_ / "gra" / "help" / "index.html", "stara pomoc");
        Zapisz(folder_ / "gra" / "aktualizacja.pub", "klucz");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The tests ask such an object for every path they check (backup, archive, staging folder).
    // They build one only to read these paths and another to run the steps, so the object that
    // runs the steps starts untouched.
    KPodmianaProgramu Podmiana_() const { return KPodmianaProgramu(program_); }

    fs::path folder_;
    fs::path program_;
};

// A progress callback that ignores every report, for tests that do not look at the phases.
const ZdarzeniePostepu bezPostepu = [](FazaPostepu, double) {};

}  // namespace

TEST_F(Podmiana, UdanaPodmianaZostawiaKopieINowePliki) {
    const KPodmianaProgramu p = Podmiana_();
    // A backup from an earlier update sits where the new backup must go, so the test can see it
    // moved aside during the swap and removed only after the update is accepted.
    Zapisz(p.Kopia(), "kopia sprzed dawna");
    // Besides the program, the archive has an explicit folder entry, a file that replaces the old
    // help page, and a file in a folder the program does not have yet, which the swap must create.
    ZbudujZip(p.Archiwum(), {{"Quorvane", "nowy program", std::nullopt},
                             {"help/", "", std::nullopt},
                             {"help/index.html", "nowa pomoc", std::nullopt},
                             {"dane/nowe.txt", "nowy plik", std::nullopt}});
    const auto przed = Migawka(folder_ / "gra");
    std::vector<FazaPostepu> fazy;
    std::string blad;
    KPodmianaProgramu podmiana = Podmiana_();
    // The steps run in their required order: Przygotuj unpacks and checks, Podmien puts the files
    // in place, Zatwierdz accepts the result and Posprzataj removes what was kept for going back.
    ASSERT_TRUE(podmiana.Przygotuj([&](FazaPostepu f, double) { fazy.push_back(f); }, blad)) << blad;
    // Unpacking touches nothing of the program yet.
    auto poRozpakowaniu = Migawka(folder_ / "gra", p.Poczekalnia());
    EXPECT_EQ(poRozpakowaniu, przed);
    ASSERT_TRUE(podmiana.Podmien(blad)) << blad;
    // Until the new program is known to work, the backup of the update before is kept.
    EXPECT_EQ(Czytaj(p.PoprzedniaKopia()), "kopia sprzed dawna");
    podmiana.Zatwierdz();
    podmiana.Posprzataj();
    EXPECT_FALSE(fs::exists(p.PoprzedniaKopia()));
    EXPECT_EQ(Czytaj(program_), "nowy program");
    // The archive's entries carry no mode, yet the placed program must be executable with rights
    // 0755.
    EXPECT_EQ(TrybPliku(program_) & 0777, 0755u);
    // The old program is kept as the new backup, so a later step can still go back to it.
    EXPECT_EQ(Czytaj(p.Kopia()), "stary program");
    EXPECT_EQ(Czytaj(folder_ / "gra" / "help" / "index.html"), "nowa pomoc");
    EXPECT_EQ(Czytaj(folder_ / "gra" / "dane" / "nowe.txt"), "nowy plik");
    // After cleanup nothing of the work is left: no staging folder, no files moved aside and no
    // downloaded archive.
    EXPECT_FALSE(fs::exists(p.Poczekalnia()));
    EXPECT_FALSE(fs::exists(p.Odlozone()));
    EXPECT_FALSE(fs::exists(p.Archiwum()));
    ASSERT_FALSE(fazy.empty());
    EXPECT_EQ(fazy.front(), FazaPostepu::Start);
}

TEST_F(Podmiana, ZleArchiwaOdrzucaneZanimCokolwiekZmienia) {
    // Each case pairs a description, printed when a check fails, with the archive's entries; an
    // entry's third field, when given, is a Unix mode, and 0120777 marks a symbolic link.
    const struct {
        const char* opis;
        std::vector<WpisZip> wpisy;
    } przypadki[] = {
        {"wyjscie poza folder", {{"Quorvane", "zly", std::nullopt}, {"../ucieczka.txt", "x", std::nullopt}}},
        {"wyjscie glebiej", {{"Quorvane", "zly", std::nullopt}, {"help/../../ucieczka.txt", "x", std::nullopt}}},
        {"nazwa bezwzgledna", {{"Quorvane", "zly", std::nullopt}, {"/tmp/ucieczka.txt", "x", std::nullopt}}},
        {"dowiazanie", {{"Quorvane", "zly", std::nullopt}, {"link", "/etc/passwd", 0120777u}}},
        {"program jako dowiazanie", {{"Quorvane", "/bin/sh", 0120777u}}},
        {"bez programu", {{"help/index.html", "nowa pomoc", std::nullopt}}},
        {"program jako folder", {{"Quorvane/", "", std::nullopt}, {"Quorvane/x", "x", std::nullopt}}},
        {"nazwa robocza", {{"Quorvane", "zly", std::nullopt}, {"Quorvane_bcp", "x", std::nullopt}}},
        {"nazwa robocza 2", {{"Quorvane", "zly", std::nullopt}, {".qvr_stare/help/index.html", "x", std::nullopt}}},
        {"nazwa robocza 3", {{"Quorvane", "zly", std::nullopt}, {".qvr_bcp", "x", std::nullopt}}},
    };
    for (const auto& p : przypadki) {
        const KPodmianaProgramu podmiana = Podmiana_();
        ZbudujZip(podmiana.Archiwum(), p.wpisy);
        // The snapshot covers the whole test folder, archive included, so a refused archive must
        // neither change the program folder nor write anything next to it.
        const auto przed = Migawka(folder_);
        KPodmianaProgramu kopia = Podmiana_();
        std::string blad;
        EXPECT_FALSE(kopia.Przygotuj(bezPostepu, blad)) << p.opis;
        EXPECT_FALSE(blad.empty()) << p.opis;
        EXPECT_EQ(Migawka(folder_), przed) << p.opis;
        // Entries that leave the folder would land in the test folder or in /tmp, so both places
        // are checked for the escaped file.
        EXPECT_FALSE(fs::exists(folder_ / "ucieczka.txt")) << p.opis;
        EXPECT_FALSE(fs::exists("/tmp/ucieczka.txt")) << p.opis;
        // The archive is removed by hand so the next case builds its own in an empty place.
        fs::remove(podmiana.Archiwum());
    }
}

TEST_F(Podmiana, UszkodzoneArchiwumOdrzucone) {
    const KPodmianaProgramu p = Podmiana_();
    // The downloaded file is an error page instead of an archive, as when a server answers a
    // missing file with a page.
    Zapisz(p.Archiwum(), "<html>404 Not Found</html>");
    KPodmianaProgramu podmiana = Podmiana_();
    std::string blad;
    EXPECT_FALSE(podmiana.Przygotuj(bezPostepu, blad));
    EXPECT_EQ(Czytaj(program_), "stary program");
    // A refused archive leaves no staging folder behind.
    EXPECT_FALSE(fs::exists(p.Poczekalnia()));
}

TEST_F(Podmiana, NieudanyKrokWPolowieCofaWszystko) {
    // "help" must become a file, but a folder with the old help stands there: the program
    // and the files placed before it go back.
    ZbudujZip(Podmiana_().Archiwum(), {{"Quorvane", "nowy program", std::nullopt},
                                       {"a.txt", "nowe a", std::nullopt},
                                       {"help/index.html/x", "nie da sie", std::nullopt}});
    // The old a.txt has its own content, so going back must restore that file and not merely
    // delete the new one.
    Zapisz(folder_ / "gra" / "a.txt", "stare a");
    const auto przed = Migawka(folder_ / "gra", folder_ / "gra" / "qvr.cab");
    KPodmianaProgramu podmiana = Podmiana_();
    std::string blad;
    // Unpacking succeeds, because the clash with the existing help folder shows up only when files
    // are put into the program folder.
    ASSERT_TRUE(podmiana.Przygotuj(bezPostepu, blad)) << blad;
    EXPECT_FALSE(podmiana.Podmien(blad));
    EXPECT_FALSE(blad.empty());
    EXPECT_EQ(Migawka(folder_ / "gra", folder_ / "gra" / "qvr.cab"), przed);
    EXPECT_EQ(Czytaj(program_), "stary program");
}

TEST_F(Podmiana, WycofanieKladzieWszystkoJakBylo) {
    const KPodmianaProgramu p = Podmiana_();
    Zapisz(p.Kopia(), "kopia sprzed dawna");
    ZbudujZip(p.Archiwum(), {{"Quorvane", "nowy program", std::nullopt},
                             {"help/index.html", "nowa pomoc", std::nullopt},
                             {"dane/nowe.txt", "nowy plik", std::nullopt}});
    const auto przed = Migawka(folder_ / "gra", p.Archiwum());
    KPodmianaProgramu podmiana = Podmiana_();
    std::string blad;
    ASSERT_TRUE(podmiana.Przygotuj(bezPostepu, blad)) << blad;
    ASSERT_TRUE(podmiana.Podmien(blad)) << blad;
    ASSERT_EQ(Czytaj(program_), "nowy program");
    // Wycofaj undoes a finished swap: the old program and help come back, the added dane folder
    // and its file disappear, and the older backup returns to its place.
    podmiana.Wycofaj();
    EXPECT_EQ(Migawka(folder_ / "gra", p.Archiwum()), przed);
    // Going back deletes the downloaded archive too.
    EXPECT_FALSE(fs::exists(p.Archiwum()));
}

TEST_F(Podmiana, PrzyczynaBleduRozpakowania) {
    // A damaged archive is the archive's fault; errors of the system name the computer's.
    const struct {
        int kod;
        PrzyczynaBledu przyczyna;
    } przypadki[] = {
        {0, PrzyczynaBledu::archiwum},         {ENOSPC, PrzyczynaBledu::brakMiejsca},
        {EDQUOT, PrzyczynaBledu::brakMiejsca}, {EFBIG, PrzyczynaBledu::brakMiejsca},
        {EACCES, PrzyczynaBledu::brakZapisu},  {EROFS, PrzyczynaBledu::brakZapisu},
    };
    // PrzyczynaZKodu maps an errno value to a cause: 0, meaning no system error, is blamed on the
    // archive; ENOSPC, EDQUOT and EFBIG on lack of space; EACCES and EROFS on lack of write
    // rights.
    for (const auto& p : przypadki) EXPECT_EQ(PrzyczynaZKodu(p.kod), p.przyczyna) << p.kod;
    const KPodmianaProgramu p = Podmiana_();
    // Contents that cannot be unpacked must make Przyczyna report the archive, not the computer.
    Zapisz(p.Archiwum(), "PK\x03\x04 nie archiwum");
    KPodmianaProgramu podmiana = Podmiana_();
    std::string blad;
    EXPECT_FALSE(podmiana.Przygotuj(bezPostepu, blad));
    EXPECT_EQ(podmiana.Przyczyna(), PrzyczynaBledu::archiwum);
}

TEST(PodpisAktualizacji, PodpisPasujeTylkoDoSwojegoWydaniaIKlucza) {
    // Two default-built pairs hold different keys, since a signature made with one must fail
    // against the other's public key.
    const KParaKluczy klucze, obce;
    // The signed line is made from the version, the archive's contents and its size, so each one
    // can be changed on its own below.
    const std::string linia = LiniaWydania("1.0.3.0", "archiwum", 8);
    const auto podpis = PodpisZTekstu(klucze.Podpisz(linia));
    ASSERT_TRUE(podpis);
    EXPECT_TRUE(CzyPodpisaneWydanie(linia, *podpis, klucze.publiczny));
    // Surrounding spaces and a CRLF ending do not change the result of the check.
    EXPECT_TRUE(CzyPodpisaneWydanie(" " + linia + "\r\n", *podpis, klucze.publiczny));
    EXPECT_FALSE(CzyPodpisaneWydanie(linia, *podpis, obce.publiczny));
    // Changing the version, changing the size from 8 to 9, or changing one letter of the contents
    // each breaks the signature.
    EXPECT_FALSE(CzyPodpisaneWydanie(LiniaWydania("9.9.9.9", "archiwum", 8), *podpis, klucze.publiczny));
    EXPECT_FALSE(CzyPodpisaneWydanie(LiniaWydania("1.0.3.0", "archiwum", 9), *podpis, klucze.publiczny));
    EXPECT_FALSE(CzyPodpisaneWydanie(LiniaWydania("1.0.3.0", "archiwun", 8), *podpis, klucze.publiczny));
}

TEST(PodpisAktualizacji, SkrotCzesciamiToSkrotCalosci) {
    // SHA-256 of "abc", the standard's own example.
    const SkrotSha256 abc =
        *BajtyZSzesnastkowych<32>("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    KSkrotStrumienia calosc;
    calosc.Dodaj(std::span<const char>("abc", 3));
    EXPECT_EQ(calosc.Wynik(), abc);
    KSkrotStrumienia czesci;
    // The pieces include an empty one, which must add nothing to the digest.
    for (const char* c : {"a", "", "b", "c"}) czesci.Dodaj(std::span<const char>(c, std::strlen(c)));
    EXPECT_EQ(czesci.Wynik(), abc);
}

TEST(PodpisAktualizacji, TekstyKluczaIPodpisu) {
    const KParaKluczy klucze;
    // A key written in hex is read with surrounding whitespace ignored and in either letter case.
    EXPECT_EQ(KluczZTekstu(" " + klucze.PublicznyHex() + "\n"), klucze.publiczny);
    std::string wielkie = klucze.PublicznyHex();
    for (char& c : wielkie) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(KluczZTekstu(wielkie), klucze.publiczny);
    // Dropping two hex digits makes the key one byte short, and appending "00" makes it one byte
    // long; "zz" is not hex. Each of these is refused.
    EXPECT_FALSE(KluczZTekstu(klucze.PublicznyHex().substr(2)));
    EXPECT_FALSE(KluczZTekstu(klucze.PublicznyHex() + "00"));
    EXPECT_FALSE(KluczZTekstu("zz" + klucze.PublicznyHex().substr(2)));
    EXPECT_FALSE(PodpisZTekstu(""));
    // Hex of a key's length is not a signature, while the text Podpisz produces is one.
    EXPECT_FALSE(PodpisZTekstu(klucze.PublicznyHex()));
    EXPECT_TRUE(PodpisZTekstu(klucze.Podpisz("x")));
}

TEST(PodpisAktualizacji, NarzedzieWydawcyPodpisujeTakJakGraSprawdza) {
    const fs::path folder = fs::temp_directory_path() / ("quorvane-narzedzie-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Runs the publisher's tool with the given arguments and waits up to ten seconds. It stores
    // the exit code and returns the standard output without surrounding whitespace.
    const auto uruchom = [](const QStringList& argumenty, int& kod) {
        QProcess proces;
        proces.start(QUORVANE_NARZEDZIE_PODPISU, argumenty);
        proces.waitForFinished(10000);
        kod = proces.exitCode();
        return proces.readAllStandardOutput().trimmed().toStdString();
    };
    const QString klucz = QString::fromStdString((folder / "klucz").string());
    int kod = -1;
    // "klucze" writes the key file and prints the public key in hex.
    const std::string publiczny = uruchom({"klucze", klucz}, kod);
    ASSERT_EQ(kod, 0);
    // Only the owner may read and write the private key file.
    EXPECT_EQ(TrybPliku(folder / "klucz") & 0777, 0600u);
    uruchom({"klucze", klucz}, kod);  // never replaces a key
    EXPECT_NE(kod, 0);
    // More than one block of the tool's reading, so the digest is made of parts.
    std::string archiwum(200 * 1024, 'a');
    archiwum += "koniec";
    Zapisz(folder / "qvr.zip", archiwum);
    const QString plik = QString::fromStdString((folder / "qvr.zip").string());
    // A version of three numbers is refused with a nonzero exit code.
    uruchom({"podpisz", klucz, plik, "1.0.3"}, kod);  // not a version the game offers
    EXPECT_NE(kod, 0);
    const std::string odpowiedz = uruchom({"podpisz", klucz, plik, "1.0.3.0"}, kod);
    ASSERT_EQ(kod, 0);
    // The tool answers in the named-value form the game reads, so "podpis" and "wydanie" are taken
    // out of that answer.
    const KOdpowiedzWersji wartosci(odpowiedz);
    const auto kluczPubliczny = KluczZTekstu(publiczny);
    const auto podpis = PodpisZTekstu(wartosci.Wartosc("podpis"));
    ASSERT_TRUE(kluczPubliczny && podpis) << publiczny << " " << odpowiedz;
    // The tool's release line equals the one the game computes from the same bytes and size, so
    // both sides sign and check the same text.
    EXPECT_EQ(wartosci.Wartosc("wydanie"), LiniaWydania("1.0.3.0", archiwum, archiwum.size()));
    EXPECT_TRUE(CzyPodpisaneWydanie(wartosci.Wartosc("wydanie"), *podpis, *kluczPubliczny));
    fs::remove_all(folder);
}
