#pragma once
// The installer's wizard: one frameless window drawn from its skin picture, with its pages
// (welcome, licence, shortcuts and folder, summary, installation, finish), Back, Next and
// Cancel, the page indicator, the brand's buttons and their links. Each page is a class of
// its own; the window shows one at a time and runs the buttons. Texts come from the
// language file, read again on every page.
#include "installer/KrokiKreatora.h"
#include "installer/okna/StanKreatora.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

class ObrazPrzycisk;
class QLabel;
class QTextBrowser;
class StronaFolderu;
class StronaInstalacji;
class StronaKonca;
class StronaKreatora;

class TfrmInstalator : public QWidget {
    Q_OBJECT
public:
    // Throws BladDystrybucji when a file of the distribution is missing or damaged (BrakObrazu
    // for a picture); nothing of the window is shown then.
    explicit TfrmInstalator(UstawieniaKreatora ustawienia);
    ~TfrmInstalator() override;

    Strona Biezaca() const { return biezaca_; }
    // Whether the installation page's copy is running (or its end not yet taken).
    bool Instaluje() const;
    // The state the pages share (the player's choices, the language file's messages).
    StanKreatora& Stan() { return stan_; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    QPixmap Obraz(const QString& nazwa) const;
    void UtworzKontrolki();
    void UtworzMarki();
    void UtworzStrony();
    StronaKreatora& StronaOkna(Strona strona) const { return *strony_.at(strona); }

    void Pokaz(Strona strona);
    void WczytajTeksty();
    // The brand's description on the page's panel: 0 none, 1..4 a brand.
    void PokazOpisInne(int k);
    void Dalej();
    void Wstecz();
    void Anuluj();
    void Zamknij();
    void UruchomZainstalowane();
    void Otworz(const QString& adres);
    void Zakoncz();
    void InstalacjaZakonczona();
    // Cancel, the close picture and the window's close while installing: asks, and on yes
    // stops the installation, which takes back what it wrote; then the program ends.
    void ZapytajOPrzerwanie();
    // The question whether to break off; true for yes ("Nie" is the safe answer).
    bool ChcePrzerwac();

    StanKreatora stan_;
    QImage skora_;
    QPixmap obrazDalej_, obrazZakoncz_;
    Strona biezaca_ = Strona::Powitanie;
    bool zakonczony_ = false;
    QPoint przesuniecie_;
    bool przesuwanie_ = false;
    bool pytanieOPrzerwanie_ = false;
    bool zakonczonaWTrakciePytania_ = false;
    std::array<QString, 4> opisyMarek_;

    ObrazPrzycisk *przyciskAnuluj_, *przyciskWstecz_, *przyciskDalej_;
    ObrazPrzycisk* opisMarki_;
    QTextBrowser* tekstOpisuMarki_;
    QLabel* numerStrony_;
    std::map<Strona, StronaKreatora*> strony_;
    StronaFolderu* stronaFolderu_;
    StronaInstalacji* stronaInstalacji_;
    StronaKonca* stronaKonca_;
};
