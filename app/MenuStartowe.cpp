/*
 * Derives the menu's flags from three facts and walks the keyboard ring over them; the rest is
 * save-name formatting and centring arithmetic.
 */
#include "app/MenuStartowe.h"

#include <cmath>

KStanMenu StanMenu(bool czyWybranyProfil, bool czySaZapisy, bool czyWGrze) {
    KStanMenu s;
    s.czyPojedynczaEnable = czyWybranyProfil;
    s.czySieciowaEnable = czyWybranyProfil;
    s.czyWczytajEnable = czyWybranyProfil && czySaZapisy;
    s.czyGraczeEnable = czyWybranyProfil && !czyWGrze;
    s.czyWitajWidoczne = czyWybranyProfil && !czyWGrze;
    // All entries start visible; only the four conditional ones are then overridden.
    s.widoczne.fill(true);
    s.widoczne[pmWybierzGracza] = !czyWybranyProfil && !czyWGrze;
    s.widoczne[pmPowrotDoGry] = czyWGrze;
    s.widoczne[pmZapiszGre] = czyWGrze;
    s.widoczne[pmGracze] = !czyWGrze;
    return s;
}

bool CzyWlaczony(const KStanMenu& stan, int nr) {
    switch (nr) {
        case pmPojedyncza: return stan.czyPojedynczaEnable;
        case pmSieciowa: return stan.czySieciowaEnable;
        case pmWczytajGre: return stan.czyWczytajEnable;
        case pmGracze: return stan.czyGraczeEnable;
        default: return true;
    }
}

bool CzyUzywalnyWPierscieniu(const KStanMenu& stan, int nr) {
    if (nr < 0 || nr >= pmIlePrzyciskow) return false;
    switch (nr) {
        case pmWybierzGracza:
        case pmPowrotDoGry:
        case pmZapiszGre:
        case pmGracze:
            if (!stan.widoczne[static_cast<std::size_t>(nr)]) return false;
            break;
        default: break;
    }
    return CzyWlaczony(stan, nr);
}

int UstawZoom(const KStanMenu& stan, int zoom, int przesuw) {
    // Entries 7 to 9 are always usable, so the walk ends within one round.
    int nr = ((zoom + przesuw) % pmIlePrzyciskow + pmIlePrzyciskow) % pmIlePrzyciskow;
    // nr above wraps negative sums: zoom 0 with przesuw -1 gives (-1 % 10 + 10) % 10 = 9. A
    // przesuw of 0 walks forwards like +1.
    const int krok = przesuw < 0 ? -1 : 1;
    while (!CzyUzywalnyWPierscieniu(stan, nr)) nr = (nr + krok + pmIlePrzyciskow) % pmIlePrzyciskow;
    return nr;
}

std::string DomyslnaNazwaZapisu(const std::string& typMahjonga, int dzien, int miesiac, int rok, int godzina,
                                int minuta, int sekunda) {
    const auto t = [](int n) { return std::to_string(n); };
    return typMahjonga + " " + t(dzien) + "-" + t(miesiac) + "-" + t(rok) + " " + t(godzina) + "-" + t(minuta) + "-" +
           t(sekunda);
}

int LewaKrawedzWysrodkowana(int szerokoscOkna, int szerokosc) {
    // Floor of half the spare width: window 800 and control 91 give floor(354.5) = 354; a control
    // one pixel wider than the window gives -1.
    return static_cast<int>(std::floor((szerokoscOkna - szerokosc) / 2.0));
}

int LewaKrawedzPowitania(int szerokoscOkna, int szerokoscWitaj, int szerokoscNazwy) {
    // The 20 is the gap between the greeting picture and the name, counted into the centred width.
    return static_cast<int>(std::floor((szerokoscOkna - szerokoscWitaj - szerokoscNazwy - 20) / 2.0));
}
