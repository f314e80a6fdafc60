#pragma once
// The common frame of the game's dialogs: borderless, 335 x 123 unless told otherwise, a
// background picture of the window, centred on the screen.
#include <QDialog>
#include <QLabel>

class OknoSkorki : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 335;
    static constexpr int kWysokosc = 123;

    // `tlo` names the window's background among the compiled-in screen pictures.
    OknoSkorki(const QString& tlo, QWidget* wlasciciel);
    OknoSkorki(const QString& tlo, QSize rozmiar, QWidget* wlasciciel);

    QLabel* Image1;

    // A label with the store's golden text colour.
    QLabel* NowaEtykieta(const QRect& miejsce, bool pogrubiona);

protected:
    void showEvent(QShowEvent* e) override;
};
