/*
 * Checks the pure helpers that turn archive entry data into installation decisions. They split an
 * entry name into path parts, choose the kind of entry from its stored attributes, derive the file
 * mode to create and round a percentage to a progress-bar position. Each test runs a table of
 * inputs against expected outputs and prints the input on failure, so the failing row is named.
 * None of them touches the disk.
 */
#include "installer/NazwyWpisow.h"
#include "installer/Postep.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Czesci = std::vector<std::string>;

TEST(CzesciNazwyWpisu, BezpieczneNazwy) {
    // Both slash kinds separate parts, and empty or '.' parts drop out. A trailing separator adds
    // nothing. Only a part that is exactly '..' is special, so '..plik' and '...' pass. Non-ASCII
    // names come back unchanged. './' gives an empty list that is still a value.
    const std::pair<const char*, Czesci> przypadki[] = {
        {"dane/profiles.xml", {"dane", "profiles.xml"}},
        {"dane\\obrazki\\a.jpg", {"dane", "obrazki", "a.jpg"}},
        {"./dane//x", {"dane", "x"}},
        {"dane/", {"dane"}},
        {"..plik", {"..plik"}},
        {"a/.../b", {"a", "...", "b"}},
        {"zażółć/gęślą", {"zażółć", "gęślą"}},
        {"./", {}},
    };
    for (const auto& [nazwa, czesci] : przypadki) {
        const auto wynik = CzesciNazwyWpisu(nazwa);
        ASSERT_TRUE(wynik.has_value()) << nazwa;
        EXPECT_EQ(*wynik, czesci) << nazwa;
    }
}

TEST(CzesciNazwyWpisu, NazwyOdrzucone) {
    // Each of these is refused: the empty name, any '..' part wherever it sits, a leading slash of
    // either kind, and a drive letter with or without a separator after its colon.
    for (const char* nazwa : {"", "../evil", "/abs", "\\abs", "C:\\x", "c:x", "Z:/x", "a\\..\\..\\x", "a/../b", "a/..",
                              "..", "dane/./../../x"})
        EXPECT_FALSE(CzesciNazwyWpisu(nazwa).has_value()) << nazwa;
}

TEST(RodzajWpisu, ZAtrybutowINazwy) {
    constexpr std::uint8_t dos = 0, systemUnix = 3;
    // For the Unix system value the mode is stored in the upper 16 bits of the attributes, hence
    // the shift by 16 in every case.
    EXPECT_EQ(RodzajZAtrybutow("a", systemUnix, (S_IFLNK | 0777u) << 16), RodzajWpisu::Dowiazanie);
    EXPECT_EQ(RodzajZAtrybutow("a", systemUnix, (S_IFDIR | 0755u) << 16), RodzajWpisu::Folder);
    EXPECT_EQ(RodzajZAtrybutow("a", systemUnix, (S_IFREG | 0644u) << 16), RodzajWpisu::Plik);
    // For the DOS system value, 0x10 with a name ending in either separator reads as a folder.
    EXPECT_EQ(RodzajZAtrybutow("a/", dos, 0x10), RodzajWpisu::Folder);
    EXPECT_EQ(RodzajZAtrybutow("a\\", dos, 0x10), RodzajWpisu::Folder);
    // The link type is only read from Unix modes; DOS attributes have none.
    EXPECT_EQ(RodzajZAtrybutow("a", dos, (S_IFLNK | 0777u) << 16), RodzajWpisu::Plik);
}

// The stored mode is reduced to 0644 or 0755: any execute bit for owner, group or other gives
// 0755, otherwise 0644, and setuid, setgid and sticky never survive; e.g. 06777 -> 0755, 01644 ->
// 0644, 0001 -> 0755, 0600 -> 0644.
TEST(TrybPlikuWpisu, NigdyBitowSetId) {
    constexpr std::uint8_t dos = 0, systemUnix = 3;
    // clang-format off
    const std::pair<unsigned, unsigned> przypadki[] = {
            {S_IFREG | 0644, 0644}, {S_IFREG | 0755, 0755}, {S_IFREG | 04755, 0755}, {S_IFREG | 06777, 0755},
            {S_IFREG | 01644, 0644}, {S_IFREG | 0700, 0755}, {S_IFREG | 0600, 0644}, {S_IFREG | 0001, 0755},
            {S_IFREG | 07666, 0644},
    };
    // clang-format on
    for (const auto& [zapisany, oczekiwany] : przypadki)
        EXPECT_EQ(TrybPlikuWpisu(systemUnix, zapisany << 16), oczekiwany) << std::oct << zapisany;
    // With the DOS system value the upper attribute bits are not read as a mode, so even 0755
    // there gives 0644.
    EXPECT_EQ(TrybPlikuWpisu(dos, (S_IFREG | 0755u) << 16), 0644u);
}

// Halves round to the even neighbour (0.5 -> 0, 2.5 -> 2, 98.5 -> 98, 99.5 -> 100), other
// fractions to the nearest, and results are clamped to 0..100, so 150 gives 100 and -3 gives 0.
TEST(PozycjaPaska, ZaokraglaPolowkiDoParzystej) {
    // clang-format off
    const std::pair<double, int> przypadki[] = {
            {0.0, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3},
            {99.5, 100}, {98.5, 98}, {100.0, 100}, {150.0, 100}, {-3.0, 0},
    };
    // clang-format on
    for (const auto& [procent, pozycja] : przypadki) EXPECT_EQ(PozycjaPaska(procent), pozycja) << procent;
}

}  // namespace
