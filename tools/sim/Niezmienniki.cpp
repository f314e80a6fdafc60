#include "Niezmienniki.h"

#include "Nazwy.h"
#include "Rozgrywka.h"

namespace {

std::string Kamien(int t) { return "tile " + std::to_string(t); }

std::string SprawdzKamienie(const KRozgrywka& gra)
{
    std::array<int, LICZBA_KAMIENI> ile{};
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        for (int t : g.reka) {
            if (t < -1 || t >= LICZBA_KAMIENI)
                return "seat " + std::to_string(s) + " holds tile number " + std::to_string(t);
            if (t < 0)
                continue;
            const KKamien& k = gra.kamienie[t];
            if ((k.stan != Stan::zakr && k.stan != Stan::odkr) || k.gracz != s)
                return Kamien(t) + " in the hand of seat " + std::to_string(s) + " is \"" +
                       std::string(k.stan.tekst()) + "\" of seat " + std::to_string(k.gracz);
            if (k.stan == Stan::zakr && CzyKodPremiowy(k.nazwa.kod()))
                return "bonus " + Kamien(t) + " concealed by seat " + std::to_string(s);
            ++ile[t];
        }
        for (int t : g.premiowe) {
            if (t < 0)
                continue;
            if (t >= LICZBA_KAMIENI || gra.kamienie[t].stan != Stan::prem || !CzyKodPremiowy(gra.kamienie[t].nazwa.kod()))
                return "bonus slot of seat " + std::to_string(s) + " holds " + Kamien(t);
            ++ile[t];
        }
    }
    bool koniec = false;
    for (int t : gra.martwe) {
        if (t < 0) {
            koniec = true;
            continue;
        }
        if (koniec)
            return "a gap in the dead list";
        if (t >= LICZBA_KAMIENI || gra.kamienie[t].stan != Stan::mar)
            return "dead list holds " + Kamien(t);
        ++ile[t];
    }
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        const KKamien& k = gra.kamienie[t];
        switch (k.stan.stan()) {
        case Stan::mur:
            if (ile[t] != 0)
                return Kamien(t) + " is in the wall and in play";
            break;
        case Stan::odrz:
            if (t != gra.odrzucony || ile[t] != 0)
                return Kamien(t) + " is a discard out of place";
            break;
        case Stan::brak:
            return Kamien(t) + " has no state";
        default:
            if (ile[t] != 1)
                return Kamien(t) + " (\"" + std::string(k.stan.tekst()) + "\") is held " +
                       std::to_string(ile[t]) + " times";
        }
    }
    return {};
}

std::string SprawdzRece(const KRozgrywka& gra)
{
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        int kamienie = 0;
        for (int t : g.reka)
            kamienie += t >= 0;
        int kongi = 0;
        for (const KUklad& u : g.ukladyOdkryte)
            kongi += u.kamienie.size() == 8;
        const int bez = kamienie - kongi;
        const bool aktywny = s == gra.aktywnyGracz;
        bool dobrze = false;
        if (gra.stan == "odrzucanie")
            dobrze = bez == (aktywny ? 14 : 13);
        else if (gra.stan == "licytacja" || gra.stan == "dobieranie")
            dobrze = bez == 13;
        else
            dobrze = bez == 13 || (aktywny && bez == 14);
        if (!dobrze)
            return "seat " + std::to_string(s) + " holds " + std::to_string(kamienie) + " tiles with " +
                   std::to_string(kongi) + " kongs in \"" + gra.stan + "\"";
    }
    return {};
}

} // namespace

std::string SprawdzNiezmienniki(const KRozgrywka& gra)
{
    if (gra.aktywnyGracz < 0 || gra.aktywnyGracz >= LICZBA_GRACZY)
        return "active seat " + std::to_string(gra.aktywnyGracz);
    if (gra.licytacja.size() > 3)
        return std::to_string(gra.licytacja.size()) + " bids";
    bool znany = false;
    for (std::string_view s : stanyRozgrywki)
        znany = znany || gra.stan == s;
    if (!znany)
        return "state \"" + gra.stan + "\"";
    std::string blad = SprawdzKamienie(gra);
    if (blad.empty())
        blad = SprawdzRece(gra);
    return blad;
}

std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed,
                               bool czyGulasz, int typMahjonga)
{
    constexpr int PRZEKATNA = -999;
    constexpr int RIICHI = 1000;
    const tabWynikPartii& m = gra.wynikiPartii[gra.nrPartii].wyniki;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const int r = IndexStrony(g.strona);
        if (r == NIEZNANA_NAZWA)
            return "seat " + std::to_string(s) + " has wind \"" + g.strona + "\"";
        if (m[r * 5 + r] != PRZEKATNA)
            return "diagonal of row " + std::to_string(r) + " holds " + std::to_string(m[r * 5 + r]);
        int suma = 0;
        for (int c = 0; c < 4; ++c) {
            if (c == r)
                continue;
            if (m[r * 5 + c] != -m[c * 5 + r])
                return "payment " + std::to_string(r) + "<-" + std::to_string(c) + " is not the other's debt";
            suma += m[r * 5 + c];
        }
        const int potracenie = !g.riichi.empty() && (czyGulasz || typMahjonga == 2) ? RIICHI : 0;
        if (m[r * 5 + 4] != suma - potracenie)
            return "row " + std::to_string(r) + " totals " + std::to_string(m[r * 5 + 4]) + ", not " +
                   std::to_string(suma - potracenie);
        if (g.punkty - punktyPrzed[s] != suma)
            return "seat " + std::to_string(s) + " scored " + std::to_string(g.punkty - punktyPrzed[s]) +
                   " but was paid " + std::to_string(suma);
    }
    return {};
}
