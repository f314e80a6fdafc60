#pragma once
// The game record the analyse and score commands set up from their arguments: seat i sits
// at wind i (E, S, W, N), every tile starts in the wall, and a seat is given its tiles and
// declared melds the way play leaves them. Each reader gives "" when the text is sound,
// otherwise what is wrong with it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rozgrywka.h"

struct KZadeklarowany {
    std::string uklad;  // a chow, pung or kong text
    Stan typ;           // odkr (claimed) or zakr (a concealed kong)
};

KRozgrywka NowyStol();

// Kinds run together or separated by blanks ("K1K1 Sc"); bonus kinds only when czyPremiowe.
std::string CzytajRodzaje(std::string_view tekst, bool czyPremiowe, std::vector<KRodzaj>& rodzaje);
// One kind; bonus kinds are refused.
std::string CzytajRodzaj(std::string_view tekst, KRodzaj& rodzaj);
// A wind letter E, S, W or N, read as its index.
std::string CzytajWiatr(std::string_view tekst, int& wiatr);
// "MELD:odkr" or "MELD:zakr".
std::string CzytajZadeklarowany(std::string_view tekst, KZadeklarowany& zadeklarowany);

// Takes a wall tile of the kind for seat gracz in state stan: into the seat's hand for
// "zakr", otherwise only marked as the seat's. nr is the tile's number.
std::string Daj(KRozgrywka& r, int gracz, KRodzaj rodzaj, Stan stan, int& nr);
// Gives seat gracz its concealed tiles and its declared melds (in the meld slots, their
// tiles exposed) and sorts its hand as play does.
std::string UlozReke(KRozgrywka& r, int gracz, std::span<const KRodzaj> wolne,
                     std::span<const KZadeklarowany> zadeklarowane);
