#include "tools/sim/Niezmienniki.h"

#include "engine/Rozgrywka.h"
#include "engine/save/SpojnoscRozgrywki.h"

namespace {

// The kongs of each seat, from the lengths of its meld slots' texts.
std::array<int, LICZBA_GRACZY> Kongi(const KDlugosciUkladow& dlugosci) {
    std::array<int, LICZBA_GRACZY> kongi{};
    for (const auto& slot : dlugosci)
        for (int s = 0; s < LICZBA_GRACZY; ++s)
            if (slot[s] == 8) ++kongi[s];
    return kongi;
}

}  // namespace

std::string SprawdzNiezmienniki(const KRozgrywka& gra) {
    std::string blad = SprawdzPrzebiegRozgrywki(gra);
    if (blad.empty()) blad = SprawdzKamienieRozgrywki(gra);
    if (blad.empty()) blad = SprawdzRekiRozgrywki(gra);
    return blad;
}

std::string SprawdzLiczbeMuru(const KRozdanie& rozdanie, const KRozgrywka& gra) {
    const int wMurze = gra.LiczKamienieMuru();
    if (rozdanie.IleWMurze() == wMurze) return {};
    return "the wall is counted as " + std::to_string(rozdanie.IleWMurze()) + " tiles but holds " +
           std::to_string(wMurze);
}

const std::string& KStraznikNiezmiennikow::Sprawdz(const KRozgrywka& gra) {
    if (!znany_ || !SprawdzPrzebiegRozgrywki(gra).empty()) return Pelne(gra);
    const bool zmieniony = PorownajRekord(gra, kopia_, roznice_);
    if (!zmieniony && gra.odrzucony != odrzucony_) roznice_ = KRoznice{};
    if ((zmieniony || gra.odrzucony != odrzucony_) && !Zmiany(gra)) return Pelne(gra);
    if (!CzyLiczbyDobre(gra)) return Pelne(gra);
    return blad_;
}

const std::string& KStraznikNiezmiennikow::Pelne(const KRozgrywka& gra) {
    ++pelne_;
    znany_ = false;
    blad_ = SprawdzNiezmienniki(gra);
    if (!blad_.empty()) return blad_;
    KopiujRekord(gra, kopia_);
    // a record that passed holds every tile in at most one place
    miejsce_.fill(BRAK_MIEJSCA);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        ileWRece_[s] = 0;
        for (int t : g.reka) {
            if (t >= 0) {
                if (!Zajmij(t, s)) return blad_;
                ++ileWRece_[s];
            }
        }
        for (int t : g.premiowe)
            if (t >= 0 && !Zajmij(t, MIEJSCE_PREMIOWE + s)) return blad_;
    }
    for (int t : gra.martwe)
        if (t >= 0 && !Zajmij(t, MIEJSCE_MARTWE)) return blad_;
    kongi_ = Kongi(kopia_.dlugosci);
    odrzucony_ = gra.odrzucony;
    znany_ = true;
    return blad_;
}

// Every hand holds the number of tiles the turn state asks, a kong counted as three.
bool KStraznikNiezmiennikow::CzyLiczbyDobre(const KRozgrywka& gra) const {
    const KFazaRak faza = FazaRak(gra.stan);
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        if (!CzyLiczbaDobra(ileWRece_[s] - kongi_[s], DozwoloneLiczby(s == gra.aktywnyGracz, faza))) return false;
    return true;
}

// What the full check asks of the tile and of the place that holds it; a hand's tile must
// also be the seat's.
bool KStraznikNiezmiennikow::CzyKamienDobry(const KRozgrywka& gra, int t) const {
    const KKamien& k = gra.kamienie[t];
    const int miejsce = miejsce_[t];
    KMiejsceKamienia rodzaj = KMiejsceKamienia::zadne;
    if (miejsce == MIEJSCE_MARTWE)
        rodzaj = KMiejsceKamienia::martwe;
    else if (miejsce >= MIEJSCE_PREMIOWE)
        rodzaj = KMiejsceKamienia::premiowe;
    else if (miejsce >= 0)
        rodzaj = KMiejsceKamienia::reka;
    if (!CzyStanDozwolony(k.stan, rodzaj, CzyKodPremiowy(k.nazwa.kod()), t == gra.odrzucony)) return false;
    return rodzaj != KMiejsceKamienia::reka || k.gracz == miejsce;
}

// The tile, a number 0..143, leaves its place and is looked at again.
void KStraznikNiezmiennikow::Zwolnij(int t) {
    miejsce_[t] = BRAK_MIEJSCA;
    roznice_.kamienie[t] = true;
}

// The tile takes the place and is looked at again. False for a number the full check
// refuses, or a tile that already has a place.
bool KStraznikNiezmiennikow::Zajmij(int t, int miejsce) {
    if (t >= LICZBA_KAMIENI || miejsce_[t] != BRAK_MIEJSCA) return false;
    miejsce_[t] = miejsce;
    roznice_.kamienie[t] = true;
    return true;
}

// Brings the copy up to the record, with what roznice_ found, and looks at the tiles that
// left or took a place, that stopped or started being the discard, or whose record changed.
// Every place that was left is freed before any is taken, so that a tile may move from one
// place to another within a step. False when a number, a tile twice in the lists, a gap in
// the dead list, or a tile looked at is something the full check refuses.
bool KStraznikNiezmiennikow::Zmiany(const KRozgrywka& gra) {
    // the seats whose slots changed; most steps change one seat's or none
    std::array<bool, LICZBA_GRACZY> sloty{};
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        sloty[s] = gra.gracze[s].reka != kopia_.sloty[s].reka || gra.gracze[s].premiowe != kopia_.sloty[s].premiowe;

    // the copy holds only tile numbers, empty slots (below 0) and, in the dead list, numbers below 0
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        if (!sloty[s]) continue;
        const KSlotyGracza& stare = kopia_.sloty[s];
        for (int i = 0; i < SLOTY_REKI; ++i)
            if (roznice_.reka[s][i] && stare.reka[i] >= 0) {
                Zwolnij(stare.reka[i]);
                --ileWRece_[s];
            }
        for (int i = 0; i < SLOTY_PREMIOWE; ++i)
            if (roznice_.premiowe[s][i] && stare.premiowe[i] >= 0) Zwolnij(stare.premiowe[i]);
    }
    // the dead list's tiles all stand before its first empty entry
    int przedPustym = LICZBA_KAMIENI;
    int wszystkie = 0;
    if (roznice_.martwe)
        for (int i = 0; i < LICZBA_KAMIENI; ++i) {
            const int t = gra.martwe[i];
            if (t >= 0)
                ++wszystkie;
            else if (przedPustym == LICZBA_KAMIENI)
                przedPustym = i;
            if (t != kopia_.martwe[i] && kopia_.martwe[i] >= 0) Zwolnij(kopia_.martwe[i]);
        }

    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        if (!sloty[s]) continue;
        const KGracz& g = gra.gracze[s];
        for (int i = 0; i < SLOTY_REKI; ++i) {
            if (!roznice_.reka[s][i]) continue;
            const int t = g.reka[i];
            if (t >= 0) {
                if (!Zajmij(t, s)) return false;
                ++ileWRece_[s];
            } else if (t != -1) {
                return false;  // a hand slot is empty only at -1
            }
        }
        // a bonus slot is empty at any number below 0
        for (int i = 0; i < SLOTY_PREMIOWE; ++i)
            if (roznice_.premiowe[s][i] && g.premiowe[i] >= 0 && !Zajmij(g.premiowe[i], MIEJSCE_PREMIOWE + s))
                return false;
        kopia_.sloty[s].reka = g.reka;
        kopia_.sloty[s].premiowe = g.premiowe;
    }
    if (roznice_.martwe) {
        if (wszystkie != przedPustym) return false;
        for (int i = 0; i < przedPustym; ++i)
            if (gra.martwe[i] != kopia_.martwe[i] && !Zajmij(gra.martwe[i], MIEJSCE_MARTWE)) return false;
        kopia_.martwe = gra.martwe;
    }

    if (gra.odrzucony != odrzucony_) {
        for (int t : {gra.odrzucony, odrzucony_})
            if (t >= 0 && t < LICZBA_KAMIENI) roznice_.kamienie[t] = true;
        odrzucony_ = gra.odrzucony;
    }
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        if (!roznice_.kamienie[t]) continue;
        kopia_.kamienie[t] = gra.kamienie[t];
        if (!CzyKamienDobry(gra, t)) return false;
    }
    if (roznice_.dlugosci) {
        kopia_.dlugosci = DlugosciUkladow(gra);
        kongi_ = Kongi(kopia_.dlugosci);
    }
    return true;
}

std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed, bool czyGulasz,
                               TypMahjonga typMahjonga) {
    constexpr int PRZEKATNA = -999;
    constexpr int RIICHI = 1000;
    const tabWynikPartii& m = gra.wynikiPartii[gra.nrPartii].wyniki;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const int r = IndexStrony(g.strona);
        if (r == NIEZNANA_NAZWA) return "seat " + std::to_string(s) + " has wind \"" + g.strona + "\"";
        if (m[r * 5 + r] != PRZEKATNA)
            return "diagonal of row " + std::to_string(r) + " holds " + std::to_string(m[r * 5 + r]);
        int suma = 0;
        for (int c = 0; c < 4; ++c) {
            if (c == r) continue;
            if (m[r * 5 + c] != -m[c * 5 + r])
                return "payment " + std::to_string(r) + "<-" + std::to_string(c) + " is not the other's debt";
            suma += m[r * 5 + c];
        }
        const int potracenie = g.riichi && (czyGulasz || typMahjonga == TypMahjonga::riichi) ? RIICHI : 0;
        if (m[r * 5 + 4] != suma - potracenie)
            return "row " + std::to_string(r) + " totals " + std::to_string(m[r * 5 + 4]) + ", not " +
                   std::to_string(suma - potracenie);
        if (g.punkty - punktyPrzed[s] != suma)
            return "seat " + std::to_string(s) + " scored " + std::to_string(g.punkty - punktyPrzed[s]) +
                   " but was paid " + std::to_string(suma);
    }
    return {};
}
