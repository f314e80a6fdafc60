#include "OknoStartowe.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

#include "Globalne.h"
#include "OdpowiedziDialogow.h"
#include "OknoGlowne.h"
#include "play/OknoRozgrywka.h"
#include "OknoUstawieniaGry.h"
#include "PictureButton.h"
#include "Sciezki.h"
#include "ProfilTestowy.h"
#include "Srodowisko.h"

namespace {

// The main window itself is not shown here (its OpenGL panel needs a display), so the
// menu's show event does not come: refresh it as the show event would.
void Pokaz()
{
    FOknoStartowe->show();
    FOknoStartowe->FormShow();
}

} // namespace

TEST(TFOknoStartowe, WithoutAProfileOnlyChoosingAPlayerAndTheAlwaysUsableButtonsWork)
{
    KTymczasoweDane dane;
    TFOknoGlowne okno(dane.Folder() / "program");
    WybierzProfil("");
    Pokaz();
    EXPECT_EQ(okno.ustawienia.menuEtap, "startowe");
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden());
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmPojedyncza)->isEnabled());
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDisable");
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWybierzGracza)->NazwaObrazu(), "pWybierzGraczaDown");
    EXPECT_EQ(FOknoStartowe->zoom, 0);

    FOknoStartowe->Uruchom(pmPojedyncza); // disabled: nothing happens
    EXPECT_FALSE(FOknoStartowe->isHidden());
    EXPECT_TRUE(FOknoUstawieniaGry->isHidden());

    Klawisz(FOknoStartowe, Qt::Key_Down);
    EXPECT_EQ(FOknoStartowe->zoom, pmInfo);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmInfo)->NazwaObrazu(), "pInfoDown");
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWybierzGracza)->NazwaObrazu(), "pWybierzGraczaUp");
    Klawisz(FOknoStartowe, Qt::Key_Up);
    Klawisz(FOknoStartowe, Qt::Key_Up);
    EXPECT_EQ(FOknoStartowe->zoom, pmWyjscie);
}

TEST(TFOknoStartowe, EnterOnSingleGameOpensTheSetupAsHost)
{
    KTymczasoweDane dane;
    TFOknoGlowne okno(dane.Folder() / "program");
    WybierzProfil("Ala");
    okno.ustawienia.menuTrybRozgrywki = "sieciowa";
    FOknoUstawieniaGry->trybGracza = "klient";
    FOknoUstawieniaGry->czyTrybHosta = false;
    Pokaz();
    EXPECT_TRUE(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden());
    EXPECT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDown");
    EXPECT_FALSE(FOknoStartowe->Przycisk(pmWczytajGre)->isEnabled()); // no saved games

    Klawisz(FOknoStartowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_FALSE(FOknoUstawieniaGry->isHidden());
    EXPECT_EQ(okno.ustawienia.menuTrybRozgrywki, "pojedyncza");
    EXPECT_EQ(okno.menuTypOknaUstawien, "startowe");
    EXPECT_EQ(FOknoUstawieniaGry->trybGracza, "host");
    EXPECT_TRUE(FOknoUstawieniaGry->czyTrybHosta);
}

TEST(TFOknoStartowe, ANewGameFromTheInGameMenuEndsTheOldGamesResumability)
{
    struct P {
        bool zapisana;
        int odpowiedz;          // 0 OK, 1 Cancel
        std::size_t pytania;
        bool otwarteUstawienia;
        const char* menuPotem;
    };
    const std::vector<P> przypadki = {
        {false, 1, 1, false, "rozgrywkowe"},
        {false, 0, 1, true, "startowe"},
        {true, 1, 0, true, "startowe"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.zapisana << p.odpowiedz);
        KTymczasoweDane dane;
        TFOknoGlowne okno(dane.Folder() / "program");
        WybierzProfil("Ala");
        okno.menuTypOknaStartowego = "rozgrywkowe";
        okno.rozgrywka.czyGraZapisana = p.zapisana;
        ASSERT_NE(FOknoRozgrywka, nullptr);
        FOknoRozgrywka->tmRozgrywka.Wlacz();
        FOknoRozgrywka->tmOpoznijBota.Wlacz();
        Pokaz();
        EXPECT_FALSE(FOknoStartowe->Przycisk(pmPowrotDoGry)->isHidden());
        EXPECT_FALSE(FOknoStartowe->Przycisk(pmZapiszGre)->isHidden());
        EXPECT_TRUE(FOknoStartowe->Przycisk(pmGracze)->isHidden());
        EXPECT_EQ(FOknoStartowe->zoom, pmPowrotDoGry);

        std::vector<QString> pytania;
        {
            ZastepczeDialogi zastepcze([&](int, const QString& tekst, QWidget*) {
                pytania.push_back(tekst);
                return p.odpowiedz;
            });
            FOknoStartowe->Uruchom(pmPojedyncza);
        }
        ASSERT_EQ(pytania.size(), p.pytania);
        if (!pytania.empty()) {
            EXPECT_EQ(pytania[0], QString::fromUtf8(
                                      "Bieżąca gra nie została zapisana. Czy mimo tego chcesz rozpocząć nową?"));
        }
        EXPECT_EQ(!FOknoUstawieniaGry->isHidden(), p.otwarteUstawienia);
        EXPECT_EQ(okno.menuTypOknaStartowego, p.menuPotem);
        // An abandoned game must not go on playing behind the setup screen.
        EXPECT_EQ(FOknoRozgrywka->tmRozgrywka.CzyWlaczony(), !p.otwarteUstawienia);
        EXPECT_EQ(FOknoRozgrywka->tmOpoznijBota.CzyWlaczony(), !p.otwarteUstawienia);
    }
}

TEST(TFOknoStartowe, BackToTheGameShowsTheTable)
{
    KTymczasoweDane dane;
    TFOknoGlowne okno(dane.Folder() / "program");
    WybierzProfil("Ala");
    okno.menuTypOknaStartowego = "rozgrywkowe";
    Pokaz();
    Klawisz(FOknoStartowe, Qt::Key_Return);
    EXPECT_TRUE(FOknoStartowe->isHidden());
    EXPECT_EQ(okno.ustawienia.menuEtap, "rozgrywka");
    EXPECT_FALSE(okno.panRozgrywkaGL->isHidden());
    ASSERT_NE(FOknoRozgrywka, nullptr);
    EXPECT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
}

TEST(TFOknoStartowe, HoverNeverMovesTheFocusAndLeavesTheFocusedEntryDown)
{
    KTymczasoweDane dane;
    TFOknoGlowne okno(dane.Folder() / "program");
    WybierzProfil("Ala");
    Pokaz();
    ASSERT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    const auto wejdz = [](int nr) { emit FOknoStartowe->Przycisk(nr)->entered(); };
    const auto wyjdz = [](int nr) { emit FOknoStartowe->Przycisk(nr)->left(); };
    wyjdz(pmPojedyncza);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPojedyncza)->NazwaObrazu(), "pPojedynczaDown");
    wejdz(pmSieciowa);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmSieciowa)->NazwaObrazu(), "pSieciowaDown");
    EXPECT_EQ(FOknoStartowe->zoom, pmPojedyncza);
    wyjdz(pmSieciowa);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmSieciowa)->NazwaObrazu(), "pSieciowaUp");
    wejdz(pmWczytajGre); // disabled: no saved games
    EXPECT_EQ(FOknoStartowe->Przycisk(pmWczytajGre)->NazwaObrazu(), "pWczytajGreDisable");
    wejdz(pmPomoc);
    EXPECT_EQ(FOknoStartowe->Przycisk(pmPomoc)->NazwaObrazu(), "pPomocMenuDown");
}
