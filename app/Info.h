#pragma once
// The information window: a static page about the game with two web links, over a
// stretched background. It lives as long as the program; closing only hides it.
#include <QWidget>

#include "app/OtwieranieAdresow.h"

class QLabel;
class PictureButton;

class TFInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(QWidget* rodzic = nullptr);

    // Shows the window or brings it forward.
    void Pokaz();

    OtwieraczAdresow otworzAdres;

    QLabel* paMain;
    QLabel* Label1;  // the makers' web site
    QLabel* Label2;  // the game's page
    PictureButton* pZamknij;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLabel* Link(const QString& nazwa, const QString& podpis, int x, int y, int wysokosc);
};
