#include "engine/scoring/PremieGracza.h"

#include "engine/Nazwy.h"
#include "engine/scoring/WykrywaniePremii.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <vector>

namespace {

std::string_view BezBialychZnakow(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

}  // namespace

std::string SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte) {
    std::string slowa;
    SlowaWygranejReki(zestaw, ukladyOdkryte, slowa);
    return slowa;
}

void SlowaWygranejReki(std::string_view zestaw, const std::array<KUklad, SLOTY_UKLADOW>& ukladyOdkryte,
                       std::string& slowa) {
    // The melds are the trimmed text's fields cut at every blank, empty ones kept, each with
    // its word: 0 not matched, 'z' or 'o' its slot's. Bots weigh many hands: a usual hand's
    // fields stay on the stack.
    struct KPole {
        std::string_view uklad;
        char slowo = 0;
    };
    const std::string_view tekst = BezBialychZnakow(zestaw);
    const std::size_t ile = 1 + static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), ' '));
    std::array<KPole, 16> naStosie;
    std::vector<KPole> wiele;
    if (ile > naStosie.size()) wiele.resize(ile);
    const std::span<KPole> pola =
        ile > naStosie.size() ? std::span<KPole>(wiele) : std::span<KPole>(naStosie).first(ile);
    for (std::size_t i = 0, od = 0; i < ile; ++i) {
        const std::size_t spacja = i + 1 < ile ? tekst.find(' ', od) : tekst.size();
        pola[i].uklad = tekst.substr(od, spacja - od);
        od = spacja + 1;
    }
    bool odkryty = false;
    for (const KUklad& slot : ukladyOdkryte) odkryty = odkryty || (!slot.kamienie.empty() && slot.typ != Stan::zakr);

    // Five characters a word, blanks already in place.
    const auto pisz = [&slowa](std::size_t n, auto slowo) {
        slowa.assign(5 * n, ' ');
        for (std::size_t i = 0; i < n; ++i) std::memcpy(&slowa[5 * i], slowo(i) ? "odkr" : "zakr", 4);
    };
    if (ile != 5 && !odkryty) {
        int kamienie = 0;
        for (const KPole& p : pola) kamienie += LiczKamienieUkladu(p.uklad);
        const int n = kamienie / 3 + (kamienie > 0 ? 1 : 0);
        pisz(static_cast<std::size_t>(n), [](std::size_t) { return false; });
        return;
    }
    for (const KUklad& slot : ukladyOdkryte) {
        if (slot.kamienie.empty()) continue;
        // Declared melds close a standard hand's text, so look from its end.
        for (std::size_t i = ile; i-- > 0;) {
            if (pola[i].slowo == 0 && pola[i].uklad == slot.kamienie) {
                pola[i].slowo = slot.typ == Stan::zakr ? 'z' : 'o';
                break;
            }
        }
    }
    pisz(ile, [&pola](std::size_t i) { return pola[i].slowo == 'o'; });
}

void ZnajdzMozliwePremie(KGracz& gracz, const KRozgrywka& rozgrywka, const KUstawienia& ustawienia,
                         std::string_view zestaw, std::string_view zakryteOdkryte, std::string_view premiowe) {
    char wiatrGracza = '\0';
    if (rozgrywka.aktywnyGracz >= 0 && rozgrywka.aktywnyGracz < LICZBA_GRACZY) {
        const std::string& strona = rozgrywka.gracze[rozgrywka.aktywnyGracz].strona;
        if (strona.size() == 1) wiatrGracza = strona[0];
    }
    const KOcenianaReka reka{zestaw,     zakryteOdkryte, premiowe, ustawienia.setTypMahjonga, rozgrywka.nrPartii,
                             wiatrGracza};
    const KWynikPremii wynik = ZnajdzPremie(reka, rozgrywka);

    // Refilled in place: the texts of the last list keep their storage, as bots refill it for
    // every candidate they weigh.
    std::vector<std::string>& lista = gracz.mozliwePremie;
    lista.resize(static_cast<std::size_t>(wynik.premie.size()));
    for (int i = 0; i < wynik.premie.size(); ++i) {
        char cyfry[4];  // an element number is below 256
        lista[static_cast<std::size_t>(i)].assign(cyfry,
                                                  std::to_chars(cyfry, cyfry + sizeof cyfry, wynik.premie[i]).ptr);
    }
    if (wynik.punktyBazowe) gracz.punktyBazowe = *wynik.punktyBazowe;
}
