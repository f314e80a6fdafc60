#pragma once
// The start of a game and of each hand, and the wall: the dice, the winds, the break, the
// shuffle, the deal, the bonus-tile replacements and the ordinary draw. It works on one
// game record; the turn controller builds on it. Network clients replay the same draws on
// the same wall, so the pointer arithmetic here is part of the protocol.
#include <string>

#include "engine/Konsola.h"
#include "engine/Nazwy.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/Zegar.h"
#include "engine/play/ZrodloLosowe.h"

// The back pointer's walk: within a stack the even position first, then the stack before.
constexpr int NastepnaWyrwaPrawa(int p) { return p % 2 == 0 ? p + 1 : (p + 141) % 144; }

class KRozdanie {
public:
    KRozdanie(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KKonsola& konsola, KZrodloLosowe& los,
              KZaznaczenie& zaznaczenie, KZegar& tmRozgrywka);

    // A new game: start scores, cleared results, the first dealer by dice, the winds.
    void InicjujGre();
    // Resets the record for a hand and turns the winds from the second hand on.
    void InicjujRozgrywke();
    // Builds the wall, deals 13 tiles to each seat and a 14th to the dealer, and replaces
    // the dealt bonus tiles; the dealer is then to discard.
    void NowaRozgrywka();
    // Starts play of a dealt or loaded hand.
    void RozpocznijRozgrywke();
    // The turn passes to the next seat.
    void NastepnyGracz();

    // The wall operations the turn controller uses.
    // The tile goes into the seat's first empty hand slot; returns that slot, or -1 (and
    // nothing changes) when the hand is full.
    int DajKamienGraczowi(int gracz, int nr);
    // The tile goes into the seat's first free bonus slot and is set aside.
    void OdlozPremiowy(int gracz, int nr);
    // Sets aside the bonus tile in the hand slot and puts the back tile of the wall there;
    // returns the new tile, or -1 with nothing changed when the back tile is taken or the
    // wall has ended.
    int DobierzZTylu(int gracz, int slot);
    // The ordinary draw from the front, a drawn bonus tile replaced at once from the back.
    // Returns the front tile's number (which may be a bonus tile now set aside, while
    // otrzymany is its replacement). When no tile can come into play the hand ends as
    // drawn: stan becomes "gulasz" and the result is -1. That is the case when the front
    // tile is no longer in the wall or the wall has ended (nothing else changes), and when
    // a drawn bonus tile finds no replacement (it is still set aside).
    int DobierzZMuru(int gracz);
    // One pass replacing every concealed bonus tile from the back; false when a
    // replacement was itself a bonus tile (the next pass handles it).
    bool WymienPremiowe();

    // True when the wall has ended for this rule set: the tiles in the wall, as counted by
    // the wall's own operations, are down to its threshold.
    bool CzyKoniecMuru() const;
    // Counts the wall tiles anew, for tiles set from outside the wall's operations (a loaded
    // game, a table set up by hand); starting play does it.
    void PoliczMur();
    // The tiles in the wall as counted.
    int IleWMurze() const { return wMurze_; }

    int liczOpoznienieBota = -1;  // bot-delay state of the turn controller, reset per hand
    bool czyOpoznicBota = false;

protected:
    // DobierzZMuru for a caller that has just asked CzyKoniecMuru and heard no, with
    // nothing since that could move a tile: the wall's end is not asked again.
    int DobierzPoKoncuMuru(int gracz);

    KRozgrywka& rozgrywka_;
    const KUstawienia& ustawienia_;
    KKonsola& konsola_;
    KZrodloLosowe& los_;
    KZaznaczenie& zaznaczenie_;
    KZegar& tmRozgrywka_;

private:
    // Counts the tile out of the wall if it is there; every operation that takes a tile
    // from the wall calls it before the tile's state changes.
    void WezZMuru(const KKamien& k);
    int wMurze_ = 0;  // tiles in state "mur"

    // The front tile into hand slot slot of the seat.
    void Rozdaj(int gracz, int slot);
    void Potasuj();
};
