/*
 * Tests extraction of a ZIP archive into the sandbox's target folder. It checks contents and
 * modes, overwriting, symlinks already present in the target, progress events and the
 * unpacked-size query. A table of hostile or damaged archives must each be refused without
 * changing anything outside the target. Each test builds inst/qv.cab with ZbudujZip, then calls
 * RozpakujArchiwum through a callback that forwards progress to a recording receiver.
 */
#include "installer/ArchiwumZip.h"
#include "installer/BladInstalacji.h"

#include "tests/installer/Srodowisko.h"

#include <sys/stat.h>

#include <functional>
#include <random>

namespace {

// A fixed seed makes the bytes the same on every run, and random data stays nearly as large once
// compressed, so sizes and progress counts stay stable.
std::string Losowe(std::size_t ile, unsigned ziarno) {
    std::mt19937 generator(ziarno);
    std::string wynik(ile, '\0');
    for (char& znak : wynik) znak = static_cast<char>(generator() & 0xff);
    return wynik;
}

// Writes the value least significant byte first, as ZIP header fields are stored, so 100 becomes
// 64 00 00 00; four bytes from gdzie must already exist.
void Zamien32(std::string& bajty, std::size_t gdzie, std::uint32_t wartosc) {
    for (int i = 0; i < 4; ++i) bajty[gdzie + i] = static_cast<char>((wartosc >> (8 * i)) & 0xff);
}

class ArchiwumZipTest : public TestZDomem {
protected:
    // zewnatrz stays empty unless something escapes the target, which is why tests check it with
    // is_empty.
    void SetUp() override {
        TestZDomem::SetUp();
        cel_ = korzen_ / "cel/Quorvane";
        zewnatrz_ = korzen_ / "zewnatrz";
        archiwum_ = korzen_ / "inst/qv.cab";
        fs::create_directories(cel_);
        fs::create_directories(zewnatrz_);
        fs::create_directories(archiwum_.parent_path());
    }

    // The lambda captures this, so the callback may run only while the fixture object exists.
    ZdarzeniePostepu Zapisuj() {
        return [this](FazaPostepu faza, double procent) { odbiorca_.PostepWypakowania(faza, procent); };
    }
    void Rozpakuj() { RozpakujArchiwum(archiwum_, cel_, Zapisuj()); }

    fs::path cel_, zewnatrz_, archiwum_;
    OdbiorcaTestowy odbiorca_;
};

TEST_F(ArchiwumZipTest, WypakowujeZFolderamiITrybami) {
    const std::string obraz = Losowe(200000, 1);
    // The entries mix Unix modes with MS-DOS ones and use a backslash-separated name, so the
    // checks below show how each kind is written.
    ZbudujZip(archiwum_, {
                             {"dane/", "", S_IFDIR | 0755},
                             {"dane/profiles.xml", "<profile/>", S_IFREG | 0644},
                             {"dane\\obrazki\\a.bin", obraz, std::nullopt},
                             {"bin/uruchom", "#!/bin/sh\n", S_IFREG | 0755},
                             {"suid", "s", S_IFREG | 04755},
                             {"prywatny", "p", S_IFREG | 0600},
                             {"pusty/folder/", "", std::nullopt},
                         });
    Rozpakuj();
    EXPECT_EQ(Czytaj(cel_ / "dane/profiles.xml"), "<profile/>");
    EXPECT_EQ(Czytaj(cel_ / "dane/obrazki/a.bin"), obraz);
    EXPECT_EQ(Czytaj(cel_ / "bin/uruchom"), "#!/bin/sh\n");
    EXPECT_TRUE(fs::is_directory(cel_ / "pusty/folder"));
    // As the checks show, only the execute bits carry over: 0755 and 04755 both give 0755, while
    // 0644, 0600 and the MS-DOS entries give 0644.
    EXPECT_EQ(TrybPliku(cel_ / "dane/profiles.xml"), 0644u);
    EXPECT_EQ(TrybPliku(cel_ / "dane/obrazki/a.bin"), 0644u);
    EXPECT_EQ(TrybPliku(cel_ / "bin/uruchom"), 0755u);
    EXPECT_EQ(TrybPliku(cel_ / "suid"), 0755u);
    EXPECT_EQ(TrybPliku(cel_ / "prywatny"), 0644u);
    // Exactly these, no temporary files left behind.
    std::vector<std::string> sciezki;
    // Migawka returns a map, so the keys arrive in sorted order and the list below is compared in
    // that order.
    for (const auto& [sciezka, opis] : Migawka(cel_)) sciezki.push_back(sciezka);
    EXPECT_EQ(sciezki, (std::vector<std::string>{"bin", "bin/uruchom", "dane", "dane/obrazki", "dane/obrazki/a.bin",
                                                 "dane/profiles.xml", "prywatny", "pusty", "pusty/folder", "suid"}));
}

TEST_F(ArchiwumZipTest, NadpisujeIZostawiaInnePliki) {
    fs::create_directories(cel_ / "dane");
    // The old text is longer than the new one, so a leftover tail would show in the comparison.
    Zapisz(cel_ / "dane/profiles.xml", "stary, dłuższy tekst pliku");
    Zapisz(cel_ / "dodatkowy.txt", "mój");
    ZbudujZip(archiwum_, {{"dane/profiles.xml", "nowy", std::nullopt}});
    Rozpakuj();
    EXPECT_EQ(Czytaj(cel_ / "dane/profiles.xml"), "nowy");
    EXPECT_EQ(Czytaj(cel_ / "dodatkowy.txt"), "mój");
}

TEST_F(ArchiwumZipTest, DowiazanieWCeluZastepowaneNieSledzone) {
    Zapisz(zewnatrz_ / "cel.txt", "nie ruszać");
    // The link points outside the target; extraction must replace the link itself instead of
    // writing through it.
    fs::create_symlink(zewnatrz_ / "cel.txt", cel_ / "plik.txt");
    ZbudujZip(archiwum_, {{"plik.txt", "nowy", std::nullopt}});
    Rozpakuj();
    EXPECT_FALSE(fs::is_symlink(cel_ / "plik.txt"));
    EXPECT_EQ(Czytaj(cel_ / "plik.txt"), "nowy");
    EXPECT_EQ(Czytaj(zewnatrz_ / "cel.txt"), "nie ruszać");
}

TEST_F(ArchiwumZipTest, FolderDowiazanyWCeluOdrzucony) {
    // A linked folder on the entry's path must stop extraction before anything lands in zewnatrz.
    fs::create_directory_symlink(zewnatrz_, cel_ / "dane");
    ZbudujZip(archiwum_, {{"dane/profiles.xml", "zło", std::nullopt}});
    EXPECT_THROW(Rozpakuj(), BladInstalacji);
    EXPECT_TRUE(fs::is_empty(zewnatrz_));
}

TEST_F(ArchiwumZipTest, PlikTamGdzieFolderToBlad) {
    // The folder is not empty, so it is not silently removed to make room for the file.
    fs::create_directories(cel_ / "kolizja/pod");
    ZbudujZip(archiwum_, {{"kolizja", "plik", std::nullopt}});
    EXPECT_THROW(Rozpakuj(), BladInstalacji);
    EXPECT_TRUE(fs::is_directory(cel_ / "kolizja/pod"));
}

TEST_F(ArchiwumZipTest, PostepCoNajwyzejRazNaProcentIRosnacy) {
    std::vector<WpisZip> wpisy;
    for (int i = 0; i < 300; ++i) wpisy.push_back({"male/" + std::to_string(i), std::string(100, 'x'), std::nullopt});
    // 3 << 20 is 3145728 bytes of random data after 300 files of 100 bytes each.
    wpisy.push_back({"duzy.bin", Losowe(3 << 20, 2), std::nullopt});
    ZbudujZip(archiwum_, wpisy);
    Rozpakuj();
    const std::vector<std::string> postepy = odbiorca_.Postepy();
    ASSERT_GE(postepy.size(), 3u);
    EXPECT_EQ(postepy.front(), "start");
    EXPECT_EQ(postepy.back(), "koniec");
    int poprzednia = 0;
    // The first and last events are start and koniec, so only the middle ones are checked to rise
    // strictly.
    for (std::size_t i = 1; i + 1 < postepy.size(); ++i) {
        ASSERT_TRUE(postepy[i].starts_with("proces ")) << postepy[i];
        const int pozycja = std::stoi(postepy[i].substr(7));
        EXPECT_GT(pozycja, poprzednia) << "every event moves the bar";
        poprzednia = pozycja;
    }
    EXPECT_EQ(poprzednia, 100);
    // One start, at most one event per percent from 1 to 100 and one koniec give the limit of 102.
    EXPECT_LE(postepy.size(), 102u);
    // The large file alone spans most of the bar, so it reports while it is written.
    EXPECT_GT(postepy.size(), 50u);
}

TEST_F(ArchiwumZipTest, ArchiwumPustychPlikowKonczyPelnymPaskiem) {
    ZbudujZip(archiwum_, {{"pusty1", "", std::nullopt}, {"pusty2", "", std::nullopt}});
    Rozpakuj();
    // A total size of zero still produces a single proces 100 event.
    EXPECT_EQ(odbiorca_.Postepy(), (std::vector<std::string>{"start", "proces 100", "koniec"}));
    EXPECT_EQ(TrybPliku(cel_ / "pusty2"), 0644u);
}

TEST_F(ArchiwumZipTest, RozmiarRozpakowanyIBrakArchiwum) {
    ZbudujZip(
        archiwum_,
        {{"a", std::string(5000, 'a'), std::nullopt}, {"b/", "", std::nullopt}, {"b/c", Losowe(300, 3), std::nullopt}});
    // Folder entries add nothing, so 5000 + 300 gives 5300.
    EXPECT_EQ(RozmiarRozpakowany(archiwum_), std::optional<std::uint64_t>(5300));
    EXPECT_EQ(RozmiarRozpakowany(korzen_ / "inst/brak.cab"), std::nullopt);
    EXPECT_FALSE(fs::exists(korzen_ / "inst/brak.cab")) << "a missing archive is never created";
    Zapisz(korzen_ / "inst/tekst.cab", "to nie jest archiwum ZIP");
    EXPECT_EQ(RozmiarRozpakowany(korzen_ / "inst/tekst.cab"), std::nullopt);
}

TEST_F(ArchiwumZipTest, BrakArchiwumToBladINicNieTworzy) {
    EXPECT_THROW(RozpakujArchiwum(korzen_ / "inst/brak.cab", cel_, Zapisuj()), BladInstalacji);
    EXPECT_FALSE(fs::exists(korzen_ / "inst/brak.cab"));
}

// Hostile and damaged archives: each is refused, and nothing outside the target folder
// changes. When the names alone give it away, nothing is written at all.
struct ZleArchiwum {
    // The label printed by SCOPED_TRACE when a case fails.
    const char* opis;
    // Writes the bad archive to the given path; the second argument is the sandbox root, used to
    // build paths outside the target.
    std::function<void(const fs::path& archiwum, const fs::path& korzen)> zbuduj;
    // True when the entry names or the archive's structure show the problem, so the target folder
    // must stay empty.
    bool odrzuconeZanimCokolwiekZapisane;
};

std::string Bajty(const fs::path& plik) { return Czytaj(plik); }

// clang-format off
const ZleArchiwum zleArchiwa[] = {
        {"../evil",
          [](const fs::path& a, const fs::path&) {
              // The valid entry comes first, so a true flag shows the names are checked before any
              // entry is written.
              ZbudujZip(a, {{"dobry.txt", "ok", std::nullopt}, {"../evil", "zło", std::nullopt}});
          },
          true},
        {"/abs",
          [](const fs::path& a, const fs::path& k) {
              // An absolute name pointing into zewnatrz.
              ZbudujZip(a, {{"dobry.txt", "ok", std::nullopt}, {(k / "zewnatrz/abs").string(), "zło", std::nullopt}});
          },
          true},
        {"C:\\x", [](const fs::path& a, const fs::path&) { ZbudujZip(a, {{"C:\\x", "zło", std::nullopt}}); }, true},
        {"a\\..\\..\\x",
          [](const fs::path& a, const fs::path&) { ZbudujZip(a, {{"a\\..\\..\\x", "zło", std::nullopt}}); }, true},
        {"dowiązanie i plik przez nie",
          [](const fs::path& a, const fs::path& k) {
              // A symlink entry keeps its target path as data, with S_IFLNK in the mode; the
              // second entry writes through that link.
              ZbudujZip(a, {{"link", (k / "zewnatrz").string(), S_IFLNK | 0777}, {"link/evil", "zło", std::nullopt}});
          },
          true},
        {"dowiązanie względne i plik przez nie",
          [](const fs::path& a, const fs::path&) {
              // A relative link that climbs two levels from the target into zewnatrz.
              ZbudujZip(a, {{"dane", "../../zewnatrz", S_IFLNK | 0777}, {"dane/evil", "zło", std::nullopt}});
          },
          true},
        {"ucięte w połowie",
          [](const fs::path& a, const fs::path&) {
              ZbudujZip(a, {{"a.bin", Losowe(50000, 4), std::nullopt}, {"b.bin", Losowe(50000, 5), std::nullopt}});
              const std::string bajty = Bajty(a);
              // Keeping only the first half removes the central directory at the end of the file.
              Zapisz(a, bajty.substr(0, bajty.size() / 2));
          },
          true},
        {"ucięty koniec katalogu",
          [](const fs::path& a, const fs::path&) {
              ZbudujZip(a, {{"a.bin", Losowe(5000, 6), std::nullopt}});
              const std::string bajty = Bajty(a);
              // The end-of-central-directory record is at least 22 bytes, so cutting 10 bytes
              // damages it.
              Zapisz(a, bajty.substr(0, bajty.size() - 10));
          },
          true},
        {"wpis większy niż zapisany rozmiar",
          [](const fs::path& a, const fs::path&) {
              ZbudujZip(a, {{"duzy.txt", std::string(100000, 'a'), std::nullopt}});
              std::string bajty = Bajty(a);
              // Offset 22 of the local header and offset 24 of the central directory entry both
              // hold the uncompressed size; setting both to 100 makes the entry's data run past
              // its declared size, which is found only while writing.
              Zamien32(bajty, 22, 100);                          // local header: unpacked size
              Zamien32(bajty, bajty.find("PK\x01\x02") + 24, 100);  // central directory: the same
              Zapisz(a, bajty);
          },
          false},
        {"uszkodzone dane",
          [](const fs::path& a, const fs::path&) {
              ZbudujZip(a, {{"a.txt", std::string(100000, 'a') + Losowe(1000, 7), std::nullopt}});
              std::string bajty = Bajty(a);
              // The bytes are inverted in place, so the damage is found only while data is read;
              // this is why the flag is false.
              for (std::size_t i = 40; i < 60; ++i) bajty[i] = static_cast<char>(~bajty[i]);
              Zapisz(a, bajty);
          },
          false},
        {"nie ZIP", [](const fs::path& a, const fs::path&) { Zapisz(a, "MZ to nie jest archiwum"); }, true},
        {"pusty plik", [](const fs::path& a, const fs::path&) { Zapisz(a, ""); }, true},
};
// clang-format on

TEST_F(ArchiwumZipTest, ZleArchiwaOdrzuconeNicPozaCelem) {
    for (const ZleArchiwum& przypadek : zleArchiwa) {
        SCOPED_TRACE(przypadek.opis);
        // Each case starts from an empty target, since an earlier case may have written part of
        // its archive.
        fs::remove_all(cel_);
        fs::create_directories(cel_);
        przypadek.zbuduj(archiwum_, korzen_);
        // The snapshot leaves out the target, so comparing it after extraction shows that nothing
        // elsewhere in the sandbox changed.
        const auto przed = Migawka(korzen_, cel_);
        try {
            Rozpakuj();
            ADD_FAILURE() << "accepted";
        } catch (const BladInstalacji& blad) {
            // A refusal must carry a message, not just the exception type.
            EXPECT_NE(std::string(blad.what()), "");
        }
        EXPECT_EQ(Migawka(korzen_, cel_), przed);
        // These are the places the escaping entry names would reach if they were followed.
        EXPECT_FALSE(fs::exists(korzen_ / "evil"));
        EXPECT_FALSE(fs::exists(korzen_ / "cel/evil"));
        EXPECT_FALSE(fs::exists(korzen_ / "cel/x"));
        EXPECT_TRUE(fs::is_empty(zewnatrz_));
        if (przypadek.odrzuconeZanimCokolwiekZapisane) {
            EXPECT_TRUE(fs::is_empty(cel_));
        }
        // Whatever was written stays inside, as plain files and folders without temporaries.
        for (const auto& [sciezka, opis] : Migawka(cel_)) {
            EXPECT_FALSE(opis.starts_with("link")) << sciezka;
            // Temporary files would carry this name prefix, so finding it means one was left
            // behind.
            EXPECT_EQ(sciezka.find(".quorvane-"), std::string::npos) << sciezka;
        }
    }
}

}  // namespace
