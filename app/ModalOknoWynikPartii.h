#pragma once
// The result of one hand: who won and with what, the winning melds as tile pictures, the
// payments between the four players, and the scoring elements in a scrolling list. Its
// buttons page to the previous and the next hand; `wynik` says which way the caller goes.
#include <QWidget>
#include <functional>
#include <vector>

#include "app/OknoSkorki.h"
#include "app/PictureButton.h"
#include "app/WidokWynikuPartii.h"

class TFModalOknoWynikPartii : public OknoSkorki {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 927;
    static constexpr int kWysokosc = 667;

    explicit TFModalOknoWynikPartii(QWidget* wlasciciel = nullptr);

    // Fills the dialog with one hand's result under rule set typMahjonga, tiles in
    // style stylKamieni (0..2).
    void Inicjuj(const KPokazWyniku& pokaz, TypMahjonga typMahjonga, int stylKamieni);

    PictureButton* pZamknij;
    PictureButton* pPoprzednia;
    PictureButton* pNastepna;
    PictureButton* pScrollUp;
    PictureButton* pScrollDown;
    QWidget* panPremie;
    QLabel* pPremie;
    std::vector<std::vector<QLabel*>> winUklady;  // the tile pictures of each winning meld
    std::vector<QLabel*> lOpisy;                  // one description per scoring element
    int indexPremii = 0;
    int wynik = 0;  // 0 close, 1 previous hand, 2 next hand

    // The texts drawn onto the background and the list, in the order drawn (for tests).
    const KWidokWyniku& Widok() const { return widok_; }
    const std::vector<KWierszPremii>& WierszePremii() const { return wierszePremii_; }

public slots:
    void pZamknijClick();
    void pPoprzedniaClick();
    void pNastepnaClick();
    void pScrollUpClick();
    void pScrollDownClick();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void PrzyciskiEnter();
    void PrzyciskiLeave();

private:
    void RysujTlo();
    void RysujPremie();
    void UstawStronicowanie(PictureButton* przycisk, bool czynny);
    bool CzyCzynny(const QObject* przycisk) const;

    QPixmap tlo_;  // the background without text, drawn on afresh by each Inicjuj
    KWidokWyniku widok_;
    std::vector<KWierszPremii> wierszePremii_;
    bool czyPoprzednia = false;
    bool czyNastepna = false;
};

// Shows one hand's result modally over the owner and returns the dialog's `wynik`; the
// dialog is gone when this returns.
int PokazWynikPartii(const KPokazWyniku& pokaz, TypMahjonga typMahjonga, int stylKamieni, QWidget* wlasciciel);

// A seam for tests: while one lives, PokazWynikPartii asks its function instead of showing
// the dialog.
using OdpowiedzWynikuPartii = std::function<int(const KPokazWyniku& pokaz)>;
class ZastepczyWynikPartii {
public:
    explicit ZastepczyWynikPartii(OdpowiedzWynikuPartii odpowiedz);
    ~ZastepczyWynikPartii();
    ZastepczyWynikPartii(const ZastepczyWynikPartii&) = delete;
    ZastepczyWynikPartii& operator=(const ZastepczyWynikPartii&) = delete;

private:
    OdpowiedzWynikuPartii poprzednia_;
};
