#pragma once
// What the hand-result dialog shows, worked out without a widget: every glyph text with its
// place and set, the winning melds' tile pictures, the scoring elements, and which paging
// buttons work. The widget only paints this, so the layout is tested alone.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "engine/Nazwy.h"
#include "engine/play/WidokRozgrywki.h"

// A glyph text drawn onto the dialog's background: set "c" (red) when czerwony, else "z".
struct KNapisWyniku {
    QString tekst;
    int x = 0, y = 0;
    bool czerwony = false;
    bool operator==(const KNapisWyniku&) const = default;
};

// One tile picture of a winning meld.
struct KKamienWyniku {
    QString obraz;  // "K5_1": kind, "_", tile style
    QRect miejsce;
    int nrUkladu = 0;
    bool operator==(const KKamienWyniku&) const = default;
};

// One scoring element of the list.
struct KPozycjaPremii {
    QString nazwa;
    QString opis;
    QString punkty;  // its value under the rule set in play
    bool operator==(const KPozycjaPremii&) const = default;
};

struct KWidokWyniku {
    std::vector<KNapisWyniku> naglowek;  // the line at the top, piece by piece
    std::vector<KKamienWyniku> kamienie;
    std::vector<KNapisWyniku> tabela;  // column and row headings, payments, totals
    KNapisWyniku strona;               // "2 z 4"
    std::vector<KPozycjaPremii> premie;
    bool czyPoprzednia = false;
    bool czyNastepna = false;
};

// The width glyph text takes (SzerokoscTekstuNaObrazku in the game).
using MiaraNapisu = std::function<int(const QString&)>;

// typ is the rule set; stylKamieni 0..2. Element numbers
// outside the catalogue and tiles of unknown kinds are left out.
KWidokWyniku ZbudujWidokWyniku(const KPokazWyniku& pokaz, TypMahjonga typ, int stylKamieni,
                               const MiaraNapisu& szerokosc);

// The unit after the hand's value: "punkt"/"punktów", "fan", "yaku", or
// "podwojeń"/"podwojeniem"/"podwojeniami".
QString JednostkaPunktow(TypMahjonga typMahjonga, int punkty);

// The place of one element of the list, counted from the list's top.
struct KWierszPremii {
    int goraOpisu = 0;   // the description label's top
    KNapisWyniku nazwa;  // set "z"
    KNapisWyniku punkty;
};

// The list from element `od` on: the description's measured height (wysokoscOpisu) and
// whether it is one line high (jednaLinia) place each row; rows below the list are still
// given, the list's panel cuts them off.
std::vector<KWierszPremii> UlozPremie(const std::vector<KPozycjaPremii>& premie, int od,
                                      const std::function<int(const QString&)>& wysokoscOpisu,
                                      const std::function<bool(int wysokosc)>& jednaLinia,
                                      const MiaraNapisu& szerokosc);

// The first element shown after a scroll: down stops with the last element at the top, up
// at the first.
int PrzewinPremie(int indexPremii, int krok, int liczbaPremii);
