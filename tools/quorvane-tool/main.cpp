// quorvane-tool: the game's rules from the command line.
#include "tools/quorvane-tool/Polecenia.h"

#include <iostream>
#include <vector>

namespace {

// Printed to stderr when there are no arguments or the command is unknown.
constexpr std::string_view uzycie =
    "usage: quorvane-tool --version\n"
    "       quorvane-tool catalogue\n"
    "       quorvane-tool detect --rules chinski|hongkong|riichi|japonski --hand MELDS --words WORDS\n"
    "                            [--bonus KINDS] [--round N] [--seat-wind E|S|W|N] [--flag NAME]...\n"
    "       quorvane-tool analyse --rules RULES --hand KINDS [--declared MELD:odkr|MELD:zakr]...\n"
    "                             [--discard KIND] [--chow]\n"
    "       quorvane-tool score --rules RULES --seat-wind E|S|W|N --hand KINDS\n"
    "                           (--self-drawn KIND | --discard KIND --discarder E|S|W|N)\n"
    "                           [--declared MELD:odkr|MELD:zakr]... [--mahjong MELDS] [--bonus KINDS]\n"
    "                           [--dead KINDS] [--round N] [--riichi E|S|W|N]... [--flag NAME]...\n"
    "       quorvane-tool score --rules RULES --drawn-hand [--round N] [--riichi E|S|W|N]...\n"
    "RULES is chinski, hongkong, riichi or japonski. Seats sit at winds E, S, W, N. --dead lists\n"
    "the tiles that died before the win: with none and no declared meld, the hand is won in the\n"
    "first go-around (the blessings).\n";

}  // namespace

// The first argument names the command; the remaining arguments go to it as string views over
// argv, which stay valid for the whole run. The command's exit code is returned as is.
int main(int argc, char** argv) {
    const std::vector<std::string_view> argumenty(argv + 1, argv + argc);
    if (argumenty.empty()) {
        std::cerr << uzycie;
        return kodZlychArgumentow;
    }
    const std::string_view polecenie = argumenty[0];
    const std::span<const std::string_view> reszta(argumenty.begin() + 1, argumenty.end());
    // --version works only on its own; "--version x" falls through to the unknown-command message.
    if (polecenie == "--version" && reszta.empty()) {
        std::cout << "Quorvane " << QUORVANE_VERSION_TEXT << '\n';
        return 0;
    }
    if (polecenie == "catalogue") return PolecenieCatalogue(reszta, std::cout, std::cerr);
    if (polecenie == "detect") return PolecenieDetect(reszta, std::cout, std::cerr);
    if (polecenie == "analyse") return PolecenieAnalyse(reszta, std::cout, std::cerr);
    if (polecenie == "score") return PolecenieScore(reszta, std::cout, std::cerr);
    std::cerr << "quorvane-tool: unknown command '" << polecenie << "'\n" << uzycie;
    return kodZlychArgumentow;
}
