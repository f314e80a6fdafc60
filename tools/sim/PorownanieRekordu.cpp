#include "PorownanieRekordu.h"

KDlugosciUkladow DlugosciUkladow(const KRozgrywka& gra)
{
    KDlugosciUkladow d;
    for (int m = 0; m < SLOTY_UKLADOW; ++m)
        for (int s = 0; s < LICZBA_GRACZY; ++s)
            d[m][s] = gra.gracze[s].ukladyOdkryte[m].kamienie.size();
    return d;
}

void KopiujRekord(const KRozgrywka& gra, KKopiaRekordu& kopia)
{
    kopia.kamienie = gra.kamienie;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        kopia.sloty[s].reka = gra.gracze[s].reka;
        kopia.sloty[s].premiowe = gra.gracze[s].premiowe;
    }
    kopia.martwe = gra.martwe;
    kopia.dlugosci = DlugosciUkladow(gra);
}

namespace {

// Whether anything differs at all, the common answer being no: every word is read and the
// differences gathered, with no branch for each.
bool CzyRowne(const KRozgrywka& gra, const KKopiaRekordu& kopia)
{
    std::uint32_t rozne = 0;
    for (int t = 0; t < LICZBA_KAMIENI; ++t)
        rozne |= SlowoKamienia(gra.kamienie[t]) ^ SlowoKamienia(kopia.kamienie[t]);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const KSlotyGracza& k = kopia.sloty[s];
        for (int i = 0; i < SLOTY_REKI; ++i)
            rozne |= static_cast<std::uint32_t>(g.reka[i] ^ k.reka[i]);
        for (int i = 0; i < SLOTY_PREMIOWE; ++i)
            rozne |= static_cast<std::uint32_t>(g.premiowe[i] ^ k.premiowe[i]);
    }
    for (int i = 0; i < LICZBA_KAMIENI; ++i)
        rozne |= static_cast<std::uint32_t>(gra.martwe[i] ^ kopia.martwe[i]);
    return rozne == 0 && DlugosciUkladow(gra) == kopia.dlugosci;
}

} // namespace

bool PorownajRekord(const KRozgrywka& gra, const KKopiaRekordu& kopia, KRoznice& roznice)
{
    if (CzyRowne(gra, kopia))
        return false;
    KRoznice& r = roznice;
    for (int t = 0; t < LICZBA_KAMIENI; ++t)
        r.kamienie[t] = SlowoKamienia(gra.kamienie[t]) != SlowoKamienia(kopia.kamienie[t]);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const KSlotyGracza& k = kopia.sloty[s];
        for (int i = 0; i < SLOTY_REKI; ++i)
            r.reka[s][i] = g.reka[i] != k.reka[i];
        for (int i = 0; i < SLOTY_PREMIOWE; ++i)
            r.premiowe[s][i] = g.premiowe[i] != k.premiowe[i];
    }
    r.martwe = gra.martwe != kopia.martwe;
    r.dlugosci = DlugosciUkladow(gra) != kopia.dlugosci;
    return true;
}
