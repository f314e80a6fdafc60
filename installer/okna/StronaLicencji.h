/*
 * Declares page 2, which stands between the welcome page and the folder page.
 */
#pragma once
// Page 2: the licence, which the player must accept to go on.
#include "installer/okna/StronaKreatora.h"

class PoleWyboru;
class QPushButton;
class QTextBrowser;

class StronaLicencji : public StronaKreatora {
    Q_OBJECT
public:
    StronaLicencji(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    // Passes only with the acceptance box ticked; otherwise it shows KomunikatLic.
    bool Sprawdz() override;
    std::optional<Strona> Nastepna() const override { return Strona::Folder; }
    std::optional<Strona> Poprzednia() const override { return Strona::Powitanie; }

private:
    QTextBrowser* licencja_;
    PoleWyboru* zgoda_;
    QPushButton* pokazUmowe_;
};
