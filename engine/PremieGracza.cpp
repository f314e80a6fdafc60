#include "PremieGracza.h"

#include "Funkcje.h"
#include "Nazwy.h"
#include "WykrywaniePremii.h"

#include <vector>

std::string SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte) {
    const std::vector<std::string> uklady = PodzielTekst(zestaw, ' ');
    bool odkryty = false;
    for (const KUklad& slot : ukladyOdkryte)
        odkryty = odkryty || (!slot.kamienie.empty() && slot.typ != "zakr");

    std::string slowa;
    if (uklady.size() != 5 && !odkryty) {
        int kamienie = 0;
        for (const auto& u : uklady) kamienie += LiczKamienieUkladu(u);
        const int ile = kamienie / 3 + (kamienie > 0 ? 1 : 0);
        for (int i = 0; i < ile; ++i) slowa += "zakr ";
        return slowa;
    }

    std::vector<std::string_view> slowo(uklady.size(), "zakr");
    std::vector<bool> dopasowany(uklady.size(), false);
    for (const KUklad& slot : ukladyOdkryte) {
        if (slot.kamienie.empty()) continue;
        // Declared melds close a standard hand's text, so look from its end.
        for (std::size_t i = uklady.size(); i-- > 0;) {
            if (!dopasowany[i] && uklady[i] == slot.kamienie) {
                dopasowany[i] = true;
                slowo[i] = slot.typ == "zakr" ? "zakr" : "odkr";
                break;
            }
        }
    }
    for (const auto s : slowo) {
        slowa += s;
        slowa += ' ';
    }
    return slowa;
}

void ZnajdzMozliwePremie(KGracz& gracz, const KRozgrywka& rozgrywka, const KUstawienia& ustawienia,
                         std::string_view zestaw, std::string_view zakryteOdkryte,
                         std::string_view premiowe) {
    char wiatrGracza = '\0';
    if (rozgrywka.aktywnyGracz >= 0 && rozgrywka.aktywnyGracz < LICZBA_GRACZY) {
        const std::string& strona = rozgrywka.gracze[rozgrywka.aktywnyGracz].strona;
        if (strona.size() == 1) wiatrGracza = strona[0];
    }
    const KOcenianaReka reka{zestaw, zakryteOdkryte, premiowe,
                             IndexTypuMahjonga(ustawienia.setTypMahjonga), rozgrywka.nrPartii, wiatrGracza};
    const KWynikPremii wynik = ZnajdzPremie(reka, rozgrywka);

    gracz.mozliwePremie.clear();
    for (const int numer : wynik.premie) gracz.mozliwePremie.push_back(std::to_string(numer));
    if (wynik.punktyBazowe) gracz.punktyBazowe = *wynik.punktyBazowe;
}
