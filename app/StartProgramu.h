#pragma once
// The program's start and end: which long-lived objects are made, in which order, and how
// they go at exit. Each step can be wrapped, so that tests can watch the order.
#include <functional>

struct KKrokiStartu {
    std::function<void()> utworzMagazynObrazow;
    std::function<void()> utworzOknoGlowne;
    std::function<void()> utworzOknoChat;
    std::function<void()> utworzBazy;
    std::function<void()> utworzInfo;
    std::function<void()> utworzOknoHelp;
    std::function<void()> pokazOknoGlowne;
    std::function<void()> sprawdzKomunikaty;
    std::function<void()> pokazOknoStartowe;
    std::function<void()> sprawdzAktualizacje;
    // The table's OpenGL context and textures: made once the start menu is on the screen,
    // so that the player does not wait for the table before the menu appears.
    std::function<void()> przygotujStol;
};

// The game's own steps.
KKrokiStartu KrokiStartu();
// Runs the steps in the start order; the event loop comes after.
void UruchomStart(const KKrokiStartu& kroki);
// Frees, after the event loop, everything the start made: the windows in the reverse order
// of their creation, then the picture store, then the paths.
void ZakonczProgram();

// What a developers' driver program (the screenshots, the measurement, the network-game
// driver in tools/) adds to the real game's start; the game itself adds nothing. Each runs
// once the application exists: the first before the start-up steps (the start menu may be
// drawn during them), the second after them, before the event loop.
struct KDodatkiStartu {
    std::function<void()> przedKrokami;
    std::function<void()> poKrokach;
};

// The game from the application to its end: the application made as the table needs it,
// the start-up steps, the event loop, the end. Returns the event loop's exit code.
int UruchomGre(int& argc, char* argv[], const KDodatkiStartu& dodatki = {});
