/*
 * Checks the two disk-space figures the installer uses. The first is the bytes an installation
 * needs: the program files in the distribution folder plus the uncompressed size of its archives.
 * The second is the free space of the nearest existing folder on a path. The fixture gives each
 * test an empty inst folder under the temporary root from TestZDomem, and the tests fill it with
 * Zapisz and ZbudujZip and compare against the sizes they wrote. Free space is checked against
 * statvfs of the root with a tolerance, because other programs write to the same disk meanwhile.
 */
#include "installer/Miejsce.h"

#include "tests/installer/Srodowisko.h"

#include <sys/statvfs.h>

namespace {

class MiejsceTest : public TestZDomem {
protected:
    void SetUp() override {
        TestZDomem::SetUp();
        inst_ = korzen_ / "inst";
        fs::create_directories(inst_);
    }
    fs::path inst_;
};

TEST_F(MiejsceTest, SumaProgramuPlikowIRozpakowanychArchiwow) {
    // With an empty folder the need is zero: missing program files and a missing archive add
    // nothing rather than fail.
    EXPECT_EQ(PodajPotrzebneMiejsce(inst_, "Odinstaluj.sh", "qv.cab"), 0u) << "nothing there";
    Zapisz(inst_ / "control.bk_", std::string(1000, 'e'));
    Zapisz(inst_ / "Odinstaluj.sh", std::string(10, 'b'));
    Zapisz(inst_ / "libMySql.dll", std::string(7, 'l'));
    Zapisz(inst_ / "nieznany.txt", std::string(100, 'n'));  // not one of the installed files
    // 1017 = 1000 + 10 + 7: the three recognised files count, the 100 bytes of nieznany.txt do
    // not.
    EXPECT_EQ(PodajPotrzebneMiejsce(inst_, "Odinstaluj.sh", "qv.cab"), 1017u);
    ZbudujZip(inst_ / "qv.cab",
              {{"a", std::string(5000, 'a'), std::nullopt}, {"b", std::string(300, 'b'), std::nullopt}});
    // A second archive under another name also counts: 5000 + 300 from qv.cab and 700 from
    // Wolkrand.cab.
    ZbudujZip(inst_ / "Wolkrand.cab", {{"w", std::string(700, 'w'), std::nullopt}});
    EXPECT_EQ(PodajPotrzebneMiejsce(inst_, "Odinstaluj.sh", "qv.cab"), 1017u + 5300u + 700u);
    // Overwritten with plain text, Wolkrand.cab contributes nothing, yet the rest of the sum still
    // comes back.
    Zapisz(inst_ / "Wolkrand.cab", "uszkodzony");
    EXPECT_EQ(PodajPotrzebneMiejsce(inst_, "Odinstaluj.sh", "qv.cab"), 1017u + 5300u);
}

TEST_F(MiejsceTest, DuzyProgramNieZawija) {
    Zapisz(inst_ / "control.bk_", "");
    // 5 << 30 bytes is 5 GiB, beyond 32 bits; a sparse file gives that size without writing the
    // data, and the expected value shows the sum is kept in 64 bits.
    fs::resize_file(inst_ / "control.bk_", 5ull << 30);  // sparse
    EXPECT_EQ(PodajPotrzebneMiejsce(inst_, "x.sh", "qv.cab"), 5ull << 30);
}

TEST_F(MiejsceTest, WolneMiejsceNajblizszegoIstniejacegoFolderu) {
    struct statvfs dane {};
    ASSERT_EQ(::statvfs(korzen_.c_str(), &dane), 0);
    // Free bytes as POSIX statvfs reports them to an unprivileged user: available blocks times the
    // fragment size.
    const std::uint64_t wolne = static_cast<std::uint64_t>(dane.f_bavail) * dane.f_frsize;
    // Free space moves as other programs write; the same file system gives the same figure
    // to within a few MB.
    const auto blisko = [wolne](std::uint64_t wynik) {
        const std::uint64_t roznica = wynik > wolne ? wynik - wolne : wolne - wynik;
        // 64u << 20 is a 64 MiB tolerance; a zero result fails too, so an error that comes back as
        // zero cannot pass.
        return wynik > 0 && roznica < (64u << 20);
    };
    EXPECT_PRED1(blisko, PodajWolneMiejsce(korzen_));
    // Paths that do not exist yet give the free space of their nearest existing ancestor, here
    // korzen_, with or without a trailing slash.
    EXPECT_PRED1(blisko, PodajWolneMiejsce(korzen_ / "nie/ma/jeszcze/Quorvane"));
    EXPECT_PRED1(blisko, PodajWolneMiejsce(korzen_ / "nie/ma/"));
    const fs::path poprzedni = fs::current_path();
    // The empty and relative paths resolve against the working folder, so it is moved to korzen_
    // for these two calls and restored after.
    fs::current_path(korzen_);
    EXPECT_PRED1(blisko, PodajWolneMiejsce(""));
    EXPECT_PRED1(blisko, PodajWolneMiejsce("wzgledny/brak"));
    fs::current_path(poprzedni);
}

}  // namespace
