#pragma once
// The profiles screen, embedded in the main window: the list of profiles and the actions
// to make, edit, delete and choose one. Every change goes to the profile file at once and
// the list is then rebuilt from the file.
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include "app/PictureButton.h"

class QLabel;
struct KSesjaGry;
struct KUstawieniaProfilu;

inline const QString tekstUsunacGracza = QStringLiteral("Czy na pewno usunąć gracza ");
inline const QString tekstNieWybranoGracza = QStringLiteral("Nie wybrano żadnego gracza. Kontunuować?");
inline const QString tekstBladZapisuUstawien = QStringLiteral("Błąd zapisu pliku ustawień.");

class TFOknoNowyGracz : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 608;
    static constexpr int kWysokosc = 573;
    static constexpr int kWidoczneWiersze = 13;

    TFOknoNowyGracz(KSesjaGry& sesja, QWidget* wlasciciel);

    QLabel* Image1;
    QTableWidget* sgGracze;
    PictureButton* pNowy;
    PictureButton* pEdytuj;
    PictureButton* pUsun;
    PictureButton* pWybierz;
    PictureButton* pPowrot;
    PictureButton* pScrollUp;
    PictureButton* pScrollDown;

    bool czyWybierzEnable = false;
    bool czyEdytujEnable = false;
    bool czyUsunEnable = false;

    // Refreshes the list and the buttons; runs at every showing and after each change.
    void FormShow();
    void lbGraczeClick();
    // The screen's keys: Enter chooses, Esc goes back, Insert makes, Delete deletes and F2
    // edits a profile. False for any other key.
    bool ObsluzKlawisz(int klawisz);
    // The first row shown in the list.
    int GornyWiersz() const;

public slots:
    void pNowyClick();
    void pEdytujClick();
    void pUsunClick();
    void pWybierzClick();
    void pPowrotClick();
    void pScrollUpClick();
    void pScrollDownClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private slots:
    void PrzyciskiEnter();
    void PrzyciskiLeave();

private:
    PictureButton* NowyPrzycisk(const QString& nazwa, const QRect& miejsce);
    QString WybranaNazwa() const;
    void ZaznaczWiersz(int wiersz);
    void PokazMenuStartowe();
    bool CzyPrzyciskCzynny(const QObject* przycisk) const;
    // The main window, over which the questions and messages open.
    QWidget* OknoGlowne() const;
    KUstawieniaProfilu& Profil() const;
    // The profile's password gate before any change to it; a wrong password is told to the
    // player, a cancelled question just ends the action.
    bool HasloPrzyjete(const QString& nazwa) const;

    KSesjaGry& sesja_;
};
