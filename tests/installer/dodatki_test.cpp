/*
 * Checks the installer's text and file helpers against tables of inputs and expected results:
 * repeated substring replacement, adding a trailing slash, taking a parent folder, reading a
 * file's size and testing whether a folder is empty. The file checks run under the TestZDomem
 * fixture, whose korzen_ folder holds everything they create.
 */
#include "installer/Dodatki.h"

#include "tests/installer/Srodowisko.h"

#include <unistd.h>

namespace {

// One row of the replacement table: the text, the substring sought, what replaces it, and the
// expected result.
struct Zamiana {
    const char* tekst;
    const char* stary;
    const char* nowy;
    const char* wynik;
};

// The table pins down the scan: matches are taken left to right without overlap, so "////" holds
// two "//" and becomes "//", and an empty pattern returns the text unchanged.
TEST(ZamienWszystkie, TabelaPrzypadkow) {
    // clang-format off
    const Zamiana przypadki[] = {
            {"/a//b//c", "//", "/", "/a/b/c"},
            {"///", "//", "/", "//"},          // from the left, no overlap
            {"////", "//", "/", "//"},
            {"aaa", "a", "aa", "aaaaaa"},      // replaced text is not scanned again
            {"AbAb", "ab", "x", "AbAb"},       // case-sensitive
            {"bez zmian", "//", "/", "bez zmian"},
            {"", "//", "/", ""},
            {"tekst", "", "x", "tekst"},
            {"x--y--", "--", "", "xy"},
    };
    // clang-format on
    for (const Zamiana& p : przypadki)
        EXPECT_EQ(ZamienWszystkie(p.tekst, p.stary, p.nowy), p.wynik) << p.tekst << " / " << p.stary;
}

TEST(DodajUkosnik, TabelaPrzypadkow) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"", ""}, {"/", "/"}, {"/home/gry", "/home/gry/"}, {"/home/gry/", "/home/gry/"}, {"c", "c/"}, {"gry:", "gry:/"},
    };
    // A slash is added only to a non-empty path not already ending in one, so "" stays "" while
    // "gry:" becomes "gry:/".
    for (const auto& [sciezka, wynik] : przypadki) EXPECT_EQ(DodajUkosnik(sciezka), wynik) << sciezka;
}

// A trailing slash is skipped before the parent is taken, so "/home/gry/Nowy/" still gives
// "/home/gry/", and "/" is its own parent.
TEST(KatalogNadrzedny, TabelaPrzypadkow) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"/home/gry/Nowy", "/home/gry/"},
        {"/home/gry/Nowy/", "/home/gry/"},
        {"/home", "/"},
        {"/", "/"},
        {"gry/Nowy", "gry/"},
        {"Nowy", "bez zmian"},  // no "/": the result is left as it was
        {"", "bez zmian"},
    };
    for (const auto& [sciezka, oczekiwany] : przypadki) {
        // The result is seeded so that inputs with no slash, which leave the out-parameter
        // untouched, can be told apart.
        std::string wynik = "bez zmian";
        KatalogNadrzedny(sciezka, wynik);
        EXPECT_EQ(wynik, oczekiwany) << sciezka;
    }
}

class DodatkiPlikow : public TestZDomem {};

// A missing path gives -1 while an existing folder reads as 0.
TEST_F(DodatkiPlikow, RozmiarPlikuJest64BitowyAPlikuBrakToMinusJeden) {
    Zapisz(korzen_ / "maly", "12345");
    EXPECT_EQ(PodajRozmiarPliku(korzen_ / "maly"), 5);
    EXPECT_EQ(PodajRozmiarPliku(korzen_ / "brak"), -1);
    EXPECT_EQ(PodajRozmiarPliku(korzen_), 0);
    // A sparse 5 GiB file: its size must not wrap at 32 bits.
    const fs::path duzy = korzen_ / "duzy";
    Zapisz(duzy, "");
    // resize_file extends without writing data, so no 5 GiB of disk is used where the file system
    // supports sparse files; 5ull << 30 is 5368709120, above the 4294967296 a 32-bit count can
    // reach.
    fs::resize_file(duzy, 5ull << 30);
    EXPECT_EQ(PodajRozmiarPliku(duzy), static_cast<std::int64_t>(5ull << 30));
}

TEST_F(DodatkiPlikow, RozmiarPlikuWzgledemBiezacegoFolderu) {
    Zapisz(korzen_ / "wzgledny", "abc");
    const fs::path poprzedni = fs::current_path();
    fs::current_path(korzen_);
    EXPECT_EQ(PodajRozmiarPliku("wzgledny"), 3);
    fs::current_path(poprzedni);
}

TEST_F(DodatkiPlikow, KatalogPusty) {
    const fs::path folder = korzen_ / "folder";
    EXPECT_TRUE(KatalogPusty(folder)) << "missing";
    fs::create_directory(folder);
    EXPECT_TRUE(KatalogPusty(folder)) << "empty";
    Zapisz(folder / ".ukryty", "");
    EXPECT_FALSE(KatalogPusty(folder)) << "a hidden file counts";
    fs::remove(folder / ".ukryty");
    fs::create_directory(folder / "pod");
    EXPECT_FALSE(KatalogPusty(folder)) << "a sub-folder counts";
    Zapisz(korzen_ / "plik", "x");
    // A missing folder and a plain file both report empty, since neither can be listed.
    EXPECT_TRUE(KatalogPusty(korzen_ / "plik")) << "a file cannot be listed";
}

}  // namespace
