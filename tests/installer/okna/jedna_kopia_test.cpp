/*
 * Checks the single-copy guard for an install folder. The first JednaKopia for a folder holds it.
 * Later ones for the same folder, however the path is spelled, do not, and a different folder is
 * independent. The hold ends when the first object is destroyed. The fixture points
 * XDG_RUNTIME_DIR at a private run folder so the lock files stay under the test root. A later copy
 * can also ask the first to show itself, and the first copy's callback then runs through the event
 * loop.
 */
#include "installer/okna/JednaKopia.h"

#include "tests/installer/okna/Pomocnicy.h"

#include <QTest>

namespace {

class JednaKopiaTest : public TestZDomem {
protected:
    void SetUp() override {
        TestZDomem::SetUp();
        fs::create_directories(korzen_ / "run");
        // The XDG base directory rules expect the runtime folder to be owned by the user with 0700
        // permissions.
        fs::permissions(korzen_ / "run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (korzen_ / "run").c_str(), 1);
        fs::create_directories(korzen_ / "a");
        fs::create_directories(korzen_ / "b");
    }
    QString Folder(const char* nazwa) { return QString::fromStdString((korzen_ / nazwa).string()); }
};

TEST_F(JednaKopiaTest, JedenFolderJednaKopiaDwaFolderyDwie) {
    auto pierwsza = std::make_unique<JednaKopia>(Folder("a"));
    EXPECT_TRUE(pierwsza->Pierwsza());
    EXPECT_FALSE(JednaKopia(Folder("a")).Pierwsza());
    EXPECT_FALSE(JednaKopia(Folder("a") + "/.").Pierwsza()) << "the same folder written another way";
    EXPECT_TRUE(JednaKopia(Folder("b")).Pierwsza());
    EXPECT_TRUE(JednaKopia::PlikBlokady(Folder("a")).startsWith(Folder("run")));
    pierwsza.reset();
    EXPECT_TRUE(JednaKopia(Folder("a")).Pierwsza()) << "free again once the first copy ends";
}

TEST_F(JednaKopiaTest, ALaterCopyAsksTheFirstToShowItself) {
    JednaKopia pierwsza(Folder("a"));
    ASSERT_TRUE(pierwsza.Pierwsza());
    int pokazania = 0;
    pierwsza.PrzyKolejnejKopii([&pokazania] { ++pokazania; });
    const JednaKopia druga(Folder("a"));
    ASSERT_FALSE(druga.Pierwsza());
    EXPECT_TRUE(druga.PokazPierwsza());
    // The request reaches the first copy through the event loop, so the test waits in 10 ms steps
    // and expects exactly one call.
    for (int i = 0; i < 1000 && pokazania == 0; ++i) QTest::qWait(10);  // only a hang takes ten seconds
    EXPECT_EQ(pokazania, 1);
    EXPECT_FALSE(JednaKopia(Folder("b")).PokazPierwsza()) << "no copy runs from b";
}

}  // namespace
