#pragma once
// What must hold of a game record at every step of play, and of a scored hand. Each check
// gives an empty text when all holds, otherwise what was found wrong.
#include <array>
#include <string>

#include "engine/Nazwy.h"
#include "tools/sim/PorownanieRekordu.h"
#include "engine/Rozgrywka.h"
#include "engine/play/Rozdanie.h"

// The engine's record checks of where every tile is and how many tiles each hand holds
// (SprawdzPrzebiegRozgrywki, SprawdzKamienieRozgrywki, SprawdzRekiRozgrywki): the part of
// the game's consistency that the guard below follows step by step.
std::string SprawdzNiezmienniki(const KRozgrywka& gra);

// The rest of the game's consistency (the discard, the last drawn tile, the wall) is
// checked with the engine's SprawdzOdrzuconyRozgrywki, SprawdzMurRozgrywki and
// SprawdzRodzajeRozgrywki.

// The count of wall tiles the deal keeps, as its own operations take tiles from the wall,
// against the tiles in state "mur" counted anew.
std::string SprawdzLiczbeMuru(const KRozdanie& rozdanie, const KRozgrywka& gra);

// SprawdzNiezmienniki step after step, at the cost of what changed since the last check:
// a record that passed stays good where nothing changed, so only the tiles whose record or
// place changed are looked at again, and a step that changed no tile, slot or dead entry
// (a bid) costs one pass over the record and the count of each hand. Any doubt is settled
// by the full check, which also words the error, so both give the same answer.
class KStraznikNiezmiennikow {
public:
    // The text stays as it is until the next check.
    const std::string& Sprawdz(const KRozgrywka& gra);
    // How many checks took the full check: the first, and any that had a doubt.
    long IlePelnych() const { return pelne_; }

private:
    // Where a tile lies: a seat's hand (0..3), its bonus slots, the dead list, or none.
    static constexpr int BRAK_MIEJSCA = -1;
    static constexpr int MIEJSCE_PREMIOWE = LICZBA_GRACZY;
    static constexpr int MIEJSCE_MARTWE = 2 * LICZBA_GRACZY;

    const std::string& Pelne(const KRozgrywka& gra);
    bool Zmiany(const KRozgrywka& gra);
    bool CzyLiczbyDobre(const KRozgrywka& gra) const;
    void Zwolnij(int t);
    bool Zajmij(int t, int miejsce);
    bool CzyKamienDobry(const KRozgrywka& gra, int t) const;

    long pelne_ = 0;
    std::string blad_;    // what the last check found; empty while the copy below is good
    bool znany_ = false;  // the copy below is of a record that passed
    KKopiaRekordu kopia_;
    int odrzucony_ = -1;
    std::array<int, LICZBA_KAMIENI> miejsce_;
    std::array<int, LICZBA_GRACZY> ileWRece_;  // tiles in each hand
    std::array<int, LICZBA_GRACZY> kongi_;     // kongs each seat shows
    // what the last comparison found; within a check, its tiles gain those to look at again
    KRoznice roznice_;
};

// The hand's payment matrix: what r gets from c is what c pays r, the diagonal is marked,
// each row's total is its payments less a riichi declarer's 1000 (riichi rules, or any
// drawn hand), and each seat's score moved by its wind's payments.
std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed, bool czyGulasz,
                               TypMahjonga typMahjonga);
