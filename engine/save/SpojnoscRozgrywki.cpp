/*
 * Checks a game record for consistency. Each check returns an empty string when it finds nothing,
 * and otherwise a short English message naming the first fault it meets. SprawdzSpojnoscRozgrywki
 * runs the checks in a fixed order and stops at the first message. Together they cover the turn
 * counters, where each tile lies, hand sizes per phase, the discard and the drawn tile per state,
 * the wall between its two pointers, and the number of tiles of each kind.
 */
#include "engine/save/SpojnoscRozgrywki.h"

#include <array>

namespace {

std::string Kamien(int t) { return "tile " + std::to_string(t); }
std::string Miejsce(int s) { return "seat " + std::to_string(s); }

bool CzyNumer(int t) { return t >= 0 && t < LICZBA_KAMIENI; }

int IleKamieni(const KGracz& g) {
    int kamienie = 0;
    for (int t : g.reka) kamienie += t >= 0;
    return kamienie;
}

// A meld text eight characters long counts as a kong: four kinds of two characters each.
int IleKongow(const KGracz& g) {
    int kongi = 0;
    for (const KUklad& u : g.ukladyOdkryte) kongi += u.kamienie.size() == 8;
    return kongi;
}

// Whether tile t lies in a hand of seat s (concealed or exposed there).
bool CzyWRece(const KRozgrywka& gra, int t, int s) {
    if (!CzyNumer(t)) return false;
    const KKamien& k = gra.kamienie[t];
    return (k.stan == Stan::zakr || k.stan == Stan::odkr) && k.gracz == s;
}

// Counts wall tiles over the half-open range from od up to, but not including, doKonca.
int IleWMurze(const KKamienie& kamienie, int od, int doKonca) {
    int n = 0;
    for (int t = od; t < doKonca; ++t) n += kamienie[t].stan == Stan::mur;
    return n;
}

}  // namespace

std::string SprawdzPrzebiegRozgrywki(const KRozgrywka& gra) {
    if (gra.aktywnyGracz < 0 || gra.aktywnyGracz >= LICZBA_GRACZY)
        return "active seat " + std::to_string(gra.aktywnyGracz);
    if (gra.licytacja.size() > 3) return std::to_string(gra.licytacja.size()) + " bids";
    return {};
}

std::string SprawdzKamienieRozgrywki(const KRozgrywka& gra) {
    using enum KMiejsceKamienia;
    // how many places hold each tile
    std::array<int, LICZBA_KAMIENI> ile{};
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        // An empty slot is -1, and any other value outside the tile numbers is a fault. The first
        // state test ignores the bonus flag, so a wrong state or owner is reported before a bonus
        // kind in the hand.
        for (int t : g.reka) {
            if (t < -1 || t >= LICZBA_KAMIENI) return Miejsce(s) + " holds tile number " + std::to_string(t);
            if (t < 0) continue;
            const KKamien& k = gra.kamienie[t];
            if (!CzyStanDozwolony(k.stan, reka, false, false) || k.gracz != s)
                return Kamien(t) + " in the hand of " + Miejsce(s) + " is \"" + std::string(k.stan.tekst()) +
                       "\" of seat " + std::to_string(k.gracz);
            if (!CzyStanDozwolony(k.stan, reka, CzyKodPremiowy(k.nazwa.kod()), false))
                return "bonus " + Kamien(t) + " in the hand of " + Miejsce(s);
            ++ile[t];
        }
        for (int t : g.premiowe) {
            if (t < 0) continue;
            if (t >= LICZBA_KAMIENI ||
                !CzyStanDozwolony(gra.kamienie[t].stan, premiowe, CzyKodPremiowy(gra.kamienie[t].nazwa.kod()), false))
                return "bonus slot of " + Miejsce(s) + " holds " + Kamien(t);
            ++ile[t];
        }
    }
    // The dead list fills from the front: once a negative entry is seen, every later entry must be
    // negative too.
    bool koniec = false;
    for (int t : gra.martwe) {
        if (t < 0) {
            koniec = true;
            continue;
        }
        if (koniec) return "a gap in the dead list";
        if (t >= LICZBA_KAMIENI ||
            !CzyStanDozwolony(gra.kamienie[t].stan, martwe, CzyKodPremiowy(gra.kamienie[t].nazwa.kod()), false))
            return "dead list holds " + Kamien(t);
        ++ile[t];
    }
    // Each tile in one place at most; one in none must be in the wall or the discard.
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        const KKamien& k = gra.kamienie[t];
        // A tile in no place passes only if its state fits no place, where being the current
        // discard is allowed. Otherwise the message names a missing state or a stray discard, and
        // else gives the count, which is 0 for a tile whose state claims a place that no list
        // records.
        if (ile[t] == 1 ||
            (ile[t] == 0 && CzyStanDozwolony(k.stan, zadne, CzyKodPremiowy(k.nazwa.kod()), t == gra.odrzucony)))
            continue;
        if (k.stan == Stan::brak) return Kamien(t) + " has no state";
        if (k.stan == Stan::odrz) return Kamien(t) + " is a discard out of place";
        return Kamien(t) + " (\"" + std::string(k.stan.tekst()) + "\") is held " + std::to_string(ile[t]) + " times";
    }
    return {};
}

std::string SprawdzRekiRozgrywki(const KRozgrywka& gra) {
    const KFazaRak faza = FazaRak(gra.stan);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& g = gra.gracze[s];
        // One tile is taken off per kong before the count is matched against the phase. For
        // example, 14 tiles with one kong are judged as 13.
        const int kamienie = IleKamieni(g);
        const int kongi = IleKongow(g);
        if (!CzyLiczbaDobra(kamienie - kongi, DozwoloneLiczby(s == gra.aktywnyGracz, faza)))
            return Miejsce(s) + " holds " + std::to_string(kamienie) + " tiles with " + std::to_string(kongi) +
                   " kongs in \"" + std::string(Tekst(gra.stan)) + "\"";
    }
    return {};
}

std::string SprawdzOdrzuconyRozgrywki(const KRozgrywka& gra) {
    const int o = gra.odrzucony;
    const int d = gra.graczOdrzucajacy;
    // The indices are range-checked first because the state checks below index the tile records
    // with them.
    if (o < -1 || o >= LICZBA_KAMIENI) return "discard " + std::to_string(o);
    if (d < -1 || d >= LICZBA_GRACZY) return "discarder " + std::to_string(d);
    if (gra.otrzymany < -1 || gra.otrzymany >= LICZBA_KAMIENI) return "drawn tile " + std::to_string(gra.otrzymany);
    const int aktywny = gra.aktywnyGracz;
    auto stan = [&gra] { return "in \"" + std::string(Tekst(gra.stan)) + "\""; };
    switch (gra.stan) {
        case StanRozgrywki::licytacja: {
            if (o < 0 || gra.kamienie[o].stan != Stan::odrz) return "no discard " + stan();
            if (d < 0 || gra.kamienie[o].gracz != d)
                return "discard " + Kamien(o) + " of seat " + std::to_string(gra.kamienie[o].gracz) +
                       " but discarder " + std::to_string(d);
            // play passes to the seat numbered one lower
            const int kolej = (d + 3 * (1 + static_cast<int>(gra.licytacja.size()))) % LICZBA_GRACZY;
            // The first bidder sits right after the discarder, and each recorded bid moves one
            // seat on. With four seats and discarder 2, seat 1 is expected with no bids and seat 0
            // after one bid.
            if (aktywny != kolej)
                return "active seat " + std::to_string(aktywny) + " bids after " +
                       std::to_string(gra.licytacja.size()) + " bids on the discard of seat " + std::to_string(d);
            if (gra.otrzymany != -1) return "drawn " + Kamien(gra.otrzymany) + " " + stan();
            return {};
        }
        case StanRozgrywki::odrzucanie:
        case StanRozgrywki::dobieranie:
            // While a seat draws or discards, no discard may be on offer.
            if (o != -1) return "discard " + Kamien(o) + " " + stan();
            break;
        case StanRozgrywki::mahjong:
            // a win declared on a discard during the bids leaves it with its discarder
            if (o != -1 && !CzyWRece(gra, o, aktywny) &&
                !(gra.kamienie[o].stan == Stan::odrz && gra.kamienie[o].gracz == d))
                return "discard " + Kamien(o) + " neither in the winner's hand nor on offer";
            break;
        // Other states check neither the discard nor the drawn tile any further.
        default: return {};
    }
    // A recorded drawn tile must lie in the active seat's hand.
    if (gra.otrzymany != -1 && !CzyWRece(gra, gra.otrzymany, aktywny))
        return "drawn " + Kamien(gra.otrzymany) + " not in the hand of active " + Miejsce(aktywny);
    return {};
}

std::string SprawdzRodzajeRozgrywki(const KRozgrywka& gra) {
    std::array<int, LICZBA_RODZAJOW> rodzaje{};
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        const int kod = gra.kamienie[t].nazwa.kod();
        // A negative code means a tile with no kind, and it is caught before it is used as an
        // index.
        if (kod < 0) return Kamien(t) + " has no kind";
        ++rodzaje[kod];
    }
    // Each bonus kind must have exactly one tile and every other kind four; the first kind off its
    // count is reported.
    for (int kod = 0; kod < LICZBA_RODZAJOW; ++kod)
        if (rodzaje[kod] != (CzyKodPremiowy(kod) ? 1 : 4))
            return std::to_string(rodzaje[kod]) + " tiles of kind " + std::string(nazwyKamieni[kod]);
    return {};
}

std::string SprawdzMurRozgrywki(const KRozgrywka& gra) {
    const int wMurze = gra.LiczKamienieMuru();
    const int lewa = gra.wyrwaLewa;
    const int prawa = gra.wyrwaPrawa;
    // Both pointers must be tile numbers even when the wall is empty.
    if (!CzyNumer(lewa) || !CzyNumer(prawa))
        return "wall pointers " + std::to_string(lewa) + ", " + std::to_string(prawa);
    if (wMurze == 0) return {};
    // From the front to the back stack; a back stack whose top went keeps its bottom only.
    const int koniec = prawa | 1;
    const int zabrany = prawa % 2 != 0 ? prawa - 1 : -1;
    // The run can wrap past the last tile number, so positions are measured from lewa modulo the
    // tile count.
    const bool zabranyWBiegu = zabrany >= 0 && (zabrany - lewa + LICZBA_KAMIENI) % LICZBA_KAMIENI <=
                                                   (koniec - lewa + LICZBA_KAMIENI) % LICZBA_KAMIENI;
    const int dlugosc = (koniec - lewa + LICZBA_KAMIENI) % LICZBA_KAMIENI + 1 - (zabranyWBiegu ? 1 : 0);
    // counted in plain runs first, as the simulator asks at every draw; walked only to word a fault
    int wBiegu = 0;
    if (lewa <= koniec) {
        wBiegu = IleWMurze(gra.kamienie, lewa, koniec + 1);
    } else {
        wBiegu = IleWMurze(gra.kamienie, lewa, LICZBA_KAMIENI) + IleWMurze(gra.kamienie, 0, koniec + 1);
    }
    const bool zabranyWMurze = zabranyWBiegu && gra.kamienie[zabrany].stan == Stan::mur;
    // With the taken tile outside the wall, the check passes when every run tile is a wall tile
    // and no wall tile lies outside the run.
    if (wBiegu - (zabranyWMurze ? 1 : 0) == dlugosc && wBiegu == wMurze && !zabranyWMurze) return {};
    // The walk reports the first run tile whose wall state is wrong: either the taken tile still
    // in the wall, or any other tile not in it.
    for (int t = lewa;; t = (t + 1) % LICZBA_KAMIENI) {
        if ((t == zabrany) == (gra.kamienie[t].stan == Stan::mur))
            return Kamien(t) + " between the wall pointers " + std::to_string(lewa) + " and " + std::to_string(prawa) +
                   " is \"" + std::string(gra.kamienie[t].stan.tekst()) + "\"";
        if (t == koniec) break;
    }
    // This is reached only when the run itself is sound, so the fault must be wall tiles lying
    // outside it.
    return std::to_string(wMurze - wBiegu) + " wall tiles outside the wall pointers " + std::to_string(lewa) + " and " +
           std::to_string(prawa);
}

std::string SprawdzSpojnoscRozgrywki(const KRozgrywka& gra) {
    // Only the first message is returned, so a record with several faults reports the one met
    // first in this order.
    for (auto sprawdz : {SprawdzPrzebiegRozgrywki, SprawdzKamienieRozgrywki, SprawdzRekiRozgrywki,
                         SprawdzOdrzuconyRozgrywki, SprawdzMurRozgrywki, SprawdzRodzajeRozgrywki}) {
        std::string blad = sprawdz(gra);
        if (!blad.empty()) return blad;
    }
    return {};
}
