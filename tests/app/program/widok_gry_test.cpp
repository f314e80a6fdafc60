#include "WidokGry.h"

#include <gtest/gtest.h>
#include <vector>

#include "Globalne.h"
#include "OdpowiedziDialogow.h"
#include "OknoGlowne.h"
#include "OknoStartowe.h"
#include "OknoUstawieniaGry.h"
#include "Srodowisko.h"
#include "ZegarQt.h"

TEST(KWidokGry, MessagesAndScreensGoThroughTheMainWindow)
{
    KTymczasoweDane dane;
    TFOknoGlowne okno(dane.Folder() / "program");
    KWidokGry widok(okno);

    std::vector<std::pair<int, QString>> pokazane;
    QWidget* wlasciciel = nullptr;
    {
        ZastepczeDialogi zastepcze([&](int tryb, const QString& tekst, QWidget* w) {
            pokazane.emplace_back(tryb, tekst);
            wlasciciel = w;
            return 0;
        });
        widok.PokazKomunikat("Gracz Ala wygrał partię.");
    }
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0], std::make_pair(0, QString::fromUtf8("Gracz Ala wygrał partię.")));
    EXPECT_EQ(wlasciciel, &okno);

    okno.panRozgrywkaGL->show();
    widok.PokazUstawieniaMiedzyPartiami();
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno.menuTypOknaUstawien, "rozgrywkowe");

    okno.panRozgrywkaGL->show();
    okno.menuTypOknaStartowego = "rozgrywkowe";
    widok.PokazMenuStartowe();
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
}

TEST(KZegarQt, FollowsTheEngineTimerAndTicksOnlyWhileItIsOn)
{
    KZegar zegar(1000);
    int tiki = 0;
    {
        KZegarQt qt(zegar, [&] { ++tiki; });
        EXPECT_FALSE(qt.Timer().isActive());
        EXPECT_EQ(qt.Timer().interval(), 1000);

        zegar.Wlacz();
        EXPECT_TRUE(qt.Timer().isActive());
        qt.Tik();
        qt.Tik();
        EXPECT_EQ(tiki, 2);

        zegar.Wylacz();
        EXPECT_FALSE(qt.Timer().isActive());
        qt.Tik(); // queued before the switch: ignored
        EXPECT_EQ(tiki, 2);
        zegar.Wlacz();
    }
    // Once the driver is gone the engine's timer can still be switched.
    zegar.Wylacz();
    EXPECT_FALSE(zegar.CzyWlaczony());

    KZegar wlaczony(500);
    wlaczony.Wlacz();
    KZegarQt pozniej(wlaczony, [] {});
    EXPECT_TRUE(pozniej.Timer().isActive());
    EXPECT_EQ(pozniej.Timer().interval(), 500);
}
