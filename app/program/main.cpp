// Quorvane: the game's entry point. Its one command-line argument, "--wersja", prints the
// program's version and ends: the self-update runs a new program file that way before it
// keeps it.
#include <cstdio>
#include <cstring>

#include "app/Aktualizacja.h"
#include "app/StartProgramu.h"

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--wersja") == 0) {
        std::printf("%s\n", qPrintable(WersjaModulu()));
        return 0;
    }
    return UruchomGre(argc, argv);
}
