/*
 * Builds page 1's title and description labels at fixed places. It fills them from the language
 * file's lblEkran1_1 and lblEkran1_2 entries, which match the labels' object names.
 */
#include "installer/okna/StronaPowitania.h"

#include "installer/okna/Czcionki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"

#include <QLabel>

StronaPowitania::StronaPowitania(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Powitanie, tlo, stan) {
    tytul_ = Etykieta(this, "lblEkran1_1", {6, 54, 310, 23}, CzcionkaEkranu(17, true));
    opis_ = Etykieta(this, "lblEkran1_2", {6, 93, 310, 110}, CzcionkaEkranu(13), true);
}

void StronaPowitania::WczytajTeksty(const JezykInstalatora& jezyk) {
    UstawTekst(tytul_, ZWierszami(jezyk.Tekst("lblEkran1_1")));
    UstawTekst(opis_, ZWierszami(jezyk.Tekst("lblEkran1_2")));
}
