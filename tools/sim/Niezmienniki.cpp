#include "Niezmienniki.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "Nazwy.h"
#include "Rozgrywka.h"
#include "save/SpojnoscRozgrywki.h"

namespace {

// The slots' tiles as a set, and how many there are. False for a number the full check
// refuses or a tile held twice; a hand slot is empty only at -1, a bonus slot at any
// number below 0.
bool Zbior(std::span<const int> sloty, bool reka, KZbiorKamieni& zbior, int& ile)
{
    zbior = {};
    int n = 0;
    for (int t : sloty) {
        const auto k = static_cast<unsigned>(t);
        if (k < LICZBA_KAMIENI) {
            const std::uint64_t bit = std::uint64_t{1} << (k % 64);
            std::uint64_t& slowo = zbior[k / 64];
            if (slowo & bit)
                return false;
            slowo |= bit;
            ++n;
        } else if (t >= 0 || (reka && t != -1)) {
            return false;
        }
    }
    ile = n;
    return true;
}

// t is a tile number 0..143.
void DodajDoZbioru(KZbiorKamieni& zbior, int t)
{
    const auto k = static_cast<unsigned>(t);
    zbior[k / 64] |= std::uint64_t{1} << (k % 64);
}

// Calls f with each tile of the set.
template <class F>
void KazdyKamien(const KZbiorKamieni& zbior, F f)
{
    for (int w = 0; w < static_cast<int>(zbior.size()); ++w)
        for (std::uint64_t bity = zbior[w]; bity != 0; bity &= bity - 1)
            f(w * 64 + std::countr_zero(bity));
}

// The kongs of each seat, from the lengths of its meld slots' texts.
std::array<int, LICZBA_GRACZY> Kongi(const KDlugosciUkladow& dlugosci)
{
    std::array<int, LICZBA_GRACZY> kongi{};
    for (const auto& slot : dlugosci)
        for (int s = 0; s < LICZBA_GRACZY; ++s)
            kongi[s] += slot[s] == 8;
    return kongi;
}

// True when the list holds only -1 after its first ile entries.
bool OgonPusty(const std::array<int, LICZBA_KAMIENI>& martwe, int ile)
{
    return std::all_of(martwe.begin() + ile, martwe.end(), [](int t) { return t == -1; });
}

} // namespace

std::string SprawdzNiezmienniki(const KRozgrywka& gra)
{
    std::string blad = SprawdzPrzebiegRozgrywki(gra);
    if (blad.empty())
        blad = SprawdzKamienieRozgrywki(gra);
    if (blad.empty())
        blad = SprawdzRekiRozgrywki(gra);
    return blad;
}

// What the full check asks of the tile and of the place that holds it; a hand's tile must
// also be the seat's.
inline bool KStraznikNiezmiennikow::CzyKamienDobry(const KRozgrywka& gra, int t) const
{
    static_assert(BRAK_MIEJSCA == -1 && MIEJSCE_PREMIOWE == 4 && MIEJSCE_MARTWE == 8);
    const KKamien& k = gra.kamienie[t];
    const int miejsce = miejsce_[t];
    // the place kinds in the order of KMiejsceKamienia: none, a hand, bonus slots, the dead list
    const unsigned rodzajMiejsca = static_cast<unsigned>(miejsce + 4) / 4;
    static_assert(IndeksStanow(KMiejsceKamienia::reka, false, false) == 4 &&
                  IndeksStanow(KMiejsceKamienia::martwe, false, false) == 12);
    const unsigned i = rodzajMiejsca * 4 + static_cast<unsigned>(CzyKodPremiowy(k.nazwa.kod())) * 2 +
                       static_cast<unsigned>(t == gra.odrzucony);
    // a state is one of the seven Stan values, each a bit of the table's byte
    static_assert(nazwyStanow.size() <= 8);
    const unsigned stanDobry = DOZWOLONE_STANY_KAMIENIA[i] >> static_cast<unsigned>(k.stan.stan()) & 1u;
    return (stanDobry & (static_cast<unsigned>(rodzajMiejsca != 1) | static_cast<unsigned>(k.gracz == miejsce))) != 0;
}

const std::string& KStraznikNiezmiennikow::Sprawdz(const KRozgrywka& gra)
{
    const StanRozgrywki stan = StanZTekstu(gra.stan);
    if (!znany_ || !SprawdzPrzebiegRozgrywki(gra).empty())
        return Pelne(gra);
    const int faza = static_cast<int>(FazaRak(stan));
    const bool dopisane = ileMartwych_ < LICZBA_KAMIENI && gra.martwe[ileMartwych_] >= 0;
    if (dopisane || gra.odrzucony != odrzucony_)
        return PoZmianach(gra, faza, false);
    if (PorownajRekord(gra, kopia_, blokiMartwych_, roznice_))
        return PoZmianach(gra, faza, true);
    // a bid changes none of it
    if (faza != faza_)
        Liczby(faza);
    if ((dobreAktywne_ >> gra.aktywnyGracz & 1u) == 0)
        return Pelne(gra);
    return blad_;
}

// porownane: roznice_ holds what the record's comparison with the copy found.
const std::string& KStraznikNiezmiennikow::PoZmianach(const KRozgrywka& gra, int faza, bool porownane)
{
    const int znane = ileMartwych_;
    int dodaneDo = znane;
    if (!porownane) {
        // A step usually only adds tiles after the dead list's known ones, which the copy
        // holds no tile after: they are copied in first, so that the comparison finds the
        // list as it was.
        for (; dodaneDo < LICZBA_KAMIENI && gra.martwe[dodaneDo] >= 0; ++dodaneDo) {
            zastapione_[dodaneDo] = kopia_.martwe[dodaneDo];
            kopia_.martwe[dodaneDo] = gra.martwe[dodaneDo];
        }
        const int bloki =
            ogonMartwychPusty_ ? (dodaneDo + MARTWE_W_BLOKU - 1) / MARTWE_W_BLOKU : BLOKI_MARTWYCH;
        if (!PorownajRekord(gra, kopia_, bloki, roznice_))
            roznice_ = KRoznice{};
    }
    if (!Zmiany(gra, znane, dodaneDo))
        return Pelne(gra);
    if (roznice_.dlugosci) {
        kopia_.dlugosci = DlugosciUkladow(gra);
        kongi_ = Kongi(kopia_.dlugosci);
    }
    if (roznice_.gracze != 0 || roznice_.dlugosci || faza != faza_)
        Liczby(faza);
    if ((dobreAktywne_ >> gra.aktywnyGracz & 1u) == 0)
        return Pelne(gra);
    return blad_;
}

// Which seats, were they the active one, would leave every hand holding the number of
// tiles the phase asks, from the tiles in each hand and its kongs. Most steps change
// neither the hands nor the phase, and the active seat is then only looked up.
void KStraznikNiezmiennikow::Liczby(int faza)
{
    const auto f = static_cast<KFazaRak>(faza);
    const std::uint32_t aktywnego = DozwoloneLiczby(true, f);
    const std::uint32_t innego = DozwoloneLiczby(false, f);
    unsigned jakoAktywny = 0;
    unsigned jakoInny = 0;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const int bez = ileWRece_[s] - kongi_[s];
        jakoAktywny |= static_cast<unsigned>(CzyLiczbaDobra(bez, aktywnego)) << s;
        jakoInny |= static_cast<unsigned>(CzyLiczbaDobra(bez, innego)) << s;
    }
    // the active seat must fit as such, and every other seat as one that is not
    const unsigned nie = ~jakoInny & ((1u << LICZBA_GRACZY) - 1);
    dobreAktywne_ = nie == 0 ? jakoAktywny : (nie & (nie - 1)) == 0 ? jakoAktywny & nie : 0;
    faza_ = faza;
}

void KStraznikNiezmiennikow::UstawMartwe(int ile, bool ogonPusty)
{
    ileMartwych_ = ile;
    ogonMartwychPusty_ = ogonPusty;
    blokiMartwych_ = ogonPusty ? (ile + MARTWE_W_BLOKU - 1) / MARTWE_W_BLOKU : BLOKI_MARTWYCH;
}

const std::string& KStraznikNiezmiennikow::Pelne(const KRozgrywka& gra)
{
    ++pelne_;
    znany_ = false;
    blad_ = SprawdzNiezmienniki(gra);
    if (!blad_.empty())
        return blad_;
    KopiujRekord(gra, kopia_);
    // a record that passed holds every tile in at most one place
    miejsce_.fill(BRAK_MIEJSCA);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        KZbiorKamieni reka, premiowe;
        int ilePremiowych = 0;
        if (!Zbior(g.reka, true, reka, ileWRece_[s]) || !Zbior(g.premiowe, false, premiowe, ilePremiowych))
            return blad_;
        KazdyKamien(reka, [&](int t) { miejsce_[t] = static_cast<std::int8_t>(s); });
        KazdyKamien(premiowe, [&](int t) { miejsce_[t] = static_cast<std::int8_t>(MIEJSCE_PREMIOWE + s); });
    }
    int ile = 0;
    for (int t : kopia_.martwe)
        if (t >= 0) {
            miejsce_[t] = MIEJSCE_MARTWE;
            ++ile;
        }
    UstawMartwe(ile, OgonPusty(kopia_.martwe, ile));
    kongi_ = Kongi(kopia_.dlugosci);
    Liczby(static_cast<int>(FazaRak(StanZTekstu(gra.stan))));
    odrzucony_ = gra.odrzucony;
    znany_ = true;
    return blad_;
}

inline void KStraznikNiezmiennikow::Oznacz(int t) { DodajDoZbioru(roznice_.kamienie, t); }

inline void KStraznikNiezmiennikow::Zwolnij(int t)
{
    if (t >= 0) {
        miejsce_[t] = BRAK_MIEJSCA;
        Oznacz(t);
    }
}

// False for a number the full check refuses, or a tile that already has a place.
inline bool KStraznikNiezmiennikow::Zajmij(int t, int miejsce)
{
    if (t < 0)
        return true;
    if (t >= LICZBA_KAMIENI || miejsce_[t] != BRAK_MIEJSCA)
        return false;
    miejsce_[t] = static_cast<std::int8_t>(miejsce);
    Oznacz(t);
    return true;
}

// Brings the copy up to the record, with what roznice_ found, and looks at the tiles that
// left or took a place, that stopped or started being the discard, or whose record changed.
// Places are all freed before any is taken, so that a tile may move from one place to
// another within a step. The dead list's tiles from znane to dodaneDo were added after its
// known ones. False when a number, a tile twice in a hand, a second place for a tile, or a
// tile looked at is something the full check refuses.
bool KStraznikNiezmiennikow::Zmiany(const KRozgrywka& gra, int znane, int dodaneDo)
{
    // The tiles whose record changed are looked at, and those marked on the way beside them:
    // the set is read a word at a time as the comparison has just written it; a copy of the
    // whole set would read across those writes and wait for them to reach the cache.
    const KRoznice& roznice = roznice_;
    // more than added: the copy goes back to what it was and the list is looked at entry by entry
    if (roznice.martwe) {
        std::copy(zastapione_.begin() + znane, zastapione_.begin() + dodaneDo, kopia_.martwe.begin() + znane);
        ZwolnijMartwe(gra);
    }

    KPrzybyle przybyle;
    for (unsigned gracze = roznice.gracze; gracze != 0; gracze &= gracze - 1) {
        const int s = std::countr_zero(gracze);
        const std::uint32_t zmienione = roznice.sloty[s];
        const KGracz& g = gra.gracze[s];
        KSlotyGracza& stare = kopia_.sloty[s];
        constexpr std::uint32_t reka = (1u << SLOTY_REKI) - 1;
        if ((zmienione & reka) != 0 && !ZmianyReki(g.reka.data(), stare.reka.data(), zmienione & reka, s, przybyle))
            return false;
        for (std::uint32_t premiowe = zmienione >> SLOTY_REKI; premiowe != 0; premiowe &= premiowe - 1) {
            const int i = std::countr_zero(premiowe);
            if (!Wymiana(stare.premiowe[i], g.premiowe[i], MIEJSCE_PREMIOWE + s, przybyle))
                return false;
        }
        std::memcpy(&stare, g.reka.data(), sizeof stare);
    }
    for (int i = 0; i < przybyle.ile; ++i) {
        const int t = przybyle.kamienie[i] & 255;
        const int miejsce = przybyle.kamienie[i] >> 8;
        if (!Zajmij(t, miejsce))
            return false;
        if (miejsce < MIEJSCE_PREMIOWE)
            ++ileWRece_[miejsce];
    }
    if (roznice.martwe) {
        if (!ZajmijMartwe(gra))
            return false;
    } else if (dodaneDo != znane) {
        for (int i = znane; i < dodaneDo; ++i)
            if (!Zajmij(gra.martwe[i], MIEJSCE_MARTWE))
                return false;
        UstawMartwe(dodaneDo, ogonMartwychPusty_);
    }

    if (gra.odrzucony != odrzucony_) {
        for (int t : {gra.odrzucony, odrzucony_})
            if (t >= 0 && t < LICZBA_KAMIENI)
                Oznacz(t);
        odrzucony_ = gra.odrzucony;
    }
    bool dobrze = true;
    KazdyKamien(roznice_.kamienie, [&](int t) {
        std::memcpy(&kopia_.kamienie[t], &gra.kamienie[t], sizeof(KKamien));
        dobrze &= CzyKamienDobry(gra, t);
    });
    return dobrze;
}

// The changed slots of a hand, bit i for slot i, against the copy: a tile that left
// loses its place, and przybyle gets the tiles that came. Most steps add or take away one
// tile of a sorted hand, which moves the slots after it by one; the tiles that only moved
// stay as they are. Any other change is taken slot by slot, a tile that only moved leaving
// its place and taking it again. False for a number the full check refuses.
inline bool KStraznikNiezmiennikow::ZmianyReki(const int* nowe, const int* stare, std::uint32_t zmienione, int gracz,
                                               KPrzybyle& przybyle)
{
    const int p = std::countr_zero(zmienione);
    const int q = 31 - std::countl_zero(zmienione);
    const std::uint32_t ciag = zmienione >> p;
    if ((ciag & (ciag + 1)) == 0) {
        // one run of changed slots: a tile taken out at p or put in at p moved the rest by one
        const std::uint32_t przesuniete = ((1u << (q - p)) - 1) << p;
        if ((RozneOJeden(nowe, stare) & przesuniete) == 0)
            return Wymiana(stare[p], nowe[q], gracz, przybyle);
        if ((RozneOJeden(stare, nowe) & przesuniete) == 0)
            return Wymiana(stare[q], nowe[p], gracz, przybyle);
    }
    for (; zmienione != 0; zmienione &= zmienione - 1) {
        const int i = std::countr_zero(zmienione);
        if (!Wymiana(stare[i], nowe[i], gracz, przybyle))
            return false;
    }
    return true;
}

// One tile, or none (a number below 0), left the slots and one, or none, came.
inline bool KStraznikNiezmiennikow::Wymiana(int odszedl, int przyszedl, int miejsce, KPrzybyle& przybyle)
{
    if (odszedl == przyszedl)
        return true;
    const bool reka = miejsce < MIEJSCE_PREMIOWE;
    // the copy holds only tile numbers and empty slots
    if (odszedl >= 0) {
        Zwolnij(odszedl);
        if (reka)
            --ileWRece_[miejsce];
    }
    if (przyszedl >= 0) {
        if (przyszedl >= LICZBA_KAMIENI)
            return false;
        przybyle.kamienie[przybyle.ile++] = przyszedl | miejsce << 8;
    } else if (reka && przyszedl != -1) {
        return false;
    }
    return true;
}

// The known dead tiles whose entry changed lose their place.
void KStraznikNiezmiennikow::ZwolnijMartwe(const KRozgrywka& gra)
{
    for (int i = 0; i < ileMartwych_; ++i)
        if (gra.martwe[i] != kopia_.martwe[i])
            Zwolnij(kopia_.martwe[i]);
}

// Takes the places of the dead list's new tiles after a change other than tiles added
// after the known ones: the list is compared entry by entry, and a gap, which only such a
// change can open, is looked for.
bool KStraznikNiezmiennikow::ZajmijMartwe(const KRozgrywka& gra)
{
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
        if (gra.martwe[i] != kopia_.martwe[i] && !Zajmij(gra.martwe[i], MIEJSCE_MARTWE))
            return false;
    kopia_.martwe = gra.martwe;
    UstawMartwe(ile, OgonPusty(kopia_.martwe, ile));
    return true;
}

std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed,
                               bool czyGulasz, TypMahjonga typMahjonga)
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
        const int potracenie = !g.riichi.empty() && (czyGulasz || typMahjonga == TypMahjonga::riichi) ? RIICHI : 0;
        if (m[r * 5 + 4] != suma - potracenie)
            return "row " + std::to_string(r) + " totals " + std::to_string(m[r * 5 + 4]) + ", not " +
                   std::to_string(suma - potracenie);
        if (g.punkty - punktyPrzed[s] != suma)
            return "seat " + std::to_string(s) + " scored " + std::to_string(g.punkty - punktyPrzed[s]) +
                   " but was paid " + std::to_string(suma);
    }
    return {};
}
