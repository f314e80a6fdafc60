/*
 * Keeps the button states in step with the turn. AktywujPrzyciski decides before each frame which
 * buttons and hand tiles are usable. NajedzPrzyciski marks hover from the pointer's position. Both
 * rely on TrafionyPrzycisk, which finds the button under a point and skips empty and disabled
 * rectangles.
 */
#include "render/PrzyciskiStolu.h"

namespace {

constexpr int przyciskiLicytacji[] = {PRZYCISK_DALEJ, PRZYCISK_CHOW, PRZYCISK_PUNG, PRZYCISK_KONG, PRZYCISK_MAHJONG};
constexpr int przyciskiOdrzucania[] = {PRZYCISK_SELFKONG, PRZYCISK_SELFMAHJONG, PRZYCISK_RIICHI};

void Wlacz(KStanyPrzyciskow& stany, int nr) {
    // Enabling keeps a hover already set, so redrawing frames does not drop the hover highlight
    // from the button under the pointer.
    if (stany[nr] != STAN_NAJECHANY) stany[nr] = STAN_NORMALNY;
}

}  // namespace

void DezaktywujWszystkiePrzyciski(KStanyPrzyciskow& stany, bool& glCzyAktywneKamienie) {
    glCzyAktywneKamienie = false;
    for (int nr = 0; nr < LICZBA_PRZYCISKOW_RUCHU; ++nr) stany[nr] = STAN_WYLACZONY;
}

void AktywujPrzyciski(KStanyPrzyciskow& stany, bool& glCzyAktywneKamienie, const KRozgrywka& rozgrywka,
                      int graczLokalny, bool czyObserwator) {
    if (rozgrywka.aktywnyGracz != graczLokalny || czyObserwator) {
        DezaktywujWszystkiePrzyciski(stany, glCzyAktywneKamienie);
        return;
    }
    if (rozgrywka.stan == StanRozgrywki::licytacja) {
        glCzyAktywneKamienie = false;
        for (int nr : przyciskiLicytacji) Wlacz(stany, nr);
        for (int nr : przyciskiOdrzucania) stany[nr] = STAN_WYLACZONY;
    } else if (rozgrywka.stan == StanRozgrywki::odrzucanie) {
        glCzyAktywneKamienie = true;
        for (int nr : przyciskiLicytacji) stany[nr] = STAN_WYLACZONY;
        for (int nr : przyciskiOdrzucania) Wlacz(stany, nr);
    }
    const int a = rozgrywka.aktywnyGracz;
    // Checked after either branch and in every other state too; the index is bounds-checked before
    // gracze is read.
    if (a >= 0 && a < LICZBA_GRACZY && rozgrywka.gracze[a].riichi) stany[PRZYCISK_RIICHI] = STAN_WYLACZONY;
}

int TrafionyPrzycisk(const KProstokatyPrzyciskow& przyciski, const KStanyPrzyciskow& stany, int x, int y) {
    for (int nr = 0; nr < LICZBA_PRZYCISKOW; ++nr) {
        const KProstokat& p = przyciski[nr];
        // A zero width marks a button absent from the layout, such as the Riichi slot outside
        // riichi rules.
        if (p.w <= 0) continue;
        if (nr < LICZBA_PRZYCISKOW_RUCHU && stany[nr] == STAN_WYLACZONY) continue;
        // Edges are inclusive, so where two rectangles touch, the lower button number wins.
        if (p.x <= x && x <= p.x + p.w && p.y <= y && y <= p.y + p.h) return nr;
    }
    return -1;
}

int NajedzPrzyciski(const KProstokatyPrzyciskow& przyciski, KStanyPrzyciskow& stany, int x, int y) {
    for (int nr = 0; nr < LICZBA_PRZYCISKOW; ++nr)
        if (nr >= LICZBA_PRZYCISKOW_RUCHU || stany[nr] != STAN_WYLACZONY) stany[nr] = STAN_NORMALNY;
    const int nr = TrafionyPrzycisk(przyciski, stany, x, y);
    if (nr >= 0) stany[nr] = STAN_NAJECHANY;
    return nr;
}
