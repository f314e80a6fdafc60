/*
 * Builds a sample hand in progress on a KStolPokazowy. It gives each seat a type and a name, and a
 * KRozdanie deals one game from the seed. A loop then plays draw-and-discard turns by writing each
 * move straight into the record. Halfway through, the active seat shows a concealed pung if it has
 * one. Every discard except the last is moved to the dead list; the last stays as r.odrzucony
 * while the next seat bids "pas". The console, shared randomness and clock are locals that exist
 * only for this call.
 */
#include "render/StolPokazowy.h"

#include <string>

#include "engine/Konsola.h"
#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/play/Rozdanie.h"
#include "engine/Uklad.h"
#include "engine/play/Zegar.h"
#include "engine/play/ZrodloLosowe.h"

namespace {

// Seat index that gets the person; the other three seats become bots.
constexpr int LOKALNY = 2;

// The concealed hand slot to discard: a random one of the seat's concealed tiles.
int WybierzDoOdrzucenia(const KRozgrywka& r, int gracz, KZrodloLosowe& los) {
    const KGracz& g = r.gracze[gracz];
    const int n = g.LiczZakryte(r.kamienie);
    if (n == 0) return -1;
    // The scan below counts only concealed tiles, in slot order, so ktory selects the ktory-th of
    // them counting from 0. With concealed tiles in slots 0, 3 and 5 and ktory 1, slot 3 is
    // returned.
    const int ktory = los.Losuj(n) - 1;
    int i = 0;
    for (int slot = 0; slot < SLOTY_REKI; ++slot) {
        const int nr = g.reka[slot];
        // The post-increment compares i before advancing it, and it runs only for concealed tiles.
        if (nr >= 0 && r.kamienie[nr].stan == Stan::zakr && i++ == ktory) return slot;
    }
    return -1;
}

// The seat shows its first concealed pung, if any.
void WylozPunga(KRozgrywka& r, int gracz) {
    KGracz& g = r.gracze[gracz];
    // Counts the seat's concealed, named tiles per kind code; the first code with at least three
    // that is not a bonus kind is the one shown.
    int ile[LICZBA_RODZAJOW] = {};
    for (int nr : g.reka)
        if (nr >= 0 && r.kamienie[nr].stan == Stan::zakr && !r.kamienie[nr].nazwa.empty())
            ++ile[r.kamienie[nr].nazwa.kod()];
    for (int k = 0; k < LICZBA_RODZAJOW; ++k)
        if (ile[k] >= 3 && !CzyKodPremiowy(k)) {
            // The meld text is the tile's name written three times, the same form PowtorzTekst
            // gives elsewhere for kongs. The hand is rearranged afterwards, as after each discard
            // in the loop.
            g.PokazZakrytyUklad(r.kamienie, PowtorzTekst(nazwyKamieni[k], 3), false, false);
            g.UstawRekeKorzystnie(r.kamienie);
            return;
        }
}

}  // namespace

void RozegrajPokazowo(KStolPokazowy& stol, std::uint32_t ziarno, int ruchy, TypMahjonga zasady) {
    KRozgrywka& r = stol.rozgrywka;
    stol.ustawienia.setTypMahjonga = zasady;
    stol.ustawienia.setIlePartii = 4;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        KGracz& g = r.gracze[s];
        g.typ = s == LOKALNY ? RodzajGracza::czlowiek : RodzajGracza::bot;
        g.poziom = PoziomBota::adept;
        g.nazwa = s == LOKALNY ? "Gracz" : NazwaBota(s % 3, PoziomBota::adept);
    }
    // Seeded before the dealing objects run, so the deal follows from ziarno.
    UstawZiarnoLosowania(ziarno);
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZegar zegar;
    KRozdanie rozdanie(r, stol.ustawienia, konsola, los, stol.zaznaczenie, zegar);
    // The game, then the hand, then the deal must be initialised in this order before the record
    // holds a playable hand.
    rozdanie.InicjujGre();
    rozdanie.InicjujRozgrywke();
    rozdanie.NowaRozgrywka();
    r.czasGry = 754;
    // Forces the discarding state so that the loop's first turn is a discard by the active seat.
    r.stan = StanRozgrywki::odrzucanie;

    for (int ruch = 0; ruch < ruchy; ++ruch) {
        const int a = r.aktywnyGracz;
        // The first turn discards without drawing. On later turns, a negative result from the draw
        // ends play early.
        if (ruch > 0 && rozdanie.DobierzZMuru(a) < 0) break;
        // With ruchy 8, the pung is shown on turn 4, before that turn's discard is picked.
        if (ruch == ruchy / 2) WylozPunga(r, a);
        const int slot = WybierzDoOdrzucenia(r, a, los);
        if (slot < 0) break;
        const int nr = r.gracze[a].reka[slot];
        r.kamienie[nr].stan = Stan::odrz;
        r.odrzucony = nr;
        r.gracze[a].UstawRekeKorzystnie(r.kamienie);
        // The turn passes before graczOdrzucajacy is set, so the record names both the discarder a
        // and the new active seat.
        rozdanie.NastepnyGracz();
        r.graczOdrzucajacy = a;
        r.otrzymany = -1;
        // The final discard stays in the middle of the table with the bidding state on, and the
        // seat that is now active has already passed.
        if (ruch + 1 == ruchy) {
            r.stan = StanRozgrywki::licytacja;
            r.gracze[r.aktywnyGracz].licytuje = "pas";
            break;
        }
        // Nobody claims: the discard dies.
        r.kamienie[nr].stan = Stan::mar;
        // Finds the first free (negative) entry of martwe. When every entry is taken, the tile is
        // marked dead but not listed.
        int e = 0;
        while (e < LICZBA_KAMIENI && r.martwe[e] >= 0) ++e;
        if (e < LICZBA_KAMIENI) r.martwe[e] = nr;
        r.odrzucony = -1;
    }
}
