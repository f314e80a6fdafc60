#pragma once
// The saved-games list, embedded in the main window: the games in the games folder with a
// preview of the table saved beside each, and the actions to load one and play it on, or
// to delete one. The start menu opens it.
#include <QList>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include "app/ListaZapisanychGier.h"
#include "app/PictureButton.h"

class QLabel;
class TFModalOknoProgress;
struct KSesjaGry;

inline const QString tekstWczytywanieGry = QStringLiteral("Wczytywanie gry ");
inline const QString tekstNieUdaloSieWczytac =
    QStringLiteral("Nie udało się wczytać gry. Plik zapisanej gry jest uszkodzony.");
inline const QString tekstUsunacGre = QStringLiteral("Czy na pewno usunąć grę ");
inline const QString tekstNiezapisanaWczytaj =
    QStringLiteral("Bieżąca gra nie została zapisana. Czy mimo tego chcesz wczytać nową?");

class TFOknoWczytajGre : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 608;
    static constexpr int kWysokosc = 572;
    static constexpr int kWidoczneWiersze = 13;

    TFOknoWczytajGre(KSesjaGry& sesja, QWidget* wlasciciel);

    QLabel* Image1;
    QTableWidget* sgGry;
    QLabel* pScreen;
    PictureButton* pWczytaj;
    PictureButton* pPowrot;
    PictureButton* pUsun;
    PictureButton* pScrollUp;
    PictureButton* pScrollDown;

    bool czyWczytajEnable = false;
    bool czyUsunEnable = false;

    // The start menu's load entry: in the in-game menu an unsaved game is asked about
    // first; then the menu closes and the list opens.
    void OtworzZMenu(QWidget* menu);

    // Refreshes the list from the games folder; runs at every showing and after a delete.
    void FormShow();
    void lbZapisaneGryClick();
    void PokazPodglad();
    // The screen's keys: Enter loads, Esc goes back, Delete deletes. False for any other.
    bool ObsluzKlawisz(int klawisz);
    // The first row shown in the list.
    int GornyWiersz() const;

public slots:
    void bWczytajClick();
    void pUsunClick();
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
    const KZapisanaGra* WybranaGra() const;
    bool Wczytaj(const KZapisanaGra& gra, TFModalOknoProgress& postep);
    void Wznow();
    bool CzyPrzyciskCzynny(const QObject* przycisk) const;

    KSesjaGry& sesja_;
    QList<KZapisanaGra> gry_;
};
