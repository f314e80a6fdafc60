#include "RamkaObrazkow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "PrzesuwanieOkna.h"
#include "Zasoby.h"

namespace {

QLabel* Obrazek(const QString& przedrostek, const QString& nazwa, QWidget* rodzic, int szerokosc, int wysokosc)
{
    auto* obrazek = new QLabel(rodzic);
    obrazek->setObjectName(nazwa);
    obrazek->setPixmap(QPixmap(SciezkaZasobu("screens", przedrostek + nazwa + ".png")));
    obrazek->setScaledContents(true);
    if (szerokosc > 0) obrazek->setFixedWidth(szerokosc);
    if (wysokosc > 0) obrazek->setFixedHeight(wysokosc);
    return obrazek;
}

QWidget* Panel(const QString& nazwa, QWidget* rodzic)
{
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(nazwa);
    return panel;
}

// A bar of a left end, a stretched middle and a right end.
void UlozPasek(QWidget* panel, QLabel* lewy, QLabel* srodek, QLabel* prawy)
{
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(lewy);
    uklad->addWidget(srodek, 1);
    uklad->addWidget(prawy);
}

// A side of the frame: one stretched picture.
QWidget* Bok(const QString& przedrostek, const QString& nazwa, const QString& obraz, QWidget* okno, int szerokosc)
{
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
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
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
                       QWidget* tresc)
{
    k.pnlGora = Panel("pnlGora", okno);
    k.pnlGora->setFixedHeight(r.wysokoscGory);
    k.Image1 = Obrazek(przedrostek, "Image1", k.pnlGora, r.szerokoscLewejGory, r.wysokoscGory);
    k.imgSrodekGora = Obrazek(przedrostek, "imgSrodekGora", k.pnlGora, 0, r.wysokoscGory);
    k.imgRogGorny = Obrazek(przedrostek, "imgRogGorny", k.pnlGora, r.szerokoscRoguGory, r.wysokoscGory);
    UlozPasek(k.pnlGora, k.Image1, k.imgSrodekGora, k.imgRogGorny);
    k.imgRogGorny->setCursor(Qt::PointingHandCursor);
    k.imgRogGorny->installEventFilter(new ZamykanieRogiem(okno));
    new PrzesuwanieOkna(okno, {k.Image1, k.imgSrodekGora});

    k.pnlLewy = Bok(przedrostek, "pnlLewy", "Image3", okno, r.szerokoscBoku);
    k.pnlPrawy = Bok(przedrostek, "pnlPrawy", "Image4", okno, r.szerokoscBoku);

    k.pnlDol = Panel("pnlDol", okno);
    k.pnlDol->setFixedHeight(r.wysokoscDolu);
    k.Image2 = Obrazek(przedrostek, "Image2", k.pnlDol, r.szerokoscBoku, r.wysokoscDolu);
    k.imgSrodekDol = Obrazek(przedrostek, "imgSrodekDol", k.pnlDol, 0, r.wysokoscDolu);
    k.imgrogdolny = Obrazek(przedrostek, "imgrogdolny", k.pnlDol, r.szerokoscBoku, r.wysokoscDolu);
    UlozPasek(k.pnlDol, k.Image2, k.imgSrodekDol, k.imgrogdolny);

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    srodek->addWidget(k.pnlLewy);
    srodek->addWidget(tresc, 1);
    srodek->addWidget(k.pnlPrawy);
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(k.pnlGora);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(k.pnlDol);
}
