#pragma once
// The check every move from outside the engine passes before it is relayed or applied
// (the table input, the host's reader of its clients, the client's buffer of the host's
// updates, a move made for a person out of time). The move operations themselves trust
// their arguments, so a bad slot, seat or text must be stopped here.
#include <string>

class KRozgrywka;

enum class Polecenie {
    odrzuc,        // OdrzucWybranyKamien: numer is the hand slot
    dalej,         // LicytujDalej
    licytujUklad,  // LicytujUklad: a meld bid or "pas"
    zglosUklad,    // ZglosUklad: a bid, "pas" or a winning hand
    selfKong,      // PokazSelfKong
    ulepszPunga,   // UlepszPunga: the kind of an exposed pung written four times
    riichi         // WybierzRiichi
};

struct KRuch {
    Polecenie polecenie = Polecenie::dalej;
    int gracz = -1;
    int numer = -1;
    std::string uklad;
};

// True when the move fits the game as it stands: the seat is the active one, the command
// is one the state allows ("odrzucanie": discard, concealed kong, upgrade, riichi, a
// self-drawn win; "licytacja" before the third bid: pass, claim, win), the slot holds a
// concealed tile of that seat, and the text is "pas" or in the seat's candidate lists.
bool CzyRuchPoprawny(const KRozgrywka& gra, const KRuch& ruch);

// On the host: the connection nrKlienta sits at the seat, and a person plays it.
bool CzyNadawcaGracza(const KRozgrywka& gra, int nrKlienta, int gracz);
