/*
 * Turns a hand's result into plain layout data for the result dialog. ZbudujWidokWyniku chooses
 * the header: hand still running, a win, or a draw. For a win it lays out the tiles of the melds,
 * and in every case the payment table, the scoring elements and the page label. UlozPremie places
 * the rows of the elements list, and PrzewinPremie moves its first shown element. All positions
 * are fixed pixel constants, and text widths come only from the caller's measuring function.
 */
#include "app/WidokWynikuPartii.h"

#include <algorithm>
#include <array>

#include "common/Funkcje.h"
#include "engine/scoring/KatalogPremii.h"
#include "render/TekstStolu.h"
#include "engine/Uklad.h"

namespace {

constexpr int kGoraNaglowka = 24, kLewyNaglowka = 28;
constexpr int kGoraKamieni = 47, kKamienW = 30, kKamienH = 40, kKrokKamienia = 32, kOdstepUkladow = 6;
constexpr std::array<int, 4> kKolumny = {169, 317, 467, 620};
constexpr int kSzerokoscKomorki = 142;
constexpr int kKolumnaSumy = 769, kSzerokoscSumy = 133;
constexpr std::array<int, 4> kWiersze = {200, 233, 264, 297};
constexpr int kGoraNaglowkowKolumn = 168, kKoniecNaglowkowWierszy = 158;
constexpr int kLewyStrony = 140, kSzerokoscStrony = 66, kGoraStrony = 624;
constexpr int kSzerokoscNazwyPremii = 393, kLewyPunktowPremii = 398, kSzerokoscPunktowPremii = 88;
constexpr int kMinimalnaWysokoscPremii = 28, kOdstepPremii = 6;
constexpr const char* kWiatry = "ESWN";

// Division rounding down for a positive b, e.g. Podloga(-3,2) = -((3+1)/2) = -2 where -3/2 gives
// -1, so text wider than its field moves left by the full half.
int Podloga(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// Text centred in a field from `lewy`, `szerokosc` wide.
int Wysrodkuj(int lewy, int szerokosc, const QString& tekst, const MiaraNapisu& miara) {
    // E.g. a 40-wide text in the field at 169, 142 wide: 169 + Podloga(102,2) = 220.
    return lewy + Podloga(szerokosc - miara(tekst), 2);
}

// Header pieces drawn one after another from the header's left edge.
class Naglowek {
public:
    Naglowek(std::vector<KNapisWyniku>& napisy, const MiaraNapisu& miara) : napisy_(napisy), miara_(miara) {}
    // Each piece starts where the last one's measured width ended, so the header is one line; the
    // trailing spaces in the pieces make the gaps.
    void Dodaj(const QString& tekst, bool czerwony) {
        napisy_.push_back({tekst, x_, kGoraNaglowka, czerwony});
        x_ += miara_(tekst);
    }

private:
    std::vector<KNapisWyniku>& napisy_;
    const MiaraNapisu& miara_;
    // Every header starts at x 28, drawn at y 24.
    int x_ = kLewyNaglowka;
};

void DodajNaglowekWygranej(const KWynikPartii& w, TypMahjonga typ, Naglowek& naglowek) {
    naglowek.Dodaj("Gracz ", false);
    naglowek.Dodaj(WykropkujNazweGracza(Tekst(w.gracz)) + " ", true);
    naglowek.Dodaj(QString::fromUtf8("złożył mahjonga z łączną sumą "), false);
    // Base points appear only under the riichi and japonski rule sets.
    if (typ == TypMahjonga::riichi || typ == TypMahjonga::japonski) {
        naglowek.Dodaj(QString::number(w.punktyBazowe) + " ", true);
        naglowek.Dodaj("pkt bazowych i ", false);
    }
    naglowek.Dodaj(QString::number(w.punkty) + " ", true);
    naglowek.Dodaj(JednostkaPunktow(typ, w.punkty), false);
}

// Each space-separated word of the mahjong text is one meld, and its tiles are read from index 1
// until KamienUkladu gives an empty one. Each tile moves x by 32 and each meld adds 6, e.g. two
// three-tile melds put tiles at 28, 60, 92, then 130, 162, 194.
std::vector<KKamienWyniku> KamienieUkladow(const std::string& mahjong, int stylKamieni) {
    std::vector<KKamienWyniku> kamienie;
    int x = kLewyNaglowka;
    int nrUkladu = 0;
    for (const std::string& uklad : PodzielTekst(mahjong, ' ')) {
        // Empty words from repeated spaces get no meld number and no gap.
        if (uklad.empty()) continue;
        for (int j = 1; !KamienUkladu(uklad, j).empty(); ++j) {
            const std::string rodzaj(KamienUkladu(uklad, j));
            // the text may come from a saved game or a peer: only known kinds name a picture
            if (!CzySameRodzaje(rodzaj)) continue;
            // A skipped tile leaves no gap either, since x moves only here.
            kamienie.push_back({Tekst(rodzaj) + "_" + QString::number(stylKamieni),
                                QRect(x, kGoraKamieni, kKamienW, kKamienH), nrUkladu});
            x += kKrokKamienia;
        }
        x += kOdstepUkladow;
        ++nrUkladu;
    }
    return kamienie;
}

// The 4x4 payment table: column headings at y 168, row headings right-aligned to end at x 158,
// then four payment cells and the total per row.
void DodajTabele(const KWynikPartii& w, std::vector<KNapisWyniku>& tabela, const MiaraNapisu& miara) {
    std::array<QString, 4> nazwy;
    std::array<bool, 4> zwyciezca{};
    for (int k = 0; k < 4; ++k) {
        // Seats take the wind letters E, S, W, N in order.
        nazwy[k] = WykropkujNazweGracza(Tekst(w.gracze[k])) + "(" + QChar(kWiatry[k]) + ")";
        // no winner, no emphasised row: an unplayed hand's empty names must not all match
        zwyciezca[k] = !w.gracz.empty() && w.gracze[k] == w.gracz;
    }
    for (int k = 0; k < 4; ++k)
        tabela.push_back(
            {nazwy[k], Wysrodkuj(kKolumny[k], kSzerokoscKomorki, nazwy[k], miara), kGoraNaglowkowKolumn, false});
    for (int r = 0; r < 4; ++r) {
        tabela.push_back({nazwy[r], kKoniecNaglowkowWierszy - miara(nazwy[r]), kWiersze[r], zwyciezca[r]});
        for (int c = 0; c < 4; ++c) {
            // wyniki holds five values per row, four payments and the total at index r*5+4, so
            // rows read indices 0 to 19; a player's own cell shows "---".
            const QString komorka = r == c ? QString("---") : QString::number(w.wyniki[r * 5 + c]);
            tabela.push_back(
                {komorka, Wysrodkuj(kKolumny[c], kSzerokoscKomorki, komorka, miara), kWiersze[r], zwyciezca[r]});
        }
        const QString suma = QString::number(w.wyniki[r * 5 + 4]);
        tabela.push_back({suma, Wysrodkuj(kKolumnaSumy, kSzerokoscSumy, suma, miara), kWiersze[r], zwyciezca[r]});
    }
}

// Number strings not in the catalogue are dropped; the points column uses the value for the rule
// set picked by IndeksZasad.
std::vector<KPozycjaPremii> PozycjePremii(const std::vector<std::string>& numery, TypMahjonga typ) {
    std::vector<KPozycjaPremii> premie;
    for (const std::string& numer : numery) {
        const KWpisPremii* wpis = PremiaZTekstu(numer);
        if (!wpis) continue;
        premie.push_back({QString::fromUtf8(wpis->nazwa.data(), static_cast<qsizetype>(wpis->nazwa.size())),
                          QString::fromStdString(OpisWOdmianie(*wpis, typ)),
                          QString::number(wpis->punkty[IndeksZasad(typ)])});
    }
    return premie;
}

}  // namespace

QString JednostkaPunktow(TypMahjonga typMahjonga, int punkty) {
    switch (typMahjonga) {
        // Every value other than 1, zero included, takes the plural form.
        case TypMahjonga::chinski: return punkty == 1 ? QString("punkt") : QString::fromUtf8("punktów");
        case TypMahjonga::hongkong: return "fan";
        case TypMahjonga::riichi: return "yaku";
        case TypMahjonga::japonski:
            if (punkty == 0) return QString::fromUtf8("podwojeń");
            return punkty == 1 ? QString("podwojeniem") : QString("podwojeniami");
    }
    // Reached only for a rule-set value no case names; the unit is then empty.
    return {};
}

KWidokWyniku ZbudujWidokWyniku(const KPokazWyniku& pokaz, TypMahjonga typ, int stylKamieni,
                               const MiaraNapisu& szerokosc) {
    static const KWynikPartii pusty;
    // Without a result an empty one is used: a draw header (unless the hand is still running) and
    // a table with no emphasised row.
    const KWynikPartii& w = pokaz.wynik ? *pokaz.wynik : pusty;
    KWidokWyniku widok;

    Naglowek naglowek(widok.naglowek, szerokosc);
    // Only the last hand can be shown as still running.
    if (pokaz.czyPartiaTrwa && pokaz.nrPartii == pokaz.ostatniaPartia) {
        naglowek.Dodaj("Ta partia jeszcze trwa", false);
    } else if (!w.mahjong.empty()) {
        DodajNaglowekWygranej(w, typ, naglowek);
        widok.kamienie = KamienieUkladow(w.mahjong, stylKamieni);
    } else {
        naglowek.Dodaj(QString::fromUtf8("Gulasz - żadnemu z graczy nie udało się złozyć Mahjonga"), false);
    }

    DodajTabele(w, widok.tabela, szerokosc);
    widok.premie = PozycjePremii(w.premie, typ);
    // nrPartii counts from 0: Previous works from the second hand on, Next on every hand but the
    // last, and e.g. nrPartii 1 of 4 reads "2 z 4".
    widok.czyPoprzednia = pokaz.nrPartii > 0;
    widok.czyNastepna = pokaz.nrPartii != pokaz.ostatniaPartia;
    const QString strona = QString("%1 z %2").arg(pokaz.nrPartii + 1).arg(pokaz.liczbaPartii);
    // The page label is drawn in red, centred in 66 px from x 140.
    widok.strona = {strona, Wysrodkuj(kLewyStrony, kSzerokoscStrony, strona, szerokosc), kGoraStrony, true};
    return widok;
}

std::vector<KWierszPremii> UlozPremie(const std::vector<KPozycjaPremii>& premie, int od,
                                      const std::function<int(const QString&)>& wysokoscOpisu,
                                      const std::function<bool(int wysokosc)>& jednaLinia,
                                      const MiaraNapisu& szerokosc) {
    std::vector<KWierszPremii> wiersze;
    int y = 0;
    // A negative od starts at the first element; an od past the end gives no rows.
    for (size_t i = static_cast<size_t>(std::max(od, 0)); i < premie.size(); ++i) {
        const KPozycjaPremii& p = premie[i];
        const int wysokosc = wysokoscOpisu(p.opis);
        // Rows are at least 28 high and 6 apart, e.g. descriptions 20 and 45 high give row 0
        // centred at 14, and row 1 starting at 34 and centred at 56.
        const int h = std::max(wysokosc, kMinimalnaWysokoscPremii);
        const int srodek = y + h / 2;
        KWierszPremii wiersz;
        // A one-line description sits 7 lower than a taller one.
        wiersz.goraOpisu = y + 6 + (jednaLinia(wysokosc) ? 7 : 0);
        wiersz.nazwa = {p.nazwa, Wysrodkuj(0, kSzerokoscNazwyPremii, p.nazwa, szerokosc), srodek, false};
        wiersz.punkty = {p.punkty, Wysrodkuj(kLewyPunktowPremii, kSzerokoscPunktowPremii, p.punkty, szerokosc), srodek,
                         false};
        wiersze.push_back(wiersz);
        y += h + kOdstepPremii;
    }
    return wiersze;
}

int PrzewinPremie(int indexPremii, int krok, int liczbaPremii) {
    // Moves one element per call whatever the size of krok; with no elements, or with krok 0, the
    // index stays as it is.
    if (krok > 0 && indexPremii < liczbaPremii - 1) return indexPremii + 1;
    if (krok < 0 && indexPremii > 0) return indexPremii - 1;
    return indexPremii;
}
