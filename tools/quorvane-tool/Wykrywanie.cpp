// quorvane-tool detect: the reached scoring elements of one hand, one number per line, in
// the engine's order, and under riichi and japonski a last line "fu N".
#include "tools/quorvane-tool/Flagi.h"
#include "engine/Nazwy.h"
#include "tools/quorvane-tool/Polecenia.h"
#include "engine/scoring/WykrywaniePremii.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// Parses the whole text as an int; any trailing character, as in "3 ", gives nullopt.
std::optional<int> Liczba(std::string_view tekst) {
    int n = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    if (blad != std::errc{} || koniec != tekst.data() + tekst.size()) return std::nullopt;
    return n;
}

}  // namespace

// Reads strict name-value pairs, with no bare switches. Only the rules name, round, seat wind and
// flags are checked here; the hand and words texts are passed to ZnajdzPremie as given.
int PolecenieDetect(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err) {
    const auto zle = [&err](const std::string& powod) {
        err << "quorvane-tool detect: " << powod << '\n';
        return kodZlychArgumentow;
    };
    std::optional<std::string_view> rules, hand, words;
    KOcenianaReka reka;
    KSytuacjaWygranej sytuacja;
    for (std::size_t i = 0; i < argumenty.size(); i += 2) {
        const std::string_view opcja = argumenty[i];
        // An odd argument count fails on the last name.
        if (i + 1 >= argumenty.size()) return zle("option " + std::string(opcja) + " needs a value");
        const std::string_view wartosc = argumenty[i + 1];
        if (opcja == "--rules") {
            rules = wartosc;
        } else if (opcja == "--hand") {
            hand = wartosc;
        } else if (opcja == "--words") {
            words = wartosc;
        } else if (opcja == "--bonus") {
            reka.premiowe = wartosc;
        } else if (opcja == "--round") {
            const auto n = Liczba(wartosc);
            // Any hand number outside 0 to 3 is refused.
            if (!n || *n < 0 || *n > 3) return zle("--round takes a hand number 0 to 3");
            reka.nrPartii = *n;
        } else if (opcja == "--seat-wind") {
            if (wartosc.size() != 1 || IndexStrony(wartosc) == NIEZNANA_NAZWA)
                return zle("--seat-wind takes E, S, W or N");
            // The letter itself is stored, not its index.
            reka.wiatrGracza = wartosc[0];
        } else if (opcja == "--flag") {
            // Flags add up on sytuacja; repeating a name does no harm.
            if (!UstawFlage(sytuacja, wartosc)) return zle("unknown flag '" + std::string(wartosc) + "'");
        } else {
            return zle("unknown option '" + std::string(opcja) + "'");
        }
    }
    // A repeated option replaces the earlier value; the required ones are checked only after the
    // loop.
    if (!rules || !hand || !words) return zle("--rules, --hand and --words are required");
    const std::optional<TypMahjonga> typ = TypMahjongaZTekstu(*rules);
    if (!typ) return zle("unknown rule set '" + std::string(*rules) + "'");
    reka.typMahjonga = *typ;
    reka.zestaw = *hand;
    reka.zakryteOdkryte = *words;

    const KWynikPremii wynik = ZnajdzPremie(reka, sytuacja);
    for (const int numer : wynik.premie) out << numer << '\n';
    // The fu line is printed only when punktyBazowe holds a value.
    if (wynik.punktyBazowe) out << "fu " << *wynik.punktyBazowe << '\n';
    return 0;
}
