/*
 * UstalSciezki builds the user folder as "Quorvane/" under the local data folder, with the data
 * folder, profile file, settings file and games folder beneath it. Every folder ends with one '/',
 * whether or not the input paths already had one.
 */
#include "common/Sciezki.h"

#include <gtest/gtest.h>

TEST(UstalSciezki, FoldersEndWithASeparator) {
    struct Przypadek {
        const char* lokalny;
        const char* program;
    };
    for (const Przypadek p : {Przypadek{"/tmp/t", "/opt/quorvane"}, Przypadek{"/tmp/t/", "/opt/quorvane/"}}) {
        SCOPED_TRACE(p.lokalny);
        const KSciezki s = UstalSciezki(p.lokalny, p.program);
        EXPECT_EQ(s.folderUzytkownika, "/tmp/t/Quorvane/");
        EXPECT_EQ(s.folderProgramu, "/opt/quorvane/");
        EXPECT_EQ(s.folderDanych, "/tmp/t/Quorvane/dane/");
        EXPECT_EQ(s.plikProfili, "/tmp/t/Quorvane/dane/profiles.xml");
        EXPECT_EQ(s.plikUstawien, "/tmp/t/Quorvane/dane/settings.ini");
        EXPECT_EQ(s.folderZapisanychGier, "/tmp/t/Quorvane/dane/games/");
    }
}
