#pragma once
// The install routine on a thread of its own. What the routine reports comes back as
// signals, queued to the window's thread; Przerwij may be called from any thread and the
// routine takes back what it wrote when it sees it.
#include "installer/Instalacja.h"
#include "installer/Postep.h"
#include "installer/okna/StanKreatora.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

// Lives on the routine's thread: runs it and turns its reports into signals.
class WykonawcaInstalacji : public QObject, public IOdbiorcaPostepu {
    Q_OBJECT
public:
    WykonawcaInstalacji(FunkcjaInstalacji instaluj, const std::atomic<bool>& przerwij)
        : instaluj_(std::move(instaluj)), przerwij_(przerwij) {}
    void Wykonaj(const UstawieniaInstalacji& ustawienia);

    void PokazStatus(const std::string& tekst, const std::string& sciezka) override;
    void PostepWypakowania(FazaPostepu faza, double procent) override;
    bool Przerwac() override { return przerwij_.load(); }

signals:
    void status(const QString& tekst, const QString& sciezka);
    void postep(int pozycja);
    void skonczona(const WynikInstalacji& wynik);

private:
    FunkcjaInstalacji instaluj_;
    const std::atomic<bool>& przerwij_;
};

class PracaInstalacji : public QObject {
    Q_OBJECT
public:
    explicit PracaInstalacji(QObject* rodzic = nullptr) : QObject(rodzic) {}
    // Breaks the installation off and waits for its thread.
    ~PracaInstalacji() override;

    void Rozpocznij(const FunkcjaInstalacji& instaluj, const UstawieniaInstalacji& ustawienia);
    void Przerwij() { przerwij_ = true; }
    // From the start until its result is taken.
    bool Trwa() const { return wykonawca_ != nullptr; }
    // The result, once skonczona has come; the thread has ended then.
    WynikInstalacji OdbierzWynik();

signals:
    void status(const QString& tekst, const QString& sciezka);
    void postep(int pozycja);
    // The routine has ended; its result waits for OdbierzWynik.
    void skonczona();

private:
    void Zatrzymaj();

    QThread watek_;
    std::unique_ptr<WykonawcaInstalacji> wykonawca_;
    std::atomic<bool> przerwij_{false};
    WynikInstalacji wynik_;
};
