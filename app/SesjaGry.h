#pragma once
// One run of the game: its windows and the profile chosen in it. The start makes one session
// before any window and hands it to each screen it makes, and the screens reach one another
// through it; a test makes a session of its own for the windows it builds.
#include "app/UstawieniaProfilu.h"

class TFOknoGlowne;
class TFOknoStartowe;
class TFOknoWczytajGre;
class TFOknoGraSieciowa;
class TFOknoUstawieniaGry;
class TFOknoRozgrywka;
class TFOknoNowyGracz;
class TFKonsola;
class TFOknoChat;
class TFBazy;
class TFInfo;
class TFOknoHelp;

struct KSesjaGry {
    // The chosen profile's settings, read and written by the menus and the network screens.
    // The network's screens still reach them without a session, so there is one set.
    KUstawieniaProfilu& profil = ustawieniaProfilu;

    // The main window, and the screens it makes over the table and frees when it goes: each
    // is set while it exists, else null.
    TFOknoGlowne* oknoGlowne = nullptr;
    TFOknoStartowe* oknoStartowe = nullptr;
    TFOknoWczytajGre* oknoWczytajGre = nullptr;
    TFOknoGraSieciowa* oknoGraSieciowa = nullptr;
    TFOknoUstawieniaGry* oknoUstawieniaGry = nullptr;
    TFOknoNowyGracz* oknoNowyGracz = nullptr;
    TFKonsola* konsola = nullptr;
    TFOknoRozgrywka* sterownik = nullptr;  // the turn controller

    // The windows of their own beside the main window, made by the start and freed at exit.
    TFOknoChat* oknoChat = nullptr;
    TFBazy* bazy = nullptr;
    TFInfo* info = nullptr;
    TFOknoHelp* oknoHelp = nullptr;
};
