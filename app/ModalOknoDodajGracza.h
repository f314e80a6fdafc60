#pragma once
// The profile dialog: the name, the profile password twice and the forum login and password
// of a new or an edited profile. Passwords leave the dialog only as digests.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "app/PrzyciskiOkAnuluj.h"

inline const QString tekstHaslaRozne = QStringLiteral("Hasła muszą być identyczne.");

class TFModalOknoDodajGracza : public QDialog, public PrzyciskiOkAnuluj {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 335;
    // Tall enough for the forum login and password below the profile's fields.
    static constexpr int kWysokosc = 287;

    explicit TFModalOknoDodajGracza(QWidget* wlasciciel);

    // opcja 1 shows OK and Cancel, 0 OK alone; tresc is the profile's name (empty for a new
    // one); nowyTryb 0 makes a profile, 1 edits the one named, whose stored login and digests
    // are read from the profile file.
    void Inicjuj(int opcja, const QString& tresc, int nowyTryb, const QString& plikProfili);

    QLabel* imgTlo;
    QLineEdit* edNazwa;
    QLineEdit* edHasloProfilu;
    QLineEdit* edHasloProfilu2;
    QLineEdit* edLogin;
    QLineEdit* edHaslo;
    // The captions of the fields, and the heading of the online service's account.
    QLabel* lNazwa;
    QLabel* lHasloProfilu;
    QLabel* lHasloProfilu2;
    QLabel* lKontoSerwisu;
    QLabel* lLogin;
    QLabel* lHaslo;

    int wynik = 1;  // 0 OK, 1 Cancel; a window closed any other way counts as Cancel
    QString nazwa;
    QString hasloProfilu;  // digest
    QString login;
    QString haslo;  // digest

public slots:
    void pOkClick() override;
    void pAnulujClick() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private slots:
    void edNazwaChange();

private:
    QLineEdit* NowePole(const QString& nazwa, int gora, int maksDlugosc, bool zamaskowane);
    QLabel* NowaEtykieta(const QString& nazwa, const QString& tekst, const QLineEdit* pole);

    int tryb = 0;
    QString zapisaneHasloProfilu_;
    QString zapisaneHaslo_;
};
