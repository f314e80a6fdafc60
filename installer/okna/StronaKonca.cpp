/*
 * Builds page 7 with a box for starting the game and fills its texts from the language file.
 * UruchomicGre tells whether the game should start.
 */
#include "installer/okna/StronaKonca.h"

#include "installer/okna/Czcionki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"

#include <QLabel>

StronaKonca::StronaKonca(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Koniec, tlo, stan) {
    tytul_ = Etykieta(this, "lblEkran7_1", {6, 24, 310, 16}, CzcionkaOkna());
    opis_ = Etykieta(this, "lblEkran7_2", {6, 44, 310, 16}, CzcionkaOkna());
    for (QLabel* l : {tytul_, opis_}) l->setProperty("samaRozmiar", true);
    uruchom_ = new PoleWyboru(this, "cbEkran7_1", {38, 80}, Kolor);
    // Under root the box starts unticked and disabled, so the player cannot tick it.
    uruchom_->setChecked(!stan_.ustawienia.administrator);
    uruchom_->setEnabled(!stan_.ustawienia.administrator);
}

void StronaKonca::WczytajTeksty(const JezykInstalatora& jezyk) {
    UstawTekst(tytul_, ZWierszami(jezyk.Tekst("lblEkran7_1")));
    UstawTekst(opis_, ZWierszami(jezyk.Tekst("lblEkran7_2")));
    uruchom_->setText(BezSkrotow(ZWierszami(jezyk.Tekst("cbEkran7_1"))));
    uruchom_->adjustSize();
}

// Root is checked here again, not only through the box's state.
bool StronaKonca::UruchomicGre() const { return uruchom_->isChecked() && !stan_.ustawienia.administrator; }
