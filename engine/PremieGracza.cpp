/*
 * Builds the per-meld open or concealed words for a winning hand's text, and runs bonus detection
 * for a player. SlowaWygranejReki cuts the hand text at blanks and labels each field "odkr " or
 * "zakr " by matching it against the declared meld slots. ZnajdzMozliwePremie packs the hand texts
 * with the rule set, hand number and active seat's wind, calls ZnajdzPremie and stores the element
 * numbers as decimal text on the player.
 */
#include "PremieGracza.h"

#include "Nazwy.h"
#include "WykrywaniePremii.h"

#include <vector>

namespace {

// Drops leading and trailing bytes at or below the space code, control bytes included; the result
// still points into the caller's text.
std::string_view BezBialychZnakow(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

}  // namespace

std::string SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte) {
    // The melds are the trimmed text's fields cut at every blank, empty ones kept. Bots weigh
    // many hands: the fields and their words stay in buffers of the thread, not made anew.
    thread_local std::vector<std::string_view> uklady;
    thread_local std::vector<char> odkryte;  // per field: 0 not matched, 'z' or 'o' its slot's word
    uklady.clear();
    const std::string_view tekst = BezBialychZnakow(zestaw);
    for (std::size_t od = 0;;) {
        const std::size_t spacja = tekst.find(' ', od);
        if (spacja == std::string_view::npos) {
            uklady.push_back(tekst.substr(od));
            break;
        }
        uklady.push_back(tekst.substr(od, spacja - od));
        od = spacja + 1;
    }
    bool odkryty = false;
    for (const KUklad& slot : ukladyOdkryte)
        odkryty = odkryty || (!slot.kamienie.empty() && slot.typ != "zakr");

    std::string slowa;
    // With no five-field text and nothing declared open, the words come from the tile count: one
    // per three tiles plus one for the pair, so 14 tiles give 14/3 + 1 = 5 words, and an empty
    // text gives none.
    if (uklady.size() != 5 && !odkryty) {
        int kamienie = 0;
        for (const auto u : uklady) kamienie += LiczKamienieUkladu(u);
        const int ile = kamienie / 3 + (kamienie > 0 ? 1 : 0);
        slowa.reserve(5 * static_cast<std::size_t>(ile));
        for (int i = 0; i < ile; ++i) slowa += "zakr ";
        return slowa;
    }

    odkryte.assign(uklady.size(), 0);
    for (const KUklad& slot : ukladyOdkryte) {
        if (slot.kamienie.empty()) continue;
        // Declared melds close a standard hand's text, so look from its end.
        for (std::size_t i = uklady.size(); i-- > 0;) {
            if (odkryte[i] == 0 && uklady[i] == slot.kamienie) {
                odkryte[i] = slot.typ == "zakr" ? 'z' : 'o';
                break;
            }
        }
    }
    slowa.reserve(5 * uklady.size());
    for (const char o : odkryte) slowa += o == 'o' ? "odkr " : "zakr ";
    return slowa;
}

void ZnajdzMozliwePremie(KGracz& gracz, const KRozgrywka& rozgrywka, const KUstawienia& ustawienia,
                         std::string_view zestaw, std::string_view zakryteOdkryte,
                         std::string_view premiowe) {
    char wiatrGracza = '\0';
    // An out-of-range seat, or a side longer than one character, leaves the wind as '\0'.
    if (rozgrywka.aktywnyGracz >= 0 && rozgrywka.aktywnyGracz < LICZBA_GRACZY) {
        const std::string& strona = rozgrywka.gracze[rozgrywka.aktywnyGracz].strona;
        if (strona.size() == 1) wiatrGracza = strona[0];
    }
    const KOcenianaReka reka{zestaw, zakryteOdkryte, premiowe,
                             IndexTypuMahjonga(ustawienia.setTypMahjonga), rozgrywka.nrPartii, wiatrGracza};
    const KWynikPremii wynik = ZnajdzPremie(reka, rozgrywka);

    gracz.mozliwePremie.clear();
    for (const int numer : wynik.premie) gracz.mozliwePremie.push_back(std::to_string(numer));
    // When the detection gives no base points, the player's earlier value is kept.
    if (wynik.punktyBazowe) gracz.punktyBazowe = *wynik.punktyBazowe;
}
