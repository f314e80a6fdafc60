// Resident memory over many hands played through the real main window on an X server: whole
// games of four hands, the person's seat passing and discarding its drawn tile, the bots
// moved without their delay, each end-of-hand window closed as it opens, the setup's START
// between hands and the start menu after each game. It prints the resident memory (VmRSS, kB)
// at the start menu, before and after every hand, and back at the menu after every game,
// so that what grows per hand or per game shows. At the person's first discard of each hand
// it also opens the in-game menu and goes back, and opens the hand results, as a player does;
// the games go through the four rule sets, in the 3D and the 2D view by turns.
//   pamiec_partii [GAMES]   (default 4; under Xvfb: xvfb-run -a pamiec_partii 4)
#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "render/GLInit.h"
#include "app/SesjaGry.h"
#include "app/GraPokazowa.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "tools/sterowniki/PomiarWydajnosci.h"

namespace {

constexpr int LOKALNY = 2;
constexpr int kPartieWGrze = 4;

void Wypisz(const char* gdzie, int gra, int partia) {
    QCoreApplication::processEvents();
    std::printf("%-14s game %2d hand %d  rss_kb %lld\n", gdzie, gra, partia, PamiecProcesuKb("VmRSS"));
    std::fflush(stdout);
}

// Plays the hand on until it has ended (its end shown and answered); false when it stands.
bool GrajDoKoncaPartii(TFOknoGlowne& okno) {
    TFOknoRozgrywka& sterownik = *okno.sesja.sterownik;
    const KRozgrywka& r = okno.rozgrywka;
    bool czyMenu = false;
    for (int krok = 0; krok < 20000; ++krok) {
        if (r.stan == StanRozgrywki::koniec) return true;
        if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja) {
            sterownik.LicytujDalej();
        } else if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie && !czyMenu) {
            czyMenu = true;
            okno.WejscieStolu().FormKeyDown(KlawiszStolu::esc);
            okno.sesja.oknoStartowe->Uruchom(pmPowrotDoGry);
            okno.WejscieStolu().FormKeyDown(KlawiszStolu::w);
        } else if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie) {
            const KGracz& g = r.gracze[LOKALNY];
            const int slot = r.otrzymany >= 0 ? g.NumerKamieniaNaRece(r.otrzymany) : -1;
            int wybrany = slot;
            for (int s = 0; wybrany < 0 && s < SLOTY_REKI; ++s)
                if (g.reka[s] >= 0 && r.kamienie[g.reka[s]].stan == Stan::zakr) wybrany = s;
            sterownik.OdrzucWybranyKamien(LOKALNY, wybrany);
        } else if (sterownik.tmOpoznijBota.CzyWlaczony()) {
            sterownik.tmOpoznijBotaTimer();
        } else {
            sterownik.Graj();
        }
        QCoreApplication::processEvents();
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QSurfaceFormat::setDefaultFormat(UstawTrybPikseli());
    QApplication aplikacja(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", (dane.path() + "/xdg").toUtf8());
    qputenv("HOME", dane.path().toUtf8());
    const int gry = argc > 1 ? std::atoi(argv[1]) : 4;

    TFPictures magazyn;
    FPictures = &magazyn;
    KSesjaGry sesja;
    auto* okno = new TFOknoGlowne(sesja, std::filesystem::path(dane.path().toStdString()) / "program");
    okno->show();
    sesja.oknoStartowe->show();
    okno->PrzygotujStol();
    ZastepczeDialogi dialogi{[](int, const QString&, QWidget*) { return 0; }};
    // The end of a hand opens its result window: closed as soon as it shows.
    QTimer zamykacz;
    zamykacz.setInterval(10);
    QObject::connect(&zamykacz, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    zamykacz.start();
    Wypisz("start_menu", 0, 0);

    int wynik = 0;
    for (int gra = 1; gra <= gry && wynik == 0; ++gra) {
        // Every rule set and both views in turn, as a session that tries them all.
        constexpr TypMahjonga zasady[] = {TypMahjonga::chinski, TypMahjonga::hongkong, TypMahjonga::riichi,
                                          TypMahjonga::japonski};
        okno->wyglad.setWidok = gra % 2 == 0 ? "2D" : "3D";
        RozpocznijGrePojedyncza(*okno, 20261215u + static_cast<unsigned>(gra), zasady[(gra - 1) % 4], kPartieWGrze);
        for (int partia = 1; partia <= kPartieWGrze; ++partia) {
            Wypisz("hand_start", gra, partia);
            if (!GrajDoKoncaPartii(*okno)) {
                std::fprintf(stderr, "pamiec_partii: game %d hand %d stood still\n", gra, partia);
                wynik = 1;
                break;
            }
            Wypisz("hand_end", gra, partia);
            if (partia < kPartieWGrze) sesja.oknoUstawieniaGry->bStartClick();
        }
        Wypisz("menu_after", gra, kPartieWGrze);
    }
    zamykacz.stop();
    delete okno;
    FPictures = nullptr;
    return wynik;
}
