// The chosen profile in settings.ini: read, written, and kept apart from the file's other lines.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/app/PlikiTestowe.h"
#include "app/UstawieniaProgramu.h"

namespace {

class UstawieniaProgramu : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString plik = folder.filePath("settings.ini");
};

// Section and key names match regardless of case, and the same key under another section is
// ignored. Of two values, the first wins, and a missing file, an empty file or an empty value all
// read as an empty name.
TEST_F(UstawieniaProgramu, OdczytWybranegoProfilu) {
    const struct {
        const char* tresc;
        const char* oczekiwane;
    } tabela[] = {
        {"[menus]\nwybranyProfil=Łódź-2\n", "Łódź-2"},
        {"[MENUS]\nWYBRANYPROFIL=Ala\n", "Ala"},
        {"[inne]\nwybranyProfil=Ala\n", ""},
        {"[menus]\nwybranyProfil=\n", ""},
        {"[menus]\nwybranyProfil=Ala\nwybranyProfil=Ola\n", "Ala"},
        {"", ""},
    };
    EXPECT_EQ(WczytajWybranyProfil(plik), "");
    for (const auto& w : tabela) {
        Zapisz(plik, w.tresc);
        EXPECT_EQ(WczytajWybranyProfil(plik), QString::fromUtf8(w.oczekiwane)) << w.tresc;
    }
}

// Polish letters and spaces are written as they are, and an empty name leaves an empty value line
// instead of removing the line.
TEST_F(UstawieniaProgramu, ZapisIOdczytPolskiejNazwy) {
    ASSERT_TRUE(ZapiszWybranyProfil(plik, "Źdźbło-Ąę 1"));
    EXPECT_EQ(WczytajWybranyProfil(plik), "Źdźbło-Ąę 1");
    EXPECT_TRUE(Czytaj(plik).contains("wybranyProfil=Źdźbło-Ąę 1"));
    ASSERT_TRUE(ZapiszWybranyProfil(plik, ""));
    EXPECT_EQ(WczytajWybranyProfil(plik), "");
    EXPECT_TRUE(Czytaj(plik).contains("wybranyProfil=\n"));
}

// Only the value line changes, with its key rewritten as "wybranyProfil". Comments, other sections
// and other keys stay in place and in order.
TEST_F(UstawieniaProgramu, ZapisZostawiaInneLinie) {
    Zapisz(plik, "; moje\n[okno]\nx=5\n[Menus]\nWybranyProfil=Ala\ninny=1\n");
    ASSERT_TRUE(ZapiszWybranyProfil(plik, "Ola"));
    EXPECT_EQ(Czytaj(plik), "; moje\n[okno]\nx=5\n[Menus]\nwybranyProfil=Ola\ninny=1\n");
}

}  // namespace
