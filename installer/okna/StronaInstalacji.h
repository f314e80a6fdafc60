#pragma once
// Page 6: the installation runs as soon as the page shows; Back and Next are held meanwhile
// and Cancel breaks it off. The page passes on by itself when the copy has ended.
#include "installer/okna/PracaInstalacji.h"
#include "installer/okna/StronaKreatora.h"

class QGroupBox;
class QLabel;
class QProgressBar;

class StronaInstalacji : public StronaKreatora {
    Q_OBJECT
public:
    StronaInstalacji(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    void Pokazana() override;
    std::optional<Strona> Nastepna() const override { return Strona::Koniec; }
    std::optional<Strona> Poprzednia() const override { return std::nullopt; }
    StanPrzycisku Wstecz() const override { return StanPrzycisku::Wstrzymany; }
    StanPrzycisku Dalej() const override { return StanPrzycisku::Wstrzymany; }

    PracaInstalacji& Praca() { return praca_; }

private:
    QLabel* naglowek_;
    QGroupBox* ramka_;
    QLabel* status_;
    QLabel* sciezka_;
    QProgressBar* pasek_;
    PracaInstalacji praca_;
};
