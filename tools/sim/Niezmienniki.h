#pragma once
// What must hold of a game record at every step of play, and of a scored hand. Each check
// gives an empty text when all holds, otherwise what was found wrong.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Rozgrywka.h"

// Every one of the 144 tiles is exactly where its state says (wall, a hand, a bonus slot,
// the dead list, the discard); no bonus tile is concealed; every hand holds 13 tiles and
// one per kong, the seat to discard one more; the active seat and the bids are in range.
std::string SprawdzNiezmienniki(const KRozgrywka& gra);

// The tiles of one hand or of one seat's bonus slots, a bit per tile.
using KZbiorKamieni = std::array<std::uint64_t, (LICZBA_KAMIENI + 63) / 64>;

// SprawdzNiezmienniki step after step, at the cost of what changed since the last check:
// a record that passed stays good where nothing changed, so only the tiles whose record or
// place changed are looked at again. Any doubt is settled by the full check, which also
// words the error, so both give the same answer.
class KStraznikNiezmiennikow {
public:
    // The text stays as it is until the next check.
    const std::string& Sprawdz(const KRozgrywka& gra);

private:
    // Where a tile lies: a seat's hand (0..3), its bonus slots, the dead list, or none.
    static constexpr std::int8_t BRAK_MIEJSCA = -1;
    static constexpr int MIEJSCE_PREMIOWE = LICZBA_GRACZY;
    static constexpr int MIEJSCE_MARTWE = 2 * LICZBA_GRACZY;

    // A seat's hand and bonus slots side by side, as KGracz holds them, so that one
    // comparison covers both.
    struct KSlotyGracza {
        std::array<int, SLOTY_REKI> reka;
        std::array<int, SLOTY_PREMIOWE> premiowe;
    };

    const std::string& Pelne(const KRozgrywka& gra);
    bool Zmiany(const KRozgrywka& gra);
    // The tiles that came to a hand or bonus slots in this step, to take their place once
    // every place is freed: a tile and its place, as t | miejsce << 8.
    struct KPrzybyle {
        std::array<int, LICZBA_GRACZY * (SLOTY_REKI + SLOTY_PREMIOWE)> kamienie;
        int ile = 0;
    };
    template <std::size_t N>
    bool ZmianySlotow(const std::array<int, N>& nowe, std::array<int, N>& stare, int miejsce, KPrzybyle& przybyle);
    template <std::size_t N>
    bool KazdySlot(const std::array<int, N>& nowe, const std::array<int, N>& stare, std::size_t od, int miejsce,
                   KPrzybyle& przybyle);
    bool Wymiana(int odszedl, int przyszedl, int miejsce, KPrzybyle& przybyle);
    void ZwolnijMartwe(const KRozgrywka& gra);
    bool ZajmijMartwe(const KRozgrywka& gra);
    void ZmienioneKamienie(const KRozgrywka& gra);
    void Oznacz(int t);
    void Zwolnij(int t);
    bool Zajmij(int t, int miejsce);
    bool CzyKamienDobry(const KRozgrywka& gra, int t) const;

    std::string blad_;    // what the last check found; empty while the copy below is good
    bool znany_ = false;  // the copy below is of a record that passed
    KKamienie kamienie_;
    std::array<KSlotyGracza, LICZBA_GRACZY> sloty_;
    std::array<int, LICZBA_KAMIENI> martwe_;
    int ileMartwych_ = 0;  // tiles in martwe_, all at its front, no tile after them
    bool ogonMartwychPusty_ = false;  // martwe_ holds only -1 after its tiles
    int odrzucony_ = -1;
    std::array<std::int8_t, LICZBA_KAMIENI> miejsce_;
    std::array<int, LICZBA_GRACZY> ileWRece_;  // tiles in each hand
    // the tiles to look at again in this check; a tile is on the list while its mark is
    // the check's number
    std::array<std::uint32_t, LICZBA_KAMIENI> znaki_{};
    std::uint32_t nrSprawdzenia_ = 0;
    std::array<int, LICZBA_KAMIENI> lista_;
    int ileNaLiscie_ = 0;
};

// The hand's payment matrix: what r gets from c is what c pays r, the diagonal is marked,
// each row's total is its payments less a riichi declarer's 1000 (riichi rules, or any
// drawn hand), and each seat's score moved by its wind's payments.
std::string SprawdzWynikPartii(const KRozgrywka& gra, const std::array<int, 4>& punktyPrzed,
                               bool czyGulasz, int typMahjonga);
