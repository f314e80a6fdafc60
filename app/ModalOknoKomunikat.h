#pragma once
// The game's message box: mode 0 OK, 1 OK and Cancel, 2 Yes and No.
#include <QString>

#include "app/OknoSkorki.h"
#include "app/PictureButton.h"

class TFModalOknoKomunikat : public OknoSkorki {
    Q_OBJECT
public:
    explicit TFModalOknoKomunikat(QWidget* wlasciciel = nullptr);

    // Lays the box out for the mode and the message.
    void Inicjuj(int tryb, const QString& tekst);

    PictureButton* pOk;
    PictureButton* pAnuluj;
    QLabel* lTresc;
    int tryb = 0;
    int wynik = 0;  // 0 OK or Yes, 1 Cancel or No

public slots:
    void pOkClick();
    void pAnulujClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void PrzyciskiEnter();
    void PrzyciskiLeave();

private:
    QString ObrazPrzycisku(const QObject* przycisk, const QString& stan) const;
    bool zamknietyPrzyciskiem_ = false;
};

// Where a box goes while the table is shown: centred in the table's top band, over the
// rule set's name and the clock, clear of the discards in the middle.
QPoint MiejsceKomunikatuPrzyStole(const QRect& stol, QSize okno);

// Shows the message modally and returns 0 (OK, Yes) or 1 (Cancel, No).
int PokazKomunikat(int tryb, const QString& tekst, QWidget* wlasciciel);
