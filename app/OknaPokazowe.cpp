/*
 * Builds fixed contents for the two dialogs. WygranaPokazowa makes one hand for South, lets the
 * engine find its scoring elements and payments, and returns the result. The two show functions
 * open the dialogs without a modal loop over the main window, and each window deletes itself on
 * close.
 */
#include "app/OknaPokazowe.h"

#include <string>

#include "app/Globalne.h"
#include "app/ModalOknoWybierzUklad.h"
#include "app/ModalOknoWynikPartii.h"
#include "app/OknoGlowne.h"
#include "engine/scoring/Platnosci.h"
#include "engine/scoring/WykrywaniePremii.h"

namespace {

constexpr int kWschod = 0, kPoludnie = 1;

// Without a main window, style index 0 is used.
int StylKamieni() { return FOknoGlowne ? IndexStyluKamieni(FOknoGlowne->wyglad.setStylKamieni) : 0; }

}  // namespace

KWynikPartii WygranaPokazowa() {
    KWynikPartii w;
    w.gracze = {"Ala", "Bartłomiejek", "Celina", "Darek"};
    w.gracz = w.gracze[kPoludnie];
    w.mahjong = "K1K2K3 K4K5K6 K7K8K9 ScScSc WnWn";
    KOcenianaReka reka;
    reka.zestaw = w.mahjong;
    reka.zakryteOdkryte = "zakr zakr odkr odkr zakr";
    reka.typMahjonga = TypMahjonga::chinski;
    reka.wiatrGracza = 'S';
    const KWynikPremii premie = ZnajdzPremie(reka, KSytuacjaWygranej{});
    for (const int numer : premie.premie) w.premie.push_back(std::to_string(numer));
    // The engine's element numbers go into the result as decimal strings, and the same list goes
    // to the payment calculation with South and East as the seat arguments.
    const KWygranaReka wygrana{w.premie, 0, 0, kPoludnie, kWschod};
    const KPlatnosci platnosci = PoliczPlatnosci(TypMahjonga::chinski, wygrana, {});
    w.punkty = platnosci.punkty;
    w.wyniki = platnosci.wyniki;
    return w;
}

void PokazWynikPokazowy() {
    // Built once and static: pokaz holds only its address, and the window keeps using it after
    // this function returns.
    static const KWynikPartii wygrana = WygranaPokazowa();
    KPokazWyniku pokaz;
    pokaz.wynik = &wygrana;
    pokaz.nrPartii = 1;
    pokaz.ostatniaPartia = 2;
    pokaz.liczbaPartii = 4;
    auto* okno = new TFModalOknoWynikPartii(FOknoGlowne);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->Inicjuj(pokaz, TypMahjonga::chinski, StylKamieni());
    okno->show();
}

void PokazWyborPokazowy() {
    auto* okno = new TFModalOknoWybierzUklad(FOknoGlowne);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->Inicjuj({"K3K4K5", "K4K5K6", "K5K6K7"}, StylKamieni());
    okno->show();
}
