#pragma once
// Which elements of the scoring catalogue one arrangement of a seat's hand reaches under a
// rule set, and under riichi and japonski the hand's fu. Pure: everything it reads is
// passed in, so bots, scoring, tests and benchmarks call it without a game record.
#include "engine/Nazwy.h"
#include "engine/SytuacjaWygranej.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct KAnalizaReki;

struct KOcenianaReka {
    std::string_view zestaw;          // melds separated by single blanks
    std::string_view zakryteOdkryte;  // word i ("zakr", "odkr" or other) goes with meld i
    std::string_view premiowe;        // kinds of the seat's bonus tiles run together
    TypMahjonga typMahjonga = TypMahjonga::chinski;
    int nrPartii = 0;        // the round wind is "ESWN"[nrPartii]
    char wiatrGracza = 'E';  // wind letter of the evaluated seat
};

// Element numbers in reporting order. No element is reported more than 256 times in all,
// so a fixed buffer holds every result without allocating on the bots' hot path.
class KPremieReki {
public:
    void Dodaj(int numer) {
        if (ile_ < static_cast<int>(numery_.size())) numery_[ile_++] = static_cast<std::uint8_t>(numer);
    }
    int size() const { return ile_; }
    bool empty() const { return ile_ == 0; }
    int operator[](int i) const { return numery_[i]; }
    const std::uint8_t* begin() const { return numery_.data(); }
    const std::uint8_t* end() const { return numery_.data() + ile_; }
    std::vector<int> Lista() const { return {begin(), end()}; }

private:
    std::array<std::uint8_t, 256> numery_;  // only the first ile_ are ever read
    int ile_ = 0;
};

struct KWynikPremii {
    KPremieReki premie;               // highest number first, repeats next to each other
    std::optional<int> punktyBazowe;  // fu, set under riichi and japonski only
};

// Runs the element tests the rule set counts, then drops excluded elements. A hand that
// reaches nothing the rule set counts gets the chicken hand (43) where it is a member.
KWynikPremii ZnajdzPremie(const KOcenianaReka& reka, const KSytuacjaWygranej& sytuacja);

// Which of the elements ktore (bit n: element n) ZnajdzPremie reports for a hand, found by
// running only their tests and those of the elements that exclude them on its counted part
// (PoliczKamienieReki, PoliczSurowaReke): a much smaller question for a caller that needs
// no more. Every one of them, and of their excluders, must be among premieZKamieni
// (TestyPremii.h); the bonus tiles, the winds and the winning situation do not matter to
// them.
std::uint64_t ZnajdzPremieZKamieni(TypMahjonga typMahjonga, const KAnalizaReki& policzone, std::uint64_t ktore);

// ZnajdzPremieZKamieni of a raw hand counted by PoliczSurowaReke, in one analysis record
// per thread that every call refills.
std::uint64_t ZnajdzPremieSurowejReki(TypMahjonga typMahjonga, std::span<const std::string_view> zadeklarowane,
                                      std::span<const std::int8_t> wolne, std::uint64_t ktore);
