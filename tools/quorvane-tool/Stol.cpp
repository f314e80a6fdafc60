/*
 * Builds the tool's game record from command-line text. NowyStol gives a table with every tile in
 * the wall and seat i at wind i. The Czytaj readers turn text into tile kinds, winds and declared
 * melds; Daj moves one wall tile of a kind to a seat; UlozReke gives a seat its concealed tiles
 * and declared melds through Daj. Each step returns "" or a message, and callers stop at the first
 * message, so on failure the record may be left partly filled.
 */
#include "tools/quorvane-tool/Stol.h"

#include "engine/Nazwy.h"
#include "engine/Uklad.h"

namespace {

// The text in single quotes, for messages.
std::string Cytat(std::string_view tekst) {
    std::string wynik(1, '\'');
    wynik += tekst;
    wynik += '\'';
    return wynik;
}

// True only when the meld text equals the chow TekstChowa builds from its first tile's suit letter
// and digit. n is 0 when that tile text is not two characters, and a digit above 7 cannot start a
// run of three; for example "K3" checks the text against TekstChowa("K", 3).
bool CzyChow(std::string_view uklad) {
    const std::string_view pierwszy = KamienUkladu(uklad, 1);
    const int n = pierwszy.size() == 2 ? pierwszy[1] - '0' : 0;
    return CzyKamienNumerowany(pierwszy) && n <= 7 && uklad == TekstChowa(pierwszy.substr(0, 1), n);
}

}  // namespace

KRozgrywka NowyStol() {
    KRozgrywka r;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        // Daj later finds tiles by this name, taking them from the wall.
        r.kamienie[nr].nazwa = RodzajNumeru(nr);
        r.kamienie[nr].stan = Stan::mur;
    }
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        KGracz& g = r.gracze[s];
        g.numer = s;
        g.strona = std::string(strony[s]);
        g.nazwa = std::string(strony[s]);
        // Every meld slot starts with typ zakr; UlozReke sets the type of each slot it fills.
        for (auto& u : g.ukladyOdkryte) u.typ = Stan::zakr;
    }
    return r;
}

std::string CzytajRodzaje(std::string_view tekst, bool czyPremiowe, std::vector<KRodzaj>& rodzaje) {
    std::string zwarty;
    // Blanks are dropped anywhere, so "K1K1 Sc" and "K1 K1Sc" read the same; the kinds are then
    // taken in pairs by position.
    for (const char c : tekst)
        if (c != ' ') zwarty += c;
    // An empty or odd-length text is refused before any kind is read.
    if (zwarty.empty() || zwarty.size() % 2 != 0) return Cytat(tekst) + " is not a list of tile kinds";
    for (std::size_t i = 0; i < zwarty.size(); i += 2) {
        const KRodzaj k(std::string_view(zwarty).substr(i, 2));
        // Kinds read before a failure stay appended to rodzaje.
        if (k.empty()) return Cytat(std::string_view(zwarty).substr(i, 2)) + " is not a tile kind";
        // The list must be all bonus kinds when czyPremiowe is set, and must have none otherwise.
        if (!czyPremiowe && CzyKodPremiowy(k.kod()))
            return zwarty.substr(i, 2) + " is a bonus tile, not one of this list";
        if (czyPremiowe && !CzyKodPremiowy(k.kod())) return zwarty.substr(i, 2) + " is not a bonus tile";
        rodzaje.push_back(k);
    }
    return "";
}

std::string CzytajRodzaj(std::string_view tekst, KRodzaj& rodzaj) {
    std::vector<KRodzaj> rodzaje;
    if (std::string blad = CzytajRodzaje(tekst, false, rodzaje); !blad.empty()) return blad;
    // For example, "K1K2" reads as a list but is refused here.
    if (rodzaje.size() != 1) return Cytat(tekst) + " is not one tile kind";
    rodzaj = rodzaje[0];
    return "";
}

std::string CzytajWiatr(std::string_view tekst, int& wiatr) {
    // Only a single letter is looked up; "EE" is refused without a lookup.
    wiatr = tekst.size() == 1 ? IndexStrony(tekst) : NIEZNANA_NAZWA;
    return wiatr == NIEZNANA_NAZWA ? Cytat(tekst) + " is not a wind: E, S, W or N" : "";
}

std::string CzytajZadeklarowany(std::string_view tekst, KZadeklarowany& zadeklarowany) {
    const auto dwukropek = tekst.find(':');
    const std::string_view uklad = tekst.substr(0, dwukropek);
    // Without a colon, typ is empty and is refused on the next line.
    const std::string_view typ = dwukropek == std::string_view::npos ? "" : tekst.substr(dwukropek + 1);
    if (typ != "odkr" && typ != "zakr") return "declared meld " + Cytat(tekst) + " needs :odkr or :zakr";
    std::vector<KRodzaj> rodzaje;
    if (std::string blad = CzytajRodzaje(uklad, false, rodzaje); !blad.empty()) return blad;
    const int ile = static_cast<int>(rodzaje.size());
    // The text equals its first tile repeated ile times, as in "K5K5K5".
    const bool czyJednakowe = uklad == PowtorzTekst(KamienUkladu(uklad, 1), ile);
    // Three tiles make a pung or a chow; four tiles only a kong.
    const bool czyDobry = (ile == 3 && (czyJednakowe || CzyChow(uklad))) || (ile == 4 && czyJednakowe);
    if (!czyDobry) return Cytat(uklad) + " is not a chow, pung or kong";
    if (typ == "zakr" && ile != 4) return "only a kong can be declared concealed (:zakr)";
    zadeklarowany = {std::string(uklad), typ == "zakr" ? Stan::zakr : Stan::odkr};
    return "";
}

std::string Daj(KRozgrywka& r, int gracz, KRodzaj rodzaj, Stan stan, int& nr) {
    // The lowest-numbered wall tile of the kind is taken. When none is left, nr ends at
    // LICZBA_KAMIENI.
    for (nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        KKamien& k = r.kamienie[nr];
        if (k.stan != Stan::mur || k.nazwa != rodzaj) continue;
        // Both odkr and zakr tiles go into the hand. When the hand is full, the tile stays in the
        // wall and an error is returned.
        if (stan == Stan::zakr || stan == Stan::odkr) {
            if (r.gracze[gracz].DodajKamienReka(nr) < 0) return "more tiles than a hand holds (18)";
        }
        k.stan = stan;
        k.gracz = gracz;
        return "";
    }
    return "no " + std::string(rodzaj.tekst()) + " left: the set has " +
           (CzyKodPremiowy(rodzaj.kod()) ? "one tile" : "four tiles") + " of each kind";
}

std::string UlozReke(KRozgrywka& r, int gracz, std::span<const KRodzaj> wolne,
                     std::span<const KZadeklarowany> zadeklarowane) {
    KGracz& g = r.gracze[gracz];
    // One slot stays for the winning hand's own melds.
    if (zadeklarowane.size() >= SLOTY_UKLADOW) return "at most four declared melds";
    int nr = -1;
    // Concealed tiles are taken first, then the declared melds.
    for (const KRodzaj k : wolne)
        if (std::string blad = Daj(r, gracz, k, Stan::zakr, nr); !blad.empty()) return blad;
    for (std::size_t slot = 0; slot < zadeklarowane.size(); ++slot) {
        const KZadeklarowany& z = zadeklarowane[slot];
        g.ukladyOdkryte[slot].kamienie = z.uklad;
        g.ukladyOdkryte[slot].typ = z.typ;
        // Every meld tile is taken from the wall as odkr, even for a concealed kong, and is tagged
        // with its slot index in nrUkladu.
        for (int n = 1; n <= LiczKamienieUkladu(z.uklad); ++n) {
            if (std::string blad = Daj(r, gracz, KRodzaj(KamienUkladu(z.uklad, n)), Stan::odkr, nr); !blad.empty())
                return blad;
            r.kamienie[nr].nrUkladu = static_cast<int>(slot);
        }
    }
    g.UstawRekeKorzystnie(r.kamienie);
    return "";
}
