#pragma once
// Page 3: the shortcuts, the target folder and the space it needs and has.
#include "installer/okna/StronaKreatora.h"

class PoleWyboru;
class QGroupBox;
class QLabel;
class QPushButton;

class StronaFolderu : public StronaKreatora {
    Q_OBJECT
public:
    StronaFolderu(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    // The folder must not hold the player's data, its disk must have room, and a folder with
    // files in it needs the player's word.
    bool Sprawdz() override;
    void Zatwierdz() override;
    std::optional<Strona> Nastepna() const override { return Strona::Podsumowanie; }
    std::optional<Strona> Poprzednia() const override { return Strona::Licencja; }

    // The folder dialog; the free space shown is then that of the new folder's disk.
    void WybierzFolder();

private:
    void UstawEtykieteFolderu();

    QLabel* potrzebne_;
    QLabel* wolne_;
    QLabel* skrotyNaglowek_;
    PoleWyboru* naPulpicie_;
    PoleWyboru* wMenuStart_;
    QLabel* opisFolderu_;
    QGroupBox* ramkaFolderu_;
    QLabel* folder_;
    QPushButton* zmienFolder_;
};
