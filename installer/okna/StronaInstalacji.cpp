/*
 * Builds page 6 and drives PracaInstalacji from it. Showing the page starts the routine with the
 * state's install settings. The routine's status and progress signals then update the two labels
 * and the 0–100 bar.
 */
#include "installer/okna/StronaInstalacji.h"

#include "installer/okna/Czcionki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

StronaInstalacji::StronaInstalacji(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Instalacja, tlo, stan) {
    naglowek_ = Etykieta(this, "lblEkran6_1", {6, 66, 310, 23}, CzcionkaOkna());
    ramka_ = new QGroupBox(this);
    ramka_->setObjectName("gbEkran6_1");
    ramka_->setGeometry(6, 94, 310, 81);
    ramka_->setStyleSheet("QGroupBox#gbEkran6_1 { background: white; border: 1px solid #b0b0b0; }");
    // Both labels start with no size; adjustSize after each status fits them to the new text.
    status_ = Etykieta(ramka_, "lblEkran6_2", {8, 12, 0, 0}, CzcionkaOkna());
    sciezka_ = Etykieta(ramka_, "lblEkran6_3", {8, 35, 0, 0}, CzcionkaOkna());
    pasek_ = new QProgressBar(ramka_);
    pasek_->setObjectName("progresEkran6_1");
    pasek_->setGeometry(6, 60, 298, 14);
    pasek_->setRange(0, 100);
    pasek_->setValue(0);
    pasek_->setTextVisible(false);
    pasek_->setStyleSheet(
        QStringLiteral(
            "QProgressBar { background: %1; border: 1px solid #9a9a9a; } QProgressBar::chunk { background: #0000ff; }")
            .arg(Kolor.name()));

    // Runs on the window's thread, because praca_ relays the worker's signals from there.
    connect(&praca_, &PracaInstalacji::status, this, [this](const QString& tekst, const QString& sciezka) {
        status_->setText(tekst);
        status_->adjustSize();
        sciezka_->setText(sciezka);
        sciezka_->adjustSize();
    });
    connect(&praca_, &PracaInstalacji::postep, pasek_, &QProgressBar::setValue);
}

void StronaInstalacji::WczytajTeksty(const JezykInstalatora& jezyk) {
    UstawTekst(naglowek_, ZWierszami(jezyk.Tekst("lblEkran6_1")));
}

void StronaInstalacji::Pokazana() {
    // Each run starts from an empty bar.
    pasek_->setValue(0);
    // The settings are built now, so the choices of the earlier pages are fixed for this run.
    praca_.Rozpocznij(stan_.ustawienia.instaluj, stan_.Instalacja());
}
