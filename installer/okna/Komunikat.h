#pragma once
// The installer's message box: a picture of one of ten kinds, the message, and up to four
// buttons whose captions the caller gives.
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QWidget;

// Colours of the wizard that its boxes and dialogs take.
inline const QColor Kolor(0xF7, 0xF7, 0xF7);
inline const QColor KolorTlaKomunikatow(0xF7, 0xF7, 0xF7);
inline const QColor KolorBelkiKomunikatow(0xD7, 0xD7, 0xD7);

// The picture of kind 0..9 smoothed with its masks against the colour it is shown on; a
// null image for any other kind.
QImage RysunekKomunikatu(int rodzaj, QColor tlo);

// Mixes every pixel of obraz where the mask is not black toward kolor by the mask's share.
void WygladzMaska(QImage& obraz, const QImage& maska, QColor kolor);

class TfrmKomunikat : public QDialog {
    Q_OBJECT
public:
    TfrmKomunikat(int rodzaj, const QString& tytul, const QString& tekst, const std::array<QString, 4>& przyciski,
                  int przyciskAnuluj, QColor tlo, QColor belka);
    // The chosen button 1..4; for a box closed without one, the cancel button or 0.
    int Wynik() const;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    int przyciskAnuluj_;
};

int PokazOknoKomunikatu(int rodzaj, const QString& tytul, const QString& tekst, const QString& przycisk1,
                        const QString& przycisk2, const QString& przycisk3, const QString& przycisk4,
                        int przyciskAnuluj, QColor tlo, QColor belka);

// A notice with one "OK" that is also the cancel button.
void PokazInformacje(const QString& tekst, int rodzaj, QColor tlo = KolorTlaKomunikatow,
                     QColor belka = KolorBelkiKomunikatow);
// Which answer of a question does no harm: Escape and the close box give it.
enum class BezpiecznaOdpowiedz { Pierwsza, Druga };
// A question with two buttons; true for the first. Enter presses the first.
bool ZadajPytanie(const QString& tekst, const QString& przycisk1, const QString& przycisk2, int rodzaj,
                  BezpiecznaOdpowiedz bezpieczna = BezpiecznaOdpowiedz::Druga, QColor tlo = KolorTlaKomunikatow,
                  QColor belka = KolorBelkiKomunikatow);

// A button or check box text shows "&" as it stands.
QString BezSkrotow(QString tekst);
// CR LF from the language file as the line breaks Qt's labels show.
QString ZWierszami(const std::string& tekst);
