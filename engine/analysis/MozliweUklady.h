#pragma once
// The hand analysis of a seat: every meld its free tiles form (mozliweUklady), the melds it
// may claim or declare now (mozliwePary, mozliweChowy, mozliwePungi, mozliweKongi) and every
// winning hand the tiles make (mozliweMahjongi). The order of these lists is behaviour: a
// person declares the first winning hand, bots pick entries by position, and every computer
// of a network game must build the same lists.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Gracz.h"
#include "engine/Kamien.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

class KKonsola;

// The bonus detection as the analysis asks it of the raw hand: which of the elements ktore
// (bit n: element n) the hand reaches under the rule set in play. The raw hand is the
// seat's declared melds and, as its last meld, the free tiles (their kind codes; none when
// the seat has no free tile), concealed. The seat's mozliwePremie and punktyBazowe are left
// alone: bots and scoring refill them for the hand they evaluate before they read them.
// The analysis asks only about the special elements OsiagalneElementySpecjalne leaves open
// for the hand, and not at all when it leaves none.
using WykrywaniePremiiReki = std::function<std::uint64_t(std::span<const std::string_view> zadeklarowane,
                                                         std::span<const std::int8_t> wolne, std::uint64_t ktore)>;

// The lists an analysis refills: all six, or the four a bid on a discard is chosen from
// (mozliweMahjongi, mozliweKongi, mozliwePungi, mozliweChowy), or the two a bot reads on its
// own turn (mozliweMahjongi, mozliweKongi) with rodzajeWUkladach; each entry for entry as the
// full analysis makes them, while the other lists keep what they held. The full analysis
// sets rodzajeWUkladach too, to the kinds of mozliweUklady; the analysis for a bid leaves it
// with the list. A console that records gets the full analysis either way, since its trace
// lists mozliweUklady.
enum class ListyAnalizy { wszystkie, doLicytacji, wlasnyRuch };

// Refills the seat's lists. odrzucony is the discard on offer (-1 for none, which always
// takes the full analysis); it takes part in the analysis as a free tile and leaves the
// hand again afterwards. czyChow tells whether the seat may claim a chow. konsola (may be
// null) gets the trace lines.
void ZnajdzMozliweUklady(KGracz& gracz, const KKamienie& kamienie, int odrzucony, bool czyChow,
                         const WykrywaniePremiiReki& wykryj, KKonsola* konsola,
                         ListyAnalizy listy = ListyAnalizy::wszystkie);

// The analysis of seat nrGracza of the game in progress, with the bonus detection of the
// rule set in play.
void ZnajdzMozliweUklady(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int nrGracza, int odrzucony,
                         bool czyChow, KKonsola* konsola, ListyAnalizy listy = ListyAnalizy::wszystkie);
