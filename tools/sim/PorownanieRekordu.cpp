/*
 * Compares the game record with the guard's copy in one pass and, where they differ, marks which
 * tiles, hand slots, bonus slots, dead list or meld lengths changed. KopiujRekord takes the copy
 * once a record has passed, and PorownajRekord is then called at each later step against it.
 * CzyRowne settles the common unchanged case with whole-part comparisons before any slot-by-slot
 * walk.
 */
#include "tools/sim/PorownanieRekordu.h"

#include <cstring>

// Only the length of each meld slot's text is kept, indexed slot first and seat second, as the
// copy holds it.
KDlugosciUkladow DlugosciUkladow(const KRozgrywka& gra) {
    KDlugosciUkladow d;
    for (int m = 0; m < SLOTY_UKLADOW; ++m)
        for (int s = 0; s < LICZBA_GRACZY; ++s) d[m][s] = gra.gracze[s].ukladyOdkryte[m].kamienie.size();
    return d;
}

void KopiujRekord(const KRozgrywka& gra, KKopiaRekordu& kopia) {
    kopia.kamienie = gra.kamienie;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        kopia.sloty[s].reka = gra.gracze[s].reka;
        kopia.sloty[s].premiowe = gra.gracze[s].premiowe;
    }
    kopia.martwe = gra.martwe;
    kopia.dlugosci = DlugosciUkladow(gra);
}

namespace {

// Whether nothing differs, the common answer: each part compared whole.
bool CzyRowne(const KRozgrywka& gra, const KKopiaRekordu& kopia) {
    // a tile's record is four one-byte fields, with no padding between them
    static_assert(sizeof(KKamien) == 4);
    if (std::memcmp(gra.kamienie.data(), kopia.kamienie.data(), sizeof kopia.kamienie) != 0) return false;
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        if (gra.gracze[s].reka != kopia.sloty[s].reka || gra.gracze[s].premiowe != kopia.sloty[s].premiowe)
            return false;
    if (gra.martwe != kopia.martwe) return false;
    for (int m = 0; m < SLOTY_UKLADOW; ++m)
        for (int s = 0; s < LICZBA_GRACZY; ++s)
            if (gra.gracze[s].ukladyOdkryte[m].kamienie.size() != kopia.dlugosci[m][s]) return false;
    return true;
}

}  // namespace

bool PorownajRekord(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& roznice) {
    // Checking equality first means an unchanged step neither resets roznice nor walks any part
    // slot by slot.
    if (CzyRowne(gra, kopia)) return false;
    // a step changes a few tiles and slots: the parts that are the same are passed over whole
    KRoznice& r = roznice;
    // The reset is needed because parts skipped below, being equal, must read as unchanged rather
    // than keep the marks of an earlier step.
    r = KRoznice{};
    if (std::memcmp(gra.kamienie.data(), kopia.kamienie.data(), sizeof kopia.kamienie) != 0)
        for (int t = 0; t < LICZBA_KAMIENI; ++t)
            r.kamienie[t] = SlowoKamienia(gra.kamienie[t]) != SlowoKamienia(kopia.kamienie[t]);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const KSlotyGracza& k = kopia.sloty[s];
        if (g.reka != k.reka)
            for (int i = 0; i < SLOTY_REKI; ++i) r.reka[s][i] = g.reka[i] != k.reka[i];
        if (g.premiowe != k.premiowe)
            for (int i = 0; i < SLOTY_PREMIOWE; ++i) r.premiowe[s][i] = g.premiowe[i] != k.premiowe[i];
    }
    r.martwe = gra.martwe != kopia.martwe;
    // One flag covers every meld slot: a kong filling one slot to length 8 sets it without telling
    // which slot or seat.
    r.dlugosci = DlugosciUkladow(gra) != kopia.dlugosci;
    return true;
}
