#pragma once
// The turn controller: runs the play of a hand step by step (Graj), takes the seats' moves,
// arbitrates the bids on a discard, plays the bots, keeps the move clock and the bot delay,
// and ends the hand and the game. It is plain C++: time comes from its two timers, which
// a driver fires, and the screens and the network are reached through IWidokRozgrywki and
// ISiecRozgrywki.
#include <functional>
#include <string>
#include <string_view>

#include "engine/bots/Boty.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/Rozdanie.h"
#include "engine/play/WidokRozgrywki.h"
#include "engine/play/Zegar.h"

// One move as the controller tells of it, in the three parts of its line
// "POLECENIE;gracz;argument". The parts are views valid during the call only. A number
// argument (a tile, a slot, a bid's index, a wall count) is kept as the number and becomes
// text only in the line, so a listener that wants no line pays nothing for it.
struct KZapisRuchu {
    std::string_view polecenie;
    int gracz = -1;
    std::string_view argument;  // empty where czyLiczba
    int liczba = 0;
    bool czyLiczba = false;

    // Appends the move's line to tekst; Linia gives it alone.
    void DopiszLinie(std::string& tekst) const;
    std::string Linia() const;
};

// The controller's timers, constructed before the deal that switches them.
struct KZegaryRozgrywki {
    KZegar tmRozgrywka;    // game clock, move clock, time-out moves, redraw
    KZegar tmOpoznijBota;  // one tick before a bot acts
};

class TFOknoRozgrywka : public KZegaryRozgrywki, public KRozdanie {
public:
    TFOknoRozgrywka(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KKonsola& konsola, KZrodloLosowe& los,
                    KZaznaczenie& zaznaczenie, IRegulyGry& reguly, IWidokRozgrywki& widok, ISiecRozgrywki& siec);

    // Resets the record and the bot delay for a hand.
    void InicjujRozgrywke();

    // One step of the turn state machine; it goes on by itself until a person, a bot
    // delay or the end of the hand is reached.
    void Graj();

    // The moves. None checks whose turn it is or whether the tile or meld fits: callers
    // with outside input check them with CzyRuchPoprawny first.
    void OdrzucWybranyKamien(int gracz, int numer);
    void LicytujDalej();
    void LicytujUklad(int gracz, const std::string& uklad);
    // A winning hand ends the hand at once; any other text is a bid.
    void ZglosUklad(int gracz, const std::string& licUklad);
    void PokazSelfKong(int gracz, const std::string& uklad);
    void UlepszPunga(int gracz, const std::string& uklad);
    void WybierzRiichi(int gracz);

    // The hands' result dialogs, browsable from the current hand.
    void PokazWynikiPartii();
    void RysujPlansze();

    // Timer handlers: the driver calls them once per second while their timer is on.
    void tmRozgrywkaTimer();
    void tmOpoznijBotaTimer();

    // True while a finished hand is being scored and shown.
    bool CzyKonczyPartie() const { return czyKonczyPartie_; }

    // Told of every move, draw and arbitration (the simulator's transcript and invariant
    // checks); unset in the game. The line's text is made only by a listener that wants it.
    std::function<void(const KZapisRuchu&)> przyRuchu;

    KBoty boty;

private:
    // The step Graj takes when the hand goes on and no bot delay comes first. Out of line:
    // the step that only starts a bot's delay, half of all, saves no registers for it.
    [[gnu::noinline]] void Krok(StanRozgrywki stan);
    void ZakonczPartie();
    [[gnu::noinline]] void OpoznijBota();
    int PokazWynikJednejPartii(bool czyPartiaTrwa, int n);
    void Licytacja();
    void Odrzucanie();
    void KoniecPartii();
    void Arbitraz();
    // A bot or timed-out move decided here: sent to the clients of a network game first.
    bool Rozeslij(std::string_view polecenie, int gracz, std::string_view argument);
    bool Rozeslij(std::string_view polecenie, int gracz, int liczba);
    void Zapisz(std::string_view polecenie, int gracz, std::string_view argument);
    void Zapisz(std::string_view polecenie, int gracz, int liczba);
    void OpoznijGdyBot();
    // A time-out move for the person at seat w, as a bot would make it.
    void RuchPoCzasie(int w);
    // Asked at every step, hence inline.
    bool CzySiec() const { return ustawienia_.menuTrybRozgrywki == TrybRozgrywki::sieciowa; }
    // A single game decides for its bots as a network host does.
    bool CzyHost() const { return !CzySiec() || ustawienia_.trybGracza == TrybGracza::host; }

    IRegulyGry& reguly_;
    IWidokRozgrywki& widok_;
    ISiecRozgrywki& siec_;
    int typ_;
    bool czyKonczyPartie_ = false;
};
