/*
 * Turns a host's announced room into a lobby row, and a row into the grid's texts.
 */
#include "net/lobby/WierszStolu.h"

KStolWSieci StolZPokoju(const KPokoj& p, const QString& adres) {
    KStolWSieci s;
    s.nazwa = QString::fromStdString(p.nazwa).left(MAKS_NAZWA_STOLU);
    s.adres = adres;
    // Rule text that is not recognised falls back to chinski.
    s.reguly = TypMahjongaZTekstu(p.reguly).value_or(TypMahjonga::chinski);
    s.ilePartii = p.ilePartii;
    s.czasRuchu = p.czasRuchu;
    s.ileLudzi = p.ileLudzi;
    s.rodzaj = p.rodzaj;
    s.czyHaslo = p.czyHaslo;
    s.hashStolu = QString::fromStdString(p.hashStolu);
    return s;
}

std::array<QString, 8> KomorkiStolu(const KStolWSieci& s) {
    // czasRuchu 0 shows "∞", and ileLudzi 3 shows "3/4".
    return {s.nazwa,
            s.adres,
            QString::fromUtf8(Tekst(s.reguly)),
            QString::number(s.ilePartii),
            s.czasRuchu == 0 ? QStringLiteral("∞") : QString::number(s.czasRuchu),
            QString::number(s.ileLudzi) + "/4",
            QString::number(s.rodzaj),
            s.czyHaslo ? QStringLiteral("1") : QStringLiteral("0")};
}
