// quorvane-pomiar start|stol: the real game, started as the player starts it, measuring its
// start or its idle table (bench/start/pomiar_startu.sh).
#include <cstdio>

#include "tools/sterowniki/PomiarWydajnosci.h"
#include "app/StartProgramu.h"

int main(int argc, char* argv[]) {
    const std::optional<TrybPomiaru> tryb = argc == 2 ? TrybPomiaruZeSlowa(argv[1]) : std::nullopt;
    if (!tryb) {
        std::fprintf(stderr, "usage: quorvane-pomiar start|stol\n");
        return 2;
    }
    KDodatkiStartu dodatki;
    dodatki.przedKrokami = [tryb] { PrzygotujPomiar(*tryb); };
    return UruchomGre(argc, argv, dodatki);
}
