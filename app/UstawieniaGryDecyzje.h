#pragma once
// The game setup screen's decisions, kept free of widgets so they can be checked case by
// case: the hint line, the question about hands left, the move time between the profile's
// text and seconds, and which of START, back and back-to-game are shown.
#include <string>

struct KSytuacjaUstawien {
    bool czyRozgrywkowe = false;   // opened during a game (menuTypOknaUstawien "rozgrywkowe")
    bool czyKoniecPartii = false;  // the hand's stan is "koniec"
    bool czyHost = true;           // trybGracza "host"
    bool czyTrybHosta = true;      // the host may still change the game
    bool czySieciowa = false;      // menuTrybRozgrywki "sieciowa"
    bool czyGotowy = false;        // this client pressed START (reported ready)
    bool czyStartEnable = false;
    int ileLudzi = 1;  // seats with typ "czlowiek"
    std::string nazwaHosta;
};

// The hint line's text for the situation.
std::string TekstPodpowiedzi(const KSytuacjaUstawien& s);

// The question asked before leaving a game with `ile` hands still to play.
std::string PytanieOPozostalychPartiach(int ile);

// The move time in seconds from its list text: "∞" (or anything not a number) is 0, no limit.
int CzasRuchuZTekstu(const std::string& tekst);
// The list text of a move time in seconds: 0 is "∞".
std::string TekstCzasuRuchu(int sekundy);

struct KPrzyciskiUstawien {
    bool start = false;
    bool powrot = false;
    bool powrotDoGry = false;
};
KPrzyciskiUstawien PrzyciskiUstawien(const KSytuacjaUstawien& s);
