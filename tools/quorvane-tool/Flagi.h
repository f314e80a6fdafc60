/*
 * Maps each win-situation flag's record name to its bool member of KSytuacjaWygranej, so commands
 * can set flags by name. UstawFlage searches the table in order and sets the first match to true.
 * A name that is not in the table is refused, so the table alone defines which names --flag
 * accepts.
 */
#pragma once
// The win-situation flags by their record names, for the commands that take --flag NAME.
#include <array>
#include <string_view>
#include <utility>

#include "engine/SytuacjaWygranej.h"

// Each name is the member's own name. A new flag needs an entry here and a larger count.
inline constexpr std::array<std::pair<std::string_view, bool KSytuacjaWygranej::*>, 16> flagiSytuacji{{
    {"czyOstatniZMuru", &KSytuacjaWygranej::czyOstatniZMuru},
    {"czyOstatniOdrzucony", &KSytuacjaWygranej::czyOstatniOdrzucony},
    {"czyPoWymianie", &KSytuacjaWygranej::czyPoWymianie},
    {"czyKradziezKonga", &KSytuacjaWygranej::czyKradziezKonga},
    {"czyOstatniZTypu", &KSytuacjaWygranej::czyOstatniZTypu},
    {"czyCzekanieBrzegowe", &KSytuacjaWygranej::czyCzekanieBrzegowe},
    {"czyCzekanieZamkniete", &KSytuacjaWygranej::czyCzekanieZamkniete},
    {"czyCzekaniePojedyncze", &KSytuacjaWygranej::czyCzekaniePojedyncze},
    {"czyWygranaZMuru", &KSytuacjaWygranej::czyWygranaZMuru},
    {"czyWygranaPoKongu", &KSytuacjaWygranej::czyWygranaPoKongu},
    {"czyBlogoslawienstwoNiebios", &KSytuacjaWygranej::czyBlogoslawienstwoNiebios},
    {"czyBlogoslawienstwoZiemii", &KSytuacjaWygranej::czyBlogoslawienstwoZiemii},
    {"czyBlogoslawienstwoLudzi", &KSytuacjaWygranej::czyBlogoslawienstwoLudzi},
    {"czyRiichi", &KSytuacjaWygranej::czyRiichi},
    {"czyNagashiMangan", &KSytuacjaWygranej::czyNagashiMangan},
    {"czyDwudrozneOczekiwanie", &KSytuacjaWygranej::czyDwudrozneOczekiwanie},
}};

// Sets the named flag; false when no flag has that name.
inline bool UstawFlage(KSytuacjaWygranej& sytuacja, std::string_view nazwa) {
    // Linear search over the table; the first matching name wins.
    for (const auto& [n, pole] : flagiSytuacji) {
        if (n == nazwa) {
            // Flags can only be turned on, so giving the same name twice changes nothing.
            sytuacja.*pole = true;
            return true;
        }
    }
    // The caller decides how to report an unknown name.
    return false;
}
