#pragma once
// The start menu, embedded in the main window over the table's area: ten picture buttons in
// one column on a 457 x 571 board centred in that area, driven by mouse or keyboard. Its
// in-game variant (menuTypOknaStartowego "rozgrywkowe") offers back-to-game and save.
#include <QWidget>
#include <array>

#include "app/MenuStartowe.h"

class PictureButton;
class QLabel;
struct KSesjaGry;

class TFOknoStartowe : public QWidget {
public:
    TFOknoStartowe(KSesjaGry& sesja, QWidget* wlasciciel);

    int zoom = 0;  // the ring entry that has the keyboard focus
    KStanMenu stan;

    PictureButton* Przycisk(int nr) const { return przyciski_[static_cast<std::size_t>(nr)]; }
    QLabel* EtykietaWiadomosci() const { return lWiadomosci_; }
    // The news label as the news state stands; a new message meant to open by itself opens.
    void PokazStanWiadomosci();
    // The greeting's left edge and the chosen profile's name painted beside it.
    int witajLeft = 0;
    QString powitanie;

    // Refreshes the whole menu: flags, pictures, positions, the focus.
    void FormShow();
    void UstawZoom(int przesuw);
    void RysujZoom();
    void UruchomZoom();
    void Uruchom(int nr);

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QPoint Rog() const;
    void UstawUp(int nr);
    void PrzyciskiEnter(int nr);
    void PrzyciskiLeave(int nr);
    void pPowrotDoGryClick();
    void pPojedynczaClick();
    void pSieciowaClick();
    // The unsaved game in progress is asked about; false when the player keeps it, else
    // it is stopped (and its network game closed).
    bool PorzucGreWToku();
    void pZapiszGreClick();
    void lWiadomosciClick();
    void lWersjaClick();
    void UstawEtykieteWiadomosci();

    KSesjaGry& sesja_;
    std::array<PictureButton*, pmIlePrzyciskow> przyciski_{};
    QLabel* lWersja_;
    QLabel* lWersjaTlo_;
    QLabel* lWiadomosci_;
    QLabel* lWiadomosciTlo_;
};
