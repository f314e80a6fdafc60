#pragma once
// Page 7: the game is installed; Next (now Finish) may start it.
#include "installer/okna/StronaKreatora.h"

class PoleWyboru;
class QLabel;

class StronaKonca : public StronaKreatora {
    Q_OBJECT
public:
    StronaKonca(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    std::optional<Strona> Nastepna() const override { return std::nullopt; }
    std::optional<Strona> Poprzednia() const override { return std::nullopt; }
    // Nothing is left to break off.
    StanPrzycisku Anuluj() const override { return StanPrzycisku::Wylaczony; }

    // Whether the player wants the game started; root never starts it.
    bool UruchomicGre() const;

private:
    QLabel* tytul_;
    QLabel* opis_;
    PoleWyboru* uruchom_;
};
