/*
 * Defines the shared window pointers, each null until start-up assigns it, so any use before then
 * meets a null pointer.
 */
#include "app/Globalne.h"

TFOknoGlowne* FOknoGlowne = nullptr;
TFOknoStartowe* FOknoStartowe = nullptr;
TFOknoWczytajGre* FOknoWczytajGre = nullptr;
TFOknoGraSieciowa* FOknoGraSieciowa = nullptr;
TFOknoUstawieniaGry* FOknoUstawieniaGry = nullptr;
TFOknoRozgrywka* FOknoRozgrywka = nullptr;
TFOknoNowyGracz* FOknoNowyGracz = nullptr;
TFKonsola* FKonsola = nullptr;
TFOknoChat* FOknoChat = nullptr;
TFBazy* FBazy = nullptr;
TFInfo* FInfo = nullptr;
TFOknoHelp* FOknoHelp = nullptr;
