#pragma once
// One page of the wizard: the panel beside the brand, with its own controls. Each page
// knows where Next and Back lead from it, what must hold before Next may leave it, and
// reads its own texts; the window shows one page at a time and runs the buttons.
#include "installer/KrokiKreatora.h"
#include "installer/okna/ObrazPrzycisk.h"
#include "installer/okna/StanKreatora.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class JezykInstalatora;

class StronaKreatora : public QWidget {
    Q_OBJECT
public:
    StronaKreatora(QWidget* okno, Strona strona, const QPixmap& tlo, StanKreatora& stan);

    Strona Ktora() const { return strona_; }
    // The page's texts; the window reads them again each time a page is shown.
    virtual void WczytajTeksty(const JezykInstalatora& jezyk) = 0;
    // The page has come on screen.
    virtual void Pokazana() {}
    // Whether Next may leave the page; when not, the page has told the player why.
    virtual bool Sprawdz() { return true; }
    // Takes the page's choices once Next has passed Sprawdz.
    virtual void Zatwierdz() {}
    // Where Next leads; nothing: Next ends the wizard.
    virtual std::optional<Strona> Nastepna() const = 0;
    // Where Back leads; nothing: the page has no Back.
    virtual std::optional<Strona> Poprzednia() const = 0;
    // The states of Back, Next and Cancel on the page: Back works where it leads somewhere.
    virtual StanPrzycisku Wstecz() const;
    virtual StanPrzycisku Dalej() const { return StanPrzycisku::Czynny; }
    virtual StanPrzycisku Anuluj() const { return StanPrzycisku::Czynny; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

    StanKreatora& stan_;

private:
    Strona strona_;
    QPixmap tlo_;
};
