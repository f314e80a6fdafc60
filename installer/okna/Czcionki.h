#pragma once
// The fonts the wizard draws with are compiled into the program, so text widths, on which
// several of its sizes depend, are the same on every machine.
#include <QFont>

// Registers the compiled-in fonts; call once after the application object exists.
void ZaladujCzcionki();

// The window's own font (11 pixels).
QFont CzcionkaOkna();
// The message box's text and buttons (13 pixels).
QFont CzcionkaKomunikatu();
// The screens' captions, of the given pixel height.
QFont CzcionkaEkranu(int piksele, bool pogrubiona = false);
