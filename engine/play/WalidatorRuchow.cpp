/*
 * Decides whether a move from outside the engine fits the game as it stands. CzyRuchPoprawny
 * checks the seat, then passes the move to the checker for the current state, either discarding or
 * bidding; any other state refuses every move. Each checker compares the move's slot or text with
 * the tile records and the seat's candidate lists. CzyNadawcaGracza separately ties a network
 * connection to a seat that a person plays.
 */
#include "engine/play/WalidatorRuchow.h"

#include <algorithm>
#include <vector>

#include "engine/play/Miejsca.h"
#include "engine/Rozgrywka.h"

namespace {

bool Zawiera(const std::vector<std::string>& lista, const std::string& tekst) {
    return std::find(lista.begin(), lista.end(), tekst) != lista.end();
}

// A slot passes only when its index is inside the hand, it holds a tile number, and that tile is
// concealed and owned by this seat. An empty slot (-1) fails.
bool CzyKamienZakryty(const KRozgrywka& gra, const KGracz& g, int numer) {
    if (numer < 0 || numer >= SLOTY_REKI) return false;
    const int t = g.reka[numer];
    return t >= 0 && t < LICZBA_KAMIENI && gra.kamienie[t].stan == Stan::zakr && gra.kamienie[t].gracz == g.numer;
}

// The text must be one kind written four times, at two characters per kind. That kind must also
// appear in the seat's list of upgradable kongs, which is scanned in two-character steps so that a
// match never straddles two kinds.
bool CzyUlepszenie(const KRozgrywka& gra, const KGracz& g, const std::string& uklad) {
    if (uklad.size() != 8 || !CzySameRodzaje(uklad)) return false;
    const std::string_view rodzaj = KamienUkladu(uklad, 1);
    if (uklad != PowtorzTekst(rodzaj, 4)) return false;
    const std::string mozliwe = g.ZnajdzKamienieDoUlepszaniaKongow(gra.kamienie);
    for (std::size_t i = 0; i + 1 < mozliwe.size(); i += 2)
        if (std::string_view(mozliwe).substr(i, 2) == rodzaj) return true;
    return false;
}

bool CzyOdrzucanie(const KRozgrywka& gra, const KGracz& g, const KRuch& ruch) {
    switch (ruch.polecenie) {
        case Polecenie::odrzuc: return CzyKamienZakryty(gra, g, ruch.numer);
        case Polecenie::selfKong: return Zawiera(g.mozliweKongi, ruch.uklad);
        case Polecenie::ulepszPunga: return CzyUlepszenie(gra, g, ruch.uklad);
        case Polecenie::riichi: return !g.riichi;
        case Polecenie::zglosUklad:
            return TypUkladu(ruch.uklad) == UKLAD_MAHJONG && Zawiera(g.mozliweMahjongi, ruch.uklad);
        default: return false;
    }
}

// Three recorded bids close the bidding, so any further move is refused whatever its text.
bool CzyLicytacja(const KRozgrywka& gra, const KGracz& g, const KRuch& ruch) {
    if (gra.licytacja.size() >= 3) return false;
    switch (ruch.polecenie) {
        case Polecenie::dalej: return true;
        case Polecenie::licytujUklad:
        case Polecenie::zglosUklad:
            return ruch.uklad == "pas" || Zawiera(g.mozliweMahjongi, ruch.uklad) ||
                   Zawiera(g.mozliweKongi, ruch.uklad) || Zawiera(g.mozliwePungi, ruch.uklad) ||
                   Zawiera(g.mozliweChowy, ruch.uklad);
        default: return false;
    }
}

}  // namespace

bool CzyRuchPoprawny(const KRozgrywka& gra, const KRuch& ruch) {
    if (ruch.gracz < 0 || ruch.gracz >= LICZBA_GRACZY || ruch.gracz != gra.aktywnyGracz) return false;
    const KGracz& g = gra.gracze[ruch.gracz];
    if (gra.stan == StanRozgrywki::odrzucanie) return CzyOdrzucanie(gra, g, ruch);
    if (gra.stan == StanRozgrywki::licytacja) return CzyLicytacja(gra, g, ruch);
    return false;
}

bool CzyNadawcaGracza(const KRozgrywka& gra, int nrKlienta, int gracz) {
    return gracz >= 0 && gracz < LICZBA_GRACZY && NrKlientaNaNrGracza(nrKlienta) == gracz &&
           gra.gracze[gracz].typ == RodzajGracza::czlowiek;
}
