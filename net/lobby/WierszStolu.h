#pragma once
// A table as the lobby keeps it: the values its host announced and the address it answered
// from, typed; the grid's texts are made of them only when the grid is filled.
#include <QString>
#include <array>

#include "engine/Nazwy.h"
#include "net/protokol/Komunikaty.h"

// Names longer than this are cut in the lobby's list.
inline constexpr int MAKS_NAZWA_STOLU = 30;

struct KStolWSieci {
    QString nazwa;
    QString adres;
    TypMahjonga reguly = TypMahjonga::chinski;
    int ilePartii = 1;
    int czasRuchu = 0;  // seconds, 0 for no limit
    int ileLudzi = 0;   // of the four seats
    int rodzaj = 0;     // 0 social, 1 ranked
    bool czyHaslo = false;
    QString hashStolu;  // a join takes it from the chosen row
};

// The table of an UPDATE_ROOM that CzytajPokoj took (so its rule set is a known one), its
// name cut to MAKS_NAZWA_STOLU characters.
KStolWSieci StolZPokoju(const KPokoj& pokoj, const QString& adres);

// The grid's eight cells: name, address, the rule set's word (the screen shows its name),
// hands, the move time ("∞" for none), people "n/4", kind and the password flag ("1" or
// "0"; the screen draws these two as pictures).
std::array<QString, 8> KomorkiStolu(const KStolWSieci& stol);
