/*
 * Tests the uninstaller against a fake installation that SetUp creates under dane_. The fake has a
 * game folder, its executable, a desktop entry, and a bk.dat record listing what to delete. Each
 * test queues answers in Odpowiedzi before calling UruchomOdinstalowanie, then checks the exit
 * code, the texts shown and which files survive.
 */
#include "installer/okna/Odinstalator.h"

#include "tests/installer/okna/Pomocnicy.h"

namespace {

class OdinstalatorTest : public TestZDomem {
protected:
    void SetUp() override {
        TestZDomem::SetUp();
        // Writes bk.dat with CRLF lines: a [SKROTY] section naming the folder to delete, and a
        // [ZAPISANE] section with one plik= line per installed file, bk.dat itself included.
        gra_ = dane_ / "Vendrasi/Quorvane";
        fs::create_directories(gra_);
        Zapisz(gra_ / "Quorvane", "gra");
        Zapisz(dane_ / "Quorvane.desktop", "[Desktop Entry]\n");
        Zapisz(gra_ / "bk.dat", "[SKROTY]\r\nskasuj=" + gra_.string() + "\r\n[ZAPISANE]\r\nplik=" +
                                    (gra_ / "Quorvane").string() + "\r\nplik=" + (dane_ / "Quorvane.desktop").string() +
                                    "\r\nplik=" + (gra_ / "bk.dat").string() + "\r\n");
    }
    QString Folder() const { return QString::fromStdString(gra_.string()); }

    fs::path gra_;
};

TEST_F(OdinstalatorTest, EscapeOnTheQuestionRemovesNothing) {
    // Escape answers the first question, so only that one text appears and every file is left in
    // place.
    Odpowiedzi odpowiedzi;
    odpowiedzi.Escape();
    EXPECT_EQ(UruchomOdinstalowanie(Folder()), 0);
    ASSERT_EQ(odpowiedzi.teksty.size(), 1u);
    EXPECT_TRUE(odpowiedzi.teksty[0].contains(Folder())) << odpowiedzi.teksty[0].toStdString();
    EXPECT_TRUE(odpowiedzi.teksty[0].contains(QString::fromUtf8("Profile graczy i zapisane gry zostaną zachowane")));
    EXPECT_TRUE(fs::exists(gra_ / "Quorvane"));
    EXPECT_TRUE(fs::exists(dane_ / "Quorvane.desktop"));
}

TEST_F(OdinstalatorTest, YesRemovesWhatTheRecordListsAndSaysSo) {
    Odpowiedzi odpowiedzi;
    // Two answers are queued: one for the confirmation, one for the closing message.
    odpowiedzi.Przycisk(1);
    odpowiedzi.Przycisk(1);
    EXPECT_EQ(UruchomOdinstalowanie(Folder()), 0);
    // The folder is listed under skasuj=, so it is removed once emptied.
    EXPECT_FALSE(fs::exists(gra_)) << "the emptied game folder goes too";
    EXPECT_FALSE(fs::exists(dane_ / "Quorvane.desktop"));
    ASSERT_EQ(odpowiedzi.teksty.size(), 2u);
    EXPECT_EQ(odpowiedzi.teksty[1], QString::fromUtf8("Gra Quorvane została usunięta z komputera."));
}

TEST_F(OdinstalatorTest, WithoutARecordItSaysSoAndRemovesNothing) {
    // Without bk.dat the run returns 1 after a single message and deletes nothing.
    fs::remove(gra_ / "bk.dat");
    Odpowiedzi odpowiedzi;
    odpowiedzi.Przycisk(1);
    EXPECT_EQ(UruchomOdinstalowanie(Folder()), 1);
    ASSERT_EQ(odpowiedzi.teksty.size(), 1u);
    EXPECT_TRUE(odpowiedzi.teksty[0].startsWith("Brak zapisu instalacji gry (bk.dat)"));
    EXPECT_TRUE(fs::exists(gra_ / "Quorvane"));
}

}  // namespace
