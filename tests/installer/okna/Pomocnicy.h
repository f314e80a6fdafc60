#pragma once
// What the wizard's tests share: a distribution folder in a temporary HOME, a desktop that
// records what the wizard asks of it, and answers to the modal boxes the wizard opens.
#include "installer/okna/Instalator.h"
#include "installer/okna/Powloka.h"
#include "tests/installer/Srodowisko.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>

class PowlokaTestowa : public IPowloka {
public:
    void OtworzAdres(const QString& adres) override { adresy.push_back(adres); }
    void OtworzPlik(const QString& plik) override { pliki.push_back(plik); }
    void Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) override {
        uruchomienia.push_back(program + " | " + argumenty.join(' ') + " | " + folder);
    }
    void ZakonczProgram() override { ++zakonczenia; }

    std::vector<QString> adresy, pliki, uruchomienia;
    int zakonczenia = 0;
};

// Answers modal windows in the order they open. Each answer acts on the window; the text of
// every message box seen is kept.
class Odpowiedzi : public QObject {
public:
    using Akcja = std::function<void(QWidget*)>;
    Odpowiedzi();
    ~Odpowiedzi() override;
    void Dodaj(Akcja akcja) { kolejka_.push_back(std::move(akcja)); }
    // Presses button 1..4 of a message box.
    void Przycisk(int numer);
    void Escape();
    void Zamknij();
    bool Wszystkie() const { return kolejka_.empty(); }

    std::vector<QString> teksty;

private:
    void Sprawdz();
    QTimer zegar_;
    std::deque<Akcja> kolejka_;
};

// A distribution folder (inst/) with the real pictures, texts and licence, a small
// program file and a small archive, in a temporary HOME.
class KreatorTest : public TestZDomem {
protected:
    void SetUp() override;
    void TearDown() override;
    UstawieniaKreatora Ustawienia();
    std::unique_ptr<TfrmInstalator> Utworz();
    // Changes one key of the distribution's language file.
    void UstawKlucz(const std::string& klucz, const std::string& wartosc);

    template <typename T>
    T* Dziecko(const char* nazwa) {
        T* w = okno_->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    void Kliknij(const char* nazwa);
    QString Strona();

    fs::path inst_;
    PowlokaTestowa powloka_;
    std::uint64_t wolne_ = 100ull << 30;
    std::uint64_t wolneNaSrv_ = 7ull << 20;  // another disk
    std::unique_ptr<TfrmInstalator> okno_;
};

fs::path Zrodla();

// Failed checks show texts as text.
inline void PrintTo(const QString& tekst, std::ostream* os) { *os << '"' << tekst.toStdString() << '"'; }
