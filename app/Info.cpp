#include "app/Info.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/ObrazPrzyPokazaniu.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/PrzesuwanieOkna.h"
#include "resources/Zasoby.h"

namespace {

constexpr int szerokoscOkna = 800, wysokoscOkna = 730;
const QColor kolorNaglowka = KolorZWindows(0x363636);
const QColor kolorOpisu = KolorZWindows(0x464646);

// Faces shipped with the system stand in for the page's Windows faces.
QFont Czcionka(int wysokoscPikseli, bool gruba) {
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(wysokoscPikseli);
    if (gruba) czcionka.setWeight(QFont::Black);
    return czcionka;
}

// A word-wrapped label at a fixed rectangle; its transparent background lets the page picture show
// through.
QLabel* Napis(QWidget* rodzic, const QString& tekst, const QFont& czcionka, const QColor& kolor, QRect miejsce) {
    auto* napis = new QLabel(tekst, rodzic);
    napis->setFont(czcionka);
    napis->setStyleSheet(QString("color: %1; background: transparent;").arg(kolor.name()));
    napis->setWordWrap(true);
    napis->setGeometry(miejsce);
    return napis;
}

struct KBlok {
    const char* naglowek;
    const char* opis;
};

// Each block takes 80 pixels, its heading at y and its text at y + 28, so starting from 70 the two
// blocks sit at 70 and 150.
constexpr KBlok blokiStrony[] = {
    {"Quorvane Mahjong",
     "Mahjong dla czterech graczy w czterech odmianach zasad: chińskiej, hongkońskiej, riichi i japońskiej. "
     "Graj z przeciwnikami komputerowymi na trzech poziomach albo z ludźmi w sieci lokalnej i przez Internet."},
    {"Trójwymiarowy stół",
     "Stół w widoku 2D lub 3D, pełny katalog premii z opisami, zapis i wczytywanie gier oraz profile graczy "
     "z własnymi ustawieniami."},
};

}  // namespace

TFInfo::TFInfo(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::FramelessWindowHint), otworzAdres(OtwieraczSystemowy()) {
    setObjectName("FInfo");
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle("Informacje");
    setFixedSize(szerokoscOkna, wysokoscOkna);

    paMain = new QLabel(this);
    paMain->setObjectName("paMain");
    UstawObrazPrzyPokazaniu(paMain, SciezkaZasobu("screens", "TFInfo_paMain.jpg"));
    paMain->setScaledContents(true);
    paMain->setGeometry(0, 0, szerokoscOkna, wysokoscOkna);

    // On one line, ending just before the link it introduces.
    QLabel* sprawdz = Napis(this, "Sprawdź nowości:", Czcionka(12, false), kolorOpisu, QRect(197, 17, 188, 20));
    sprawdz->setObjectName("lSprawdz");
    // Turns off the wrapping that Napis switches on, so the label keeps to one line.
    sprawdz->setWordWrap(false);
    sprawdz->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The link starts at x 389, 4 pixels past the label's right edge (197 + 188 = 385).
    Label1 = Link("Label1", "www.quorvane.pl", 389, 19, 12);

    int y = 70;
    for (const KBlok& blok : blokiStrony) {
        Napis(this, QString::fromUtf8(blok.naglowek), Czcionka(16, true), kolorNaglowka, QRect(60, y, 680, 24));
        Napis(this, QString::fromUtf8(blok.opis), Czcionka(11, false), kolorOpisu, QRect(60, y + 28, 680, 34));
        y += 80;
    }

    Napis(this, "Dodatkowe informacje o grze znajdziesz w serwisie:", Czcionka(11, false), kolorOpisu,
          QRect(240, 637, 320, 16));
    Label2 = Link("Label2", "gry.quorvane.pl/mahjong", 371, 657, 11);

    // Hovering swaps the button to its down picture and leaving swaps it back; a click only hides
    // the window.
    pZamknij = new PictureButton("pZamknij", this);
    pZamknij->setGeometry(355, 694, 91, 15);
    pZamknij->UstawObraz("pZamknijUp");
    connect(pZamknij, &PictureButton::entered, this, [this] { pZamknij->UstawObraz("pZamknijDown"); });
    connect(pZamknij, &PictureButton::left, this, [this] { pZamknij->UstawObraz("pZamknijUp"); });
    connect(pZamknij, &PictureButton::clicked, this, &QWidget::hide);
}

// The label is sized to its text by adjustSize, so only the text's area takes clicks, which reach
// eventFilter.
QLabel* TFInfo::Link(const QString& nazwa, const QString& podpis, int x, int y, int wysokosc) {
    auto* link = new QLabel(podpis, this);
    link->setObjectName(nazwa);
    QFont czcionka = Czcionka(wysokosc, false);
    czcionka.setUnderline(true);
    link->setFont(czcionka);
    link->setStyleSheet("color: blue; background: transparent;");
    link->setCursor(Qt::PointingHandCursor);
    link->move(x, y);
    link->adjustSize();
    link->installEventFilter(this);
    return link;
}

// raise() and activateWindow() bring forward a window that is already shown, where show() alone
// would do nothing.
void TFInfo::Pokaz() {
    show();
    raise();
    activateWindow();
}

// Resets the button to its up picture in case the window was hidden while it showed the hover one.
void TFInfo::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    WysrodkujNadOknemGlownym(this);
    pZamknij->UstawObraz("pZamknijUp");
    setFocus();
}

void TFInfo::keyPressEvent(QKeyEvent* zdarzenie) {
    const int k = zdarzenie->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(zdarzenie);
}

bool TFInfo::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* link = qobject_cast<QLabel*>(obiekt);
    if ((link == Label1 || link == Label2) && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        otworzAdres(QUrl("http://" + link->text()));
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
