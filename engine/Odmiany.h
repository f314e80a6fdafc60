#pragma once
// A set of rule sets, such as those a scoring element counts in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Nazwy.h"

class KOdmiany {
public:
    constexpr KOdmiany() = default;
    // From the catalogue's text: four '0'/'1' characters, character i '1' when rule set i is
    // in the set ("1011": all but hongkong). Any other text does not compile.
    template <std::size_t N>
    consteval KOdmiany(const char (&tekst)[N]) {
        static_assert(N == LICZBA_ODMIAN + 1, "one character per rule set");
        for (std::size_t i = 0; i < LICZBA_ODMIAN; ++i) {
            if (tekst[i] != '0' && tekst[i] != '1') throw "a rule set is '0' or '1'";
            if (tekst[i] == '1') bity_ |= static_cast<std::uint8_t>(1u << i);
        }
    }

    constexpr bool Zawiera(TypMahjonga typ) const { return (bity_ >> IndeksZasad(typ) & 1u) != 0; }
    // The catalogue's text of the set.
    std::string Tekst() const {
        std::string tekst(LICZBA_ODMIAN, '0');
        for (const TypMahjonga typ : typyMahjonga)
            if (Zawiera(typ)) tekst[IndeksZasad(typ)] = '1';
        return tekst;
    }
    constexpr bool operator==(const KOdmiany&) const = default;

private:
    static constexpr std::size_t LICZBA_ODMIAN = typyMahjonga.size();
    std::uint8_t bity_ = 0;
};
