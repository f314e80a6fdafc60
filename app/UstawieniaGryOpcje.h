#pragma once
// The setup screen's options as data: each value list with the profile setting it is kept
// in, the four rule sets with their pictures and descriptions, and the rules for which
// controls may be used in each situation. Free of widgets, so each rule is checked alone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gracz.h"
#include "engine/Nazwy.h"

// One value list of the screen: the combo box's control name, the profile setting it writes
// (position in a profile) and its values in list order.
struct KOpcjaListy {
    std::string_view nazwa;
    int ustawienie;
    std::vector<std::string_view> wartosci;
};

// The eight lists of the screen, in the order they are filled.
const std::vector<KOpcjaListy>& OpcjeList();
// The list of that control name ("cbCzas", "cbWidok", ...); nullptr for another name.
const KOpcjaListy* OpcjaListy(std::string_view nazwa);
// The bot levels of the three seat lists, "amator", "adept", "mistrz".
const std::vector<std::string_view>& PoziomyBotow();
// The profile setting of bot list i (0..2): 5, 6 or 7.
int UstawienieBota(int i);

// A value read from the profile as the list shows it: a value outside the list (a
// hand-edited profile) becomes the list's default, so no unknown rule set, hand count or
// level reaches the game.
std::string WartoscListy(std::string_view nazwaListy, std::string_view wartosc);
PoziomBota PoziomBotaZListy(std::string_view wartosc);
TypMahjonga TypMahjongaProfilu(std::string_view wartosc);

struct KRegulaGry {
    TypMahjonga typ;
    std::string_view przycisk;  // the button's control name
    std::string_view obraz;     // the preview picture
    std::string_view opis;      // the description shown under it
};
// The four rule sets in button order, which is the rule sets' order.
const std::vector<KRegulaGry>& RegulyGry();
const KRegulaGry& RegulaGry(TypMahjonga typ);
// The rule set's name as the setup screen's description begins with it ("Chiński Oficjalny").
std::string NazwaReguly(TypMahjonga typ);

// Whether a rule-set button may be clicked: only the host that may still shape the game,
// and never on the set already chosen.
bool CzyRegulaDoWyboru(TypMahjonga regula, TypMahjonga wybrana, bool czyTrybHosta);

// A click on a panel's picture or label opens its list: the look lists always, the move
// time and hand count only for the host that may still change the game, a seat's level
// only then and only on a bot's seat. Any other control opens nothing.
bool CzyListaOtwieralna(std::string_view nazwaListy, bool czyTrybHosta, bool czyMiejsceBota);

// The table-password field by situation: whether it may be typed in, whether it is
// emptied on opening, and the reason told when a key is pressed while it is locked.
struct KPoleHasla {
    bool tylkoDoOdczytu = true;
    bool oproznij = false;
    bool czyHasloProfilu = false;  // shows the profile's table password
    std::string powod;             // empty while it may be typed in
    bool oproznijPoKlawiszu = false;
};
KPoleHasla PoleHasla(bool czySieciowa, bool czyHost, bool czyTrybHosta, bool czyKlientGotowyDoGry);

// The kind-of-game radios after a click (or a refresh, without a choice).
struct KRodzajGry {
    bool czyRankingowa = false;
    bool zapiszUstawienie = false;  // setting 17 and setRodzajRozgrywki take the choice
    std::string komunikat;          // told to the player, empty for none
};
// `wybor`: "pTowarzyska", "pRankingowa" (or their "Label" areas), empty for a refresh.
KRodzajGry RodzajGry(std::string_view wybor, bool czyTrybHosta, bool czySieciowa, bool czyRankingowa);

// The number of hands a network game allows is 1: another choice is told and put back.
struct KZmianaPartii {
    std::string tekst;      // what the list shows after the change
    std::string komunikat;  // empty when the choice stands
};
KZmianaPartii ZmianaPartii(std::string_view wybor, bool czySieciowa);

// Hands still to play after the current one.
int PozostalePartie(int ilePartii, int nrPartii);
