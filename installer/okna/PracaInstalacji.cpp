/*
 * Runs the install routine on a worker thread. Rozpocznij makes a WykonawcaInstalacji, moves it to
 * the thread and queues Wykonaj there. The worker's reports are passed on as this object's
 * signals. The result is stored when skonczona arrives and waits for OdbierzWynik, which stops the
 * thread first.
 */
#include "installer/okna/PracaInstalacji.h"

#include "installer/okna/Komunikat.h"

void WykonawcaInstalacji::Wykonaj(const UstawieniaInstalacji& ustawienia) {
    const WynikInstalacji wynik = instaluj_(ustawienia, *this);
    emit skonczona(wynik);
}

void WykonawcaInstalacji::PokazStatus(const std::string& tekst, const std::string& sciezka) {
    emit status(ZWierszami(tekst), QString::fromStdString(sciezka));
}

void WykonawcaInstalacji::PostepWypakowania(FazaPostepu faza, double procent) {
    // The end phase sends nothing. Start puts the bar at 0, and every other phase places it
    // through PozycjaPaska.
    if (faza == FazaPostepu::Koniec) return;
    emit postep(faza == FazaPostepu::Start ? 0 : PozycjaPaska(procent));
}

PracaInstalacji::~PracaInstalacji() {
    przerwij_ = true;  // the routine takes back what it wrote before the window goes
    Zatrzymaj();
}

void PracaInstalacji::Rozpocznij(const FunkcjaInstalacji& instaluj, const UstawieniaInstalacji& ustawienia) {
    // Cleared so that a Przerwij from an earlier run does not break off this one; the worker reads
    // this same flag by reference.
    przerwij_ = false;
    wykonawca_ = std::make_unique<WykonawcaInstalacji>(instaluj, przerwij_);
    wykonawca_->moveToThread(&watek_);
    connect(wykonawca_.get(), &WykonawcaInstalacji::status, this, &PracaInstalacji::status);
    connect(wykonawca_.get(), &WykonawcaInstalacji::postep, this, &PracaInstalacji::postep);
    connect(wykonawca_.get(), &WykonawcaInstalacji::skonczona, this, [this](const WynikInstalacji& wynik) {
        wynik_ = wynik;
        emit skonczona();
    });
    watek_.start();
    QMetaObject::invokeMethod(
        wykonawca_.get(), [wykonawca = wykonawca_.get(), ustawienia] { wykonawca->Wykonaj(ustawienia); },
        Qt::QueuedConnection);
}

WynikInstalacji PracaInstalacji::OdbierzWynik() {
    Zatrzymaj();
    return wynik_;
}

void PracaInstalacji::Zatrzymaj() {
    watek_.quit();
    watek_.wait();
    // The worker is destroyed only after wait returns, so it never goes while Wykonaj is still
    // running on the thread.
    wykonawca_.reset();
}
