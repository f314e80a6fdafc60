/*
 * Runs the start-up steps with each step wrapped to note its name and whether the picture store
 * existed before it ran. The test checks their fixed order, waits for the event loop to prepare
 * the table, then checks that ending the program clears every session pointer, the global picture
 * store and the paths.
 */
#include "app/StartProgramu.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "net/Bazy.h"
#include "tests/net/Czekanie.h"
#include "app/Info.h"
#include "app/OknoChat.h"
#include "app/OknoGlowne.h"
#include "app/OknoHelp.h"
#include "app/OknoStartowe.h"
#include "app/Pictures.h"
#include "app/SesjaGry.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"

namespace {

// Each real step, noted by name before it runs, with what existed at that moment.
struct KZapis {
    // Step names in the order they ran.
    std::vector<std::string> kroki;
    // One flag per step: whether FPictures was set just before that step ran.
    std::vector<bool> czyMagazynPrzed;

    std::function<void()> Zapisz(const char* nazwa, std::function<void()> krok) {
        // The wrapper keeps this and the name pointer, so KZapis and the names must outlive the
        // steps.
        return [this, nazwa, krok] {
            kroki.push_back(nazwa);
            czyMagazynPrzed.push_back(FPictures != nullptr);
            krok();
        };
    }
};

}  // namespace

TEST(StartProgramu, RunsTheStepsInOrderAndEndsCleanly) {
    KTymczasoweDane dane;
    // The store the other tests use is set aside, so the first step sees no store; it is restored
    // at the end.
    TFPictures* magazynTestow = std::exchange(FPictures, nullptr);
    KZapis zapis;
    KSesjaGry sesja;
    KKrokiStartu k = KrokiStartu(sesja);
    k.utworzMagazynObrazow = zapis.Zapisz("FPictures", k.utworzMagazynObrazow);
    k.utworzOknoGlowne = zapis.Zapisz("FOknoGlowne", k.utworzOknoGlowne);
    k.utworzOknoChat = zapis.Zapisz("FOknoChat", k.utworzOknoChat);
    k.utworzBazy = zapis.Zapisz("FBazy", k.utworzBazy);
    k.utworzInfo = zapis.Zapisz("FInfo", k.utworzInfo);
    k.utworzOknoHelp = zapis.Zapisz("FOknoHelp", k.utworzOknoHelp);
    k.pokazOknoGlowne = zapis.Zapisz("show FOknoGlowne", k.pokazOknoGlowne);
    k.sprawdzKomunikaty = zapis.Zapisz("SprawdzKomunikaty", k.sprawdzKomunikaty);
    k.pokazOknoStartowe = zapis.Zapisz("show FOknoStartowe", k.pokazOknoStartowe);
    k.sprawdzAktualizacje = zapis.Zapisz("SprawdzAktualizacje", k.sprawdzAktualizacje);
    k.przygotujStol = zapis.Zapisz("PrzygotujStol", k.przygotujStol);

    // Runs every step through the wrappers set above.
    UruchomStart(k);

    EXPECT_EQ(zapis.kroki, (std::vector<std::string>{"FPictures", "FOknoGlowne", "FOknoChat", "FBazy", "FInfo",
                                                     "FOknoHelp", "show FOknoGlowne", "SprawdzKomunikaty",
                                                     "show FOknoStartowe", "SprawdzAktualizacje", "PrzygotujStol"}));
    // Only the first step runs without the store; every later one finds it in place.
    EXPECT_EQ(zapis.czyMagazynPrzed,
              (std::vector<bool>{false, true, true, true, true, true, true, true, true, true, true}));
    ASSERT_NE(sesja.oknoGlowne, nullptr);
    EXPECT_NE(sesja.oknoChat, nullptr);
    EXPECT_NE(sesja.bazy, nullptr);
    EXPECT_NE(sesja.info, nullptr);
    EXPECT_NE(sesja.oknoHelp, nullptr);
    EXPECT_TRUE(sesja.oknoGlowne->isVisible());
    EXPECT_TRUE(sesja.oknoStartowe->isVisible());
    EXPECT_FALSE(sesja.oknoGlowne->panRozgrywkaGL->isVisible());
    // The table is prepared once the event loop has shown the menu.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return sesja.oknoGlowne->panRozgrywkaGL->context() != nullptr; }, LIMIT_CZEKANIA_MS));
    EXPECT_EQ(sesja.oknoGlowne->ustawienia.menuEtap, EtapMenu::startowe);
    EXPECT_EQ(sesja.oknoStartowe->pos(), sesja.oknoGlowne->panRozgrywkaGL->pos());
    EXPECT_EQ(sciezki.folderUzytkownika, (dane.Xdg() / "Quorvane/").string());

    // Tears down everything the start made; each pointer, the store and the user folder path are
    // cleared.
    ZakonczProgram(sesja);
    EXPECT_EQ(sesja.oknoGlowne, nullptr);
    EXPECT_EQ(sesja.oknoStartowe, nullptr);
    EXPECT_EQ(sesja.oknoChat, nullptr);
    EXPECT_EQ(sesja.bazy, nullptr);
    EXPECT_EQ(sesja.info, nullptr);
    EXPECT_EQ(sesja.oknoHelp, nullptr);
    EXPECT_EQ(FPictures, nullptr);
    EXPECT_TRUE(sciezki.folderUzytkownika.empty());
    FPictures = magazynTestow;
}
