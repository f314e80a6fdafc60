#pragma once
// The program's single instances. Every screen reaches the others through these pointers, so
// that the code reads like the game's design; they are set at start-up and cleared at exit.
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

extern TFOknoGlowne* FOknoGlowne;
extern TFOknoStartowe* FOknoStartowe;
extern TFOknoWczytajGre* FOknoWczytajGre;
extern TFOknoGraSieciowa* FOknoGraSieciowa;
extern TFOknoUstawieniaGry* FOknoUstawieniaGry;
extern TFOknoRozgrywka* FOknoRozgrywka;
extern TFOknoNowyGracz* FOknoNowyGracz;
extern TFKonsola* FKonsola;
extern TFOknoChat* FOknoChat;
extern TFBazy* FBazy;
extern TFInfo* FInfo;
extern TFOknoHelp* FOknoHelp;
