// quorvane-tool: the game's rules from the command line.
#include "Polecenia.h"

#include <iostream>
#include <vector>

namespace {

constexpr std::string_view uzycie =
    "usage: quorvane-tool --version\n"
    "       quorvane-tool catalogue\n"
    "       quorvane-tool detect --rules chinski|hongkong|riichi|japonski --hand MELDS --words WORDS\n"
    "                            [--bonus KINDS] [--round N] [--seat-wind E|S|W|N] [--flag NAME]...\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> argumenty(argv + 1, argv + argc);
    if (argumenty.empty()) {
        std::cerr << uzycie;
        return kodZlychArgumentow;
    }
    const std::string_view polecenie = argumenty[0];
    const std::span<const std::string_view> reszta(argumenty.begin() + 1, argumenty.end());
    if (polecenie == "--version" && reszta.empty()) {
        std::cout << "Quorvane " << QUORVANE_VERSION_TEXT << '\n';
        return 0;
    }
    if (polecenie == "catalogue") return PolecenieCatalogue(reszta, std::cout, std::cerr);
    if (polecenie == "detect") return PolecenieDetect(reszta, std::cout, std::cerr);
    std::cerr << "quorvane-tool: unknown command '" << polecenie << "'\n" << uzycie;
    return kodZlychArgumentow;
}
