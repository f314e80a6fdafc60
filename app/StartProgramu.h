#pragma once
// The program's start and end: which long-lived objects are made, in which order, and how
// they go at exit. Each step can be wrapped, so that tests can watch the order.
#include <functional>

struct KSesjaGry;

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

// The game's own steps; the windows they make go into the session.
KKrokiStartu KrokiStartu(KSesjaGry& sesja);
// Runs the steps in the start order; the event loop comes after.
void UruchomStart(const KKrokiStartu& kroki);
// Frees, after the event loop, everything the start made: the session's windows in the
// reverse order of their creation, then the picture store, then the paths.
void ZakonczProgram(KSesjaGry& sesja);
