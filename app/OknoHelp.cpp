#include "OknoHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "PrzesuwanieOkna.h"
#include "Zasoby.h"

namespace {

constexpr int szerokoscOkna = 957, wysokoscOkna = 644;

QLabel* Obrazek(const QString& nazwa, QWidget* rodzic, int szerokosc, int wysokosc)
{
    auto* obrazek = new QLabel(rodzic);
    obrazek->setObjectName(nazwa);
    obrazek->setPixmap(QPixmap(SciezkaZasobu("screens", "TFOknoHelp_" + nazwa + ".png")));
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
void UlozBok(QWidget* panel, QLabel* obrazek)
{
    panel->setFixedWidth(10);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(obrazek);
}

}  // namespace

TFOknoHelp::TFOknoHelp(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::FramelessWindowHint),
      folderProgramu(QCoreApplication::applicationDirPath()),
      otworzAdres(OtwieraczSystemowy())
{
    setObjectName("FOknoHelp");
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle("Pomoc");
    resize(szerokoscOkna, wysokoscOkna);
    QFont czcionka("Tahoma");
    czcionka.setPointSize(8);
    setFont(czcionka);

    pnlGora = Panel("pnlGora", this);
    pnlGora->setFixedHeight(33);
    Image1 = Obrazek("Image1", pnlGora, 115, 33);
    imgSrodekGora = Obrazek("imgSrodekGora", pnlGora, 0, 33);
    imgRogGorny = Obrazek("imgRogGorny", pnlGora, 42, 33);
    imgRogGorny->setCursor(Qt::PointingHandCursor);
    imgRogGorny->installEventFilter(this);
    UlozPasek(pnlGora, Image1, imgSrodekGora, imgRogGorny);
    new PrzesuwanieOkna(this, {Image1, imgSrodekGora});

    pnlLewy = Panel("pnlLewy", this);
    UlozBok(pnlLewy, Obrazek("Image3", pnlLewy, 10, 0));
    pnlPrawy = Panel("pnlPrawy", this);
    UlozBok(pnlPrawy, Obrazek("Image4", pnlPrawy, 10, 0));

    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName("WebBrowser");
    WebBrowser->setFocusPolicy(Qt::ClickFocus);
    WebBrowser->setFrameShape(QFrame::NoFrame);
    // Our own pages stay in the window; addresses on the web go to the system's browser.
    WebBrowser->setOpenLinks(false);
    connect(WebBrowser, &QTextBrowser::anchorClicked, this, &TFOknoHelp::LinkKlikniety);

    pnlDol = Panel("pnlDol", this);
    pnlDol->setFixedHeight(10);
    Image2 = Obrazek("Image2", pnlDol, 10, 10);
    imgSrodekDol = Obrazek("imgSrodekDol", pnlDol, 0, 10);
    imgrogdolny = Obrazek("imgrogdolny", pnlDol, 10, 10);
    UlozPasek(pnlDol, Image2, imgSrodekDol, imgrogdolny);

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    srodek->addWidget(pnlLewy);
    srodek->addWidget(WebBrowser, 1);
    srodek->addWidget(pnlPrawy);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pnlGora);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(pnlDol);
}

QUrl TFOknoHelp::StronaStartowa() const
{
    return QUrl::fromLocalFile(folderProgramu + "/help/index.html");
}

void TFOknoHelp::Pokaz()
{
    if (isVisible()) OtworzStroneStartowa();
    else show();
    raise();
    activateWindow();
}

void TFOknoHelp::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    WysrodkujNadOknemGlownym(this);
    OtworzStroneStartowa();
    setFocus();
}

void TFOknoHelp::OtworzStroneStartowa()
{
    const QUrl strona = StronaStartowa();
    if (!QFileInfo::exists(strona.toLocalFile())) {
        WebBrowser->setPlainText("Nie znaleziono stron pomocy: " + strona.toLocalFile());
        return;
    }
    WebBrowser->setSource(strona);
    WebBrowser->clearHistory();
}

void TFOknoHelp::LinkKlikniety(const QUrl& adres)
{
    if (CzyAdresZewnetrzny(adres)) otworzAdres(adres);
    else WebBrowser->setSource(WebBrowser->source().resolved(adres));
}

void TFOknoHelp::keyPressEvent(QKeyEvent* zdarzenie)
{
    const int k = zdarzenie->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) hide();
    else QWidget::keyPressEvent(zdarzenie);
}

bool TFOknoHelp::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == imgRogGorny && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        hide();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
