/*
 * Declares page 1, the wizard's first page: Next leads to the licence, and there is no Back.
 */
#pragma once
// Page 1: the welcome and what the wizard will do.
#include "installer/okna/StronaKreatora.h"

class QLabel;

class StronaPowitania : public StronaKreatora {
    Q_OBJECT
public:
    StronaPowitania(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    std::optional<Strona> Nastepna() const override { return Strona::Licencja; }
    // With no page before it, the default Wstecz leaves Back disabled.
    std::optional<Strona> Poprzednia() const override { return std::nullopt; }

private:
    QLabel* tytul_;
    QLabel* opis_;
};
