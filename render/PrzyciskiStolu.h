#pragma once
// The table buttons as the input sees them: which are usable for the local player in the
// turn state, which one a panel point hits, and hover. Plain logic over the record.
#include "render/Przyciski.h"
#include "engine/Rozgrywka.h"

inline constexpr int STAN_NORMALNY = 0;
inline constexpr int STAN_NAJECHANY = 1;
inline constexpr int STAN_WYLACZONY = 2;
// Buttons 0..7 act on the game and can be disabled; 8..11 are always usable.
inline constexpr int LICZBA_PRZYCISKOW_RUCHU = 8;

// Buttons 0..7 disabled and no hand tile may be chosen.
void DezaktywujWszystkiePrzyciski(KStanyPrzyciskow& stany, bool& glCzyAktywneKamienie);

// The states for the frame about to be drawn. Only the local seat's turn enables anything
// (never for a watcher): bidding enables the claim buttons, discarding the hand tiles and
// the self-declarations; hover survives where the button stays usable; a seat that has
// declared riichi cannot declare it again. Other states leave everything as it was.
void AktywujPrzyciski(KStanyPrzyciskow& stany, bool& glCzyAktywneKamienie, const KRozgrywka& rozgrywka,
                      int graczLokalny, bool czyObserwator);

// The first button (in number order) whose rectangle holds (x, y), edges included, that is
// not empty and not disabled; -1 when none.
int TrafionyPrzycisk(const KProstokatyPrzyciskow& przyciski, const KStanyPrzyciskow& stany, int x, int y);

// The pointer moved to (x, y): hover is cleared everywhere and set on the button hit, whose
// number is returned (-1 when none).
int NajedzPrzyciski(const KProstokatyPrzyciskow& przyciski, KStanyPrzyciskow& stany, int x, int y);
