#pragma once
// The text-input dialog: the name of a saved game, the profile password (masked).
#include <QLineEdit>

#include "app/OknoSkorki.h"
#include "app/PrzyciskiOkAnuluj.h"

class TFModalOknoWprowadzWartosc : public OknoSkorki, public PrzyciskiOkAnuluj {
    Q_OBJECT
public:
    explicit TFModalOknoWprowadzWartosc(QWidget* wlasciciel = nullptr);

    // option 0: OK only, 1: OK and Cancel; mode 1 masks the text with "*".
    void Inicjuj(int opcja, const QString& wartoscPoczatkowa, int maksDlugosc, const QString& pytanie, int tryb);

    QLabel* lOpis;
    QLineEdit* edWartosc;
    int wynik = 0;  // 0 OK, 1 Cancel
    QString wartosc;

public slots:
    void pOkClick() override;
    void pAnulujClick() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private slots:
    void edWartoscChange();

private:
    bool zamaskowany_ = false;
    bool zamknietyPrzyciskiem_ = false;
};

// The characters of a name that are not allowed, in order and with repeats. Allowed are the
// space, "-", the digits, the Latin letters and the Polish letters.
QString NiedozwoloneZnaki(const QString& tekst);

// Asks for a text; returns it after OK, the empty text after Cancel or a system close.
QString PobierzWartosc(int opcja, const QString& pytanie, const QString& wartoscPoczatkowa, int maksDlugosc, int tryb,
                       QWidget* wlasciciel);
