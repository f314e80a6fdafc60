/*
 * Builds and runs the installer's message box. The top panel holds the kind's picture and the
 * text, and a bar below it holds up to four flat buttons. UlozKomunikat sizes and places all of
 * these from the measured text, the picture and the button captions. The picture comes from the
 * program's resources and is blended at its masked edges into the panel colour before it is shown.
 * A click ends the modal loop with the button's number 1..4, and Wynik passes that result and the
 * cancel button through WynikKomunikatu. PokazInformacje and ZadajPytanie wrap PokazOknoKomunikatu
 * with the title "Instalator", fixed captions and a cancel button chosen for the caller.
 */
#include "installer/okna/Komunikat.h"

#include "installer/okna/Czcionki.h"
#include "installer/UkladKomunikatu.h"
#include "installer/okna/Wyglad.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// Pictures and masks are PNG files under the Qt resource prefix :/instalator. Converting them to
// ARGB32 lets WygladzMaska read and write their pixels as QRgb; a missing resource gives a null
// image.
QImage Zasob(const QString& nazwa) {
    return QImage(QStringLiteral(":/instalator/%1.png").arg(nazwa)).convertToFormat(QImage::Format_ARGB32);
}

// The masks of each kind, the one applied first first.
std::vector<QString> MaskiRodzaju(int rodzaj) {
    // Kinds 4, 5 and 6 share one pair of masks. Kinds 7 and 9 have none, so their picture is shown
    // as loaded.
    switch (rodzaj) {
        case 0: return {"rys0maska2"};
        case 1: return {"rys1maska2", "rys1maska"};
        case 2: return {"rys2maska2", "rys2maska"};
        case 3: return {"rys3maska2", "rys3maska"};
        case 4:
        case 5:
        case 6: return {"rys4maska2", "rys4maska"};
        case 8: return {"rys8maska2", "rys8maska"};
        default: return {};
    }
}

}  // namespace

void WygladzMaska(QImage& obraz, const QImage& maska, QColor kolor) {
    const KolorRgb cel{kolor.red(), kolor.green(), kolor.blue()};
    // Only the area both images cover is touched, so a null mask changes nothing.
    const int szer = std::min(obraz.width(), maska.width());
    const int wys = std::min(obraz.height(), maska.height());
    for (int y = 0; y < wys; ++y) {
        for (int x = 0; x < szer; ++x) {
            const QRgb m = maska.pixel(x, y);
            // A mask pixel whose colour is black, whatever its alpha, leaves the picture's pixel
            // as it is. Elsewhere the mask's blue channel goes through ProcentMaski to give the
            // share for MieszajKolory, and the picture's own alpha is kept.
            if ((m & 0x00FFFFFF) == 0) continue;
            const QRgb p = obraz.pixel(x, y);
            const KolorRgb nowy = MieszajKolory({qRed(p), qGreen(p), qBlue(p)}, cel, ProcentMaski(qBlue(m)));
            obraz.setPixel(x, y, qRgba(nowy.r, nowy.g, nowy.b, qAlpha(p)));
        }
    }
}

QImage RysunekKomunikatu(int rodzaj, QColor tlo) {
    // A kind outside 0..9 gives a null image, which the constructor treats as a box without a
    // picture.
    if (rodzaj < 0 || rodzaj > 9) return {};
    QImage obraz = Zasob(QStringLiteral("rys%1").arg(rodzaj));
    for (const QString& maska : MaskiRodzaju(rodzaj)) WygladzMaska(obraz, Zasob(maska), tlo);
    return obraz;
}

// Qt reads a single & in a caption as the mark of a shortcut key; doubling it shows the character,
// so "A & B" becomes "A && B" and is shown as "A & B".
QString BezSkrotow(QString tekst) { return tekst.replace('&', QStringLiteral("&&")); }

QString ZWierszami(const std::string& tekst) {
    // fromStdString decodes the bytes as UTF-8, and each CR LF pair becomes one LF, so every line
    // break in the file stays a single break.
    return QString::fromStdString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TfrmKomunikat::TfrmKomunikat(int rodzaj, const QString& tytul, const QString& tekst,
                             const std::array<QString, 4>& przyciski, int przyciskAnuluj, QColor tlo, QColor belka)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), przyciskAnuluj_(przyciskAnuluj) {
    setObjectName(QStringLiteral("frmKomunikat"));
    setWindowTitle(tytul);
    const QFont czcionka = CzcionkaKomunikatu();
    setFont(czcionka);

    QWidget* gora = PanelKoloru(this, tlo);
    gora->setObjectName(QStringLiteral("pnlGora"));
    QWidget* pasek = PanelKoloru(this, belka);
    pasek->setObjectName(QStringLiteral("pnlButton"));
    auto* etykieta = new QLabel(gora);
    etykieta->setObjectName(QStringLiteral("Label1"));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(tekst);
    const QFontMetrics miara(czcionka);
    const QSize rozmiarTekstu =
        tekst.isEmpty() ? QSize(0, miara.height()) : miara.boundingRect(QRect(), 0, tekst).size();

    const QImage rysunek = RysunekKomunikatu(rodzaj, tlo);
    std::optional<Rozmiar> rozmiarRysunku;
    if (!rysunek.isNull()) rozmiarRysunku = Rozmiar{rysunek.width(), rysunek.height()};
    std::array<std::string, 4> podpisy;
    std::array<int, 4> szerokosci{};
    for (int i = 0; i < 4; ++i) {
        podpisy[i] = przyciski[i].toStdString();
        szerokosci[i] = miara.horizontalAdvance(przyciski[i]);
    }
    // UlozKomunikat gets only sizes: the picture's when there is one, the text's, and each caption
    // with its pixel width. From its result the code reads the box size, the text's edges, and
    // each button's left edge, width and visibility.
    const UkladKomunikatu u =
        UlozKomunikat(rozmiarRysunku, {rozmiarTekstu.width(), rozmiarTekstu.height()}, podpisy, szerokosci);

    setFixedSize(u.szerokosc, u.wysokosc);
    // The bar has a fixed height at the bottom, and the top panel takes the rest of the height.
    const int wysokoscGory = u.wysokosc - WysokoscPaskaKomunikatu;
    gora->setGeometry(0, 0, u.szerokosc, wysokoscGory);
    pasek->setGeometry(0, wysokoscGory, u.szerokosc, WysokoscPaskaKomunikatu);
    if (!rysunek.isNull()) {
        auto* obraz = new QLabel(gora);
        obraz->setObjectName(QStringLiteral("rys%1").arg(rodzaj));
        obraz->setPixmap(QPixmap::fromImage(rysunek));
        obraz->setGeometry(0, 0, rysunek.width(), rysunek.height());
    }
    // The text is placed at the picture's width from the left and at the top edge the layout
    // chose.
    etykieta->setGeometry(u.szerokoscRysunku, u.gornaKrawedzTekstu, rozmiarTekstu.width(), rozmiarTekstu.height());

    for (int i = 0; i < 4; ++i) {
        QPushButton* przycisk =
            PlaskiPrzycisk(pasek, QStringLiteral("btn%1").arg(i + 1), BezSkrotow(przyciski[i]),
                           QRect(u.lewa[i], 3, u.szerokoscPrzycisku[i], WysokoscPrzyciskuKomunikatu));
        przycisk->setVisible(u.widoczny[i]);
        // done(i + 1) makes result() 1..4 for the buttons, so 0, QDialog's rejected value, is left
        // for a box closed without one.
        connect(przycisk, &QPushButton::clicked, this, [this, i] { done(i + 1); });
        // Enter presses the first button; Tab walks the buttons from it.
        if (i == 0) {
            przycisk->setDefault(true);
            przycisk->setFocus();
        }
    }
    adjustSize();
    // The box is centred on the primary screen's whole geometry; with no primary screen it stays
    // where Qt puts it.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->geometry();
        move(obszar.x() + (obszar.width() - width()) / 2, obszar.y() + (obszar.height() - height()) / 2);
    }
}

void TfrmKomunikat::keyPressEvent(QKeyEvent* zdarzenie) {
    // Escape presses the cancel button; a box without one ignores it.
    if (zdarzenie->key() == Qt::Key_Escape && przyciskAnuluj_ == 0) {
        zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

int TfrmKomunikat::Wynik() const { return WynikKomunikatu(result(), przyciskAnuluj_); }

int PokazOknoKomunikatu(int rodzaj, const QString& tytul, const QString& tekst, const QString& przycisk1,
                        const QString& przycisk2, const QString& przycisk3, const QString& przycisk4,
                        int przyciskAnuluj, QColor tlo, QColor belka) {
    TfrmKomunikat okno(rodzaj, tytul, tekst, {przycisk1, przycisk2, przycisk3, przycisk4}, przyciskAnuluj, tlo, belka);
    okno.exec();
    return okno.Wynik();
}

void PokazInformacje(const QString& tekst, int rodzaj, QColor tlo, QColor belka) {
    // Cancel button 1 is the OK button itself, so Escape also answers OK.
    PokazOknoKomunikatu(rodzaj, QStringLiteral("Instalator"), tekst, QStringLiteral("OK"), {}, {}, {}, 1, tlo, belka);
}

bool ZadajPytanie(const QString& tekst, const QString& przycisk1, const QString& przycisk2, int rodzaj,
                  BezpiecznaOdpowiedz bezpieczna, QColor tlo, QColor belka) {
    // Example: with the default Druga, anuluj is 2, so Escape gives the second answer and the
    // function returns false; only a result of 1 is true.
    const int anuluj = bezpieczna == BezpiecznaOdpowiedz::Pierwsza ? 1 : 2;
    return PokazOknoKomunikatu(rodzaj, QStringLiteral("Instalator"), tekst, przycisk1, przycisk2, {}, {}, anuluj, tlo,
                               belka) == 1;
}
