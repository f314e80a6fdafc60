#include "Niezmienniki.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "Nazwy.h"
#include "RowneBajty.h"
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

bool CzyPrzebiegDobry(const KRozgrywka& gra, StanRozgrywki stan)
{
    return gra.aktywnyGracz >= 0 && gra.aktywnyGracz < LICZBA_GRACZY && gra.licytacja.size() <= 3 &&
           stan != StanRozgrywki::inny;
}

std::string SprawdzPrzebieg(const KRozgrywka& gra)
{
    if (gra.aktywnyGracz < 0 || gra.aktywnyGracz >= LICZBA_GRACZY)
        return "active seat " + std::to_string(gra.aktywnyGracz);
    if (gra.licytacja.size() > 3)
        return std::to_string(gra.licytacja.size()) + " bids";
    if (StanZTekstu(gra.stan) == StanRozgrywki::inny)
        return "state \"" + gra.stan + "\"";
    return {};
}

// How many tiles a hand must hold depends on the turn state: the seat to discard holds one
// more, and after a win the winner may too.
enum class KFazaRak { odrzucanie, bezDodatkowego, koniec };

constexpr KFazaRak FazaRak(StanRozgrywki stan)
{
    if (stan == StanRozgrywki::odrzucanie)
        return KFazaRak::odrzucanie;
    if (stan == StanRozgrywki::licytacja || stan == StanRozgrywki::dobieranie)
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

// The numbers of tiles, a kong counted as three, a seat may hold: a bit for each.
constexpr std::uint32_t DozwoloneLiczby(bool aktywny, KFazaRak faza)
{
    constexpr std::uint32_t trzynascie = 1u << 13;
    constexpr std::uint32_t czternascie = 1u << 14;
    switch (faza) {
    case KFazaRak::odrzucanie:
        return aktywny ? czternascie : trzynascie;
    case KFazaRak::bezDodatkowego:
        return trzynascie;
    case KFazaRak::koniec:
        break;
    }
    return aktywny ? trzynascie | czternascie : trzynascie;
}

// bez: the tiles held, a kong counted as three
constexpr bool CzyLiczbaDobra(int bez, std::uint32_t dozwolone)
{
    return bez >= 0 && bez < 32 && (dozwolone >> bez & 1u) != 0;
}

std::string SprawdzRece(const KRozgrywka& gra)
{
    const KFazaRak faza = FazaRak(StanZTekstu(gra.stan));
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        const int kamienie = IleKamieni(g);
        const int kongi = IleKongow(g);
        if (!CzyLiczbaDobra(kamienie - kongi, DozwoloneLiczby(s == gra.aktywnyGracz, faza)))
            return "seat " + std::to_string(s) + " holds " + std::to_string(kamienie) + " tiles with " +
                   std::to_string(kongi) + " kongs in \"" + gra.stan + "\"";
    }
    return {};
}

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
bool CzyWZbiorze(const KZbiorKamieni& zbior, int t) { return (zbior[t / 64] >> (t % 64) & 1u) != 0; }
void DodajDoZbioru(KZbiorKamieni& zbior, int t) { zbior[t / 64] |= std::uint64_t{1} << (t % 64); }

// Calls f with each tile of the set.
template <class F>
void KazdyKamien(const KZbiorKamieni& zbior, F f)
{
    for (int w = 0; w < static_cast<int>(zbior.size()); ++w)
        for (std::uint64_t bity = zbior[w]; bity != 0; bity &= bity - 1)
            f(w * 64 + std::countr_zero(bity));
}

// Whether each seat holds the number of tiles, a kong counted as three, that its turn state
// asks: thirteen, one more for the active seat to discard (dodatkowy), and after a win
// either for the active seat (albo). A lane for each seat.
QUORVANE_WEKTOROWO bool CzyLiczbyDobre(const KRozgrywka& gra, const std::array<int, LICZBA_GRACZY>& ile, bool dodatkowy,
                                      bool albo)
{
    static_assert(LICZBA_GRACZY == 4);
    const auto& g = gra.gracze;
    WektorBajtow bez = {static_cast<std::uint64_t>(ile[0]), static_cast<std::uint64_t>(ile[1]),
                        static_cast<std::uint64_t>(ile[2]), static_cast<std::uint64_t>(ile[3])};
    for (int m = 0; m < SLOTY_UKLADOW; ++m) {
        const WektorBajtow dlugosci = {g[0].ukladyOdkryte[m].kamienie.size(), g[1].ukladyOdkryte[m].kamienie.size(),
                                       g[2].ukladyOdkryte[m].kamienie.size(), g[3].ukladyOdkryte[m].kamienie.size()};
        bez += reinterpret_cast<WektorBajtow>(dlugosci == 8);  // a lane of all ones is minus one
    }
    const WektorBajtow numery = {0, 1, 2, 3};
    const auto aktywny = reinterpret_cast<WektorBajtow>(numery == static_cast<std::uint64_t>(gra.aktywnyGracz));
    const WektorBajtow mniej = WektorBajtow{} + 13 + (aktywny & static_cast<std::uint64_t>(dodatkowy));
    const WektorBajtow wiecej = mniej + (aktywny & static_cast<std::uint64_t>(albo));
    const auto dobre = reinterpret_cast<WektorBajtow>((bez == mniej) | (bez == wiecej));
    return (dobre[0] & dobre[1] & dobre[2] & dobre[3]) != 0;
}

// True when the list holds only -1 after its first ile entries.
bool OgonPusty(const std::array<int, LICZBA_KAMIENI>& martwe, int ile)
{
    return std::all_of(martwe.begin() + ile, martwe.end(), [](int t) { return t == -1; });
}

// The seats' slots and the dead list compared with their copies in one pass, the list's
// first G vectors against its copy and the rest checked to hold only -1: one for each G.
constexpr std::size_t INTY_W_WEKTORZE = sizeof(WektorBajtow) / sizeof(int);
constexpr std::size_t WEKTORY_MARTWYCH = LICZBA_KAMIENI / INTY_W_WEKTORZE;
static_assert(LICZBA_KAMIENI % INTY_W_WEKTORZE == 0);
using KPorownanie = unsigned (*)(const void*, const void*, const void*, const void*);

template <std::size_t... G>
constexpr std::array<KPorownanie, sizeof...(G)> Porownania(std::index_sequence<G...>)
{
    constexpr std::size_t sloty = sizeof(std::array<int, SLOTY_REKI + SLOTY_PREMIOWE>);
    constexpr std::size_t martwe = LICZBA_KAMIENI * sizeof(int);
    return {&RozneBloki<sloty, sizeof(KGracz), LICZBA_GRACZY, martwe, G>...};
}

const std::array<KPorownanie, WEKTORY_MARTWYCH + 1> porownania =
    Porownania(std::make_index_sequence<WEKTORY_MARTWYCH + 1>());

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

// What the full check asks of the tile and of the place that holds it.
inline bool KStraznikNiezmiennikow::CzyKamienDobry(const KRozgrywka& gra, int t) const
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

const std::string& KStraznikNiezmiennikow::Sprawdz(const KRozgrywka& gra)
{
    const StanRozgrywki stan = StanZTekstu(gra.stan);
    if (!znany_ || !CzyPrzebiegDobry(gra, stan) || !Zmiany(gra))
        return Pelne(gra);
    const KFazaRak faza = FazaRak(stan);
    if (!CzyLiczbyDobre(gra, ileWRece_, faza == KFazaRak::odrzucanie, faza == KFazaRak::koniec))
        return Pelne(gra);
    return blad_;
}

const std::string& KStraznikNiezmiennikow::Pelne(const KRozgrywka& gra)
{
    static_assert(std::is_trivially_copyable_v<KKamien>);
    znany_ = false;
    blad_ = SprawdzNiezmienniki(gra);
    if (!blad_.empty())
        return blad_;
    // Byte copies, padding included, so that an unchanged record compares equal.
    std::memcpy(kamienie_.data(), gra.kamienie.data(), sizeof kamienie_);
    // a record that passed holds every tile in at most one place
    miejsce_.fill(BRAK_MIEJSCA);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        std::memcpy(&sloty_[s], g.reka.data(), sizeof(KSlotyGracza));
        KZbiorKamieni reka, premiowe;
        int ilePremiowych = 0;
        if (!Zbior(g.reka, true, reka, ileWRece_[s]) || !Zbior(g.premiowe, false, premiowe, ilePremiowych))
            return blad_;
        KazdyKamien(reka, [&](int t) { miejsce_[t] = static_cast<std::int8_t>(s); });
        KazdyKamien(premiowe, [&](int t) { miejsce_[t] = static_cast<std::int8_t>(MIEJSCE_PREMIOWE + s); });
    }
    martwe_ = gra.martwe;
    ileMartwych_ = 0;
    for (int t : martwe_)
        if (t >= 0) {
            miejsce_[t] = MIEJSCE_MARTWE;
            ++ileMartwych_;
        }
    ogonMartwychPusty_ = OgonPusty(martwe_, ileMartwych_);
    odrzucony_ = gra.odrzucony;
    znany_ = true;
    return blad_;
}

void KStraznikNiezmiennikow::Oznacz(int t)
{
    if (znaki_[t] != nrSprawdzenia_) {
        znaki_[t] = nrSprawdzenia_;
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

// Brings the copy up to the record and lists the tiles to look at again: those that left
// or took a place, that stopped or started being the discard, or whose record changed.
// Places are all freed before any is taken, so that a tile may move from one place to
// another within a step. False when a number, a tile twice in a hand, a second place for a
// tile, or a listed tile's record is something the full check refuses.
bool KStraznikNiezmiennikow::Zmiany(const KRozgrywka& gra)
{
    if (++nrSprawdzenia_ == 0) {
        // the numbers went round: no old mark may look like this check's
        znaki_.fill(0);
        nrSprawdzenia_ = 1;
    }
    ileNaLiscie_ = 0;

    // A step usually only adds tiles after the dead list's known ones, which the copy holds
    // no tile after: they are copied first, so that the comparison finds the list as it was.
    const int znane = ileMartwych_;
    int dodaneDo = znane;
    std::array<int, LICZBA_KAMIENI> zastapione;
    if (znane < LICZBA_KAMIENI && gra.martwe[znane] >= 0)
        for (; dodaneDo < LICZBA_KAMIENI && gra.martwe[dodaneDo] >= 0; ++dodaneDo) {
            zastapione[dodaneDo] = martwe_[dodaneDo];
            martwe_[dodaneDo] = gra.martwe[dodaneDo];
        }
    static_assert(offsetof(KGracz, premiowe) == offsetof(KGracz, reka) + sizeof(KSlotyGracza::reka) &&
                  sizeof(KSlotyGracza) == sizeof(KSlotyGracza::reka) + sizeof(KSlotyGracza::premiowe));
    const auto* sloty = reinterpret_cast<const unsigned char*>(gra.gracze.data()) + offsetof(KGracz, reka);
    // After the vectors that hold the list's tiles the copy usually holds only -1.
    const std::size_t wektory = ogonMartwychPusty_ ? (static_cast<std::size_t>(dodaneDo) + INTY_W_WEKTORZE - 1) / INTY_W_WEKTORZE
                                                   : WEKTORY_MARTWYCH;
    static_assert(sizeof(KSlotyGracza) == sizeof(std::array<int, SLOTY_REKI + SLOTY_PREMIOWE>));
    const unsigned rozne = porownania[wektory](sloty, sloty_.data(), gra.martwe.data(), martwe_.data());
    // more than added: the copy goes back to what it was and the list is looked at entry by entry
    const bool martwe = (rozne >> LICZBA_GRACZY) != 0;
    if (martwe) {
        std::copy(zastapione.begin() + znane, zastapione.begin() + dodaneDo, martwe_.begin() + znane);
        ZwolnijMartwe(gra);
    }

    KPrzybyle przybyle;
    for (unsigned gracze = rozne & ((1u << LICZBA_GRACZY) - 1); gracze != 0; gracze &= gracze - 1) {
        const int s = std::countr_zero(gracze);
        const KGracz& g = gra.gracze[s];
        KSlotyGracza& stare = sloty_[s];
        if (!ZmianySlotow(g.reka, stare.reka, s, przybyle))
            return false;
        if (std::memcmp(g.premiowe.data(), stare.premiowe.data(), sizeof stare.premiowe) != 0 &&
            !ZmianySlotow(g.premiowe, stare.premiowe, MIEJSCE_PREMIOWE + s, przybyle))
            return false;
    }
    for (int i = 0; i < przybyle.ile; ++i) {
        const int t = przybyle.kamienie[i] & 255;
        const int miejsce = przybyle.kamienie[i] >> 8;
        if (!Zajmij(t, miejsce))
            return false;
        if (miejsce < MIEJSCE_PREMIOWE)
            ++ileWRece_[miejsce];
    }
    if (martwe) {
        if (!ZajmijMartwe(gra))
            return false;
    } else {
        for (int i = znane; i < dodaneDo; ++i)
            if (!Zajmij(gra.martwe[i], MIEJSCE_MARTWE))
                return false;
        ileMartwych_ = dodaneDo;
    }

    if (gra.odrzucony != odrzucony_) {
        for (int t : {gra.odrzucony, odrzucony_})
            if (t >= 0 && t < LICZBA_KAMIENI)
                Oznacz(t);
        odrzucony_ = gra.odrzucony;
    }
    // The tiles listed so far are looked at again whatever their record; any other whose
    // record changed is listed and looked at too. Most steps change only tiles that moved,
    // so their copies are brought up first and one comparison finds the rest as it was.
    for (int i = 0; i < ileNaLiscie_; ++i) {
        const int t = lista_[i];
        std::memcpy(&kamienie_[t], &gra.kamienie[t], sizeof(KKamien));
        if (!CzyKamienDobry(gra, t))
            return false;
    }
    if (RowneBajty<sizeof kamienie_>(gra.kamienie.data(), kamienie_.data()))
        return true;
    const int sprawdzone = ileNaLiscie_;
    ZmienioneKamienie(gra);
    for (int i = sprawdzone; i < ileNaLiscie_; ++i)
        if (!CzyKamienDobry(gra, lista_[i]))
            return false;
    return true;
}

// Brings the copy of a hand or bonus slots up to the record: a tile that left them loses
// its place, and przybyle gets the tiles that came. Most steps add or take away one tile of
// a sorted hand, which moves the slots after it by one; the tiles that only moved within
// the slots stay as they are. False for a number the full check refuses or a tile that
// came twice.
template <std::size_t N>
bool KStraznikNiezmiennikow::ZmianySlotow(const std::array<int, N>& nowe, std::array<int, N>& stare, int miejsce,
                                          KPrzybyle& przybyle)
{
    std::size_t p = 0;
    while (p < N && nowe[p] == stare[p])
        ++p;
    if (p == N)
        return true;
    const std::size_t dalej = (N - 1 - p) * sizeof(int);
    bool dobrze = true;
    if (p + 1 < N && nowe[p + 1] == stare[p] && std::memcmp(&nowe[p + 1], &stare[p], dalej) == 0)
        dobrze = Wymiana(stare[N - 1], nowe[p], miejsce, przybyle);
    else if (p + 1 < N && nowe[p] == stare[p + 1] && std::memcmp(&nowe[p], &stare[p + 1], dalej) == 0)
        dobrze = Wymiana(stare[p], nowe[N - 1], miejsce, przybyle);
    else if (p + 1 == N)
        dobrze = Wymiana(stare[p], nowe[p], miejsce, przybyle);
    else
        dobrze = KazdySlot(nowe, stare, p, miejsce, przybyle);
    stare = nowe;
    return dobrze;
}

// One tile, or none (a number below 0), left the slots and one, or none, came.
bool KStraznikNiezmiennikow::Wymiana(int odszedl, int przyszedl, int miejsce, KPrzybyle& przybyle)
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

// Any change of the slots from od on, slot by slot.
template <std::size_t N>
bool KStraznikNiezmiennikow::KazdySlot(const std::array<int, N>& nowe, const std::array<int, N>& stare,
                                       std::size_t od, int miejsce, KPrzybyle& przybyle)
{
    const bool reka = miejsce < MIEJSCE_PREMIOWE;
    KZbiorKamieni odeszly{};
    KZbiorKamieni dodane{};
    for (std::size_t i = od; i < N; ++i) {
        const int o = stare[i];
        const int n = nowe[i];
        if (o == n)
            continue;
        if (o >= 0)
            DodajDoZbioru(odeszly, o);
        if (n >= 0) {
            if (n >= LICZBA_KAMIENI || CzyWZbiorze(dodane, n))
                return false;
            DodajDoZbioru(dodane, n);
        } else if (reka && n != -1) {
            return false;
        }
    }
    // A tile that only moved within them stays where it was; it is looked at again, as
    // a hand sorted anew after a claim has also changed the records of the tiles shown.
    KZbiorKamieni zostaly;
    for (std::size_t w = 0; w < odeszly.size(); ++w) {
        zostaly[w] = odeszly[w] & dodane[w];
        odeszly[w] ^= zostaly[w];
        dodane[w] ^= zostaly[w];
    }
    KazdyKamien(zostaly, [&](int t) { Oznacz(t); });
    KazdyKamien(odeszly, [&](int t) {
        Zwolnij(t);
        if (reka)
            --ileWRece_[miejsce];
    });
    KazdyKamien(dodane, [&](int t) { przybyle.kamienie[przybyle.ile++] = t | miejsce << 8; });
    return true;
}

// The known dead tiles whose entry changed lose their place.
void KStraznikNiezmiennikow::ZwolnijMartwe(const KRozgrywka& gra)
{
    for (int i = 0; i < ileMartwych_; ++i)
        if (gra.martwe[i] != martwe_[i])
            Zwolnij(martwe_[i]);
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
        if (gra.martwe[i] != martwe_[i] && !Zajmij(gra.martwe[i], MIEJSCE_MARTWE))
            return false;
    martwe_ = gra.martwe;
    ileMartwych_ = ile;
    ogonMartwychPusty_ = OgonPusty(martwe_, ile);
    return true;
}

// Lists the tiles whose record changed, block by block, and brings their copies up.
void KStraznikNiezmiennikow::ZmienioneKamienie(const KRozgrywka& gra)
{
    constexpr int BLOK = 16;
    static_assert(LICZBA_KAMIENI % BLOK == 0);
    constexpr std::size_t bajty = BLOK * sizeof(KKamien);
    for (unsigned bloki = RozneBloki<bajty, bajty, LICZBA_KAMIENI / BLOK>(gra.kamienie.data(), kamienie_.data());
         bloki != 0; bloki &= bloki - 1) {
        const int od = std::countr_zero(bloki) * BLOK;
        for (int t = od; t < od + BLOK; ++t) {
            if (std::memcmp(&gra.kamienie[t], &kamienie_[t], sizeof(KKamien)) != 0)
                Oznacz(t);
        }
        std::memcpy(&kamienie_[od], &gra.kamienie[od], BLOK * sizeof(KKamien));
    }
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
