#pragma once
// A picture that works as a button. It draws itself from its pictures, chosen by its state:
// the plain one, the one under the pointer (over) and the pressed one (down) while it works,
// its plain picture greyed by the style while it is held for a moment, and its disabled
// picture (the skin's empty slot) where the page has no use for it. Pages only say which
// state a button is in; the pictures, the cursor and the clicks follow from that.
#include <QPixmap>
#include <QWidget>

struct ObrazyPrzycisku {
    QPixmap zwykly;     // up
    QPixmap nad;        // over; the plain one when null
    QPixmap wcisniety;  // down; the one shown before the press when null
    QPixmap wylaczony;  // disabled; the plain one greyed when null
};

enum class StanPrzycisku {
    Czynny,      // shown and clickable
    Wstrzymany,  // shown greyed, not clickable (while the page works)
    Wylaczony,   // its disabled picture, not clickable (the page has no use for it)
};

class ObrazPrzycisk : public QWidget {
    Q_OBJECT
public:
    // reka: the pointing hand over it while it works.
    ObrazPrzycisk(QWidget* rodzic, const QString& nazwa, ObrazyPrzycisku obrazy, QRect miejsce, bool reka = true);
    // A button of one picture.
    ObrazPrzycisk(QWidget* rodzic, const QString& nazwa, const QPixmap& obraz, QRect miejsce, bool reka = true)
        : ObrazPrzycisk(rodzic, nazwa, ObrazyPrzycisku{obraz, {}, {}, {}}, miejsce, reka) {}
    // Takes the keyboard focus by Tab; Space or Enter then presses it.
    void PrzezKlawiature();
    void UstawStan(StanPrzycisku stan);
    StanPrzycisku Stan() const { return stan_; }
    // Changes the plain picture (Next becomes Finish).
    void UstawZwykly(const QPixmap& obraz);

signals:
    void klikniety();
    // The pointer came over the button, and left it.
    void wejscie();
    void wyjscie();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void enterEvent(QEnterEvent* zdarzenie) override;
    void leaveEvent(QEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QPixmap Obraz() const;

    ObrazyPrzycisku obrazy_;
    StanPrzycisku stan_ = StanPrzycisku::Czynny;
    bool reka_;
    bool podWskaznikiem_ = false;
    bool wcisniety_ = false;
};
