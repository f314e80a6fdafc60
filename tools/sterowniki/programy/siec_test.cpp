// quorvane-siec-test PART: the real game, started as the player starts it, playing one part
// of a network game on loopback for tests/net/lobby/siec_procesy.sh (PART: see TestSieci.h).
#include <cstdio>

#include "app/StartProgramu.h"
#include "tools/sterowniki/TestSieci.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: quorvane-siec-test 'host;CLIENTS;PASSWORD;PROFILE[;...]'\n"
                     "       quorvane-siec-test 'klient;PASSWORD;PROFILE[;...]'\n");
        return 2;
    }
    const QString czesc = QString::fromLocal8Bit(argv[1]);
    KDodatkiStartu dodatki;
    dodatki.poKrokach = [czesc] { ZaplanujTestSieci(czesc); };
    return UruchomGre(argc, argv, dodatki);
}
