// A game saved in the middle of a hand, loaded through the saved-games list over another
// game, and played on at the real table on Xvfb: the loaded hand is drawn and a click on
// one of its tiles discards it.
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "app/Globalne.h"
#include "app/GraPokazowa.h"
#include "app/ModalOknoProgress.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/OknoWczytajGre.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"
#include "engine/save/ZapisGry.h"

namespace {

constexpr int LOKALNY = 2;

std::vector<int> Reka(const KGracz& g) {
    std::vector<int> reka(g.reka.begin(), g.reka.end());
    std::sort(reka.begin(), reka.end());
    return reka;
}

}  // namespace

TEST(WczytanaGra, IsDrawnAndPlayedOnWithAClickAtTheTable) {
    KTymczasoweDane dane;
    ZastepczeDialogi dialogi{[](int, const QString&, QWidget*) { return 0; }};
    KSesjaGry sesja;
    auto okno = std::make_unique<TFOknoGlowne>(sesja, dane.Folder() / "program");
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    FOknoStartowe->hide();
    const KRozgrywka& r = okno->rozgrywka;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;

    // Play on until the local player is to discard, then save there.
    RozpocznijGrePojedyncza(*okno, 20261214);
    for (int krok = 0; krok < 2000 && !(r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie); ++krok) {
        ASSERT_NE(r.stan, StanRozgrywki::koniec);
        if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja)
            sterownik.LicytujDalej();
        else if (sterownik.tmOpoznijBota.CzyWlaczony())
            sterownik.tmOpoznijBotaTimer();
        else
            QTest::qWait(5);
    }
    ASSERT_EQ(r.stan, StanRozgrywki::odrzucanie);
    {
        KZapisGry zapis(okno->rozgrywka, okno->ustawienia, sterownik, sciezki.folderZapisanychGier);
        TFModalOknoProgress postep;
        ASSERT_TRUE(zapis.ZapiszRozgrywke("w toku.ini", postep)) << zapis.Blad();
    }
    const std::vector<int> zapisanaReka = Reka(r.gracze[LOKALNY]);

    // Another game is on the table when the list loads the saved one.
    RozpocznijGrePojedyncza(*okno, 7);
    ASSERT_NE(Reka(r.gracze[LOKALNY]), zapisanaReka);
    okno->panRozgrywkaGL->hide();
    FOknoWczytajGre->show();
    ASSERT_EQ(FOknoWczytajGre->sgGry->item(0, 0)->text(), "w toku");
    QTest::keyClick(FOknoWczytajGre->sgGry, Qt::Key_Return);

    ASSERT_TRUE(FOknoWczytajGre->isHidden());
    ASSERT_TRUE(okno->panRozgrywkaGL->isVisible());
    EXPECT_EQ(Reka(r.gracze[LOKALNY]), zapisanaReka);
    ASSERT_EQ(r.aktywnyGracz, LOKALNY);
    ASSERT_EQ(r.stan, StanRozgrywki::odrzucanie);
    ASSERT_TRUE(okno->WejscieStolu().glCzyAktywneKamienie);

    int nr = -1;
    for (int k : r.gracze[LOKALNY].reka)
        if (k >= 0 && r.kamienie[k].stan == Stan::zakr) {
            nr = k;
            break;
        }
    ASSERT_GE(nr, 0);
    const KGLKamien& k = okno->grafika.glKamienie[nr];
    const Punkt3 p = NaEkran(okno->grafika.MacierzSceny(), {k.sX + k.wX / 2, k.sY + k.wY, k.sZ + k.wZ / 2}, 1024, 768);
    const QPoint punkt(static_cast<int>(p.x), static_cast<int>(p.y));
    QTest::mouseMove(okno->panRozgrywkaGL, punkt);
    QTest::mouseClick(okno->panRozgrywkaGL, Qt::LeftButton, {}, punkt);
    EXPECT_NE(r.kamienie[nr].stan, Stan::zakr) << "the click did not discard tile " << nr;
}
