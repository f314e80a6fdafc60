#include "Niezmienniki.h"

#include <cstdint>
#include <cstring>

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

std::string SprawdzPrzebieg(const KRozgrywka& gra)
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
    return {};
}

// How many tiles a hand must hold depends on the turn state: the seat to discard holds one
// more, and after a win the winner may too.
enum class KFazaRak { odrzucanie, bezDodatkowego, koniec };

KFazaRak FazaRak(const KRozgrywka& gra)
{
    if (gra.stan == "odrzucanie")
        return KFazaRak::odrzucanie;
    if (gra.stan == "licytacja" || gra.stan == "dobieranie")
        return KFazaRak::bezDodatkowego;
    return KFazaRak::koniec;
}

int IleKamieni(const KGracz& g)
{
    int kamienie = 0;
    for (int t : g.reka)
        kamienie += t >= 0;
    return kamienie;
}

int IleKongow(const KGracz& g)
{
    int kongi = 0;
    for (const KUklad& u : g.ukladyOdkryte)
        kongi += u.kamienie.size() == 8;
    return kongi;
}

// bez: the tiles held, a kong counted as three
bool CzyLiczbaDobra(int bez, bool aktywny, KFazaRak faza)
{
    switch (faza) {
    case KFazaRak::odrzucanie:
        return bez == (aktywny ? 14 : 13);
    case KFazaRak::bezDodatkowego:
        return bez == 13;
    case KFazaRak::koniec:
        break;
    }
    return bez == 13 || (aktywny && bez == 14);
}

std::string SprawdzRece(const KRozgrywka& gra)
{
    const KFazaRak faza = FazaRak(gra);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const int kamienie = IleKamieni(g);
        const int kongi = IleKongow(g);
        if (!CzyLiczbaDobra(kamienie - kongi, s == gra.aktywnyGracz, faza))
            return "seat " + std::to_string(s) + " holds " + std::to_string(kamienie) + " tiles with " +
                   std::to_string(kongi) + " kongs in \"" + gra.stan + "\"";
    }
    return {};
}

bool Rozne(const void* a, const void* b, std::size_t bajty) { return std::memcmp(a, b, bajty) != 0; }

} // namespace

std::string SprawdzNiezmienniki(const KRozgrywka& gra)
{
    std::string blad = SprawdzPrzebieg(gra);
    if (blad.empty())
        blad = SprawdzKamienie(gra);
    if (blad.empty())
        blad = SprawdzRece(gra);
    return blad;
}

std::string KStraznikNiezmiennikow::Sprawdz(const KRozgrywka& gra)
{
    if (!znany_ || !SprawdzPrzebieg(gra).empty() || !Zmiany(gra))
        return Pelne(gra);
    for (int i = 0; i < ileNaLiscie_; ++i)
        if (!CzyKamienDobry(gra, lista_[i]))
            return Pelne(gra);
    const KFazaRak faza = FazaRak(gra);
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        if (!CzyLiczbaDobra(ileWRece_[s] - IleKongow(gra.gracze[s]), s == gra.aktywnyGracz, faza))
            return Pelne(gra);
    return {};
}

std::string KStraznikNiezmiennikow::Pelne(const KRozgrywka& gra)
{
    znany_ = false;
    std::string blad = SprawdzNiezmienniki(gra);
    if (!blad.empty())
        return blad;
    // a record that passed holds every tile in at most one place
    kamienie_ = gra.kamienie;
    miejsce_.fill(BRAK_MIEJSCA);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        reka_[s] = gra.gracze[s].reka;
        premiowe_[s] = gra.gracze[s].premiowe;
        ileWRece_[s] = IleKamieni(gra.gracze[s]);
        for (int t : reka_[s])
            if (t >= 0)
                miejsce_[t] = static_cast<std::int8_t>(s);
        for (int t : premiowe_[s])
            if (t >= 0)
                miejsce_[t] = static_cast<std::int8_t>(MIEJSCE_PREMIOWE + s);
    }
    martwe_ = gra.martwe;
    ileMartwych_ = 0;
    for (int t : martwe_)
        if (t >= 0) {
            miejsce_[t] = MIEJSCE_MARTWE;
            ++ileMartwych_;
        }
    odrzucony_ = gra.odrzucony;
    znany_ = true;
    return {};
}

void KStraznikNiezmiennikow::Oznacz(int t)
{
    if (!oznaczone_[t]) {
        oznaczone_[t] = true;
        lista_[ileNaLiscie_++] = t;
    }
}

void KStraznikNiezmiennikow::Zwolnij(int t)
{
    if (t >= 0) {
        miejsce_[t] = BRAK_MIEJSCA;
        Oznacz(t);
    }
}

// False for a number the full check refuses, or a tile that already has a place.
bool KStraznikNiezmiennikow::Zajmij(int t, int miejsce)
{
    if (t < 0)
        return true;
    if (t >= LICZBA_KAMIENI || miejsce_[t] != BRAK_MIEJSCA)
        return false;
    miejsce_[t] = static_cast<std::int8_t>(miejsce);
    Oznacz(t);
    return true;
}

// Brings the copy up to the record and lists the tiles to look at again: those whose
// record changed, that left or took a place, or that stopped or started being the discard.
// Places are all freed before any is taken, so that a tile may move within a step. False
// when a number or a second place for a tile is something the full check refuses; the gap
// in the dead list is looked for here, as only a changed list can open one.
bool KStraznikNiezmiennikow::Zmiany(const KRozgrywka& gra)
{
    for (int t = 0; t < ileNaLiscie_; ++t)
        oznaczone_[lista_[t]] = false;
    ileNaLiscie_ = 0;
    // Bids change no tile, so many steps leave the tiles as they were.
    constexpr int BLOK = 16;
    const bool kamienie = Rozne(gra.kamienie.data(), kamienie_.data(), sizeof kamienie_);
    for (int od = 0; kamienie && od < LICZBA_KAMIENI; od += BLOK) {
        if (!Rozne(&gra.kamienie[od], &kamienie_[od], BLOK * sizeof(KKamien)))
            continue;
        for (int t = od; t < od + BLOK; ++t) {
            const KKamien& a = gra.kamienie[t];
            KKamien& b = kamienie_[t];
            if (a.stan != b.stan || a.nazwa != b.nazwa || a.gracz != b.gracz || a.nrUkladu != b.nrUkladu)
                Oznacz(t);
            b = a;
        }
    }

    std::array<bool, LICZBA_GRACZY> reka{}, premiowe{};
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        reka[s] = Rozne(g.reka.data(), reka_[s].data(), sizeof reka_[s]);
        for (int i = 0; reka[s] && i < SLOTY_REKI; ++i)
            if (g.reka[i] != reka_[s][i])
                Zwolnij(reka_[s][i]);
        premiowe[s] = Rozne(g.premiowe.data(), premiowe_[s].data(), sizeof premiowe_[s]);
        for (int i = 0; premiowe[s] && i < SLOTY_PREMIOWE; ++i)
            if (g.premiowe[i] != premiowe_[s][i])
                Zwolnij(premiowe_[s][i]);
    }
    // The copy holds no gap: its tiles fill the first ileMartwych_ entries, -1 the rest.
    const bool martwe = Rozne(gra.martwe.data(), martwe_.data(), sizeof martwe_);
    for (int i = 0; martwe && i < ileMartwych_; ++i)
        if (gra.martwe[i] != martwe_[i])
            Zwolnij(martwe_[i]);

    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        for (int i = 0; reka[s] && i < SLOTY_REKI; ++i)
            if (g.reka[i] != reka_[s][i] && (g.reka[i] < -1 || !Zajmij(g.reka[i], s)))
                return false;
        for (int i = 0; premiowe[s] && i < SLOTY_PREMIOWE; ++i)
            if (g.premiowe[i] != premiowe_[s][i] && !Zajmij(g.premiowe[i], MIEJSCE_PREMIOWE + s))
                return false;
        if (reka[s]) {
            reka_[s] = g.reka;
            ileWRece_[s] = IleKamieni(g);
        }
        premiowe_[s] = g.premiowe;
    }
    if (martwe) {
        // a gap: more tiles in the list than before its first empty entry
        int ile = 0;
        while (ile < LICZBA_KAMIENI && gra.martwe[ile] >= 0)
            ++ile;
        int wszystkie = 0;
        for (int t : gra.martwe)
            wszystkie += t >= 0;
        if (wszystkie != ile)
            return false;
        for (int i = 0; i < ile; ++i)
            if (gra.martwe[i] != martwe_[i] && !Zajmij(gra.martwe[i], MIEJSCE_MARTWE))
                return false;
        martwe_ = gra.martwe;
        ileMartwych_ = ile;
    }

    if (gra.odrzucony != odrzucony_) {
        for (int t : {gra.odrzucony, odrzucony_})
            if (t >= 0 && t < LICZBA_KAMIENI)
                Oznacz(t);
        odrzucony_ = gra.odrzucony;
    }
    return true;
}

// What the full check asks of the tile and of the place that holds it.
bool KStraznikNiezmiennikow::CzyKamienDobry(const KRozgrywka& gra, int t) const
{
    const KKamien& k = gra.kamienie[t];
    const int miejsce = miejsce_[t];
    if (miejsce == BRAK_MIEJSCA) {
        if (k.stan == Stan::mur)
            return true;
        return k.stan == Stan::odrz && t == gra.odrzucony;
    }
    if (miejsce < MIEJSCE_PREMIOWE)
        return (k.stan == Stan::odkr || (k.stan == Stan::zakr && !CzyKodPremiowy(k.nazwa.kod()))) &&
               k.gracz == miejsce;
    if (miejsce < MIEJSCE_MARTWE)
        return k.stan == Stan::prem && CzyKodPremiowy(k.nazwa.kod());
    return k.stan == Stan::mar;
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
