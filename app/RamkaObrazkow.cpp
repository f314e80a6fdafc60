/*
 * Builds the picture frame of a borderless window out of labels and layouts. A three-picture bar
 * serves the top and the bottom, a one-picture panel serves each side, and the content sits
 * between the sides in the middle row. The pieces are stored into the KRamkaObrazkow passed in;
 * the top corner gets a filter that hides the window, and the top bar's other two pieces get a
 * PrzesuwanieOkna. All widgets and filters are children of the window and go with it.
 */
#include "app/RamkaObrazkow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QVBoxLayout>

#include "app/PrzesuwanieOkna.h"
#include "resources/Zasoby.h"

namespace {

QLabel* Obrazek(const QString& przedrostek, const QString& nazwa, QWidget* rodzic, int szerokosc, int wysokosc) {
    auto* obrazek = new QLabel(rodzic);
    obrazek->setObjectName(nazwa);
    obrazek->setPixmap(QPixmap(SciezkaZasobu("screens", przedrostek + nazwa + ".png")));
    // Scaled contents stretch each picture to its label, which lets the middle pieces fill
    // whatever size the layout gives them.
    obrazek->setScaledContents(true);
    // A size of 0 leaves that dimension free: middles get no fixed width and sides no fixed
    // height.
    if (szerokosc > 0) obrazek->setFixedWidth(szerokosc);
    if (wysokosc > 0) obrazek->setFixedHeight(wysokosc);
    return obrazek;
}

QWidget* Panel(const QString& nazwa, QWidget* rodzic) {
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(nazwa);
    return panel;
}

struct KPasek {
    QWidget* panel;
    QLabel* lewy;
    QLabel* srodek;
    QLabel* prawy;
};

// A bar of a left end, a stretched middle and a right end.
KPasek Pasek(QWidget* okno, const QString& przedrostek, const QString& nazwa, const QStringList& obrazy, int wysokosc,
             int szerokoscLewego, int szerokoscPrawego) {
    KPasek pasek{Panel(nazwa, okno), nullptr, nullptr, nullptr};
    pasek.panel->setFixedHeight(wysokosc);
    pasek.lewy = Obrazek(przedrostek, obrazy[0], pasek.panel, szerokoscLewego, wysokosc);
    pasek.srodek = Obrazek(przedrostek, obrazy[1], pasek.panel, 0, wysokosc);
    pasek.prawy = Obrazek(przedrostek, obrazy[2], pasek.panel, szerokoscPrawego, wysokosc);
    auto* uklad = new QHBoxLayout(pasek.panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pasek.lewy);
    // Only the middle has stretch 1, so the ends keep their fixed widths as the window is resized.
    uklad->addWidget(pasek.srodek, 1);
    uklad->addWidget(pasek.prawy);
    return pasek;
}

// A side of the frame: one stretched picture.
QWidget* Bok(const QString& przedrostek, const QString& nazwa, const QString& obraz, QWidget* okno, int szerokosc) {
    QWidget* panel = Panel(nazwa, okno);
    panel->setFixedWidth(szerokosc);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Obrazek(przedrostek, obraz, panel, szerokosc, 0));
    return panel;
}

// Hides the window on a left click of the corner it watches.
class ZamykanieRogiem : public QObject {
public:
    explicit ZamykanieRogiem(QWidget* okno) : QObject(okno), okno_(okno) {}

protected:
    // Acts on the release rather than the press, and consumes it so it goes no further.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
            okno_->hide();
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QWidget* okno_;
};

}  // namespace

void UlozRamkeObrazkow(KRamkaObrazkow& k, QWidget* okno, const QString& przedrostek, const KRozmiaryRamki& r,
                       QWidget* tresc) {
    const KPasek gora = Pasek(okno, przedrostek, "pnlGora", {"Image1", "imgSrodekGora", "imgRogGorny"}, r.wysokoscGory,
                              r.szerokoscLewejGory, r.szerokoscRoguGory);
    k.pnlGora = gora.panel;
    k.Image1 = gora.lewy;
    k.imgSrodekGora = gora.srodek;
    k.imgRogGorny = gora.prawy;
    k.imgRogGorny->setCursor(Qt::PointingHandCursor);
    // The filter is parented to the window, so it lives as long as the window does.
    k.imgRogGorny->installEventFilter(new ZamykanieRogiem(okno));
    new PrzesuwanieOkna(okno, {k.Image1, k.imgSrodekGora});

    k.pnlLewy = Bok(przedrostek, "pnlLewy", "Image3", okno, r.szerokoscBoku);
    k.pnlPrawy = Bok(przedrostek, "pnlPrawy", "Image4", okno, r.szerokoscBoku);

    // The bottom corners take the side width, so they line up with the side panels.
    const KPasek dol = Pasek(okno, przedrostek, "pnlDol", {"Image2", "imgSrodekDol", "imgrogdolny"}, r.wysokoscDolu,
                             r.szerokoscBoku, r.szerokoscBoku);
    k.pnlDol = dol.panel;
    k.Image2 = dol.lewy;
    k.imgSrodekDol = dol.srodek;
    k.imgrogdolny = dol.prawy;

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    srodek->addWidget(k.pnlLewy);
    srodek->addWidget(tresc, 1);
    srodek->addWidget(k.pnlPrawy);
    // The layout set on okno reparents the panels and tresc to it; the middle row gets all the
    // spare height.
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(k.pnlGora);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(k.pnlDol);
}
