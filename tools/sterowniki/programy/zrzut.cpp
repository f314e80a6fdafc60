// quorvane-zrzut STATE:FILE.png: the real game, started as the player starts it, brought to
// STATE; the whole screen is saved to FILE.png and the program ends (scripts/screenshot).
#include <cstdio>

#include "app/StartProgramu.h"
#include "tools/sterowniki/ZrzutEkranu.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-zrzut STATE:FILE.png (STATE one of %s)\n",
                     qPrintable(StanyZrzutu().join(", ")));
        return 2;
    }
    const QString wartosc = QString::fromLocal8Bit(argv[1]);
    KDodatkiStartu dodatki;
    dodatki.poKrokach = [wartosc] { ZaplanujZrzutEkranu(wartosc); };
    return UruchomGre(argc, argv, dodatki);
}
