/*
 * Turns a KSytuacjaUstawien into the setup screen's hint text and button set, and converts move
 * times between list text and seconds.
 */
#include "app/UstawieniaGryDecyzje.h"

#include <charconv>

std::string TekstPodpowiedzi(const KSytuacjaUstawien& s) {
    // A screen opened during a game takes precedence over every host or joiner case below.
    if (s.czyRozgrywkowe)
        return s.czyKoniecPartii ? "Wciśnij START aby rozpocząć następną partię"
                                 : "Wciśnij POWRÓT DO GRY aby kontynuować partię";
    // a joiner who has not pressed START is told to; once it has, it waits for the host
    if (!s.czyHost) {
        if (!s.czyGotowy && s.czyStartEnable) return "Wciśnij przycisk START aby dołączyć do gry";
        return "Zaczekaj, aż gracz " + s.nazwaHosta + " wciśnie START";
    }
    if (s.czyTrybHosta)
        return s.czySieciowa ? "Po ustawieniu parametrów gry wciśnij przycisk UPUBLICZNIJ, aby udostępnić stół"
                             : "Po ustawieniu parametrów gry wciśnij przycisk START, aby rozpocząć";
    if (s.ileLudzi <= 1) return "Oczekiwanie na przybycie graczy...";
    // With 2 or 3 people the host may start now or wait. With 4 or more only starting is
    // suggested.
    if (s.ileLudzi < 4) return "Wciśnij START aby rozpocząć grę sieciową lub zaczekaj na komplet graczy";
    return "Wciśnij START aby rozpocząć grę sieciową";
}

std::string PytanieOPozostalychPartiach(int ile) {
    const std::string n = std::to_string(ile);
    if (ile == 1)
        return "W tej rozgrywce została jeszcze " + n +
               " partia do rozegrania. Czy na pewno chcesz z niej zrezygnować?";
    return "W tej rozgrywce zostały jeszcze " + n + " partie do rozegrania. Czy na pewno chcesz z nich zrezygnować?";
}

int CzasRuchuZTekstu(const std::string& tekst) {
    int sekundy = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), sekundy);
    // Example: "15" gives 15. "∞", "15s", "-3" and any number too big for int all give 0.
    if (blad != std::errc() || koniec != tekst.data() + tekst.size() || sekundy < 0) return 0;
    return sekundy;
}

std::string TekstCzasuRuchu(int sekundy) { return sekundy <= 0 ? "∞" : std::to_string(sekundy); }

KPrzyciskiUstawien PrzyciskiUstawien(const KSytuacjaUstawien& s) {
    // The fields are start, powrot and powrotDoGry, in that order. Mid-hand only back-to-game
    // shows; after a hand ends only the host gets START.
    if (!s.czyRozgrywkowe) return {true, true, false};
    if (!s.czyKoniecPartii) return {false, false, true};
    return {s.czyHost, true, false};
}
