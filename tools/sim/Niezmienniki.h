#pragma once
// What must hold of a game record at every step of play, and of a scored hand. Each check
// gives an empty text when all holds, otherwise what was found wrong.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Nazwy.h"
#include "PorownanieRekordu.h"
#include "Rozgrywka.h"

// The engine's record checks of where every tile is and how many tiles each hand holds
// (SprawdzPrzebiegRozgrywki, SprawdzKamienieRozgrywki, SprawdzRekiRozgrywki): the part of
// the game's consistency that the guard below follows step by step.
std::string SprawdzNiezmienniki(const KRozgrywka& gra);

// The rest of the game's consistency (the discard, the last drawn tile, the wall) is
// checked with the engine's SprawdzOdrzuconyRozgrywki, SprawdzMurRozgrywki and
// SprawdzRodzajeRozgrywki.

// SprawdzNiezmienniki step after step, at the cost of what changed since the last check:
// a record that passed stays good where nothing changed, so only the tiles whose record or
// place changed are looked at again, and a step that changed no tile, slot or dead entry
// (a bid) costs one pass over the record and the checks of the turn. Any doubt is settled
// by the full check, which also words the error, so both give the same answer.
class KStraznikNiezmiennikow {
public:
    // The text stays as it is until the next check.
    const std::string& Sprawdz(const KRozgrywka& gra);
    // How many checks took the full check: the first, and any that had a doubt.
    long IlePelnych() const { return pelne_; }

private:
    // Where a tile lies: a seat's hand (0..3), its bonus slots, the dead list, or none.
    static constexpr std::int8_t BRAK_MIEJSCA = -1;
    static constexpr int MIEJSCE_PREMIOWE = LICZBA_GRACZY;
    static constexpr int MIEJSCE_MARTWE = 2 * LICZBA_GRACZY;

    // The tiles that came to a hand or bonus slots in this step, to take their place once
    // every place is freed: a tile and its place, as t | miejsce << 8.
    struct KPrzybyle {
        std::array<int, LICZBA_GRACZY * (SLOTY_REKI + SLOTY_PREMIOWE)> kamienie;
        int ile = 0;
    };

    const std::string& Pelne(const KRozgrywka& gra);
    const std::string& PoZmianach(const KRozgrywka& gra, int faza, bool porownane);
    bool Zmiany(const KRozgrywka& gra, int znane, int dodaneDo);
    void Liczby(int faza);
    void UstawMartwe(int ile, bool ogonPusty);
    bool ZmianyReki(const int* nowe, const int* stare, std::uint32_t zmienione, int gracz, KPrzybyle& przybyle);
    bool Wymiana(int odszedl, int przyszedl, int miejsce, KPrzybyle& przybyle);
    void ZwolnijMartwe(const KRozgrywka& gra);
    bool ZajmijMartwe(const KRozgrywka& gra);
    void Oznacz(int t);
    void Zwolnij(int t);
    bool Zajmij(int t, int miejsce);
    bool CzyKamienDobry(const KRozgrywka& gra, int t) const;

    long pelne_ = 0;
    std::string blad_;    // what the last check found; empty while the copy below is good
    bool znany_ = false;  // the copy below is of a record that passed
    KKopiaRekordu kopia_;
    int ileMartwych_ = 0;  // tiles in the copy's dead list, all at its front, no tile after them
    bool ogonMartwychPusty_ = false;  // the copy's dead list holds only -1 after its tiles
    int blokiMartwych_ = BLOKI_MARTWYCH;  // the dead list's blocks compared with the copy
    int odrzucony_ = -1;
    std::array<std::int8_t, LICZBA_KAMIENI> miejsce_;
    std::array<int, LICZBA_GRACZY> ileWRece_;  // tiles in each hand
    std::array<int, LICZBA_GRACZY> kongi_;     // kongs each seat shows
    // bit s: the hands fit phase faza_ of the turn with seat s active
    unsigned dobreAktywne_ = 0;
    int faza_ = -1;
    // what the last comparison found; within a check, its tiles gain those to look at again
    KRoznice roznice_;
    // what the copy held where tiles were added to the dead list
    std::array<int, LICZBA_KAMIENI> zastapione_;
};

// The hand's payment matrix: what r gets from c is what c pays r, the diagonal is marked,
// each row's total is its payments less a riichi declarer's 1000 (riichi rules, or any
// drawn hand), and each seat's score moved by its wind's payments.
std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed,
                               bool czyGulasz, TypMahjonga typMahjonga);
