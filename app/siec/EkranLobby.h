#pragma once
// The lobby's screen inside TFOknoGraSieciowa: the tables found on the local network in a
// grid (name, address, rule set, hands, move time, people, kind and password pictures),
// the own address, the typed host address, and the buttons to search again, add the typed
// host, join the chosen table, create a table, go back and open the help.
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include "app/PictureButton.h"

class KLobby;
class QLabel;
class TFOknoGraSieciowa;

class KEkranLobby : public QWidget {
public:
    static constexpr int kSzerokosc = 801;
    static constexpr int kWysokosc = 655;

    KEkranLobby(TFOknoGraSieciowa& okno, KLobby& lobby);

    QLabel* Image1;
    QTableWidget* sgGrySieciowe;
    QLineEdit* edIpHosta;
    QLineEdit* edIpGracza;
    PictureButton* pStworz;
    PictureButton* pDolacz;
    PictureButton* pPowrot;
    PictureButton* pZnajdz;
    PictureButton* pPomoc;
    PictureButton* pOdswiez;
    bool czyDolaczEnable = false;
    bool czyZnajdzEnable = false;

    void Inicjuj();
    void pOdswiezClick();
    void ListaGierUpdate();
    void pZnajdzClick();
    void edIpHostaChange();
    void pDolaczClick();
    void bHostujClick();
    void pPowrotClick();
    void pPomocClick();
    // Enter creates a table, Esc goes back; false for any other key.
    bool ObsluzKlawisz(int klawisz);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    PictureButton* NowyPrzycisk(const QString& nazwa, const QRect& miejsce);
    bool CzyPrzyciskCzynny(const PictureButton* p) const;
    void Dolaczono();

    TFOknoGraSieciowa& okno_;
    KLobby& lobby_;
};
