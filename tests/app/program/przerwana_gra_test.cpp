// An exception out of an engine step, run from the program's timers or the table's input,
// ends the game with a message and the start menu; the program goes on.
#include <QTest>
#include <gtest/gtest.h>

#include "app/Globalne.h"
#include "app/GraPokazowa.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoStartowe.h"
#include "tests/app/program/Srodowisko.h"

namespace {

// A record no loader lets in any more: bidding, three bids in with a pung among them, and
// no discard on offer. The arbitration gives the winner "tile -1", which throws.
void BezOdrzuconego(KRozgrywka& r) {
    r.stan = StanRozgrywki::licytacja;
    r.licytacja = {"pas", "pas", "K1K1K1"};
    r.odrzucony = -1;
}

}  // namespace

TEST(PrzerwanaGra, WyjatekZKrokuKonczyGreKomunikatem) {
    KTymczasoweDane dane;
    std::vector<QString> komunikaty;
    ZastepczeDialogi dialogi{[&](int, const QString& tekst, QWidget*) {
        komunikaty.push_back(tekst);
        return 0;
    }};
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    FOknoStartowe->hide();

    // from the bot's delay timer, as the event loop runs it
    RozpocznijGrePojedyncza(okno, 20261215);
    BezOdrzuconego(okno.rozgrywka);
    FOknoRozgrywka->liczOpoznienieBota = 0;
    FOknoRozgrywka->tmOpoznijBota.Wlacz();
    for (int i = 0; i < 500 && komunikaty.empty(); ++i) QTest::qWait(10);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], QString::fromUtf8(tekstGraPrzerwana));
    EXPECT_FALSE(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony());
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    EXPECT_TRUE(okno.panRozgrywkaGL->isHidden());
    EXPECT_TRUE(FOknoStartowe->isVisible());
    EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");

    // the same through the guard every slot of the table input uses
    komunikaty.clear();
    RozpocznijGrePojedyncza(okno, 20261215);
    BezOdrzuconego(okno.rozgrywka);
    FOknoRozgrywka->czyOpoznicBota = false;  // the step itself, not a bot's wait before it
    okno.KrokGry([] { FOknoRozgrywka->Graj(); });
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(FOknoStartowe->isVisible());

    // a new game after it plays as ever
    komunikaty.clear();
    RozpocznijGrePojedyncza(okno, 20261216);
    EXPECT_TRUE(okno.rozgrywka.stan == StanRozgrywki::odrzucanie || okno.rozgrywka.stan == StanRozgrywki::licytacja)
        << okno.rozgrywka.stan;
    EXPECT_TRUE(komunikaty.empty());
}
